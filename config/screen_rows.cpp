#include "config/screen_rows.h"

#include <algorithm>

namespace dv {

int FitScreenRows(int rows) { return std::clamp(rows, kMinScreenRows, kMaxScreenRows); }

void SetScreenRows(Terminal& t, MessageBuffer& b, int rows) {
  t.SetScreenRows(rows);
  b.ScreenRows = rows;
  b.SetLayout(b.ScreenLayout);
}

}  // namespace dv
