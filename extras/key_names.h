#pragma once
// DARIVIDI.KEY, the names of the keys that play keyboard macros, written from
// a text list and listed back (the tool darividi-keys). The text form has one
// key a line: its scan code (0-255) and its name of one to three printable
// characters, separated by blanks; a '#' starts a comment. The file holds
// one 3-byte record per scan code up to the highest named one, the name
// padded with 0 bytes; an unnamed code's record is all 0.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

struct KeyNamesResult {
  std::string Bytes;
  std::vector<std::string> Errors;  // "line N: reason"; Bytes is empty then
};

KeyNamesResult CompileKeyNames(const std::vector<std::string>& lines);

// The named records of a DARIVIDI.KEY in the text form, by scan code.
std::vector<std::string> ListKeyNames(std::string_view bytes);

//   LIST KEYFILE      write KEYFILE (replaced whole) from the text list LIST
//   --list KEYFILE    print KEYFILE in the text form
// Exit codes: 0 done, 1 a list with errors or a file that cannot be read or
// written, 2 wrong arguments.
int RunKeyNamesTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dv
