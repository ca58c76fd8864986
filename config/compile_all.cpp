#include "config/compile_all.h"

#include "common/string_numbers.h"
#include "common/text.h"
#include "config/key_compiler.h"
#include "config/settings_compiler.h"
#include "platform/files.h"

namespace dv {

bool IsCompileAllRequest(const Arguments& args) { return IsLoneRequest(args, 'F'); }

void ForEachConfigFile(const ConfigContext& ctx, std::string_view pattern, const CompileFn& compile) {
  // The list is complete before the first compile, so files that appear during the loop are not
  // picked up.
  for (const std::string& file : ListFiles(ctx.Directory, pattern)) {
    if (ctx.VerboseTrace) ctx.Console.Line();
    ctx.Console.Line("Working on " + file);
    if (ctx.VerboseTrace) ctx.Console.Line();
    // DOS names hold one dot; here a name may hold more, and only the last
    // one starts the extension that the pattern matched.
    auto dot = file.rfind('.');
    // "A.B.KEY" is passed on as "A.B"; a name without a dot goes through whole. The view points
    // into the list entry and must not be kept after the call.
    compile(ctx, std::string_view(file).substr(0, dot));
  }
}

namespace {

bool AskForTrace(StringFile& strings, const ReadKeyFn& readKey, ConfigConsole& console) {
  console.Write(strings.GetString(kStringAskShowSteps) + " ");
  for (;;) {
    int key = readKey();
    if (key < 0) key = 'N';
    char answer = Upper(std::string(1, char(key)))[0];
    if (answer == 'N' || answer == 'Y') {
      console.Line(std::string(1, answer));
      return answer == 'Y';
    }
  }
}

// "147-151, 160": the numbers as runs.
std::string NumberRuns(const std::vector<std::uint16_t>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size();) {
    std::size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(numbers[i]);
    // Appended rather than "-" + std::to_string(...), for which GCC 12 reports
    // a memcpy overlap that cannot happen (-Wrestrict).
    if (j > i) {
      out += '-';
      out += std::to_string(numbers[j]);
    }
    i = j + 1;
  }
  return out;
}

// A string file kept from an earlier release lacks the texts added since; the
// operator learns which, to translate or reword them when they wish.
void ReportMissingStrings(StringFile& strings, ConfigConsole& console) {
  auto missing = strings.MissingStrings();
  if (missing.empty()) return;
  console.Line();
  console.Line(strings.TextPath() + " lacks string" + (missing.size() > 1 ? "s " : " ") +
               NumberRuns(missing) + ";");
  console.Line("the editor's own texts are used in their place.");
}

}  // namespace

int RunCompileAll(const std::string& configDirectory, const std::string& compiledDirectory, StringFile& strings,
                  const ReadKeyFn& readKey, ConfigConsole& console) {
  console.Line();
  console.Line();
  console.Line(strings.GetString(kStringCompileAllTitle));
  console.Line();
  console.Line(strings.GetString(kStringConfigDirectory) + " " + configDirectory);
  console.Line();
  ConfigContext ctx{configDirectory, strings, console, false, compiledDirectory};
  ctx.VerboseTrace = AskForTrace(strings, readKey, console);
  ForEachConfigFile(ctx, "*.DEF", CompileSettings);
  ForEachConfigFile(ctx, "*.KEY", CompileKeyBindings);
  ReportMissingStrings(strings, console);
  console.Line();
  console.Line("Done!");
  return 0;
}

}  // namespace dv
