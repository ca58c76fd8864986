#pragma once
// The height of the screen the editor draws on, for the start-up and for the
// caller's setup menu alike.

namespace dv {

// The smallest screen the layouts can be drawn on (four header rows, a window
// row, the status and the message line) and the tallest the start-up knows.
inline constexpr int kMinScreenRows = 8;
inline constexpr int kMaxScreenRows = 60;

// A height the caller asked for, brought into kMinScreenRows..kMaxScreenRows.
int FitScreenRows(int rows);

// The smallest of the heights the layouts are drawn at, and the one of those
// heights that a window of `rows` takes: 60, 50, 43 or 25, the largest that
// fits (25 for anything smaller).
inline constexpr int kSmallestLayoutRows = 25;
int RoundScreenRows(int rows);

// Setting the height is the screen's: SetScreenRows in screen/window_view.h.

}  // namespace dv
