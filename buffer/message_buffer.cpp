/*
 * Edits a message through a table that maps line numbers to records, so opening or closing a line
 * rotates indices while the records stay put. Changes go through the non-const Line, which keeps a
 * record's earlier content on first reach for the undo history; const reads leave no mark.
 * Inserting and deleting shift the block marks before the table, and LastLine is adjusted last.
 */
#include "buffer/message_buffer.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <string_view>

namespace dv {

MessageText::MessageText(int maxLines)
    : maxLines_(std::clamp(maxLines, 1, kMaxLinesLimit)),
      records_(std::size_t(maxLines_) + 1),
      before_(std::size_t(maxLines_) + 1),
      lines_(std::size_t(maxLines_) + 1),
      touched_(std::size_t(maxLines_) + 1) {
  std::iota(lines_.begin(), lines_.end(), std::uint16_t(0));
  // Untouched since construction: each record is the empty line it was made as.
  touchedList_.reserve(touched_.size());
}

LineRecord& MessageText::Line(int n) {
  assert(n >= 0 && n <= maxLines_);
  std::uint16_t record = lines_[std::size_t(std::clamp(n, 0, maxLines_))];
  // Marks go by record, not by line, since a rotation gives a record another line number. The copy
  // must be taken here, before the caller can write through the returned reference.
  if (!touched_[record]) {
    touched_[record] = 1;
    touchedList_.push_back(record);  // within the capacity reserved: each record at most once
    before_.TakeFrom(records_, record);
  }
  return records_.Change(record);
}

void MessageText::ForgetChanges() const {
  for (std::uint16_t record : touchedList_) touched_[record] = 0;
  touchedList_.clear();
}

const LineRecord& MessageText::Line(int n) const {
  assert(n >= 0 && n <= maxLines_);
  return records_[lines_[std::size_t(std::clamp(n, 0, maxLines_))]];
}

void MessageBuffer::InsertPieceInto(const Piece& piece, LineRecord& r, int col) const {
  int size = int(piece.text.size());
  // Inserting pads up to the column before the piece, overwriting as far as its end: 3 characters
  // at column 10 need length 9 or 12.
  int target = InsertMode ? col - 1 : col + size - 1;
  target = std::min(target, LineRecord::kCapacity);
  while (r.Length() < target) {
    char colour = r.Empty() ? CurColour : r.LastColour();
    r.Append(" ", std::string_view(&colour, 1));
  }
  if (InsertMode) {
    r.Insert(col, piece.text, piece.colours);
    return;
  }
  for (int i = 0; i < size && col + i <= r.Length(); ++i)
    r.SetChar(col + i, piece.text[std::size_t(i)],
              i < int(piece.colours.size()) ? piece.colours[std::size_t(i)] : '0');
}

void MessageBuffer::InsertPiece(const Piece& piece, int n, int col) {
  InsertPieceInto(piece, Line(n), col);
}

void MessageText::TrimTrailingSpaces(int n) {
  LineRecord& r = Line(n);
  if (r.LastChar() != ' ') return;
  while (!r.Empty() && r.LastChar() == ' ') r.Truncate(r.Length() - 1);
  r.EndsInWord = false;  // the soft end takes the trimmed blanks' place as the gap
}

void MessageText::SeparateAt(int n) {
  if (n >= 2 && n - 1 <= MaxLines()) Line(n - 1).EndsInWord = false;
}

void MessageText::OpenLineAt(int a) {
  if (a <= LastLine)
    std::rotate(lines_.begin() + a, lines_.begin() + LastLine + 1, lines_.begin() + LastLine + 2);
}

void MessageText::CloseLineAt(int n) {
  std::rotate(lines_.begin() + n, lines_.begin() + n + 1, lines_.end());
  Line(maxLines_).Clear();
}

void MessageText::ClearAll() {
  for (int n = 0; n <= maxLines_; ++n) Line(n).Clear();
  LastLine = 0;
}

int MessageText::LastLineWithText(Blanks blanks) const {
  auto holdsText = [&](int n) {
    std::string_view text = Line(n).Text();
    return blanks == Blanks::AreText ? !text.empty() : text.find_first_not_of(' ') != text.npos;
  };
  int n = maxLines_;
  while (n > 0 && !holdsText(n)) --n;
  return n;
}

bool MessageBuffer::InsertLine(int a, const LineRecord& r) {
  if (a > MaxLines()) {
    ClampCursor();
    return false;
  }
  if (a < 1 || Full()) return false;
  // A mark never leaves the buffer: one on the last line stays there (that
  // line is empty and does not move, the buffer not being full).
  if (a <= BlockBegin) BlockBegin = std::min(BlockBegin + 1, MaxLines());
  if (a <= BlockEnd) BlockEnd = std::min(BlockEnd + 1, MaxLines());
  OpenLineAt(a);
  LineRecord& dst = Line(a);
  // r may be a line of this buffer: the rotation moved no record, so the reference still holds its
  // text.
  if (&dst != &r) dst = r;
  Line(MaxLines()).EndHard();  // the last line has no next line to continue into
  LastLine = std::max(LastLine + 1, a);
  return true;
}

void MessageBuffer::DeleteLine(int n) {
  if (n < 1 || n > MaxLines()) return;
  if (n < BlockBegin) --BlockBegin;
  if (n < BlockEnd) --BlockEnd;
  CloseLineAt(n);
  if (n <= LastLine) --LastLine;
}

bool MessageBuffer::MoveCursorTo(int line, int col, Columns columns) {
  const bool pastEnd = line > MaxLines();
  CurLine = std::clamp(line, 1, MaxLines());
  // Needs CurLine already clamped, since LineLength takes only existing lines.
  if (columns == Columns::WithinText) col = std::min(col, LineLength(CurLine) + 1);
  CurCol = std::max(col, 1);
  return pastEnd;
}

int MessageBuffer::LastLineInUse() const {
  const int last = std::clamp(LastLine, 0, MaxLines());
  const int cursor = std::min(CurLine, MaxLines());
  return cursor > last && !Line(cursor).Empty() ? cursor : last;
}

}  // namespace dv
