#include "config/key_loader.h"

#include "common/files.h"
#include "common/text.h"
#include "config/is_newer.h"
#include "config/key_compiler.h"
#include "config/key_file_format.h"

namespace dv {

namespace {

std::optional<KeyBindingTable> ReadKeyFile(const std::string& path) {
  auto image = ReadFileBytes(path);
  if (!image) return std::nullopt;
  return DecodeKeyFile(*image);
}

}  // namespace

void LoadKeyBindings(const ConfigContext& ctx, std::string_view name, KeyBindingTable& table) {
  std::string source = ctx.Directory + std::string(name) + ".KEY";
  std::string target = CompiledPathFor(source, ".KBD");
  bool compiled = false;
  if (IsNewer(target, source)) {
    CompileKeyBindings(ctx, name);
    compiled = true;
  }
  auto loaded = ReadKeyFile(target);
  // A damaged file (a copy cut off, say) is built again when its source is there.
  if (!loaded && !compiled && PathExists(target) && FindExisting(source)) {
    CompileKeyBindings(ctx, name);
    loaded = ReadKeyFile(target);
  }
  if (loaded) {
    table = std::move(*loaded);
    return;
  }
  std::string shown = ctx.Directory + std::string(name) + ".KBD";
  shown += PathExists(target) ? " is damaged." : " not found.";
  if (UpperTrim(name) == "DEFAULT") ConfigFatal(shown, 1);
  ctx.Console.Line(shown);
  for (std::uint16_t n = 125; n <= 127; ++n) ctx.Console.Line(ctx.Strings.GetString(n));
  ctx.Console.Pause();
  LoadKeyBindings(ctx, "DEFAULT", table);
}

std::optional<KeyFileHeader> ReadKeyFileHeader(const std::string& path) {
  auto image = ReadFileBytes(path);
  if (!image) return std::nullopt;
  return DecodeKeyFileHeader(*image);
}

}  // namespace dv
