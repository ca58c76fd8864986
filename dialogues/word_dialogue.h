#pragma once
// The dialogue for one questioned word on the spell checker's page: the word
// in its line, the caller's choice (suggestions, own spelling, ignore, add to
// the personal list, quit), and the correction it leads to, written into the
// message.
#include "buffer/dispatcher.h"
#include "dialogues/spell_page.h"
#include "session/screen_parts.h"
#include "spell/spell_checker.h"
#include "spell/word_lookup.h"

namespace dv {

struct WordOutcome {
  bool Stay = false;     // examine the same column again (a typed or edited spelling)
  bool Stop = false;     // Q: the pass ends on this word
  int LengthChange = 0;  // how much longer a chosen suggestion made the word
};

// Runs the dialogue for `word` of line `lineNumber` and puts the confirmed
// correction into the message. `page` is what the dialogue before it left on
// the page; the dialogue stays there (nothing cleared) and `page` says what
// it left for the next one.
WordOutcome AskAboutWord(const ScreenParts& parts, EditContext& edit, SpellChecker& checker, int lineNumber,
                         const WordAt& word, DialogueRows& page);

// Ends the pass with the read error when a dictionary read has failed.
void CheckDictionaryRead(const SpellChecker& checker);

}  // namespace dv
