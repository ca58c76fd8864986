/*
 * Opens the line to the caller and wraps it as a CallerLine. A request, filled from environment
 * variables, leads either to a serial device opened by path or to a descriptor inherited from the
 * parent process. Failures come back as a null line with a message for the operator, so the caller
 * must test the pointer. Standard streams take a separate route that has no failure result.
 */
#include "terminal/caller_device.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/text.h"
#include "platform/console.h"
#include "platform/line_state.h"

namespace dv {

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Raw input and output, no echo, no flow control from keys (Ctrl-S and
// Ctrl-Q are editor keys); speed, character size, parity, stop bits and the
// modem-line handling (CLOCAL, CRTSCTS) stay as the host set them.
void MakeRaw(termios& t) {
  SetRawModes(t);
  t.c_cflag |= CREAD;
}

OpenedLine Failed(const std::string& device, const std::string& reason) {
  return OpenedLine{nullptr, "Cannot open the caller's line " + device + ": " + reason};
}

OpenedLine OpenSerial(const CallerDeviceRequest& r) {
  std::string path = SerialDevicePath(r);
  // O_NONBLOCK keeps the open from waiting for carrier; O_NOCTTY keeps the port from becoming our
  // controlling terminal.
  UniqueFd fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) return Failed(path, std::strerror(errno));
  termios t{};
  if (::tcgetattr(fd.Get(), &t) != 0) return Failed(path, "not a serial device");
  // Called while the device still has the host's settings: the raw ones reach it only through
  // tcsetattr.
  KeepLineState(fd.Get(), true);
  MakeRaw(t);
  if (::tcsetattr(fd.Get(), TCSANOW, &t) != 0) {
    ReleaseLineState(fd.Get());
    return Failed(path, std::strerror(errno));
  }
  // A device without modem lines still opens; modemLines is then false and carrier is not asked
  // about.
  int lines = TIOCM_DTR | TIOCM_RTS;
  bool modemLines = ::ioctl(fd.Get(), TIOCMBIS, &lines) == 0 && WatchesCarrier(fd.Get());
  // Taken before the move below, which empties fd.
  int n = fd.Get();
  return OpenedLine{std::make_unique<CallerLine>(LineDescriptors::Own(std::move(fd)), LineCodec(false, r.Charset),
                                                 SystemLineStatus(n, modemLines)),
                    {}};
}

OpenedLine OpenPassed(const CallerDeviceRequest& r) {
  int fd = PassedDescriptor(r.FdText);
  if (fd < 0 && !r.NamedBy.empty())
    return OpenedLine{nullptr, r.NamedBy + " names the caller's handle " + r.FdText +
                                   ", which is no open terminal or connected socket."};
  if (fd < 0) return OpenedLine{nullptr, "Fossil Driver failed initialization."};
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);  // a shell or command we run must not hold the caller's line
  MakeNonBlocking(fd);
  return OpenedLine{std::make_unique<CallerLine>(LineDescriptors::Own(UniqueFd(fd)), LineCodec(r.Telnet, r.Charset),
                                                 SystemLineStatus(fd, false)),
                    {}};
}
}  // namespace

// Ports count from 1, device names from 0: ComPort 1 gives /dev/ttyS0.
std::string SerialDevicePath(const CallerDeviceRequest& r) {
  return r.PortPath.empty() ? "/dev/ttyS" + Decimal(r.ComPort - 1) : r.PortPath;
}

// Gives the descriptor, or -1 for text such as "" or "12a", for standard streams 0 to 2, and for a
// closed handle, plain file or pipe. At most eight digits pass, so atoi cannot overflow.
int PassedDescriptor(const std::string& text) {
  bool digits = !text.empty() && text.size() < 9 &&
                text.find_first_not_of("0123456789") == std::string::npos;
  int fd = digits ? std::atoi(text.c_str()) : -1;
  if (fd <= 2 || ::fcntl(fd, F_GETFD) < 0) return -1;
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  bool connected = ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0;
  return ::isatty(fd) || connected ? fd : -1;
}

bool TelnetRequested() { return Env("DARIVIDI_TELNET") == "1"; }

// NamedBy is not filled in here; while it is empty, a bad handle gets the general driver message.
CallerDeviceRequest CallerDeviceRequestFromEnvironment(int comPort, bool fossil) {
  CallerDeviceRequest r;
  r.ComPort = comPort;
  r.Fossil = fossil;
  r.PortPath = Env("DARIVIDI_PORT");
  r.FdText = Env("DARIVIDI_FD");
  r.Telnet = TelnetRequested();
  r.Charset = CharsetNamed(Env("DARIVIDI_CALLER_CHARSET"));
  return r;
}

OpenedLine OpenCallerDevice(const CallerDeviceRequest& request) {
  return request.Fossil ? OpenPassed(request) : OpenSerial(request);
}

// Only outFd is made non-blocking here; the line status watches inFd, without modem lines.
std::unique_ptr<CallerLine> StandardStreamsLine(int inFd, int outFd, LineCodec codec) {
  MakeNonBlocking(outFd);
  return std::make_unique<CallerLine>(LineDescriptors::Borrow(inFd, outFd), std::move(codec),
                                      SystemLineStatus(inFd, false));
}

}  // namespace dv
