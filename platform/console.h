#pragma once
// The local console as the operating system offers it: the terminal modes of
// standard input, its window size and the keyboard shift state of a Linux
// virtual console.
//
// Raw mode is put back on every way out through the restorer registry of
// platform/exit.h. The modes found at entry live in a static of this unit: the
// restorer is a plain function that a signal handler calls, and has no other
// way to reach them.
#include <sys/ioctl.h>
#include <termios.h>

#include <optional>

namespace dv {

bool IsTerminal(int fd);
// True when the other side of `fd` has hung up (a closed pipe or socket, a
// pseudo-terminal whose master is gone). Looks without reading or waiting,
// so bytes typed ahead stay where they are.
bool HungUp(int fd);

// Raw mode on `fd`: no echo, no line editing, no signals or flow control from
// keys (Ctrl-C, Ctrl-S and Ctrl-Q are editor keys), CR kept as CR, and output
// unprocessed (an LF moves down without returning). The first call remembers
// the modes as found and registers their restorer. False when `fd` is not a
// terminal, which leaves everything untouched.
bool EnterRawMode(int fd);
// The raw input, output and local modes of EnterRawMode set in `t`; the
// control modes (character size, parity, modem lines) are left to the caller.
void SetRawModes(termios& t);
// Puts back the modes found by EnterRawMode (for a shell child, or the end).
// Raw mode may be entered again afterwards.
void LeaveRawMode();
// True while raw mode entered by EnterRawMode is in force.
bool RawModeActive();
// The modes EnterRawMode found (what a program we run on a terminal of its
// own is given); false when raw mode was never entered.
bool FoundModes(termios& modes);

// Rows and columns of the terminal window on `fd`, when it is a terminal that knows them.
std::optional<int> WindowRows(int fd);
std::optional<int> WindowColumns(int fd);
// The whole window size of `fd`; 80 by 25 when it does not say.
winsize WindowSize(int fd);

// From now on a change of the window's size (SIGWINCH) is noted, and wakes a
// wait in poll; TakeWindowChange is true once after each change.
void WatchWindowSize();
bool TakeWindowChange();

// BIOS shift-state bits (1 right Shift, 2 left Shift, 4 Ctrl, 8 Alt) of a Linux
// virtual console; nullopt elsewhere (terminal emulators cannot report held keys).
std::optional<int> ConsoleShiftState(int fd);

}  // namespace dv
