#pragma once
// What stops a spell-check pass without ending the run: a dictionary that
// cannot be opened (found at start-up, or gone since), a word file that fails
// to read, a word list that cannot be written. The pass ends, the caller is
// told on the status line and is back at the exit menu with the text intact.
#include <string>
#include <string_view>

#include "config/string_file.h"
#include "spell/dictionary.h"

namespace dv {

// Thrown inside a pass, caught where the pass began.
struct SpellPassFailure {
  std::string Message;  // for the status line, colour codes included
};

// The line that says why the dictionary in `dictDir` cannot be used.
std::string DictionaryProblem(StringFile& strings, const std::string& dictDir, const DictionaryError& error);

// Checks at start-up what can be seen cheaply of the dictionary (the word
// file itself is read when a pass first needs it): "" when that is sound,
// else the line that says why, which the run keeps as the reason the spell
// checker is unavailable and shows when it is chosen.
std::string CheckDictionaryAtStart(StringFile& strings, const std::string& dictDir);

// "<what> <path> (<reason>)": ends the pass.
[[noreturn]] void FailSpellPass(std::string_view what, const std::string& path, int err);

}  // namespace dv
