#include "terminal/terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include "common/console.h"
#include "common/exit.h"
#include "common/fatal.h"

namespace dv {

namespace {
OutputDevice& ChooseDevice(const TerminalIo& io, bool directVideo, LocalVideo& video,
                           OutputDevice& stdoutDevice) {
  if (io.device) return *io.device;
  return directVideo ? static_cast<OutputDevice&>(video) : stdoutDevice;
}

void FlushAtExit(void* ctx) { static_cast<Terminal*>(ctx)->Output().Flush(); }
}  // namespace

Terminal::Terminal(TerminalOptions options, StringSource strings, TerminalHooks hooks, TerminalIo io)
    : options_(std::move(options)),
      strings_(std::move(strings)),
      hooks_(std::move(hooks)),
      clock_(io.clock ? *io.clock : Clock::System()),
      writer_(io.outFd, io.utf8.value_or(WantsUtf8(io.outFd)), [this] {
        if (!options_.CallerDeviceActive()) Exit(1);  // the caller on our streams hung up
      }),
      screen_(options_.ScreenRows, options_.Colours),
      video_(screen_, writer_, options_.DirectVideo),
      stdoutDevice_(screen_, writer_),
      output_(ChooseDevice(io, options_.DirectVideo, video_, stdoutDevice_),
              options_.DirectVideo ? OutputMode::LocalDirect : OutputMode::Terminal,
              options_.PassColourCodes, options_.Colours, &video_),
      input_(clock_),
      inFd_(io.inFd) {
  if (io.console) {
    // A terminal that wants UTF-8 shown also sends it.
    console_ = std::make_unique<ConsoleInput>(io.inFd, options_.LocalOnlyActive(), writer_.Utf8());
    console_->SetHotKeys(options_.ChatKey, options_.DosKey);
    input_.AddSource(*console_);
  }
  input_.SetHangUpHandler([this](ByteSource& s) { OnHangUp(s); });
  SetExitFlush(FlushAtExit, this);
}

Terminal::~Terminal() { SetExitFlush(nullptr, nullptr); }

void Terminal::SetScreenRows(int rows) {
  if (rows == screen_.Rows()) return;
  options_.ScreenRows = rows;
  output_.Flush();
  screen_.Resize(rows);
  video_.Repaint();
}

void Terminal::EnterRawMode() { dv::EnterRawMode(inFd_); }

void Terminal::StartMouse() {
  if (!options_.Mouse || !options_.LocalOnlyActive() || !console_ || !IsTerminal(inFd_)) return;
  video_.SetMouseReporting(true);
  pointer_ = console_.get();
}

void Terminal::AttachCallerLine(OutputDevice& line, ByteSource& source) {
  output_.SetDevice(line);
  input_.AddSource(source);
}

// The local keyboard going away while a caller is on another line only
// silences it; when it is the caller's own line, the caller has hung up.
void Terminal::OnHangUp(ByteSource& source) {
  if (&source == console_.get() && options_.CallerDeviceActive()) return;
  Exit(1);
}

void Terminal::Exit(int code) { throw Fatal{{}, code}; }

void Terminal::StuffBiosKey(std::uint8_t character, std::uint8_t scanCode) {
  input_.StuffLocalKey(character, scanCode);
  if (options_.HostKeysPath.empty()) return;
  // A FIFO without a reader refuses at once instead of blocking us.
  int fd = ::open(options_.HostKeysPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char key[2] = {char(character), char(scanCode)};
  ssize_t ignored = ::write(fd, key, 2);
  (void)ignored;
  ::close(fd);
}

void Terminal::SignalHost(int event) {
  if (options_.Bbs == 0 && options_.Macros) {
    if (event == 1) StuffBiosKey(0, 1);
    if (event == 4) StuffBiosKey(0, 2);
    if (event == 6) StuffBiosKey(0, 3);
  } else if (options_.Bbs == 1) {
    StuffBiosKey(16, 0);
    StuffBiosKey(std::uint8_t(event), 0);
  }
}

}  // namespace dv
