// Key-binding definition files (.KEY): any bytes compile to a table whose
// .KBD image decodes back to the same table, or end through the console.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/key_compiler.h"
#include "config/key_file_format.h"
#include "fuzz_console.h"

namespace {

// Command names as the dictionary spells them: CURSORUP and EXITMENU among CMDn.
std::string CommandNames() {
  std::string text;
  for (int n = 0; n < 147; ++n)
    text += (n == 3 ? std::string("CURSORUP") : n == 51 ? std::string("EXITMENU") : "CMD" + std::to_string(n)) + "\r\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static dv::fuzz::NullConsole console;
  static auto strings = dv::StringFile::InMemory(CommandNames(), console);
  dv::DefinitionFile file(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    dv::KeyBindingTable table = dv::CompileKeyText(file, strings, {console, size % 2 == 0});
    std::string image = dv::EncodeKeyFile(table);
    auto back = dv::DecodeKeyFile(image);
    if (!back || dv::EncodeKeyFile(*back) != image) std::abort();
  } catch (const dv::Fatal&) {
  }
  return 0;
}
