#pragma once
// The ways a spell-check pass ends the program: a dictionary file that cannot
// be opened (the operator's notice, exit code 1) and a file that cannot be
// read or written (the platform's error as the exit code).
#include <string>
#include <string_view>

#include "screen/editor.h"
#include "spell/dictionary.h"

namespace dv {

[[noreturn]] void EndForDictionary(Editor& ed, const DictionaryError& error);

// Writes "<what> <path>" on a line of its own and ends with the DOS result of
// errno `err`.
[[noreturn]] void EndForFileError(Editor& ed, std::string_view what, const std::string& path, int err);

}  // namespace dv
