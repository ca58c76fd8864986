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

}  // namespace

UndoHistory::Packed UndoHistory::Pack(const UndoPosition& p) {
  auto n = [](int v) { return std::uint16_t(std::clamp(v, 0, 0xFFFF)); };
  return {n(p.CurLine), n(p.CurCol), n(p.BlockBegin), n(p.BlockEnd), n(p.LastLine), p.CurColour};
}

UndoPosition UndoHistory::Unpack(const Packed& p) {
  return {p.CurLine, p.CurCol, p.BlockBegin, p.BlockEnd, p.LastLine, p.CurColour};
}

namespace {

void PutPosition(MessageBuffer& b, const UndoPosition& p) {
  b.CurLine = p.CurLine;
  b.CurCol = p.CurCol;
  b.BlockBegin = p.BlockBegin;
  b.BlockEnd = p.BlockEnd;
  b.LastLine = p.LastLine;
  b.CurColour = p.CurColour;
}

// A line's two end flags in two bits.
int FlagsOf(const LineRecord& r) { return (r.HardEnd ? 1 : 0) | (r.EndsInWord ? 2 : 0); }
void PutFlags(LineRecord& r, int flags) {
  r.HardEnd = flags & 1;
  r.EndsInWord = flags & 2;
}

// Columns from..from+count-1 of r: their characters, then their colours.
void PutCells(std::string& out, const LineRecord& r, int from, int count) {
  out.append(r.Text().substr(std::size_t(from - 1), std::size_t(count)));
  out.append(r.Colours().substr(std::size_t(from - 1), std::size_t(count)));
}

std::string_view Take(std::string_view& in, std::size_t n) {
  std::string_view taken = in.substr(0, n);
  in.remove_prefix(taken.size());
  return taken;
}
int TakeByte(std::string_view& in) { return static_cast<unsigned char>(Take(in, 1)[0]); }

// A whole line: its flags, its length, its cells.
void PutLine(std::string& out, const LineRecord& r) {
  out += char(FlagsOf(r));
  out += char(r.Length());
  PutCells(out, r, 1, r.Length());
}

LineRecord TakeLine(std::string_view& in) {
  LineRecord r;
  PutFlags(r, TakeByte(in));
  std::size_t n = std::size_t(TakeByte(in));
  std::string_view text = Take(in, n);
  r.Assign(text, Take(in, n));
  return r;
}

// What differs between a line as it was and as it became: both flags, the
// length of their common start, and the cells between that and their common
// end on either side.
void PutChange(std::string& out, const LineRecord& was, const LineRecord& is) {
  int start = 0, shorter = std::min(was.Length(), is.Length());
  while (start < shorter && SameCell(was, start + 1, is, start + 1)) ++start;
  int end = 0;
  while (end < shorter - start && SameCell(was, was.Length() - end, is, is.Length() - end)) ++end;
  int wasMiddle = was.Length() - start - end, isMiddle = is.Length() - start - end;
  out += char(FlagsOf(was) | FlagsOf(is) << 2);
  out += char(start);
  out += char(wasMiddle);
  out += char(isMiddle);
  PutCells(out, was, start + 1, wasMiddle);
  PutCells(out, is, start + 1, isMiddle);
}

// The line from one side of a change to the other: back to what it was
// (`backward`) or on to what it became.
void TakeChange(std::string_view& in, LineRecord& line, bool backward) {
  int flags = TakeByte(in), start = TakeByte(in);
  int wasMiddle = TakeByte(in), isMiddle = TakeByte(in);
  std::string_view wasText = Take(in, std::size_t(wasMiddle)), wasColours = Take(in, std::size_t(wasMiddle));
  std::string_view isText = Take(in, std::size_t(isMiddle)), isColours = Take(in, std::size_t(isMiddle));
  line.Erase(start + 1, backward ? isMiddle : wasMiddle);
  if (backward)
    line.Insert(start + 1, wasText, wasColours);
  else
    line.Insert(start + 1, isText, isColours);
  PutFlags(line, backward ? flags & 3 : flags >> 2);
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
  const LineRecord &was = b.RecordAsItWas(shadowLines_[std::size_t(o - 1)]), &is = b.Line(n);
  return was.HardEnd == is.HardEnd && was.EndsInWord == is.EndsInWord && was.SameContent(is);
}

void UndoHistory::Sync(const MessageBuffer& b) {
  shadowLines_.resize(std::size_t(b.LastLineInUse()));
  for (std::size_t i = 0; i < shadowLines_.size(); ++i) shadowLines_[i] = b.RecordOf(int(i) + 1);
  b.ForgetChanges();
}

void UndoHistory::Reset(const MessageBuffer& b) {
  Sync(b);
  undo_.clear();
  redo_.clear();
  bytesKept_ = 0;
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
  step.First = std::uint16_t(first);
  step.Before = std::uint16_t(oldEnd - tail - first + 1);
  step.After = std::uint16_t(newEnd - tail - first + 1);
  const int paired = std::min(step.Before, step.After);
  auto old = [&](int i) -> const LineRecord& { return b.RecordAsItWas(shadowLines_[std::size_t(first + i - 1)]); };
  for (int i = 0; i < paired; ++i) PutChange(step.Lines, old(i), b.Line(first + i));
  for (int i = paired; i < step.Before; ++i) PutLine(step.Lines, old(i));
  for (int i = paired; i < step.After; ++i) PutLine(step.Lines, b.Line(first + i));
  step.Lines.shrink_to_fit();
  step.CursorBefore = Pack(before_);
  step.CursorAfter = Pack(PositionOf(b));
  Sync(b);
  for (auto& s : redo_) bytesKept_ -= s.Bytes();
  redo_.clear();
  Push(std::move(step));
}

void UndoHistory::Push(Step step) {
  bytesKept_ += step.Bytes();
  undo_.push_back(std::move(step));
  while (undo_.size() > 1 && bytesKept_ > kUndoByteBudget) {
    bytesKept_ -= undo_.front().Bytes();
    undo_.pop_front();
  }
}

void UndoHistory::Apply(MessageBuffer& b, int first, int count, const std::vector<LineRecord>& to) {
  const int oldEnd = int(shadowLines_.size());
  // The tail below the change moves as a whole, after the new lines (it
  // stays where it is when as many lines come back as go).
  std::vector<LineRecord> tail;
  if (count != int(to.size()))
    for (int n = first + count; n <= oldEnd; ++n) tail.push_back(std::as_const(b).Line(n));
  int n = first;
  for (const auto& r : to) b.Line(n++) = r;
  if (count == int(to.size())) return;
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
  // The lines of the side the text now shows, rebuilt as the other side.
  const int shown = backward ? step.After : step.Before, wanted = backward ? step.Before : step.After;
  const int paired = std::min(shown, wanted);
  std::vector<LineRecord> lines;
  std::string_view in = step.Lines;
  for (int i = 0; i < paired; ++i) {
    lines.push_back(std::as_const(b).Line(step.First + i));
    TakeChange(in, lines.back(), backward);
  }
  // The whole lines after the changes are the longer side's.
  for (int i = paired; i < wanted; ++i) lines.push_back(TakeLine(in));
  Apply(b, step.First, shown, lines);
  before_ = Unpack(backward ? step.CursorBefore : step.CursorAfter);
  PutPosition(b, before_);
  Sync(b);
  to.push_back(std::move(step));
  return true;
}

}  // namespace dv
