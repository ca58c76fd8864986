#include "terminal/terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "common/fatal.h"
#include "common/string_numbers.h"
#include "platform/console.h"
#include "platform/exit.h"
#include "terminal/caller_device.h"

namespace dv {

namespace {
// How long a caller may go without reading before the run is given up, when
// ABORTTIME is off: the shipped ABORTTIME.
constexpr int kStallWithoutAbortTimeMs = 600'000;
// How long the start-up waits, in all, for the answers it asks the caller's
// terminal or telnet client for.
constexpr int kStartUpWaitMs = 500;

// The caller's device, marking the options that the caller has a line of
// their own; without one, the standard streams when they are the caller's,
// their character set as DARIVIDI_CHARSET names it (found out by default).
std::unique_ptr<CallerLine> TakeCallerLine(TerminalIo& io, TerminalOptions& options) {
  if (io.callerLine) {
    options.CallerDeviceAttached = true;
    return std::move(io.callerLine);
  }
  if (!io.console || options.Local) return nullptr;
  LineCharset charset = io.utf8 ? (*io.utf8 ? LineCharset::Utf8 : LineCharset::Cp437) : CharsetSetting();
  return StandardStreamsLine(io.inFd, io.outFd, LineCodec(options.Telnet, charset));
}

OutputDevice& ChooseDevice(const TerminalIo& io, bool directVideo, LocalVideo& video,
                           OutputDevice& stdoutDevice, CallerLine* ownLine) {
  if (io.device) return *io.device;
  if (ownLine) return *ownLine;
  return directVideo ? static_cast<OutputDevice&>(video) : stdoutDevice;
}

// The run's last output reaches the caller too, as slowly as they read.
void FlushAtExit(void* ctx) { static_cast<Terminal*>(ctx)->FlushAll(); }
}  // namespace

Terminal::Terminal(TerminalOptions options, StringSource strings, TerminalHooks hooks, TerminalIo io)
    : options_(std::move(options)),
      strings_(std::move(strings)),
      hooks_(std::move(hooks)),
      clock_(io.clock ? *io.clock : Clock::System()),
      writer_(io.outFd, io.utf8.value_or(WantsUtf8(io.outFd)), [this] {
        // The operator's console is gone; beside a caller's own line the run goes on.
        if (!options_.CallerDeviceActive()) Exit(1);
      }),
      callerLine_(TakeCallerLine(io, options_)),
      screen_(options_.ScreenRows, options_.Colours),
      callerScreen_(options_.ScreenRows, options_.Colours),
      video_(screen_, LocalWriter(), options_.DirectVideo),
      stdoutDevice_(screen_, LocalWriter()),
      output_(ChooseDevice(io, options_.DirectVideo, video_, stdoutDevice_, OwnLine()),
              options_.DirectVideo ? OutputMode::LocalDirect : OutputMode::Terminal,
              options_.PassColourCodes, options_.Colours, &video_),
      input_(clock_),
      inFd_(io.inFd) {
  if (callerLine_) {
    int stallMs = options_.AbortTime > 0 ? options_.AbortTime * 1000 : kStallWithoutAbortTimeMs;
    callerLine_->SetStallLimit(stallMs, [this] { EndSaying(kStringCallerStalled); });
    callerLine_->SetHangUpHandler([this] { EndSaying(kStringCallerHungUp); });
    input_.AddSource(*callerLine_);
  }
  if (CallerLine* own = OwnLine()) {
    own->SetLocalCopy(&stdoutDevice_);
    own->SetSentScreen(&callerScreen_);
    own->SetRepaintScreen(&callerScreen_);
  } else if (callerLine_) {
    callerLine_->SetRepaintScreen(&screen_);  // the local screen is the caller's
  }
  if (io.console && options_.LocalOnlyActive()) {
    // The operator's keyboard. A terminal that wants UTF-8 shown also sends it.
    console_ = std::make_unique<ConsoleInput>(io.inFd, true, writer_.Utf8());
    console_->SetHotKeys(options_.ChatKey, options_.DosKey);
    input_.AddSource(*console_);
  }
  input_.SetHangUpHandler([this](ByteSource& s) { OnHangUp(s); });
  SetExitFlush(FlushAtExit, this);
  ChooseCallerAbilities();
}

// The name the caller's terminal goes by: what a telnet caller announces,
// TERM when the standard streams are the terminal's, none from a caller on a
// serial line.
void Terminal::ChooseCallerAbilities() {
  std::string name;
  if (callerLine_ && callerLine_->Codec().Telnet())
    name = callerLine_->Codec().TerminalType().value_or("");
  else if (!OwnLine())
    name = options_.TermName;
  output_.SetAbilities(ChooseAbilities(options_.Abilities, name));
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

void Terminal::FlushAll() {
  if (ending_) {
    output_.ClearScreen();
    output_.Write(*std::exchange(ending_, std::nullopt));
    output_.NewLine();
  }
  output_.Flush();
  if (callerLine_) callerLine_->FlushAll();
}

CallerLine* Terminal::OwnLine() const { return options_.CallerDeviceActive() ? callerLine_.get() : nullptr; }

ScreenWriter& Terminal::LocalWriter() {
  if (callerLine_ && !OwnLine()) return *callerLine_;
  return writer_;
}

std::string Terminal::CallerScreen() const { return OwnLine() ? callerScreen_.Bytes() : std::string(); }

// Painted on the caller's line alone: the local screen has cells of its own.
bool Terminal::ShowCallerScreen(std::string_view cells) {
  CallerLine* own = OwnLine();
  if (!own || options_.PassColourCodes || cells.empty()) return false;
  output_.Flush();
  callerScreen_.LoadBytes(cells);
  output_.ForgetCursor();  // the paint below leaves it where the stream cannot tell
  std::string paint = CellsSequence(callerScreen_, 1, 1, LocalScreen::kColumns, callerScreen_.Rows());
  own->SetLocalCopy(nullptr);
  own->Write(paint);
  own->SetLocalCopy(&stdoutDevice_);
  own->Flush();
  return true;
}

ShownScreen::ShownScreen(Terminal& t, std::function<void()> redraw) : t_(t), redraw_(std::move(redraw)) {
  t_.redraws_.push_back(&redraw_);
}

ShownScreen::~ShownScreen() { t_.redraws_.pop_back(); }

void Terminal::EnterRawMode() { dv::EnterRawMode(inFd_); }

void Terminal::StartMouse() {
  if (!options_.Mouse || !options_.LocalOnlyActive() || !console_ || !IsTerminal(inFd_)) return;
  video_.SetMouseReporting(true);
  pointer_ = console_.get();
}

std::optional<int> Terminal::StartCallerLine(bool windowSize) {
  if (!callerLine_) return std::nullopt;
  const LineCodec& codec = callerLine_->Codec();
  if (std::string greeting = codec.Greeting(); !greeting.empty()) callerLine_->SendRaw(greeting);
  // The one wait of the start-up: it ends when every answer asked for is in.
  std::int64_t end = clock_.MillisecondsSinceMidnight() + kStartUpWaitMs;
  for (;;) {
    input_.FillInputQueue();
    std::int64_t left = end - clock_.MillisecondsSinceMidnight();
    if (!codec.AwaitingAnswers(windowSize) || left <= 0 || left > kStartUpWaitMs) break;  // (or midnight passed)
    clock_.WaitReadable(input_.Descriptors(), SoonerOf(int(left), input_.LookAgainMs()));
  }
  callerLine_->EndStartUp();
  callerUtf8Seen_ = codec.Utf8();
  // The start-up's own size: no change to act on.
  callerRowsSeen_ = CallerWindowRows();
  callerColumnsSeen_ = CallerWindowColumns();
  ChooseCallerAbilities();
  return callerRowsSeen_;
}

std::optional<int> Terminal::CallerWindowRows() const {
  return callerLine_ ? callerLine_->Codec().WindowRows() : std::nullopt;
}

std::optional<int> Terminal::CallerWindowColumns() const {
  return callerLine_ ? callerLine_->Codec().WindowColumns() : std::nullopt;
}

// A caller's line going away is the caller hanging up: the run ends with its
// notice. The operator's keyboard going away beside a caller on a line of
// their own only silences it; with nobody else there it ends the run.
void Terminal::OnHangUp(ByteSource& source) {
  if (&source != console_.get()) EndSaying(kStringCallerHungUp);
  if (!options_.CallerDeviceActive()) Exit(1);
}

void Terminal::Exit(int code) { throw Fatal{{}, code}; }

// Shown by FlushAll, at the way out: nothing else is being written then.
void Terminal::EndSaying(StringNumber stringNumber) {
  ending_ = strings_ ? strings_(stringNumber) : std::string();
  Exit(1);  // nothing was saved: the host must not take the message
}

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
