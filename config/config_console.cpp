#include "config/config_console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "common/exit.h"

namespace dv {

void ConfigConsole::Line(std::string_view text) {
  Write(text);
  Write(kLineEnd);
}

void ConfigConsole::Fatal(std::string_view lastLine, int code) {
  Line(lastLine);
  End(code);
  std::abort();  // an End that returned would break every caller's assumption
}

void StdoutConsole::Write(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(1, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a dead standard output: nothing more can be said
    text.remove_prefix(std::size_t(n));
  }
}

void StdoutConsole::Pause() {
  if (pause_) pause_();
}

void StdoutConsole::End(int code) { EndProgram(code); }

}  // namespace dv
