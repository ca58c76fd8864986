/*
 * Keeps a line as two parallel fixed arrays, characters and colours, under one length, so every
 * edit shifts both alike. Assign and Append go through Insert, the one place where a line grows
 * and kCapacity is enforced; Erase and Truncate only shorten. The comparisons at the end tell a
 * redraw where and how much two lines differ.
 */
#include "buffer/line_record.h"

#include <algorithm>
#include <cstdlib>

#include "common/text.h"

namespace dv {

void LineRecord::Clear() {
  length_ = 0;
  EndHard();
}

// Unlike Clear, leaves HardEnd and EndsInWord as they were; a caller reusing a record sets them
// itself.
void LineRecord::Assign(std::string_view text, std::string_view colours) {
  length_ = 0;
  Append(text, colours);
}

void LineRecord::SetChar(int col, char ch, char colour) {
  if (col < 1 || col > length_) return;
  text_[col - 1] = ch;
  colours_[col - 1] = colour;
}

void LineRecord::Append(std::string_view text, std::string_view colours) {
  Insert(length_ + 1, text, colours);
}

void LineRecord::Insert(int col, std::string_view text, std::string_view colours) {
  col = std::clamp(col, 1, length_ + 1);
  int room = kCapacity - (col - 1);
  int n = std::min<int>(int(text.size()), room);
  if (n <= 0) return;
  // Inserting 3 at column 11 of an 80-character line keeps min(70, 68) = 68 of the tail: the
  // length becomes 81 and the last two characters drop off.
  int keep = std::min(length_ - (col - 1), kCapacity - (col - 1) - n);  // tail that still fits
  // The tail moves right over itself, so it is copied from its far end.
  std::copy_backward(text_.begin() + col - 1, text_.begin() + col - 1 + keep,
                     text_.begin() + col - 1 + n + keep);
  std::copy_backward(colours_.begin() + col - 1, colours_.begin() + col - 1 + keep,
                     colours_.begin() + col - 1 + n + keep);
  for (int i = 0; i < n; ++i) {
    text_[col - 1 + i] = text[i];
    colours_[col - 1 + i] = i < int(colours.size()) ? colours[i] : '0';
  }
  length_ = std::uint8_t(col - 1 + n + keep);
}

void LineRecord::Erase(int col, int count) {
  if (col < 1 || col > length_ || count <= 0) return;
  count = std::min(count, length_ - col + 1);
  std::copy(text_.begin() + col - 1 + count, text_.begin() + length_, text_.begin() + col - 1);
  std::copy(colours_.begin() + col - 1 + count, colours_.begin() + length_, colours_.begin() + col - 1);
  length_ = std::uint8_t(length_ - count);
}

void LineRecord::Truncate(int n) {
  if (n >= 0 && n < length_) length_ = std::uint8_t(n);
}

bool IsCentred(std::string_view text) { return BeginsWithNoCase(text, kCentredMark); }

Piece MakePiece(char ch, char colour) { return Piece{std::string(1, ch), std::string(1, colour)}; }

int FirstDifference(const LineRecord& a, const LineRecord& b) {
  if (a.Empty() || b.Empty()) return 1;
  int shorter = std::min(a.Length(), b.Length());
  for (int p = 1; p <= shorter; ++p)
    if (!SameCell(a, p, b, p)) return p;
  // One is a prefix of the other, or they are equal: "abc" against "abcd" gives 4.
  return shorter + 1;
}

int DifferenceCount(const LineRecord& a, const LineRecord& b) {
  if (a.Empty()) return b.Length();
  if (b.Empty()) return a.Length();
  int shorter = std::min(a.Length(), b.Length());
  // Columns that only the longer line has each count as a difference.
  int d = std::abs(a.Length() - b.Length());
  for (int p = 1; p <= shorter; ++p)
    if (!SameCell(a, p, b, p)) ++d;
  return d;
}

}  // namespace dv
