// The spell-check pass on the editor screen's pieces, over a small
// dictionary: what each answer does to the message and the word lists, how
// the pass ends and what it says then, and the page a later dialogue leaves
// on the caller's screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "common/string_numbers.h"
#include "common/text.h"
#include "dialogues/spell_failure.h"
#include "dialogues/spell_page.h"
#include "dialogues/spell_pass.h"
#include "dialogues_test_screen.h"
#include "spell/dictionary_builder.h"
#include "spell/word_lists.h"
#include "spell_test_support.h"
#include "terminal/local_screen.h"

namespace dv {
namespace {

TerminalOptions Named(const char* term) {
  TerminalOptions o;
  o.TermName = term;
  return o;
}

// A text as the screen shows it: without its colour codes.
std::string Plain(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == kColourCode) ++i;
    else out += text[i];
  return out;
}

// Every dialogue's answer comes a second after the one before: the pass
// drops a key it finds waiting between lines, so none may be there early.
struct SpellPass : test::DialogueScreenTest {
  explicit SpellPass(TerminalOptions options = {}) : DialogueScreenTest(options) {
    run.DictDir = dict.Path();
    run.WordListDir = lists.Path();
    run.WorkDir = work.Path();
    EXPECT_EQ(WriteDictionary(dict.Path(), BuildDictionary({"the", "quick", "brown", "fox", "jumps", "over", "lazy",
                                                            "dog", "and", "its", "tail", "with"})),
              0);
  }
  // The pass, each string of `answers` typed when the dialogue waits.
  void Pass(std::initializer_list<std::string> answers) {
    for (const std::string& typed : answers)
      for (char key : typed) ft.source.Arrive(std::string(1, key), 1000);
    SpellCheckMessage(Parts(), ctx, run, unavailable);
  }
  std::string List(std::string_view name) { return test::ReadBytes(WordListPath(lists.Path(), name)); }

