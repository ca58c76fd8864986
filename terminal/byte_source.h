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
};

}  // namespace dv
