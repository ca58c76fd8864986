#pragma once
// What the configuration readers need from the program around them before the
// editor screen exists: somewhere to write their messages and a key wait. The
// start-up supplies the real one (standard output, the local keyboard); tests
// and fuzz targets supply recording ones. A fatal error is thrown as a Fatal
// whose last line the way out shows on this console.
#include <functional>
#include <string_view>

namespace dv {

// Line ends written before the screen exists; the way out uses the same.
inline constexpr std::string_view kLineEnd = "\r\n";

class ConfigConsole {
 public:
  virtual ~ConfigConsole() = default;
  // Writes the text as it stands, unbuffered (so a notice without a line end
  // is visible at once).
  virtual void Write(std::string_view text) = 0;
  // Waits for one key (the "[PAUSE]" prompt once the prompt layer exists).
  virtual void Pause() = 0;

  void Line(std::string_view text = {});
};

// Ends the run from a configuration reader: throws the Fatal that shows
// `lastLine` on the console of the moment and ends with `code`.
[[noreturn]] void ConfigFatal(std::string_view lastLine, int code);

inline constexpr std::string_view kPausePrompt = "[PAUSE]";

// Standard output. The key wait is whatever the caller hands in
// (nothing by default); while it waits, "[PAUSE]" stands on the line, written
// plainly since no colour code means anything before the terminal layer.
class StdoutConsole final : public ConfigConsole {
 public:
  explicit StdoutConsole(std::function<void()> pause = {}) : pause_(std::move(pause)) {}
  void Write(std::string_view text) override;
  void Pause() override;

 private:
  std::function<void()> pause_;
};

}  // namespace dv
