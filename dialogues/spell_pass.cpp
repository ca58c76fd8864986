#include "dialogues/spell_pass.h"

#include <cctype>
#include <functional>
#include <utility>

#include "common/string_numbers.h"
#include "dialogues/spell_failure.h"
#include "dialogues/spell_page.h"
#include "dialogues/word_dialogue.h"
#include "spell/spell_checker.h"
#include "spell/word_lists.h"
#include "spell/word_lookup.h"

namespace dv {

namespace {

// The status lines' key hooks draw on the editing screen (the position
// display, the wiping of a status text after a key); the spell checker's page
// is not that screen, so they rest for the length of the pass.
class QuietKeyHooks {
 public:
  explicit QuietKeyHooks(TerminalHooks& hooks)
      : hooks_(hooks),
        idle_(std::exchange(hooks.IdleHook, nullptr)),
        afterKey_(std::exchange(hooks.AfterKeyHook, nullptr)) {}
  ~QuietKeyHooks() {
    hooks_.IdleHook = std::move(idle_);
    hooks_.AfterKeyHook = std::move(afterKey_);
  }
  QuietKeyHooks(const QuietKeyHooks&) = delete;
  QuietKeyHooks& operator=(const QuietKeyHooks&) = delete;

 private:
  TerminalHooks& hooks_;
  std::function<void()> idle_;
  std::function<void()> afterKey_;
};

// The page of the pass goes in the terse forms of the output stream: a long
// message puts hundreds of words to the caller, each dialogue with its three
// colour changes and its cursor positions, and on a slow line those whole
// forms cost more than the dialogue's own text. The editing window, drawn
// again afterwards, gets its whole forms back.
class TersePage {
 public:
  explicit TersePage(OutputStream& out) : out_(out) { out_.SetTerseForms(true); }
  ~TersePage() { out_.SetTerseForms(false); }
  TersePage(const TersePage&) = delete;
  TersePage& operator=(const TersePage&) = delete;

 private:
  OutputStream& out_;
};

// A space or Q typed while the pass runs stops it; any other key is dropped.
bool StopKeyTyped(InputQueues& input) {
  if (!input.KeyAvailable()) return false;
  int key = std::toupper(input.ReadInputByte());
  return key == ' ' || key == 'Q';
}


// Examines every word of line n, the pass's position being CurCol of CurLine
// (a correction reflows the line around the cursor, and may move it),
// counting the words put to the caller. False when the caller quit in the
// dialogue.
bool CheckLine(const ScreenParts& parts, EditContext& edit, SpellChecker& checker, int n, int& questionedWords,
               DialogueRows& page) {
  MessageBuffer& b = parts.B();
  b.MoveCursorTo(n, 1);
  std::string split = SplitWords(b.Line(n).Text());
  while (int(split.size()) > b.CurCol) {
    std::optional<WordAt> word = NextWord(split, b.CurCol);
    if (!word) break;
    b.MoveCursorTo(b.CurLine, word->column);
    bool questioned = checker.NeedsAttention(word->word);
    CheckDictionaryRead(checker);
    WordOutcome outcome;
    if (questioned) {
      ++questionedWords;
      outcome = AskAboutWord(parts, edit, checker, n, *word, page);
      if (outcome.Stop) return false;
      split = SplitWords(b.Line(n).Text());
    }
    if (!outcome.Stay) b.MoveCursorTo(b.CurLine, word->NextColumn() + outcome.LengthChange);
  }
  return true;
}

enum class PassEnd { Finished, Quit, Interrupted };

// LastLine is read again before every line: corrections may add lines.
PassEnd CheckMessage(const ScreenParts& parts, EditContext& edit, SpellChecker& checker, int& questionedWords) {
  MessageBuffer& b = parts.B();
  std::string shownNumber;  // a dialogue leaves the number of its line on the page
  DialogueRows page;        // and its own rows, which the next dialogue brings up to date
  for (int n = 1; n <= b.LastLine; ++n) {
    if (StopKeyTyped(parts.T().Input())) return PassEnd::Interrupted;
    ShowLineNumber(parts.Out(), n, shownNumber);
    if (!CheckLine(parts, edit, checker, n, questionedWords, page)) return PassEnd::Quit;
  }
  return PassEnd::Finished;
}

}  // namespace

void SpellCheckMessage(const ScreenParts& parts, EditContext& edit, const RunConfig& run,
                       const std::string& unavailable) {
  if (!unavailable.empty()) return parts.Status.ShowStatusUntilKey(unavailable);
  SpellChecker checker(run.DictDir, PersonalListName(run.Set.PERSONALDICT, run.Door.UserNumber), run.WorkDir,
                       run.WordListDir);
  if (auto error = checker.OpenDictionary())
    return parts.Status.ShowStatusUntilKey(DictionaryProblem(parts.Strings, run.DictDir, *error));
  MessageBuffer& b = parts.B();
  const int startLine = b.CurLine, startCol = b.CurCol;
  int questionedWords = 0;
  PassEnd end;
  std::string failure;
  try {
    QuietKeyHooks quiet(parts.T().Hooks());
    TersePage terse(parts.Out());
    DrawSpellPage(parts.Out(), parts.Strings);
    end = CheckMessage(parts, edit, checker, questionedWords);
    if (end == PassEnd::Interrupted) {
      b.MoveCursorTo(startLine, startCol);
    } else if (b.LastLine > 0) {
      // The position went past the last word examined; the cursor stops at
      // the end of that line's text.
      b.MoveCursorTo(b.CurLine, b.CurCol, MessageBuffer::Columns::WithinText);
    }
  } catch (const SpellPassFailure& f) {
    end = PassEnd::Quit;
    failure = f.Message;
    b.MoveCursorTo(b.CurLine, b.CurCol, MessageBuffer::Columns::WithinText);
  }
  parts.Screen.FullRedraw();
  if (!failure.empty()) return parts.Status.ShowStatusUntilKey(failure);
  // The pass that went through to the end says so: after the last question
  // the editor screen would otherwise look as if nothing had happened, and a
  // pass that put no word to the caller as if it had not run at all.
  if (end == PassEnd::Finished)
    parts.Status.ShowStatusUntilKey(parts.GetString(questionedWords == 0 ? kStringNothingQuestioned : kStringCheckFinished));
}

}  // namespace dv
