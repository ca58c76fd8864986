#include "buffer/undo_history.h"

#include <algorithm>
#include <utility>

namespace dv {

namespace {

using C = EditorCommand;

// The lines that may hold text: through LastLine, and the cursor's line when
// typing has just put text on it below LastLine (the edit loop moves LastLine
// there before the next command).
int Extent(const MessageBuffer& b) {
  int last = std::clamp(b.LastLine, 0, b.MaxLines());
  int cursor = std::min(b.CurLine, b.MaxLines());
  if (cursor > last && !b.Line(cursor).Empty()) last = cursor;
  return last;
}

// The cursor as the caller sees it: a command may leave it one line past the
// last, where the edit loop brings it back.
UndoPosition PositionOf(const MessageBuffer& b) {
  return {std::clamp(b.CurLine, 1, b.MaxLines()), b.CurCol, b.BlockBegin, b.BlockEnd, b.LastLine};
}

void PutPosition(MessageBuffer& b, const UndoPosition& p) {
  b.CurLine = p.CurLine;
  b.CurCol = p.CurCol;
  b.BlockBegin = p.BlockBegin;
  b.BlockEnd = p.BlockEnd;
  b.LastLine = p.LastLine;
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

UndoHistory::ShadowLine UndoHistory::Copy(const LineRecord& r) {
  return {std::make_unique<LineRecord>(r), &r, r.Revision()};
}

bool UndoHistory::Unchanged(const ShadowLine& s, const LineRecord& r) {
  // The way a line ends is held in public fields that count no revision.
  if (s.line->HardEnd != r.HardEnd || s.line->EndsInWord != r.EndsInWord) return false;
  return (s.record == &r && s.revision == r.Revision()) || s.line->SameContent(r);
}

void UndoHistory::Reshadow(const MessageBuffer& b, int first, std::size_t count, std::size_t newCount) {
  auto at = shadow_.begin() + (first - 1);
  at = shadow_.erase(at, at + std::ptrdiff_t(count));
  std::vector<ShadowLine> fresh;
  for (std::size_t i = 0; i < newCount; ++i) fresh.push_back(Copy(b.Line(first + int(i))));
  shadow_.insert(at, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
}

void UndoHistory::Reset(const MessageBuffer& b) {
  shadow_.clear();
  Reshadow(b, 1, 0, std::size_t(Extent(b)));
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
  const int oldEnd = int(shadow_.size()), newEnd = Extent(b);
  int first = 1;
  while (first <= oldEnd && first <= newEnd && Unchanged(shadow_[std::size_t(first - 1)], b.Line(first)))
    ++first;
  if (first > oldEnd && first > newEnd) return;  // nothing changed
  int same = 0;  // equal lines at the end of both
  while (oldEnd - same >= first && newEnd - same >= first &&
         Unchanged(shadow_[std::size_t(oldEnd - same - 1)], b.Line(newEnd - same)))
    ++same;
  Step step;
  step.First = first;
  for (int n = first; n <= oldEnd - same; ++n) step.Before.push_back(*shadow_[std::size_t(n - 1)].line);
  for (int n = first; n <= newEnd - same; ++n) step.After.push_back(b.Line(n));
  step.CursorBefore = before_;
  step.CursorAfter = PositionOf(b);
  Reshadow(b, first, step.Before.size(), step.After.size());
  // The unchanged lines below may stand in other records now (a line was
  // inserted or removed above them): they are known by those records.
  for (int n = newEnd - same + 1; n <= newEnd; ++n) {
    ShadowLine& line = shadow_[std::size_t(n - 1)];
    line.record = &b.Line(n);
    line.revision = b.Line(n).Revision();
  }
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
  const int oldEnd = int(shadow_.size());
  const int newEnd = oldEnd - int(from.size()) + int(to.size());
  // The tail below the change moves as a whole: taken from the shadow, which
  // holds it, after the new lines are in.
  std::vector<LineRecord> tail;
  for (int n = first + int(from.size()); n <= oldEnd; ++n) tail.push_back(*shadow_[std::size_t(n - 1)].line);
  int n = first;
  for (const auto& r : to) b.Line(n++) = r;
  for (const auto& r : tail) b.Line(n++) = r;
  for (; n <= oldEnd; ++n) b.Line(n).Clear();
  shadow_.resize(std::size_t(first - 1));
  Reshadow(b, first, 0, std::size_t(newEnd - first + 1));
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
  to.push_back(std::move(step));
  return true;
}

}  // namespace dv
