// Settings definition files (.DEF): any bytes compile to a whole record or
// end through the console; the record's image always reads back to itself.
#include <cstdint>
#include <cstdlib>

#include "config/settings_compiler.h"
#include "fuzz_console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  dv::fuzz::NullConsole console;
  dv::DefinitionFile file(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    dv::Settings s = dv::CompileSettingsText(file, {console, size % 2 == 0});
    std::string image = dv::EncodeSettings(s);
    if (image.size() != dv::kSettingsSize) std::abort();
    if (dv::EncodeSettings(dv::DecodeSettings(image)) != image) std::abort();
  } catch (const dv::Fatal&) {
  }
  return 0;
}