  test::TempDir dict, lists, work;
  RunConfig run{{}, home.Path()};
  std::string unavailable;
};

TEST_F(SpellPass, EachAnswerDoesItsWorkAndThePassSaysItEnded) {
  Message({"teh quick brwn fox", "jumpd over the lazzy dog"});
  Pass({"E\b\b\bthe\r",     // typed spelling, examined again: known now
        "IY",               // ignored for the run
        "A",                // into the shared list
        "S" "lazy\r" "Y"}); // a typed word at the suggestions, confirmed
  EXPECT_EQ(Text(1), "the quick brwn fox");
  EXPECT_EQ(Text(2), "jumpd over the lazy dog");
  EXPECT_EQ(test::ReadBytes(work / "IGNORE.DIC"), "brwn\r\n");
  EXPECT_EQ(List(PersonalListName(false, 0)), "jumpd\r\n");
  EXPECT_EQ(Row(5) + "|" + Row(6), Text(1) + "|" + Text(2)) << "the editor screen is drawn again";
  EXPECT_EQ(StatusRow(), Trim(Plain(strings.GetString(kStringCheckFinished))));
  EXPECT_EQ(b.CurLine, 2);
  EXPECT_EQ(b.CurCol, 24) << "at the end of the last line examined";
}

TEST_F(SpellPass, HowThePassEnds) {
  struct Case {
    std::vector<const char*> message;
    std::string typedFirst, answer;  // typedFirst arrives before the pass
    int line, column;                // where the cursor is then
    StringNumber status;             // 0: none
  } cases[] = {
      {{"the fox", "and its tail"}, "", "", 2, 13, kStringNothingQuestioned},
      {{"the fox", "its tial wags"}, "", "Q", 2, 5, 0},    // stops on the word: the cursor stays there
      {{"teh fox", "its tail"}, " ", "", 1, 3, 0},         // a space before the first line: put back
      {{"the fox", "its tail"}, "x", "", 2, 9, kStringNothingQuestioned},  // another key is dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message[1] + (" " + c.typedFirst));
    Message({c.message[0], c.message[1]});
    b.MoveCursorTo(1, 3);
    if (!c.typedFirst.empty()) ft.source.Arrive(c.typedFirst);
    Pass({c.answer});
    EXPECT_EQ(b.CurLine, c.line);
    EXPECT_EQ(b.CurCol, c.column);
    EXPECT_EQ(StatusRow(), c.status ? Trim(Plain(strings.GetString(c.status))) : "");
  }
}

TEST_F(SpellPass, WhatCannotBeUsedIsSaidOnTheStatusLine) {
  Message({"teh fox"});
  unavailable = "No dictionary here.";
  Pass({});
  EXPECT_EQ(StatusRow(), "No dictionary here.");
  EXPECT_EQ(Sent().find("Spell Checker"), std::string::npos) << "no page is drawn";

  unavailable.clear();
  test::WriteBytes(dict / "DARIVIDI.DIC", std::string(4000, 'x'));
  Pass({});
  EXPECT_EQ(StatusRow(), "The dictionary file " + dict.Path() + "DARIVIDI.DIC is damaged.");

  std::filesystem::remove_all(dict.Path());
  EXPECT_EQ(Plain(CheckDictionaryAtStart(strings, dict.Path())),
            strings.GetString(kStringCannotOpenDictionary) + " " + dict.Path() + "HASH.");
}

TEST_F(SpellPass, AListThatCannotBeWrittenEndsThePassWithTheMessageKept) {
  Message({"teh fox"});
  std::filesystem::remove_all(lists.Path());
  Pass({"A"});
  EXPECT_EQ(Text(1), "teh fox");
  EXPECT_TRUE(BeginsWith(StatusRow(), "Could not write to " + WordListPath(lists.Path(), PersonalListName(false, 0))))
      << StatusRow();
  EXPECT_EQ(Row(5), "teh fox") << "the editor screen is drawn again";
}

TEST(SpellPage, LineNumberSendsTheDigitsThatDiffer) {
  struct Case {
    std::string shown;
    int number;
    std::string sent, after;
  } cases[] = {
      {"", 7, "\x1b[3;7H", "7"},      {"7", 8, "\x1b[3;7H", "8"},    {"123", 124, "\x1b[3;9H", "4"},
      {"19", 20, "\x1b[3;7H", "20"},  {"99", 100, "\x1b[3;7H", "100"}, {"12", 12, "", ""},
  };
  for (const Case& c : cases) {
    fakes::FakeTerminal ft;
    OutputStream& out = ft.term->Output();
    out.SetColour('2');
    ft.Output();
    std::string shown = c.shown;
    ShowLineNumber(out, c.number, shown);
    EXPECT_EQ(ft.Output(), c.sent + c.after) << c.shown << " " << c.number;
    EXPECT_EQ(shown, std::to_string(c.number));
  }
}

// Whatever the dialogue before it left (an ignore question, a suggestion
// list, a typed spelling, nothing), a dialogue waits on the page a first
// one shows, with its shorter word on its shorter line: every cell, its
// colour, and the cursor.
struct PageOn : SpellPass {
  explicit PageOn(const char* term) : SpellPass(Named(term)) {}
  void TestBody() override {}

  // The caller's screen, cells and cursor, when the pass waits for the
  // answer about the last word, `answers` given to the words before it.
  std::string AtLastWord(std::initializer_list<std::string> answers) {
    for (const std::string& keys : answers)
      for (char key : keys) ft.source.Arrive(std::string(1, key), 1000);
    // No key comes for the last word: the fake clock gives up waiting.
    EXPECT_ANY_THROW(SpellCheckMessage(Parts(), ctx, run, unavailable));
    Sent();
    std::string cells;
    for (int row = 1; row <= 25; ++row)
      for (int col = 1; col <= LocalScreen::kColumns; ++col) {
        Cell c = shown.At(col, row);
        cells += char(c.Char);
        cells += char(c.Attr);
      }
    return cells + std::to_string(shown.CursorColumn()) + "," + std::to_string(shown.CursorRow());
  }
};

TEST(SpellPage, ALaterDialogueWaitsOnThePageAFirstOneShows) {
  for (const char* term : {"ansi", "xterm"})
    for (const char* answer : {"IY", "S1\r", "E\b\b\b\bbrown\r", "A"}) {
      SCOPED_TRACE(std::string(term) + " " + answer);
      PageOn later(term);
      later.Message({"a brwn fox with its tail and the lazy dog", "qwz."});
      PageOn first(term);
      first.Message({"fox", "qwz."});
      EXPECT_EQ(later.AtLastWord({answer}), first.AtLastWord({}));
    }
}

}  // namespace
}  // namespace dv
