#pragma once
// The operator's keyboard macros as files hold them. DARIVIDI.KEY names the
// keys: record n (3 bytes at offset 3n) belongs to scan code n; a first byte 0
// means no name, else the name is the bytes up to the first 0, at most three.
// MACROS.LCL holds the macros: a header line of one marker and the name
// (':' keystrokes, '"' text, ';' shell commands), the body lines, and the line
// ':' + name closing every kind. The first header for a name wins.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

enum class MacroKind { Keystrokes, Text, Commands };

struct Macro {
  MacroKind Kind = MacroKind::Keystrokes;
  // Keystrokes and text: each line converted (ConvertMacroLine), ending in
  // CR unless it ended in '~'. Commands: the lines as written.
  std::vector<std::string> Lines;
};

// The macro name of `scanCode` in the bytes of DARIVIDI.KEY; empty for none.
std::string MacroName(std::string_view keyFile, int scanCode);

// One body line as played: for keystrokes a leading byte 2 becomes "/C:";
// a '~' at the start is dropped; a '~' at the end is dropped, otherwise CR is
// appended; for keystrokes colour codes (3) become the colour key (16) and
// byte 8 becomes 14.
std::string ConvertMacroLine(std::string_view line, MacroKind kind);

// The macro named `name` in the lines of MACROS.LCL, up to its closing line
// or the end of the file; nullopt when no header names it.
std::optional<Macro> FindMacro(const std::vector<std::string>& lines, std::string_view name);

}  // namespace dv
