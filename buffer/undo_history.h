#pragma once
// Undo and redo for the message: every change, in order, back to the message
// as it was loaded.
//
// The history keeps its own copy of the text as it stood after the last
// recorded step (the shadow). When a command has run, the text is compared
// with the shadow: the lines between the first and the last difference, as
// they were and as they are, make one step, with the cursor and block marks
// from before and after the command. So every kind of change is caught the
// same way, whoever made it (typing, deletions, blocks, dialogues, slash
// commands, the spell checker), and the editing routines know nothing of it.
// A run of typed characters is compared once, when another command ends it.
//
// Invariant: between commands the shadow equals the text; an undo or redo
// changes both alike. The shadow is kept as the buffer keeps its text: which
// record holds each line, and a copy of each record. A line whose record is
// the same and was not reached for a change since (MessageText::
// MayHaveChanged) needs no comparing, so finding what a command changed costs
// a nanosecond or two a line however long the message.
//
// Budget: the steps together keep at most kUndoLineBudget line copies (about
// 10 MiB); the oldest steps go first, the newest is always kept. That holds
// over 1000 steps that each change up to 30 lines, or eight changes of every
// line of a 4000-line message.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "buffer/editor_command.h"
#include "buffer/line_record.h"
#include "buffer/message_buffer.h"

namespace dv {

inline constexpr std::size_t kUndoLineBudget = 64 * 1024;

// What an undo puts back besides the lines.
struct UndoPosition {
  int CurLine = 1;
  int CurCol = 1;
  int BlockBegin = 0;
  int BlockEnd = 0;
  int LastLine = 0;
  char CurColour = '0';  // the colour the next typed character gets
};

class UndoHistory {
 public:
  // The text as it stands becomes the start of the history (the message as
  // loaded); earlier steps are forgotten.
  void Reset(const MessageBuffer& b);

  // Around every command of the edit loop. A typing command (TypedInRun)
  // joins the run of typed characters before it; any other command ends that
  // run as one step, and its own change, if any, is a step of its own.
  void BeginCommand(const MessageBuffer& b, EditorCommand command);
  void EndCommand(const MessageBuffer& b, EditorCommand command);
  // Inside a command: what changed so far is one step, and the next starts
  // here (each replacement the caller confirms is a step of its own).
  void Checkpoint(const MessageBuffer& b);

  // False when there is nothing to undo or redo.
  bool Undo(MessageBuffer& b);
  bool Redo(MessageBuffer& b);

  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }
  std::size_t LinesKept() const { return linesKept_; }

  // Commands that put typed characters into the text: a run of them without
  // another command between is one step.
  static bool TypedInRun(EditorCommand command);

 private:
  struct Step {
    int First = 1;                    // first line that differs
    std::vector<LineRecord> Before;   // lines First.. as they were
    std::vector<LineRecord> After;    // lines First.. as they became
    UndoPosition CursorBefore, CursorAfter;
  };
  void Record(const MessageBuffer& b);
  // One step undone (backward) or redone.
  bool Replay(MessageBuffer& b, bool backward);
  void Push(Step step);
  // Lines First..First+|from|-1 of b and of the shadow become `to`.
  void Apply(MessageBuffer& b, int first, const std::vector<LineRecord>& from,
             const std::vector<LineRecord>& to);

  // Whether old line `o` (of the shadow) and new line n of b hold the same,
  // by comparing them.
  bool Same(const MessageBuffer& b, int o, int n) const;
  // The shadow made equal to b again: the copies of the records that may
  // have changed, and which record holds each line.
  void Sync(const MessageBuffer& b);

  std::vector<std::uint16_t> shadowLines_;  // lines 1.. as of the last step: their records
  std::vector<LineRecord> copies_;          // each record as of the last step
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  std::size_t linesKept_ = 0;
  UndoPosition before_;
  bool runOpen_ = false;
};

}  // namespace dv
