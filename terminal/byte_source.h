#pragma once
// Something input bytes come from: the local keyboard, or a caller's line.
#include <string>

namespace dv {

class ByteSource {
 public:
  enum class Status { Open, HungUp };
  virtual ~ByteSource() = default;
  // Descriptor the key wait sleeps on; -1 when there is none to wait for.
  virtual int Descriptor() const = 0;
  // Bytes from the operator's own keyboard, as opposed to the caller.
  virtual bool IsLocal() const = 0;
  // Appends the bytes that are ready now, without waiting. HungUp when the
  // other side has gone for good (end of file, hang-up, a read error).
  virtual Status ReadReady(std::string& out) = 0;
  // How soon a wait for input should end so that this source is looked at
  // again though nothing arrived (output of its own waiting for room); -1:
  // only when input arrives.
  virtual int LookAgainMs() const { return -1; }
};

}  // namespace dv
