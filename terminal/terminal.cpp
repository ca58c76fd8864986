#include "terminal/terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include "common/fatal.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "platform/line_state.h"

namespace dv {

namespace {
// How long a caller may go without reading before the run is given up, when
// ABORTTIME is off: the shipped ABORTTIME.
constexpr int kStallWithoutAbortTimeMs = 600'000;

OutputDevice& ChooseDevice(const TerminalIo& io, bool directVideo, LocalVideo& video,
                           OutputDevice& stdoutDevice, CallerLine* line) {
  if (io.device) return *io.device;
  if (line) return *line;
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
      callerScreen_(options_.ScreenRows, options_.Colours),
      video_(screen_, writer_, options_.DirectVideo),
      stdoutDevice_(screen_, writer_),
      callerLine_(std::move(io.callerLine)),
      output_(ChooseDevice(io, options_.DirectVideo, video_, stdoutDevice_, callerLine_.get()),
              options_.DirectVideo ? OutputMode::LocalDirect : OutputMode::Terminal,
              options_.PassColourCodes, options_.Colours, &video_),
      input_(clock_),
      inFd_(io.inFd) {
  int stallMs = options_.AbortTime > 0 ? options_.AbortTime * 1000 : kStallWithoutAbortTimeMs;
  if (callerLine_) {
    options_.CallerLineActive = true;
    callerLine_->SetLocalCopy(&stdoutDevice_);
    callerLine_->SetSentScreen(&callerScreen_);
    callerLine_->SetStallLimit(stallMs, [this] { EndIdle(); });
    callerLine_->SetHangUpHandler([this] { Exit(1); });
    input_.AddSource(*callerLine_);
  } else if (io.console && !options_.LocalOnlyActive()) {
    // The standard streams are the caller's: bounded, non-blocking output,
    // Enter folded, and telnet when the host says so.
    stdioCodec_ = std::make_unique<LineCodec>(options_.Telnet, false);
    writer_.SetCallerLine(stdioCodec_.get(), stallMs, [this] { EndIdle(); });
    MakeNonBlocking(io.outFd);
  }
  if (io.console) {
    // A terminal that wants UTF-8 shown also sends it.
    console_ = std::make_unique<ConsoleInput>(io.inFd, options_.LocalOnlyActive(), writer_.Utf8());
    console_->SetHotKeys(options_.ChatKey, options_.DosKey);
    if (stdioCodec_)
      console_->SetCallerLine(stdioCodec_.get(), [this](std::string_view replies) {
        writer_.WriteAsIs(replies);
        writer_.Flush();
      });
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
  callerScreen_.Resize(rows);
  video_.Repaint();
}

std::string Terminal::CallerScreen() const { return callerLine_ ? callerScreen_.Bytes() : std::string(); }

// Painted on the caller's line alone: the local screen has cells of its own.
bool Terminal::ShowCallerScreen(std::string_view cells) {
  if (!callerLine_ || options_.PassColourCodes || cells.empty()) return false;
  output_.Flush();
  callerScreen_.LoadBytes(cells);
  std::string paint = CellsSequence(callerScreen_, 1, 1, LocalScreen::kColumns, callerScreen_.Rows());
  callerLine_->SetLocalCopy(nullptr);
  callerLine_->Write(paint);
  callerLine_->SetLocalCopy(&stdoutDevice_);
  callerLine_->Flush();
  return true;
}

void Terminal::EnterRawMode() { dv::EnterRawMode(inFd_); }

void Terminal::StartMouse() {
  if (!options_.Mouse || !options_.LocalOnlyActive() || !console_ || !IsTerminal(inFd_)) return;
  video_.SetMouseReporting(true);
  pointer_ = console_.get();
}

std::optional<int> Terminal::StartCallerLine(int waitRowsMs) {
  const LineCodec* codec = CallerCodec();
  if (!codec || !codec->Telnet()) return std::nullopt;
  if (callerLine_) {
    callerLine_->SendRaw(codec->Greeting());
  } else {
    writer_.WriteAsIs(codec->Greeting());
    writer_.Flush();
  }
  std::int64_t end = clock_.MillisecondsSinceMidnight() + waitRowsMs;
  for (;;) {
    input_.FillInputQueue();
    std::int64_t left = end - clock_.MillisecondsSinceMidnight();
    if (codec->WindowRows() || left <= 0 || left > waitRowsMs) break;  // (or midnight passed)
    clock_.WaitReadable(input_.Descriptors(), int(left));
  }
  callerRowsSeen_ = codec->WindowRows();  // the start-up's own height: no change to act on
  return callerRowsSeen_;
}

const LineCodec* Terminal::CallerCodec() const {
  return callerLine_ ? &callerLine_->Codec() : stdioCodec_.get();
}

std::optional<int> Terminal::CallerWindowRows() const {
  const LineCodec* codec = CallerCodec();
  return codec ? codec->WindowRows() : std::nullopt;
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
