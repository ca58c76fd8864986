// The message loader for every host kind: any file loads within the buffer's
// bounds, every line within the line width, two lines kept free.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz_scratch.h"
#include "save/message_load.h"

namespace {

class NullUi final : public dv::MessageFileUi {
 public:
  void Write(std::string_view) override {}
  void ShowStatus(std::string_view) override {}
  void SetColour(char) override {}
  void ClearToEndOfLine() override {}
  void MoveCursorLeft(int) override {}
  void NewLine() override {}
  void FillInputQueue() override {}
};

}  // namespace

// The first byte picks the host kind (0..3) and the line width (1..79).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int bbsKind = data[0] & 3;
  const int width = 1 + (data[0] >> 2) % 79;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string path = dv::fuzz::WriteScratch("MSG.TXT", bytes);

  dv::MessageBuffer buffer(60);
  buffer.LineWidth = width;
  NullUi ui;
  if (dv::ReadMessageFile(buffer, ui, path, 1, dv::HostFormOf(bbsKind)) != 0) std::abort();
  if (buffer.LastLine > buffer.MaxLines() - 2) std::abort();
  for (int n = 1; n <= buffer.MaxLines(); ++n)  // a centred line's "/C:" counts in the width
    if (buffer.LineLength(n) > std::max(width, 3)) std::abort();
  return 0;
}
