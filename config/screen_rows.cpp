/*
 * Settles the screen height from the number asked for and the height the window reports.
 */
#include "config/screen_rows.h"

#include <algorithm>

namespace dv {

int FitScreenRows(int rows) { return std::clamp(rows, kMinScreenRows, kMaxScreenRows); }

int RoundScreenRows(int rows) {
  if (rows >= 60) return 60;
  if (rows >= 50) return 50;
  if (rows >= 43) return 43;
  return std::min(rows, kDefaultScreenRows);
}

int ScreenRowsIn(int asked, std::optional<int> windowRows) {
  int rows = asked > 0 ? asked : RoundScreenRows(windowRows.value_or(kDefaultScreenRows));
  if (windowRows) rows = std::min(rows, *windowRows);
  // Clamping comes last: 50 asked in 30 rows gives 30, but a window of 6 rows still gives 10.
  return FitScreenRows(rows);
}

bool WindowTooSmall(std::optional<int> rows, std::optional<int> columns) {
  return (rows && *rows < kMinScreenRows) || (columns && *columns < kMinScreenColumns);
}

}  // namespace dv
