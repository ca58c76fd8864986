// Compiled settings (.SET): any image, short, long or with wild length
// bytes, decodes to a record whose own image is stable.
#include <cstdint>
#include <cstdlib>

#include "config/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string image = dv::EncodeSettings(dv::DecodeSettings(bytes));
  if (dv::EncodeSettings(dv::DecodeSettings(image)) != image) std::abort();
  return 0;
}
