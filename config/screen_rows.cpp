#include "config/screen_rows.h"

#include <algorithm>

namespace dv {

int FitScreenRows(int rows) { return std::clamp(rows, kMinScreenRows, kMaxScreenRows); }

}  // namespace dv
