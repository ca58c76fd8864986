// The string file and its index: an index built from any text finds every
// line inside the text; any index read against any text stays in bounds.
#include <cstdint>
#include <cstdlib>

#include "config/string_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto index = dv::BuildStringIndex(bytes)) {
    if (index->size() % dv::kIndexRecordSize != 0) std::abort();
    std::size_t records = index->size() / dv::kIndexRecordSize;
    for (std::size_t n = 0; n < records && n <= 0xFFFF; ++n)
      if (!dv::LookupString(*index, bytes, std::uint16_t(n))) std::abort();
  }
  // The first byte splits the input into an index and a text.
  if (size == 0) return 0;
  std::size_t split = std::min<std::size_t>(data[0], size - 1);
  std::string_view index = bytes.substr(1, split), text = bytes.substr(1 + split);
  for (std::uint16_t n = 0; n < 100; ++n) (void)dv::LookupString(index, text, n);
  return 0;
}
