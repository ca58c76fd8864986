#pragma once
// Opening the caller's line: for COMPORT above 0 the serial device of the
// port (FOSSIL off), or the descriptor the host left open for us (FOSSIL on);
// otherwise the standard streams, when they are the caller's. Nothing falls
// back to the standard streams: a device that cannot be opened is an error
// the start-up reports.
#include <memory>
#include <string>

#include "terminal/caller_line.h"

namespace dv {

struct CallerDeviceRequest {
  int ComPort = 0;
  bool Fossil = false;
  std::string PortPath;  // the serial device; empty: /dev/ttyS<ComPort - 1>
  std::string FdText;    // the passed descriptor's number, as the host wrote it
  bool Telnet = false;   // the passed descriptor speaks telnet
  LineCharset Charset = LineCharset::Auto;  // the caller's terminal's character set
  std::string NamedBy;   // the drop file that named the descriptor; empty: DARIVIDI_FD
};

// The request as the host states it: DARIVIDI_PORT, DARIVIDI_FD,
// DARIVIDI_TELNET=1 and DARIVIDI_CALLER_CHARSET (auto, cp437 or utf8).
CallerDeviceRequest CallerDeviceRequestFromEnvironment(int comPort, bool fossil);
// Whether the host says the caller's connection speaks telnet.
bool TelnetRequested();

// The serial device of the request: DARIVIDI_PORT, or /dev/ttyS<ComPort - 1>.
std::string SerialDevicePath(const CallerDeviceRequest& request);
// The passed descriptor the host named, or -1 when the text names no
// descriptor above the standard streams that is an open terminal or a
// connected socket (a file, /dev/null or a listening socket is no caller).
int PassedDescriptor(const std::string& text);

struct OpenedLine {
  std::unique_ptr<CallerLine> Line;
  std::string Error;  // one line naming the device and the reason, when Line is null
};

OpenedLine OpenCallerDevice(const CallerDeviceRequest& request);

// The standard streams as the caller's line, when they are the caller's (no
// device of their own, LOCAL off): read from `inFd`, written to `outFd`,
// which is made non-blocking so that the stall limit holds.
std::unique_ptr<CallerLine> StandardStreamsLine(int inFd, int outFd, LineCodec codec);

}  // namespace dv
