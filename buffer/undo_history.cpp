#include "buffer/undo_history.h"

#include <algorithm>
#include <utility>

namespace dv {

namespace {

using C = EditorCommand;

// The cursor as the caller sees it: a command may leave it one line past the
// last, where the edit loop brings it back.
UndoPosition PositionOf(const MessageBuffer& b) {
  return {std::clamp(b.CurLine, 1, b.MaxLines()), b.CurCol, b.BlockBegin, b.BlockEnd, b.LastLine, b.CurColour};
}

void PutPosition(MessageBuffer& b, const UndoPosition& p) {
  b.CurLine = p.CurLine;
  b.CurCol = p.CurCol;
  b.BlockBegin = p.BlockBegin;
  b.BlockEnd = p.BlockEnd;
  b.LastLine = p.LastLine;
  b.CurColour = p.CurColour;
}

// Commands that only move the cursor or change what is shown: no comparison
// after them (a keystroke of the arrow keys costs nothing).
bool LeavesTextAlone(EditorCommand command) {
  int n = int(command);
  return (n >= int(C::CursorUp) && n <= int(C::JumpToLine)) || command == C::NoCommand ||
         command == C::ToggleInsert || command == C::ShowBlock || command == C::SearchAgain ||
         command == C::Redraw || command == C::CycleLayout || command == C::ShowStartScreen ||
         command == C::Help || command == C::Search || command == C::TogglePosition ||
         command == C::MouseGoto;
}

}  // namespace

bool UndoHistory::TypedInRun(EditorCommand command) {
  switch (command) {
    case C::TypeChar: case C::TypeColourCode: case C::Tab: case C::QuoteNextKey:
    case C::TypeBackspaceChar: case C::ColourPrefix:
      return true;
    default:
      return false;
  }
}

bool UndoHistory::Same(const MessageBuffer& b, int o, int n) const {
  const LineRecord &was = copies_[shadowLines_[std::size_t(o - 1)]], &is = b.Line(n);
  return was.HardEnd == is.HardEnd && was.EndsInWord == is.EndsInWord && was.SameContent(is);
}

void UndoHistory::Sync(const MessageBuffer& b) {
  for (std::uint16_t record : b.RecordsThatMayHaveChanged()) copies_[record] = b.Record(record);
  shadowLines_.resize(std::size_t(b.LastLineInUse()));
  for (std::size_t i = 0; i < shadowLines_.size(); ++i) shadowLines_[i] = b.RecordOf(int(i) + 1);
  b.ForgetChanges();
}

void UndoHistory::Reset(const MessageBuffer& b) {
  copies_.assign(std::size_t(b.MaxLines()) + 1, LineRecord());
  for (int n = 0; n <= b.MaxLines(); ++n) copies_[b.RecordOf(n)] = b.Line(n);
  b.ForgetChanges();
  Sync(b);
  undo_.clear();
  redo_.clear();
  linesKept_ = 0;
  before_ = PositionOf(b);
  runOpen_ = false;
}

void UndoHistory::BeginCommand(const MessageBuffer& b, EditorCommand command) {
  if (runOpen_ && TypedInRun(command)) return;
  if (runOpen_) Record(b);
  before_ = PositionOf(b);
}

void UndoHistory::EndCommand(const MessageBuffer& b, EditorCommand command) {
  if (TypedInRun(command))
    runOpen_ = true;  // compared when the run ends
  else if (!LeavesTextAlone(command))
    Record(b);
}

void UndoHistory::Checkpoint(const MessageBuffer& b) {
  Record(b);
  before_ = PositionOf(b);
}

void UndoHistory::Record(const MessageBuffer& b) {
  runOpen_ = false;
  const int oldEnd = int(shadowLines_.size()), newEnd = b.LastLineInUse();
  // The common case first, without a call: the same record, not reached since.
  const std::uint16_t* was = shadowLines_.data();
  auto same = [&](int o, int n) {
    std::uint16_t record = was[o - 1];
    return (record == b.RecordOf(n) && !b.MayHaveChanged(record)) || Same(b, o, n);
  };
  int first = 1;
  while (first <= oldEnd && first <= newEnd && same(first, first)) ++first;
  if (first > oldEnd && first > newEnd) {  // nothing changed
    Sync(b);
    return;
  }
  int tail = 0;  // equal lines at the end of both
  while (oldEnd - tail >= first && newEnd - tail >= first && same(oldEnd - tail, newEnd - tail)) ++tail;
  Step step;
  step.First = first;
  for (int o = first; o <= oldEnd - tail; ++o) step.Before.push_back(copies_[shadowLines_[std::size_t(o - 1)]]);
  for (int n = first; n <= newEnd - tail; ++n) step.After.push_back(b.Line(n));
  step.CursorBefore = before_;
  step.CursorAfter = PositionOf(b);
  Sync(b);
  for (auto& s : redo_) linesKept_ -= s.Before.size() + s.After.size();
  redo_.clear();
  Push(std::move(step));
}

void UndoHistory::Push(Step step) {
  linesKept_ += step.Before.size() + step.After.size();
  undo_.push_back(std::move(step));
  while (undo_.size() > 1 && linesKept_ > kUndoLineBudget) {
    linesKept_ -= undo_.front().Before.size() + undo_.front().After.size();
    undo_.pop_front();
  }
}

void UndoHistory::Apply(MessageBuffer& b, int first, const std::vector<LineRecord>& from,
                        const std::vector<LineRecord>& to) {
  const int oldEnd = int(shadowLines_.size());
  // The tail below the change moves as a whole, after the new lines.
  std::vector<LineRecord> tail;
  for (int n = first + int(from.size()); n <= oldEnd; ++n) tail.push_back(std::as_const(b).Line(n));
  int n = first;
  for (const auto& r : to) b.Line(n++) = r;
  for (const auto& r : tail) b.Line(n++) = r;
  for (; n <= oldEnd; ++n) b.Line(n).Clear();
}

bool UndoHistory::Undo(MessageBuffer& b) { return Replay(b, true); }
bool UndoHistory::Redo(MessageBuffer& b) { return Replay(b, false); }

bool UndoHistory::Replay(MessageBuffer& b, bool backward) {
  if (runOpen_) Record(b);  // a change not yet recorded; it also ends what redo had
  std::deque<Step>& from = backward ? undo_ : redo_;
  std::deque<Step>& to = backward ? redo_ : undo_;
  if (from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  if (backward)
    Apply(b, step.First, step.After, step.Before);
  else
    Apply(b, step.First, step.Before, step.After);
  before_ = backward ? step.CursorBefore : step.CursorAfter;
  PutPosition(b, before_);
  Sync(b);
  to.push_back(std::move(step));
  return true;
}

}  // namespace dv
