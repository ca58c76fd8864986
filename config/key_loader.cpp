#include "config/key_loader.h"

#include <set>

#include "common/string_numbers.h"
#include "common/text.h"
#include "config/is_newer.h"
#include "config/key_compiler.h"
#include "config/key_file_format.h"
#include "platform/files.h"

namespace dv {

namespace {

std::optional<KeyBindingTable> ReadKeyFile(const std::string& path) {
  auto image = ReadFileBytes(path);
  if (!image) return std::nullopt;
  return DecodeKeyFile(*image);
}

// The commands that end the edit loop: ExitAbort to ExitSaveNow.
constexpr int kFirstExitCommand = 49, kLastExitCommand = 52;

}  // namespace

bool HasExitKey(const KeyBindingTable& table) {
  // The key reader takes the last entry for a sequence, so look from the end.
  std::set<std::string> decided;
  for (auto e = table.Entries.rbegin(); e != table.Entries.rend(); ++e) {
    bool exits = e->Command >= kFirstExitCommand && e->Command <= kLastExitCommand;
    if (decided.insert(e->Sequence).second && exits) return true;
  }
  return false;
}

void LoadKeyBindings(const ConfigContext& ctx, std::string_view name, KeyBindingTable& table) {
  std::string source = ctx.Directory + std::string(name) + ".KEY";
  std::string target = ctx.CompiledPath(source, ".KBD");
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
  // A table without a key that leaves the editor would hold the caller until
  // the idle limit: it is refused like a damaged one.
  if (loaded && HasExitKey(*loaded)) {
    table = std::move(*loaded);
    return;
  }
  std::string shown = ctx.CompiledDir() + std::string(name) + ".KBD";
  shown += loaded ? " has no key that leaves the editor." : PathExists(target) ? " is damaged." : " not found.";
  if (UpperTrim(name) == "DEFAULT") ConfigFatal(shown, 1);
  ctx.Console.Line(shown);
  for (int n = 0; n < 3; ++n) ctx.Console.Line(ctx.Strings.GetString(StringNumber(kStringKeyFileMissing + n)));
  ctx.Console.Pause();
  LoadKeyBindings(ctx, "DEFAULT", table);
}

std::optional<KeyFileHeader> ReadKeyFileHeader(const std::string& path) {
  auto image = ReadFileBytes(path);
  if (!image) return std::nullopt;
  return DecodeKeyFileHeader(*image);
}

}  // namespace dv
