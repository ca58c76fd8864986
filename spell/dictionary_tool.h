#pragma once
// The dictionary tool's commands, kept out of its main so tests can run them:
//   WORDLIST DIR [--left-out FILE]  build DIR/HASH and DIR/DARIVIDI.DIC
//   --check DIR [TEXT]              print each misspelled word of the text
//   --suggest DIR [WORDS]           print the suggestions for each word
// TEXT and WORDS default to standard input. Exit codes: 0 done, 1 unusable
// input or a file that cannot be read or written, 2 wrong arguments.
#include <iosfwd>
#include <string>
#include <vector>

namespace dv {

int RunDictionaryTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                      std::ostream& err);

}  // namespace dv
