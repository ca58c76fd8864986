// The key wait: sleeps in poll until input arrives, a due idle limit, or a
// pointer press; watches the operator's hot keys; ends the run when the
// caller has been idle past ABORTTIME. A timed read (the rest of an escape
// sequence) waits EscapeWait + 1 passes of at most 1 ms each.
#include <algorithm>

#include "common/string_numbers.h"
#include "platform/console.h"
#include "terminal/terminal.h"

namespace dv {

namespace {
constexpr int kShiftPollMs = 200;    // how often a virtual console's shift keys are read
constexpr int kLongestSleepMs = 60'000;
}  // namespace

std::uint8_t Terminal::GetKey(bool timed) { return ReadKeyByte(timed ? Wait::Timed : Wait::Untimed); }

std::uint8_t Terminal::ReadKeyByte(Wait wait) {
  const bool timed = wait == Wait::Timed;
  if (wait == Wait::Untimed && hooks_.IdleHook) hooks_.IdleHook();
  output_.Flush();
  int passes = 0;
  keyArrived_ = true;
  lastKeyTime_ = SecondsSinceMidnight();
  bool warned = false;
  ButtonReport press{};
  bool ready = input_.KeyAvailable();
  if (NoticeWindowChange()) ready = input_.KeyAvailable();
  while (!ready) {
    ++passes;
    ready = input_.KeyAvailable();
    // (after the look at the input, which takes in a caller's new window size)
    if (NoticeWindowChange()) ready = input_.KeyAvailable();
    if (RunHotKeys(warned)) ready = input_.KeyAvailable();
    int now = SecondsSinceMidnight();
    if (now < lastKeyTime_) lastKeyTime_ = 0;  // past midnight
    if (!warned && options_.WarnTime > 0 && now - lastKeyTime_ > options_.WarnTime) {
      warned = true;
      output_.Write("\a\a\a");
      output_.Flush();
    }
    if (pointer_) press = pointer_->ButtonPresses(0);
    if (ready || press.Count || press.State) break;
    if (options_.AbortTime > 0 && now - lastKeyTime_ > options_.AbortTime) break;
    clock_.WaitReadable(input_.Descriptors(), timed ? 1 : SoonerOf(SleepLimitMs(warned), input_.LookAgainMs()));
    // Every pass of a timed read includes its wait of up to 1 ms.
    if (timed && passes > options_.EscapeWait) {
      ready = input_.KeyAvailable();
      break;
    }
  }
  std::uint8_t result = 0;
  if (press.Count || press.State) {
    if (press.State == 1 && press.Count == 0) press = pointer_->PointerStatus();
    mouseClicked_ = true;
    mouseCol_ = press.Column;
    mouseRow_ = press.Row;
    result = video_.LocalCharAt(mouseCol_, mouseRow_);
    lastKeyLocal_ = true;
  } else if (ready) {
    InputByte b = input_.ReadInput();
    result = b.Value;
    lastKeyLocal_ = b.Local;
  } else if (timed) {
    keyArrived_ = false;
  } else {
    EndSaying(kStringIdleAbort);
  }
  if (wait == Wait::Untimed && hooks_.AfterKeyHook) hooks_.AfterKeyHook();
  return result;
}

namespace {
// `seen` takes `now`; true when they differed.
template <class T>
bool Noted(T& seen, const T& now) {
  if (seen == now) return false;
  seen = now;
  return true;
}
}  // namespace

bool Terminal::TakeWindowChange() {
  bool changed = dv::TakeWindowChange();
  changed |= Noted(callerRowsSeen_, CallerWindowRows());
  changed |= Noted(callerColumnsSeen_, CallerWindowColumns());
  // A caller's line that turned to UTF-8 needs the screen drawn again in it.
  if (callerLine_) changed |= Noted(callerUtf8Seen_, callerLine_->Codec().Utf8());
  return changed;
}

bool Terminal::NoticeWindowChange() {
  if (!TakeWindowChange() || !hooks_.WindowChanged) return false;
  hooks_.WindowChanged();
  return true;
}

std::optional<int> Terminal::WindowRowsNow() const {
  if (std::optional<int> caller = CallerWindowRows(); OwnLine() || caller) return caller;
  return IsTerminal(1) ? WindowRows(1) : std::nullopt;
}

std::optional<int> Terminal::WindowColumnsNow() const {
  if (std::optional<int> caller = CallerWindowColumns(); OwnLine() || caller) return caller;
  return IsTerminal(1) ? WindowColumns(1) : std::nullopt;
}

// Runs chat or the shell when their combination is held: one of them per
// press, the one its keys call for. Chat restarts the idle measure; time
// spent in the shell counts as idle. True when one ran. Inside one of them
// the hot keys do nothing, and those pressed meanwhile are dropped, so that
// leaving a chat does not open it again.
bool Terminal::RunHotKeys(bool& warned) {
  if (!options_.LocalOnlyActive() || (!options_.ChatKey && !options_.DosKey)) return false;
  HotKey pressed = console_ ? console_->TakeHotKey() : HotKey::None;
  if (hotKeyRunning_) return false;
  if (pressed == HotKey::None && hooks_.ShiftState) {
    if (std::optional<int> state = hooks_.ShiftState())
      pressed = ChooseHotKey(*state, options_.ChatKey, options_.DosKey);
  }
  const std::function<void()>& hook = pressed == HotKey::Chat ? hooks_.RunChat : hooks_.RunShell;
  if (pressed == HotKey::None || !hook) return false;
  hotKeyRunning_ = true;  // a failure inside ends the run, so no guard is needed
  hook();
  hotKeyRunning_ = false;
  if (console_) console_->TakeHotKey();
  if (pressed == HotKey::Chat) {
    lastKeyTime_ = SecondsSinceMidnight();
    warned = false;
  }
  return true;
}

// Until the next whole second at which an idle limit could be passed, or the
// next look at a virtual console's shift keys; -1 when nothing is due.
int Terminal::SleepLimitMs(bool warned) const {
  std::int64_t nowMs = clock_.MillisecondsSinceMidnight();
  std::int64_t best = -1;
  auto consider = [&](int limit) {
    if (limit <= 0) return;
    std::int64_t due = (std::int64_t(lastKeyTime_) + limit + 1) * 1000 - nowMs;
    due = std::max<std::int64_t>(due, 1);
    best = best < 0 ? due : std::min(best, due);
  };
  if (!warned) consider(options_.WarnTime);
  consider(options_.AbortTime);
  if (hooks_.ShiftState && options_.LocalOnlyActive() && (options_.ChatKey || options_.DosKey))
    best = best < 0 ? kShiftPollMs : std::min<std::int64_t>(best, kShiftPollMs);
  return best < 0 ? -1 : int(std::min<std::int64_t>(best, kLongestSleepMs));
}


ButtonReport Terminal::WaitForRelease() {
  if (!pointer_) return {};
  for (;;) {
    // A pass may parse the release itself without queueing a byte, so look
    // for it after every pass, before going to sleep.
    bool nothingNew = input_.PollInput();
    ButtonReport r = pointer_->ButtonReleases(0);
    if (r.Count > 0) return r;
    if (nothingNew) clock_.WaitReadable(input_.Descriptors(), input_.LookAgainMs());
  }
}

}  // namespace dv
