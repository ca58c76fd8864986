#pragma once
// Undo and redo for the message: every change, in order, back to the message
// as it was loaded.
//
// The history knows the text as it stood after the last recorded step (the
// shadow). When a command has run, the text is compared with the shadow: the
// lines between the first and the last difference, as they were and as they
// are, make one step, with the cursor and block marks from before and after
// the command. So every kind of change is caught the same way, whoever made
// it (typing, deletions, blocks, dialogues, slash commands, the spell
// checker), and the editing routines know nothing of it.
// A run of typed characters is compared once, when another command ends it.
//
// Invariant: between commands the shadow equals the text; an undo or redo
// changes both alike. The shadow is kept as the buffer keeps its text: which
// record held each line; what a record held then is the buffer's own
// (MessageText::RecordAsItWas: the record itself, or the copy its first
// change since kept). A line whose record is the same and was not reached
// for a change since (MessageText::MayHaveChanged) needs no comparing, so
// finding what a command changed costs a nanosecond or two a line however
// long the message, and the history holds no copy of the text.
//
// A step keeps of each line it changed only what differs: the characters
// between the parts the line had before and after alike (a typed letter is a
// handful of bytes), and lines it put in or took out whole; the cursor and
// marks as 16-bit numbers. An undo rebuilds the lines as they were from the
// lines as they are, a redo the other way, so a step is about 64 bytes and
// its changes.
//
// Budget: the steps together keep at most kUndoByteBudget bytes (10 MiB);
// the oldest steps go first, the newest is always kept.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "buffer/editor_command.h"
#include "buffer/line_record.h"
#include "buffer/message_buffer.h"

namespace dv {

inline constexpr std::size_t kUndoByteBudget = std::size_t(10) << 20;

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
  // What the steps keep, in bytes.
  std::size_t BytesKept() const { return bytesKept_; }

  // Commands that put typed characters into the text: a run of them without
  // another command between is one step.
  static bool TypedInRun(EditorCommand command);

 private:
  // The cursor and marks as a step keeps them.
  struct Packed {
    std::uint16_t CurLine = 1, CurCol = 1, BlockBegin = 0, BlockEnd = 0, LastLine = 0;
    char CurColour = '0';
  };
  struct Step {
    std::uint16_t First = 1;           // first line that differs
    std::uint16_t Before = 0, After = 0;  // lines First.. as they were, as they became
    Packed CursorBefore, CursorAfter;
    // For each of the first min(Before, After) lines, what differs between
    // its two forms; then the rest of the longer side's lines, whole.
    std::string Lines;
    std::size_t Bytes() const { return sizeof(Step) + Lines.capacity(); }
  };
  static Packed Pack(const UndoPosition& p);
  static UndoPosition Unpack(const Packed& p);
  void Record(const MessageBuffer& b);
  // One step undone (backward) or redone.
  bool Replay(MessageBuffer& b, bool backward);
  void Push(Step step);
  // Lines first..first+count-1 of b become `to`; the lines below follow them.
  void Apply(MessageBuffer& b, int first, int count, const std::vector<LineRecord>& to);

  // Whether old line `o` (of the shadow) and new line n of b hold the same,
  // by comparing them.
  bool Same(const MessageBuffer& b, int o, int n) const;
  // The shadow made equal to b again: which record holds each line, and
  // the records as they are now (b forgets what they were).
  void Sync(const MessageBuffer& b);

  std::vector<std::uint16_t> shadowLines_;  // lines 1.. as of the last step: their records
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  std::size_t bytesKept_ = 0;
  UndoPosition before_;
  bool runOpen_ = false;
};

}  // namespace dv
