#include "buffer/block_ops.h"

namespace dv {

bool BlockValid(const MessageBuffer& b) { return b.BlockBegin >= 1 && b.BlockBegin <= b.BlockEnd; }

bool CanPlaceBlockAt(const MessageBuffer& b, int dest) {
  if (!BlockValid(b) || dest < 1) return false;
  if (dest + (b.BlockEnd - b.BlockBegin) >= b.MaxLines()) return false;
  return !(b.BlockBegin < dest && dest <= b.BlockEnd);
}

void DeleteBlockLines(MessageBuffer& b) {
  if (b.BlockBegin < 1) return;
  b.CurLine = b.BlockBegin;
  if (b.BlockEnd < b.BlockBegin) return;
  const int first = b.BlockBegin;
  for (int k = b.BlockEnd - b.BlockBegin; k >= 0; --k) b.DeleteLine(first);
  b.SeparateAt(first);
}

bool CopyBlockTo(MessageBuffer& b, int dest) {
  if (!CanPlaceBlockAt(b, dest)) return false;
  const int len = b.BlockEnd - b.BlockBegin;
  b.SeparateAt(dest);
  for (int k = 0; k <= len; ++k) {
    // Inserting above the block moves it (and its marks) down a line, so the
    // source line is found from the current BlockBegin every time.
    LineRecord copy = b.Line(b.BlockBegin + k);
    if (!b.InsertLine(dest + k, copy)) break;
  }
  b.SeparateAt(dest + len + 1);  // the copy's last line, whatever followed the original
  return true;
}

bool MoveBlockTo(MessageBuffer& b, int dest) {
  if (!CanPlaceBlockAt(b, dest)) return false;
  const int begin = b.BlockBegin;
  const int len = b.BlockEnd - begin;
  const bool down = dest > begin;
  const int newBegin = down ? dest - len - 1 : dest;
  if (dest == begin || dest == begin + len + 1) return true;  // it stays where it is
  // The three seams that change: before the block, at its end, and at dest.
  b.SeparateAt(begin);
  b.SeparateAt(begin + len + 1);
  b.SeparateAt(dest);
  for (int k = 0; k <= len; ++k) {
    // Moving down the block's first line always goes to just above dest,
    // which has moved up a line with it; moving up line k goes to dest + k.
    const int from = down ? begin : begin + k;
    const int to = down ? dest - 1 : dest + k;
    LineRecord line = b.Line(from);
    b.DeleteLine(from);
    b.InsertLine(to, line);
  }
  b.SetBlock(newBegin, newBegin + len);
  return true;
}

}  // namespace dv
