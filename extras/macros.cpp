#include "extras/macros.h"

namespace dv {

namespace {
constexpr char kCentre = 2, kColour = 3, kBackspace = 8;
constexpr char kColourKey = 16, kBackspaceKey = 14;

std::optional<MacroKind> HeaderKind(std::string_view line, std::string_view name) {
  if (line.size() != name.size() + 1 || line.substr(1) != name) return std::nullopt;
  switch (line[0]) {
    case ':': return MacroKind::Keystrokes;
    case '"': return MacroKind::Text;
    case ';': return MacroKind::Commands;
    default: return std::nullopt;
  }
}
}  // namespace

std::string MacroName(std::string_view keyFile, int scanCode) {
  std::size_t at = std::size_t(scanCode) * 3;
  if (scanCode < 0 || at + 3 > keyFile.size()) return {};
  std::string_view record = keyFile.substr(at, 3);
  return std::string(record.substr(0, record.find('\0')));
}

std::string ConvertMacroLine(std::string_view line, MacroKind kind) {
  std::string s;
  // This comes before the '~' is dropped, so a '~' right after the byte 2 is no longer at the
  // start and is kept.
  if (kind == MacroKind::Keystrokes && !line.empty() && line[0] == kCentre) {
    s = "/C:";
    line.remove_prefix(1);
  }
  s.append(line);
  // A lone '~' is used up here and still gets its CR; "~~" gives an empty string without one.
  if (!s.empty() && s[0] == '~') s.erase(0, 1);
  if (!s.empty() && s.back() == '~')
    s.pop_back();
  else
    s += '\r';
  if (kind == MacroKind::Keystrokes) {
    for (char& c : s) {
      if (c == kColour) c = kColourKey;
      else if (c == kBackspace) c = kBackspaceKey;
    }
  }
  return s;
}

std::optional<Macro> FindMacro(const std::vector<std::string>& lines, std::string_view name) {
  if (name.empty()) return std::nullopt;
  // Appended rather than ":" + std::string(name), for which GCC 12 reports
  // a memcpy overlap that cannot happen (-Wrestrict).
  std::string closing = ":";
  closing += name;
  std::size_t i = 0;
  std::optional<MacroKind> kind;
  while (i < lines.size() && !(kind = HeaderKind(lines[i], name))) ++i;
  if (!kind) return std::nullopt;
  Macro m{*kind, {}};
  for (++i; i < lines.size(); ++i) {
    if (m.Kind == MacroKind::Commands) {
      if (lines[i] == closing) break;
      m.Lines.push_back(lines[i]);
      continue;
    }
    // The closing line is recognised as converted, so it must carry no '~'.
    std::string line = ConvertMacroLine(lines[i], m.Kind);
    if (line == closing + '\r') break;
    m.Lines.push_back(std::move(line));
  }
  return m;
}

}  // namespace dv
