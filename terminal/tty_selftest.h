#pragma once
// A stand-in for the start-up while it is being written: with the environment
// variable DARIVIDI_TTY_SELFTEST set, the program only takes the local
// console into raw mode and leaves by the way its value names, so the
// whole-program tests can check that the console is put back each time.
//   normal   ends at once through the ordinary way out (exit code 0)
//   fatal    ends through the fatal path (a message, exit code 1)
//   signal   waits for SIGTERM, SIGHUP, SIGINT or SIGQUIT
//   getkey   waits for one key with the key reader, then ends normally
#include <string_view>

namespace dv {

// Returns the exit code of an ordinary end; the fatal end throws.
int RunTtySelfTest(std::string_view mode);

}  // namespace dv
