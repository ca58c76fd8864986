#include "dialogues/word_dialogue.h"

#include <algorithm>

#include "common/string_numbers.h"
#include "common/text.h"
#include "dialogues/spell_failure.h"
#include "dialogues/spell_page.h"
#include "screen/row_painter.h"
#include "screen/screen_host.h"
#include "spell/suggestions.h"
#include "spell/word_lists.h"
#include "spell/word_replacement.h"
#include "terminal/prompts.h"

namespace dv {

namespace {

constexpr int kFieldLength = 50;
constexpr int kSuggestionWidth = 35;

class WordDialogue {
 public:
  WordDialogue(const ScreenParts& parts, EditContext& edit, SpellChecker& checker, int lineNumber, const WordAt& word,
               DialogueRows& page)
      : parts_(parts), edit_(edit), out_(parts.Out()), checker_(checker), line_(lineNumber), word_(word),
        field_(parts.T()), page_(page) {}

  WordOutcome Run();

 private:
  int WordLength() const { return int(word_.word.size()); }
  std::string WordColours() const { return ColoursAt(parts_.B().Line(line_), word_.column, WordLength()); }
  // The spell page drawn again with this line's number: it holds nothing of
  // a dialogue now.
  void FreshPage();
  void ShowWord();
  void ShowChoicePrompt();
  void ClearOldAnswer();
  void Ignore();
  void AddToPersonalList();
  void EditSpelling();
  void ChooseSuggestion();
  int ShowSuggestions(const std::vector<std::string>& list);
  bool ReadAnswer(const std::vector<std::string>& list, int count);
  void Confirm();
  void Replace();
  void AddTo(std::string_view listName, int err);

