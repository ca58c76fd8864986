#pragma once
// What sits under the output filter: the local video device, the standard
// output, or a caller's line of their own that copies every byte to the
// standard output. Each receives the filtered byte stream: text and the
// escape sequences the screen operations produce.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace dv {

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Pushes whatever the device holds back to its descriptor.
  virtual void Flush() {}
};

// Where the local screen's bytes go: the operator's own terminal, or the
// caller's line when the standard streams are the caller's. Beside the
// stream it takes single screen cells (the local video device's updates).
class ScreenWriter : public OutputDevice {
 public:
  // One cell's character: control bytes as their pictures on a UTF-8
  // terminal, as '?' on another (they must not act as controls there).
  virtual void WriteCell(std::uint8_t ch) = 0;
};

// Keeps everything written, for tests that compare bytes exactly.
class RecordingDevice final : public OutputDevice {
 public:
  void Write(std::string_view bytes) override { Bytes.append(bytes); }
  std::string Take() { return std::exchange(Bytes, {}); }
  std::string Bytes;
};

}  // namespace dv
