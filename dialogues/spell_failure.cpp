/*
 * Turns dictionary and file errors into the coloured line shown to the caller. The start-up check
 * returns that line, empty when there is no error, while FailSpellPass throws it to unwind a
 * running pass.
 */
#include "dialogues/spell_failure.h"

#include "common/string_numbers.h"
#include "common/text.h"
#include "save/save_status.h"
#include "spell/spell_checker.h"
#include "spell/word_lists.h"

namespace dv {

std::string DictionaryProblem(StringFile& strings, const std::string& dictDir, const DictionaryError& error) {
  // Joined without a separator, so dictDir must end with one.
  const std::string path = dictDir + error.fileName;
  if (error.kind == DictionaryError::Kind::Damaged)
    return ColourCode('6') + "The dictionary file " + path + " is damaged." + ColourCode('0');
  // Kinds other than Damaged and CannotOpen carry a system error in err, which FileFailure words.
  if (error.kind != DictionaryError::Kind::CannotOpen) return FileFailure(error.err, "Could not read", path).message;
  return ColourCode('6') + strings.GetString(kStringCannotOpenDictionary) + " " + path + "." + ColourCode('0');
}

std::string CheckDictionaryAtStart(StringFile& strings, const std::string& dictDir) {
  auto error = CheckDictionaryFiles(dictDir);
  return error ? DictionaryProblem(strings, dictDir, *error) : std::string();
}

void FailSpellPass(std::string_view what, const std::string& path, int err) {
  throw SpellPassFailure{FileFailure(err, what, path).message};
}

}  // namespace dv
