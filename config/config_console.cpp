#include "config/config_console.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/fatal.h"

namespace dv {

void ConfigConsole::Line(std::string_view text) {
  Write(text);
  Write(kLineEnd);
}

void ConfigFatal(std::string_view lastLine, int code) {
  throw Fatal{std::string(lastLine), code, Fatal::Show::OnConsole};
}

void StdoutConsole::Write(std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(1, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a dead standard output: nothing more can be said
    text.remove_prefix(std::size_t(n));
  }
}

// The prompt of the pause: the cursor waits at its start, and it is blanked
// out after the key, so nothing of it stays on the line.
void StdoutConsole::Pause() {
  if (!pause_) return;
  const std::string back(kPausePrompt.size(), '\b');
  Write(std::string(kPausePrompt) + back);
  pause_();
  Write(std::string(kPausePrompt.size(), ' ') + back);
}

}  // namespace dv
