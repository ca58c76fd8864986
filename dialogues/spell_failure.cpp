#include "dialogues/spell_failure.h"

#include "common/string_numbers.h"
#include "common/text.h"
#include "save/save_status.h"
#include "spell/spell_checker.h"
#include "spell/word_lists.h"

namespace dv {

std::string DictionaryProblem(Editor& ed, const DictionaryError& error) {
  if (error.kind == DictionaryError::Kind::Damaged)
    return ColourCode('6') + "The dictionary file " + ed.Run.DictDir + error.fileName + " is damaged." + ColourCode('0');
  if (error.kind != DictionaryError::Kind::CannotOpen)
    return FileFailure(error.err, "Could not read", ed.Run.DictDir + error.fileName).message;
  return ColourCode('6') + ed.GetString(kStringCannotOpenDictionary) + " " + ed.Run.DictDir + error.fileName + "." + ColourCode('0');
}

void CheckDictionaryAtStart(Editor& ed) {
  if (auto error = CheckDictionaryFiles(ed.Run.DictDir)) ed.SpellUnavailable = DictionaryProblem(ed, *error);
}

void FailSpellPass(std::string_view what, const std::string& path, int err) {
  throw SpellPassFailure{FileFailure(err, what, path).message};
}

}  // namespace dv
