// Compiled key bindings (.KBD): any image either is rejected as damaged or
// decodes to a table whose image is the file's meaningful prefix.
#include <cstdint>
#include <cstdlib>

#include "config/key_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)dv::DecodeKeyFileHeader(bytes);
  auto table = dv::DecodeKeyFile(bytes);
  if (!table) return 0;
  std::string image = dv::EncodeKeyFile(*table);
  // Text fields are re-encoded with zero filler, so compare what they hold.
  auto again = dv::DecodeKeyFile(image);
  if (!again || again->Entries.size() != table->Entries.size() ||
      again->Header.Description != table->Header.Description ||
      image.size() > bytes.size() || image.substr(90) != bytes.substr(90, image.size() - 90))
    std::abort();
  return 0;
}
