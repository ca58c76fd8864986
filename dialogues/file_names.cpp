/*
 * Decides which directory a caller is held to and tests names against it. RuleFor fixes the root
 * from INSDIR, Usable checks one name, and Offered filters a listing by the same test.
 */
#include "dialogues/file_names.h"

#include <algorithm>

#include "common/text.h"
#include "platform/confined_path.h"
#include "platform/files.h"

namespace dv {

namespace {
bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }
}  // namespace

std::string InsertFilePrefill(std::string_view insDir) {
  std::string name = insDir.empty() ? CurrentDirectory() : DosPath(insDir);
  if (!name.empty() && name.back() != '/' && !HasWildcards(name)) name += '/';
  return name;
}

std::string CallerDirectory(std::string_view insDir) {
  std::string dir = InsertFilePrefill(insDir);
  if (HasWildcards(dir)) dir = DirectoryOf(dir);  // INSDIR may hold a pattern
  // A pattern without a directory part, such as "*.TXT", leaves nothing here, so the current
  // directory stands in.
  return dir.empty() ? CurrentDirectory() : dir;
}

FileNameRule RuleFor(std::string_view insDir, bool byOperator) {
  return FileNameRule{!byOperator, CallerDirectory(insDir)};
}

std::optional<std::string> FileNameRule::Usable(const std::string& name) const {
  if (!Confined) return name;
  return ConfinedPath(Root, name);
}

std::vector<std::string> FileNameRule::Offered(const std::string& dir,
                                               std::vector<std::string> names) const {
  if (!Confined) return names;
  // Names are joined to dir as they are, so dir must be empty or end with "/".
  std::erase_if(names, [&](const std::string& n) { return !ConfinedPath(Root, dir + n); });
  return names;
}

void RefuseFileName(StatusLines& status, const FileNameRule& rule) {
  status.ShowStatusUntilKey(ColourCode('1') + "Not allowed: only files in " + VisibleName(rule.Root) + " may be used." + ColourCode('0'));
}

}  // namespace dv
