#pragma once
// The editor's own copy of its texts: the shipped DARIVIDI.STR, compiled into
// the program at build time (data/data.cmake). An operator's string file made
// for an earlier release ends before the texts added since, and an emptied
// line may leave a prompt nobody can see; both take the copy from here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dv {

// Strings 0 to kFirstAddedString - 1 must be lines of every string file (their
// numbers are the ones key files and translations have always had); the later
// ones were added by later releases and fall back to the built-in copy.
inline constexpr std::uint16_t kFirstAddedString = 147;

// The shipped string file's bytes (generated from data/DARIVIDI.STR).
std::string_view BuiltInStringFile();
// How many strings the editor uses: the lines of the shipped file.
std::uint16_t BuiltInStringCount();
// The shipped text of string n; nullopt beyond the last.
std::optional<std::string> BuiltInString(std::uint16_t n);
// True for a text the caller must see to go on (a question waiting for its
// answer, a menu prompt, the notice of why the run ends): an empty line in the
// operator's file takes the built-in copy for these.
bool MustBeSeen(std::uint16_t n);

}  // namespace dv
