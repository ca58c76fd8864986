#include "config/screen_rows.h"

#include <algorithm>

namespace dv {

int FitScreenRows(int rows) { return std::clamp(rows, kMinScreenRows, kMaxScreenRows); }

int RoundScreenRows(int rows) {
  if (rows >= 60) return 60;
  if (rows >= 50) return 50;
  if (rows >= 43) return 43;
  return kSmallestLayoutRows;
}

}  // namespace dv
