/*
 * Edits the cursor line by word, up to either end, or with a centring mark; only DeleteWordLeft
 * goes through Backspace and so reflows.
 */
#include "buffer/line_commands.h"

#include "buffer/line_editing.h"

namespace dv {

void DeleteWordLeft(MessageBuffer& b) {
  while (b.CurCol > 1 && BlankAt(b.Line(b.CurLine), b.CurCol - 1)) Backspace(b);
  while (b.CurCol > 1 && !BlankAt(b.Line(b.CurLine), b.CurCol - 1)) Backspace(b);
}

void EraseWordAt(LineRecord& r, int col, bool blanksAfter) {
  // col stays put because each erase pulls the rest left: with blanksAfter, "ab  cd ef" at column
  // 3 becomes "abef".
  auto eraseRun = [&](bool blank) {
    while (col <= r.Length() && (r.CharAt(col) == ' ') == blank) r.Erase(col, 1);
  };
  eraseRun(true);
  eraseRun(false);
  if (blanksAfter) eraseRun(true);
}

void DeleteWordRight(MessageBuffer& b) { EraseWordAt(b.Line(b.CurLine), b.CurCol, true); }

void DeleteToLineStart(MessageBuffer& b) {
  b.DeleteChars(b.CurLine, 1, b.CurCol - 1);
  b.CurCol = 1;
}

void DeleteToLineEnd(MessageBuffer& b) {
  b.DeleteChars(b.CurLine, b.CurCol, LineRecord::kCapacity);
}

void CentreLine(MessageBuffer& b) {
  LineRecord& line = b.Line(b.CurLine);
  // The marked line must stay shorter than LineWidth: at 79, a length of 75 takes the mark, 76
  // does not.
  if (!line.Empty() && line.Length() < b.LineWidth - int(kCentredMark.size())) line.Insert(1, kCentredMark, "000");
  b.CurCol = 1;
  if (b.CurLine < b.MaxLines()) b.CurLine += 1;
}

}  // namespace dv
