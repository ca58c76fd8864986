#include "dialogues/spell_failure.h"

#include "save/save_status.h"
#include "spell/spell_checker.h"
#include "spell/word_lists.h"

namespace dv {

std::string DictionaryProblem(Editor& ed, const DictionaryError& error) {
  if (error.kind != DictionaryError::Kind::CannotOpen)
    return FileFailure(error.err, "Could not read", ed.Run.DictDir + error.fileName).message;
  return "\x03" "6" + ed.GetString(109) + " " + ed.Run.DictDir + error.fileName + ".\x03" "0";
}

void CheckDictionaryAtStart(Editor& ed) {
  SpellChecker checker(ed.Run.DictDir, PersonalListName(ed.Run.Set.PERSONALDICT, ed.Run.Door.UserNumber), ed.Run.WorkDir);
  if (auto error = checker.OpenDictionary()) ed.SpellUnavailable = DictionaryProblem(ed, *error);
}

void FailSpellPass(std::string_view what, const std::string& path, int err) {
  throw SpellPassFailure{FileFailure(err, what, path).message};
}

}  // namespace dv
