#include "screen/row_painter.h"

#include <algorithm>

namespace dv {

namespace {

constexpr int kColumns = 80;
constexpr std::size_t kClearBytes = 3;  // ESC [ K
// Inserted or deleted characters worth weighing: a word or two.
constexpr int kLongestShift = 40;

// A move inside one row from a cursor just after a written column.
std::size_t InRowMove(int from, int to, int row) {
  if (from > kColumns) return CursorSequence(to, row).size();  // the terminal keeps it in the last column
  return ShortMoveSequence(from, row, to, row).size();
}

// The last column up to the text's end where the text differs from what is
// shown; 0 when none does.
int LastDifference(const LineRecord& shown, const LineRecord& text) {
  for (int p = text.Length(); p >= 1; --p)
    if (p > shown.Length() || !SameCell(text, p, shown, p)) return p;
  return 0;
}

}  // namespace

void RowPainter::Paint(const LineRecord& text, int from, int to) {
  for (int p = from; p <= to; ++p) {
    if (text.ColourAt(p) != out_.ScreenColour()) out_.SetColour(text.ColourAt(p));
    out_.WriteVisible(text.CharAt(p));
  }
}

std::size_t RowPainter::PaintCost(const LineRecord& text, int from, int to, char colour) const {
  std::size_t bytes = 0;
  for (int p = from; p <= to; ++p) {
    if (text.ColourAt(p) != colour) bytes += out_.ColourCost(colour = text.ColourAt(p));
    // A control byte is a reverse-video letter: on, the letter, off and the colour again.
    bytes += static_cast<unsigned char>(text.CharAt(p)) < 32 ? 9 + out_.ColourCost(colour) : 1;
  }
  return bytes;
}

void RowPainter::MoveTo(int column, int row) {
  if (!out_.CursorIsAt(column, row)) out_.MoveCursor(column, row);
}

void RowPainter::ClearFrom(int column, int row) {
  MoveTo(column, row);
  // A terminal that does not move text gets the colour change every time, as it always has.
  if (!out_.Abilities().MovesText || out_.ScreenColour() != '0') out_.SetColour('0');
  out_.ClearToEndOfLine();
}

void RowPainter::Update(const LineRecord& shown, const LineRecord& text, int row) {
  if (text.SameContent(shown)) return;
  if (out_.Abilities().MovesText && shown.Length() <= kColumns && text.Length() <= kColumns) {
    // Both ways start with the same move, to the first difference.
    Shift s = CheapestShift(shown, text);
    if (s.By != 0 && s.Bytes < PlainCost(shown, text)) {
      Shifted(shown, text, row, s);
      return;
    }
  }
  Plain(shown, text, row);
}

// The plain update: from the first difference to the text's end (or, on
// a terminal that moves text, to its last difference), then the clear.
void RowPainter::Plain(const LineRecord& shown, const LineRecord& text, int row) {
  bool shorter = shown.Length() > text.Length();
  int k = FirstDifference(text, shown);
  out_.MoveCursor(k, row);
  if (out_.Abilities().MovesText)
    Paint(text, k, LastDifference(shown, text));
  else if (DifferenceCount(text, shown) > 1)
    Paint(text, k, text.Length());
  else if (!shorter)
    Paint(text, k, k);
  if (shorter) ClearFrom(text.Length() + 1, row);
}

std::size_t RowPainter::PlainCost(const LineRecord& shown, const LineRecord& text) const {
  int k = FirstDifference(text, shown);
  int last = LastDifference(shown, text);
  std::size_t bytes = CursorSequence(k, 1).size() + PaintCost(text, k, last, out_.ScreenColour());
  if (shown.Length() > text.Length())
    bytes += InRowMove(std::max(last, k - 1) + 1, text.Length() + 1, 1) + kClearBytes + out_.ColourCost('0');
  return bytes;
}

std::size_t RowPainter::Cost(const LineRecord& shown, const LineRecord& text) const {
  return text.SameContent(shown) ? 0 : PlainCost(shown, text);
}

RowPainter::Shift RowPainter::CheapestShift(const LineRecord& shown, const LineRecord& text) const {
  const int at = FirstDifference(text, shown) - 1;
  Shift best;
  for (int by = -std::min(kLongestShift, shown.Length() - at); by <= std::min(kLongestShift, text.Length() - at);
       ++by) {
    if (by == 0) continue;
    const int inserted = std::max(by, 0);
    // The run of moved characters the text agrees with.
    int run = 0;
    while (at + inserted + run < text.Length() && at + run - std::min(by, 0) < shown.Length() &&
           SameCell(text, at + inserted + run + 1, shown, at + run - std::min(by, 0) + 1))
      ++run;
    if (run == 0) continue;
    Shift s{at, by, at + inserted + run, CursorSequence(at + 1, 1).size()};
    if (by > 0) {
      s.Bytes += InsertCharsSequence(by).size() + PaintCost(text, at + 1, at + by, out_.ScreenColour());
    } else {
      s.Bytes += DeleteCharsSequence(-by).size() + (out_.ScreenColour() != '0' ? out_.ColourCost('0') : 0);
    }
    int cursor = at + inserted + 1;
    if (s.RunEnd < text.Length()) {
      s.Bytes += InRowMove(cursor, s.RunEnd + 1, 1) + PaintCost(text, s.RunEnd + 1, text.Length(), '0');
      cursor = text.Length() + 1;
    }
    if (shown.Length() + by > text.Length())
      s.Bytes += InRowMove(cursor, text.Length() + 1, 1) + kClearBytes + out_.ColourCost('0');
    if (best.By == 0 || s.Bytes < best.Bytes) best = s;
  }
  return best;
}

void RowPainter::Shifted(const LineRecord& shown, const LineRecord& text, int row, const Shift& s) {
  MoveTo(s.At + 1, row);
  if (s.By > 0) {
    out_.InsertChars(s.By);
    Paint(text, s.At + 1, s.At + s.By);
  } else {
    // The blanks let in at the row's end take the colour in force.
    if (out_.ScreenColour() != '0') out_.SetColour('0');
    out_.DeleteChars(-s.By);
  }
  if (s.RunEnd < text.Length()) {
    MoveTo(s.RunEnd + 1, row);
    Paint(text, s.RunEnd + 1, text.Length());
  }
  if (shown.Length() + s.By > text.Length()) ClearFrom(text.Length() + 1, row);
}

}  // namespace dv
