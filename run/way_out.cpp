#include "run/way_out.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/exit.h"
#include "platform/home.h"
#include "run/run.h"
#include "run/version.h"
#include "terminal/tty_selftest.h"

namespace dv {

namespace {
[[noreturn]] void Finish(int code, const std::string& afterRestoring) {
  RunRestorers();
  if (!afterRestoring.empty()) {
    ssize_t ignored = ::write(1, afterRestoring.data(), afterRestoring.size());
    (void)ignored;
  }
  std::exit(TruthfulExitCode(code));
}
}  // namespace

void RunProgram(Arguments args) {
  StdoutConsole standardOutput;
  // Both outlive the run, so the way out still has its terminal.
  std::optional<RunConfig> config;
  std::optional<Editor> editor;
  try {
    if (const char* mode = std::getenv("DARIVIDI_TTY_SELFTEST")) EndRun(RunTtySelfTest(mode));
    if (IsVersionRequest(args)) {
      std::fputs(VersionText(FindHomeDir()).c_str(), stdout);
      EndRun(0);
    }
    config.emplace(std::move(args), FindHomeDir());
    editor.emplace(*config);
    EndRun(RunEditor(*config, *editor).ExitCode);
  } catch (const Fatal& fatal) {
    EndRun(fatal, editor ? *editor->ConfigOut : standardOutput);
  }
}

// A line that fails while the last output goes out ends the run as that
// failure does (the caller has hung up: exit code 1).
void EndRun(int code) {
  try {
    FlushBeforeExit();
  } catch (const Fatal& failed) {
    code = failed.Code;
  }
  Finish(code, {});
}

void EndRun(const Fatal& fatal, ConfigConsole& console) {
  int code = fatal.Code;
  try {
    if (fatal.Where == Fatal::Show::OnConsole) console.Line(fatal.Message);
    FlushBeforeExit();
  } catch (const Fatal& failed) {
    code = failed.Code;
  }
  const bool after = fatal.Where == Fatal::Show::AfterRestoring && !fatal.Message.empty();
  Finish(code, after ? fatal.Message + std::string(kLineEnd) : std::string());
}

}  // namespace dv
