/*
 * Builds a Terminal with the idle limits off, enters raw mode and announces it, then leaves by the
 * route the mode string picks.
 */
#include "terminal/tty_selftest.h"

#include <unistd.h>

#include "common/fatal.h"
#include "terminal/terminal.h"

namespace dv {

int RunTtySelfTest(std::string_view mode) {
  TerminalOptions options;
  options.WarnTime = 0;
  options.AbortTime = 0;
  Terminal term(options, [](int n) { return "string " + std::to_string(n); });
  term.EnterRawMode();
  term.Output().Write("RAW MODE\r\n");
  // Flushed here so the line is out before a mode throws or blocks.
  term.Output().Flush();
  if (mode == "fatal") throw Fatal{"Self-test fatal end.", 1};
  if (mode == "signal") {
    for (;;) ::pause();
  }
  if (mode == "getkey") {
    std::uint8_t key = term.GetKey(false);
    term.Output().Write("KEY " + std::to_string(key) + "\r\n");
  }
  term.Output().Flush();
  return 0;
}

}  // namespace dv
