#pragma once
// What sits under the output filter: the local video device, the standard
// output, or (later) a caller's line that copies every byte to the standard
// output. Each receives the filtered byte stream: text and the escape
// sequences the screen operations produce.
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

// Keeps everything written, for tests that compare bytes exactly.
class RecordingDevice final : public OutputDevice {
 public:
  void Write(std::string_view bytes) override { Bytes.append(bytes); }
  std::string Take() { return std::exchange(Bytes, {}); }
  std::string Bytes;
};

}  // namespace dv