  ScreenParts parts_;
  EditContext& edit_;
  OutputStream& out_;
  SpellChecker& checker_;
  int line_;
  WordAt word_;
  TerminalField field_;
  DialogueRows& page_;
  Piece correction_;  // empty text: no correction
  int maxRow_ = kChoiceRow;
  WordOutcome outcome_;
};

WordOutcome WordDialogue::Run() {
  ShowWord();
  ShowChoicePrompt();
  std::uint8_t choice = 0;
  {
    // The page, the word and the prompt, drawn again at a new window size.
    ShownScreen onResize(parts_.T(), [this] {
      FreshPage();
      ShowWord();
      ShowChoicePrompt();
    });
    choice = ReadChoiceEcho(parts_.T(), KeySet("\rAEIQS"));
  }
  switch (choice) {
    case 'Q': outcome_.Stop = true; break;
    case 'I': Ignore(); break;
    case 'A': AddToPersonalList(); break;
    case 'E': EditSpelling(); break;
    default: ChooseSuggestion(); break;
  }
  if (!correction_.text.empty()) Replace();
  // The colour stays as the dialogue left it: what is written next sets its own.
  if (maxRow_ > parts_.View.ScreenRows) {  // the dialogue ran off the bottom and scrolled the page
    out_.SetColour('0');                   // the page is cleared in it
    FreshPage();
  } else {
    page_.LastRow = maxRow_;
  }
  return outcome_;
}

void WordDialogue::FreshPage() {
  DrawSpellPage(out_, parts_.Strings);
  ShowLineNumber(out_, line_);
  page_ = {};
}

void WordDialogue::ShowWord() {
  LineRecord wordRow;
  wordRow.Assign("Word : " + word_.word, std::string(6, '4') + std::string(word_.word.size() + 1, '0'));
  LineRecord lineRow;
  const std::string_view text = parts_.B().Line(line_).Text();
  lineRow.Assign(text, std::string(text.size(), '0'));
  if (!page_.Shown) {  // a fresh page: the label between the rows, which are painted from nothing
    out_.MoveCursor(1, kWordRow + 1);
    out_.Write(ColourCode('5') + "In Context:");
  }
  RowPainter painter(out_);
  painter.Update(page_.WordRow, wordRow, kWordRow);
  painter.Update(page_.LineRow, lineRow, kWordRow + 2);
  page_.WordRow = std::move(wordRow);
  page_.LineRow = std::move(lineRow);
}

// Past the prompt its row holds no more than the one-letter answer, on
// blanks in the answer's colour: on a terminal that moves text a blank over
// it and a step back cost less than a clear to the end of the row.
void WordDialogue::ClearOldAnswer() {
  if (!out_.Abilities().MovesText) return out_.ClearToEndOfLine();
  out_.Write(' ');
  out_.MoveCursor(13, kChoiceRow);
}

// The rows below the prompt clear, the prompt, and the colour of the answer
// after it; of a prompt already on the page only the old answer is cleared.
void WordDialogue::ShowChoicePrompt() {
  if (page_.LastRow >= kAnswerRow) {
    if (out_.ScreenColour() != '0') out_.SetColour('0');
    ClearRowsBelowPrompt(out_, page_.LastRow);
  }
  if (!page_.Shown) {
    out_.MoveCursor(1, kChoiceRow);
    out_.Write(ColourCode('2') + "Choice [S]> " + ColourCode('1'));
    out_.ClearToEndOfLine();
  } else {
    out_.MoveCursor(13, kChoiceRow);
    if (out_.ScreenColour() != '1') out_.SetColour('1');
    ClearOldAnswer();
  }
  page_.Shown = true;
  page_.LastRow = kChoiceRow;
}

void WordDialogue::AddTo(std::string_view listName, int err) {
  if (err) FailSpellPass("Could not write to", checker_.ListPath(listName), err);
}

void WordDialogue::Ignore() {
  out_.NewLine();
  out_.Write(parts_.GetString(kStringAskIgnoreWord) + " ");
  // The answer ends the dialogue, and what is written next places the cursor itself.
  if (AnswerYesNo(parts_.T())) AddTo(kIgnoreListName, checker_.AddToIgnoreList(word_.word));
  maxRow_ += 1;
}

void WordDialogue::AddToPersonalList() {
  AddTo(checker_.PersonalList(), checker_.AddToPersonalList(word_.word));
}

void WordDialogue::EditSpelling() {
  out_.MoveCursor(1, kAnswerRow);
  maxRow_ = kAnswerRow + 1;
  out_.Write(ColourCode('2') + "Edit spelling:");
  out_.NewLine();
  LineRecord field;
  field.Assign(word_.word, WordColours());
  WriteVisible(out_, field.Text(), field.Colours());
  int pos = field.Length() + 1;
  // Leaving the field with the menu key gives up the edit: the word comes back.
  if (EditField(edit_, field_, field, 1, kAnswerRow + 1, pos, kFieldLength, true))
    correction_ = Piece{std::string(field.Text()), std::string(field.Colours())};
  outcome_.Stay = true;
}

void WordDialogue::ChooseSuggestion() {
  out_.MoveCursor(1, kAnswerRow);
  out_.Write(parts_.GetString(kStringLookingForWords));
  out_.NewLine();
  out_.Write(parts_.GetString(kStringOneMoment) + " ");
  out_.MoveCursor(1, kAnswerRow + 1);
  maxRow_ = kAnswerRow;
  std::vector<std::string> list = checker_.SuggestReplacements(word_.word);
  CheckDictionaryRead(checker_);
  InputQueues& input = parts_.T().Input();
  while (input.KeyAvailable()) input.ReadInputByte();  // typed while the caller waited
  out_.ClearToEndOfLine();
  int count = ShowSuggestions(list);
  maxRow_ += 1;
  bool answered = false;
  while (!answered) answered = ReadAnswer(list, count);  // a number off the list asks again
  // A suggestion chosen from the list is taken at once; a typed word is
  // shown back for a yes first.
  if (!correction_.text.empty() && outcome_.Stay) Confirm();
}

// The suggestions fill the rows from kAnswerRow + 1 down, leaving below them
// the rows of the answer prompt and of the question after a typed word: two
// columns of 40 when they fit, else three of 26, each as long as the others;
// what even three cannot hold (the least likely) is left out, so the list
// never runs into the prompt.
int WordDialogue::ShowSuggestions(const std::vector<std::string>& list) {
  constexpr int kFirstRow = kAnswerRow + 1;
  constexpr int kRowsBelow = 6;  // the answer prompt and the question
  const int room = std::max(1, parts_.View.ScreenRows - kRowsBelow - kFirstRow + 1);
  const int columns = int(list.size()) <= 2 * room ? 2 : 3;
  const int width = columns == 2 ? 40 : 26;
  int count = std::min({int(list.size()), columns * room, int(kShownSuggestions)});
  const int rows = std::max(1, (count + columns - 1) / columns);  // the columns as even as they go
  if (count == 0) {
    out_.Write(Coloured('2', "none"));
    out_.NewLine();
    maxRow_ = kAnswerRow + 1;  // keeps the notice clear of the prompt below it
  }
  for (int j = 1; j <= count; ++j) {
    int row = kFirstRow + (j - 1) % rows;
    out_.MoveCursor((j - 1) / rows * width + 1, row);
    // Appended rather than " " + Decimal(j), for which GCC 12 reports a
    // memcpy overlap that cannot happen (-Wrestrict).
    std::string number = j < 10 ? " " : "";
    number += Decimal(j);
    out_.Write(number + ". ");
    out_.WriteVisible(Cut(list[std::size_t(j - 1)], std::min(kSuggestionWidth, width - 5)));
    out_.ClearToEndOfLine();
    maxRow_ = std::max(maxRow_, row);
  }
  return count;
}

// One prompt for the answer; false when it has to be asked again.
bool WordDialogue::ReadAnswer(const std::vector<std::string>& list, int count) {
  out_.MoveCursor(1, maxRow_);
  maxRow_ += 2;
  for (int n = kStringSuggestionHelp; n <= kStringSuggestionHelp + 1; ++n) {
    out_.Write(parts_.GetString(n));
    out_.ClearToEndOfLine();
    out_.NewLine();
  }
  out_.Write(parts_.GetString(kStringYourChoice) + " ");
  out_.ClearToEndOfLine();
  LineRecord field;
  int pos = 1;
  bool entered = EditField(edit_, field_, field, out_.CurrentColumn(),
                           std::min(out_.CurrentRow(), parts_.View.ScreenRows), pos, kFieldLength, true);
  outcome_.Stay = true;
  correction_ = {};
  if (!entered) return true;  // left with the menu key: the word is shown again
  long n = LeadingNumber(field.Text());
  if (n >= 1 && n <= count) {
    const std::string& chosen = list[std::size_t(n - 1)];
    correction_ = Piece{chosen, FitColours(WordColours(), chosen.size())};
    outcome_.Stay = false;
    return true;
  }
  if (n != 0) return false;
  correction_ = Piece{std::string(field.Text()), std::string(field.Colours())};
  return true;
}

void WordDialogue::Confirm() {
  out_.NewLine();
  out_.Write(parts_.GetString(kStringReplaceWith) + " ");
  out_.WriteVisible(correction_.text);
  out_.NewLine();
  out_.Write(parts_.GetString(kStringIsThatRight) + " ");
  if (!AnswerYesNo(parts_.T())) correction_ = {};
  maxRow_ += 3;
}

// A full buffer refuses a correction that needs new lines; the word stays as
// it was, and the caller is told before the dialogue goes on.
void WordDialogue::Replace() {
  if (ReplaceWord(parts_.B(), line_, word_.column, WordLength(), correction_)) {
    if (!outcome_.Stay) outcome_.LengthChange = int(correction_.text.size()) - WordLength();
    return;
  }
  maxRow_ += 1;
  out_.MoveCursor(1, std::min(maxRow_, parts_.View.ScreenRows));
  out_.Write(Coloured('6', "No More Lines Left.\a") + " ");
  Pause(parts_.T());
}

}  // namespace

WordOutcome AskAboutWord(const ScreenParts& parts, EditContext& edit, SpellChecker& checker, int lineNumber,
                         const WordAt& word, DialogueRows& page) {
  return WordDialogue(parts, edit, checker, lineNumber, word, page).Run();
}

void CheckDictionaryRead(const SpellChecker& checker) {
  if (int err = checker.ReadFailure())
    FailSpellPass("Could not read", checker.DictDir() + std::string(kWordFileName), err);
}

}  // namespace dv
