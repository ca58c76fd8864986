// The local console lent to a program on a pseudo-terminal of its own: keys
// one way, the program's output the other, until the program ends.
#include <unistd.h>

#include <cerrno>

#include "platform/console.h"
#include "terminal/cp437.h"
#include "terminal/terminal.h"

namespace dv {

namespace {
// How often the relay looks whether the program has ended, when the system
// cannot wake it for that; and while typed keys wait for room in its terminal.
constexpr int kEndLookMs = 100;
constexpr int kKeysWaitMs = 10;

// Everything the program's terminal has ready; false once it has nothing
// more to give (every copy of its side is closed).
bool ReadAll(int fd, std::string& out) {
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      out.append(buf, std::size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

// Writes what the terminal takes now; the rest waits in `keys`.
void WriteSome(int fd, std::string& keys) {
  while (!keys.empty()) {
    ssize_t n = ::write(fd, keys.data(), keys.size());
    if (n > 0) {
      keys.erase(0, std::size_t(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) keys.clear();  // the terminal is gone
      return;
    }
  }
}

bool operator!=(const winsize& a, const winsize& b) { return a.ws_row != b.ws_row || a.ws_col != b.ws_col; }
}  // namespace

void Terminal::RelayConsole(ChildSession& child) {
  output_.Flush();
  if (pointer_) video_.SetMouseReporting(false);
  writer_.Flush();
  Utf8ToCp437 toCells;
  bool open = true;  // the program's terminal still has output to give
  std::string keys;
  winsize size = WindowSize(writer_.Descriptor());
  for (;;) {
    bool ended = child.Ended();
    std::string shown;
    if (open) open = ReadAll(child.Terminal(), shown);
    if (!shown.empty()) {
      writer_.WriteAsIs(shown);
      writer_.Flush();
      screen_.Feed(writer_.Utf8() ? toCells.Decode(shown) : shown);
    }
    if (ended) break;
    if (console_ && console_->ReadRaw(keys) == ByteSource::Status::HungUp) {
      if (!options_.CallerDeviceActive()) Exit(1);
      break;  // the caller's run goes on without the operator's keyboard
    }
    WriteSome(child.Terminal(), keys);
    input_.PollCallerInput();
    if (winsize now = WindowSize(writer_.Descriptor()); now != size) child.Resize(size = now);
    std::vector<int> fds = input_.Descriptors();
    if (open) fds.push_back(child.Terminal());
    if (child.EndDescriptor() >= 0) fds.push_back(child.EndDescriptor());
    int waitMs = !keys.empty() ? kKeysWaitMs : child.EndDescriptor() < 0 ? kEndLookMs : -1;
    clock_.WaitReadable(fds, SoonerOf(waitMs, input_.LookAgainMs()));
  }
  child.End();
  if (pointer_) video_.SetMouseReporting(true);
}

}  // namespace dv
