/*
 * Finds word edges by scanning for blanks in 1-based columns.
 */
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

// In "ab cd" from column 1, the scan stops at the blank in column 3 and returns 4.
int WordRightColumn(std::string_view text, int col) {
  int length = int(text.size());
  if (col >= length) return col + 1;
  int p = std::max(col, 0) + 1;
  while (p < length && text[std::size_t(p - 1)] != ' ') ++p;
  return p + 1;
}

}  // namespace dv
