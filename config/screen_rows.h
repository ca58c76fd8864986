#pragma once
// The height of the screen the editor draws on, for the start-up, the
// caller's setup menu and a window that changes size alike.
#include <optional>

namespace dv {

// The smallest screen the layouts are drawn on (four header rows, a window
// of four rows, the status and the message line), the width every row is
// written for, and the tallest screen there is.
inline constexpr int kMinScreenRows = 10;
inline constexpr int kMinScreenColumns = 80;
inline constexpr int kMaxScreenRows = 60;
// The height when nothing tells it.
inline constexpr int kDefaultScreenRows = 25;

// A height brought into kMinScreenRows..kMaxScreenRows.
int FitScreenRows(int rows);

// Heights of 25 and more go down to 60, 50, 43 or 25, the largest that fits;
// a smaller one stays as it is (rounding it up would draw past the window).
int RoundScreenRows(int rows);

// The rows the screen has: `asked` when above 0 (a number given or stored),
// else the window's height rounded; never taller than the window when the
// window tells its height, and within FitScreenRows.
int ScreenRowsIn(int asked, std::optional<int> windowRows);

// A window the editor cannot be drawn in: under kMinScreenRows rows or under
// kMinScreenColumns columns. A window that does not tell is not too small.
bool WindowTooSmall(std::optional<int> rows, std::optional<int> columns);

// Setting the height is the screen's: SetScreenRows in screen/window_view.h.

}  // namespace dv
