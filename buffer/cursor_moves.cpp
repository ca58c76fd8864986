#include "buffer/cursor_moves.h"

#include <algorithm>

namespace dv {

int WordLeftColumn(std::string_view text, int col) {
  int p = std::min(col, int(text.size()));
  if (p <= 2) return 1;
  do {
    --p;
  } while (p > 1 && text[std::size_t(p - 2)] != ' ');
  return p;
}

int WordRightColumn(std::string_view text, int col) {
  int length = int(text.size());
  if (col >= length) return col + 1;
  int p = std::max(col, 0) + 1;
  while (p < length && text[std::size_t(p - 1)] != ' ') ++p;
  return p + 1;
}

void PageUp(MessageBuffer& b) {
  if (b.CurLine < 1) b.CurLine = 1;
  int row = b.CurLine - b.TopLine;
  b.CurLine = b.CurLine - b.WindowHeight + b.PageOverlap;
  b.TopLine = b.CurLine - row;
  b.BottomLine = b.TopLine + b.WindowHeight;
  if (b.TopLine < 1) {
    b.TopLine = 1;
    b.CurLine = 1;
    b.BottomLine = 1 + b.WindowHeight;
  }
  b.CurLine = std::max(b.CurLine, 1);
}

void PageDown(MessageBuffer& b) {
  // The window never ends on the last line: paging stops one line short of it.
  int lastStop = std::max(b.MaxLines() - 1, 1);
  if (b.CurLine > b.MaxLines()) b.CurLine = lastStop;
  int row = b.CurLine - b.TopLine;
  b.CurLine = b.CurLine + b.WindowHeight - b.PageOverlap;
  b.TopLine = b.CurLine - row;
  b.BottomLine = b.TopLine + b.WindowHeight;
  if (b.BottomLine > b.MaxLines()) {
    b.BottomLine = lastStop;
    b.TopLine = b.BottomLine - b.WindowHeight;
    if (b.TopLine < 1) {
      b.TopLine = 1;
      b.BottomLine = 1 + b.WindowHeight;
    }
    b.CurLine = lastStop;
  }
}

void MouseGoto(MessageBuffer& b) {
  b.MouseClicked = false;
  if (b.MouseRow < b.WindowTopRow || b.MouseRow > b.WindowBottomRow) return;
  b.CurCol = std::clamp(b.MouseCol, 1, b.LineWidth + 1);
  b.CurLine = b.TopLine + b.MouseRow - b.WindowTopRow;
}

}  // namespace dv
