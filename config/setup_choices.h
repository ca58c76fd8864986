#pragma once
// The answers of the setup menu's dialogues, apart from the screen: layout
// names, the rows and escape-wait answers, the key files offered and the keys
// that pick them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// The n-th (from 1) of the layout names separated by "/"; a number beyond
// the last "/" gives the last name.
std::string LayoutName(std::string_view names, int n);

// The escape wait typed in item D, 0..255; nullopt (keep the old one) for an
// empty answer or a number out of range.
std::optional<int> EscapeWaitAnswer(std::string_view typed);

// The rows preference typed in item B: its number (low 8 bits) brought
// within what the screen can be drawn on, 0 (follow the terminal) for 0, and
// the stored preference, unchanged, when nothing was typed.
int RowsAnswer(std::string_view typed, int storedRows);

// A key-binding file the caller may choose in item E.
struct OfferedKeyFile {
  std::string Name;         // base name, at most 8 characters
  std::string Description;  // its DESCRIPTION
};
// The compiled key files of the configuration directory, in name order, that
// the caller's level and the LOCAL setting allow. Files whose base name would
// not fit the caller's record are not offered.
std::vector<OfferedKeyFile> OfferedKeyFiles(const std::string& configDir, int securityLevel,
                                            bool localSetting);
// The key that picks offered file n (from 1): 1 to 9, then the letters with Q
// left out (Q leaves the list); 0 when there is no key for it.
char OfferedFileKey(int n);

}  // namespace dv
