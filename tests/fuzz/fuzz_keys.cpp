// Key reading fed a caller's byte stream: the shipped DEFAULT key bindings
// over bytes arriving in pieces, the escape time-out between them. Every
// stream ends (no key press waits for ever on bytes that came), and a
// caller's bytes never play the operator's macros. The local keyboard's
// decoder takes the same bytes.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "config/key_compiler.h"
#include "fuzz_console.h"
#include "platform/files.h"
#include "terminal/key_decoder.h"
#include "terminal_fakes.h"

namespace {

const dv::KeyBindingTable& ShippedTable() {
  static const dv::KeyBindingTable table = [] {
    static dv::fuzz::NullConsole console;
    auto strings = dv::StringFile::InMemory(
        dv::ReadFileBytes(DV_SOURCE_DIR "/data/DARIVIDI.STR").value(), console);
    dv::DefinitionFile file(dv::ReadFileBytes(DV_SOURCE_DIR "/data/CONFIG/DEFAULT.KEY").value());
    return dv::CompileKeyText(file, strings, {console, false});
  }();
  return table;
}

}  // namespace

// The first byte: the escape wait (low nibble) and the piece length (high).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t piece = 1 + (data[0] >> 4);

  dv::TerminalOptions options;
  options.Local = true;  // the operator's macros are on, at the console
  options.Macros = true;
  options.EscapeWait = data[0] & 15;
  options.WarnTime = options.AbortTime = 0;
  dv::fakes::FakeTerminal f(options, /*local=*/false);
  f.term->SetKeyTable(&ShippedTable());
  for (std::size_t at = 0; at < stream.size(); at += piece)
    f.source.Arrive(std::string(stream.substr(at, piece)), at % 3);
  try {
    for (std::size_t presses = 0; presses <= stream.size(); ++presses) (void)f.term->ReadCommand();
    std::abort();  // more key presses than bytes
  } catch (const std::runtime_error&) {
    // every byte read
  }
  if (!f.macros.empty()) std::abort();

  dv::KeyDecoder decoder(true, data[0] & 1);
  std::vector<dv::DecodedKey> keys;
  std::vector<dv::MouseReport> mice;
  for (std::size_t at = 0; at < stream.size(); at += piece) decoder.Decode(stream.substr(at, piece), keys, mice);
  return 0;
}
