// Search, search again, replace and jump on the editor screen: the keys
// typed, where the cursor goes, what the message becomes and what the status
// line says.
#include <gtest/gtest.h>

#include "common/string_numbers.h"
#include "dialogues/search_dialogue.h"
#include "dialogues_test_screen.h"

namespace dv {
namespace {

struct Search : test::DialogueScreenTest {
  SearchState searches;
  UndoHistory history;

  std::string Shown(StringNumber n) { return strings.GetString(n); }
  void Find(const std::string& keys) {
    ft.source.Arrive(keys);
    SearchDialogue(Parts(), ctx, searches);
  }
  // As the edit loop runs the command: its changes end as a step of the history.
  void Replace(const std::string& keys) {
    history.Reset(b);
    ft.source.Arrive(keys);
    history.BeginCommand(b, EditorCommand::SearchReplace);
    ReplaceDialogue(Parts(), ctx, searches, history);
    history.EndCommand(b, EditorCommand::SearchReplace);
  }
  void Jump(const std::string& keys) {
    ft.source.Arrive(keys);
    JumpDialogue(Parts());
  }
};

TEST_F(Search, FindsAfterTheCursorThenFromTheTop) {
  struct Case {
    int line, col;
    std::string keys;
    int wantLine, wantCol;
    std::string status;  // "wrapped" for the notice that the search went round
  } cases[] = {
      {1, 1, "CAT\r", 1, 5, ""},        // any letter case
      {1, 5, "cat\r", 2, 3, ""},        // a match at the cursor is skipped
      {1, 1, "dog  \r", 3, 1, ""},      // blanks at the end of the pattern do not count
      {3, 1, "cat\r", 1, 5, "wrapped"},
      {2, 1, "cow\r", 2, 1, "No match found"},
      {2, 1, "cat\x1a", 2, 1, ""},      // left: nothing searched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Message({"the cat sat", "a cat", "DOG"});
    searches = {};
    b.MoveCursorTo(c.line, c.col);
    Find(c.keys);
    EXPECT_EQ(b.CurLine, c.wantLine);
    EXPECT_EQ(b.CurCol, c.wantCol);
    EXPECT_EQ(StatusRow(), c.status == "wrapped" ? Shown(kStringSearchWrapped) : c.status);
  }
}

TEST_F(Search, TheLastTextIsOfferedAndSearchedAgain) {
  Message({"one cat", "two cat", "three"});
  SearchAgain(Parts(), searches);
  EXPECT_EQ(StatusRow(), "No match found") << "nothing searched yet";

  Find("cat\r");
  EXPECT_EQ(searches.SearchPattern, "cat");
  EXPECT_EQ(b.CurLine, 1);
  Find("\r");  // the offered text taken as it stands
  EXPECT_EQ(b.CurLine, 2);
  SearchAgain(Parts(), searches);
  EXPECT_EQ(b.CurLine, 1);
  EXPECT_EQ(b.CurCol, 5);
  Find("x\x1a");  // a text left unsearched is not kept
  EXPECT_EQ(searches.SearchPattern, "cat");
}

TEST_F(Search, ReplaceAsksAtEveryMatch) {
  struct Case {
    std::string name, keys;
    std::vector<std::string> text;
    std::string status;
  } cases[] = {
      {"yes to each", "cat\rdog\ryyy", {"dog dog", "dog"}, "Occurrences replaced: 3"},
      {"no, then yes", "cat\rdog\rnyn", {"cat dog", "cat"}, "Occurrences replaced: 1"},
      {"all", "cat\rdog\ra", {"dog dog", "dog"}, "Occurrences replaced: 3"},
      {"quit after one", "cat\rdog\ryq", {"dog cat", "cat"}, "Occurrences replaced: 1"},
      {"escape at once", "cat\rdog\r\x1b", {"cat cat", "cat"}, ""},
      {"none found", "cow\rdog\r", {"cat cat", "cat"}, "No match found"},
      {"replacement left", "cat\rdog\x1a", {"cat cat", "cat"}, ""},
      {"adjacent matches", "a\rb\ra", {"cbt cbt", "cbt"}, "Occurrences replaced: 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Message({"cat cat", "cat"});
    searches = {};
    Replace(c.keys);
    EXPECT_EQ(Text(1), c.text[0]);
    EXPECT_EQ(Text(2), c.text[1]);
    EXPECT_EQ(StatusRow(), c.status);
  }
}

// With no match after the cursor the first one is looked for from the top,
// and the loop then ends back where it started; a first match after the
// cursor makes the end of the message the end, unless A goes round.
TEST_F(Search, ReplaceLooksFromTheTopWhenNothingFollowsTheCursor) {
  struct Case {
    int line, col;
    std::string answers;
    std::string text1, text2, status;
  } cases[] = {
      {3, 1, "yyy", "a cat sat on a mat", "a dog", "Occurrences replaced: 3"},  // below every match
      {3, 1, "ynq", "a cat sat on the mat", "the dog", "Occurrences replaced: 1"},
      {2, 5, "a", "a cat sat on a mat", "a dog", "Occurrences replaced: 3"},
      {2, 1, "y", "the cat sat on the mat", "a dog", "Occurrences replaced: 1"},
      {1, 5, "yn", "the cat sat on a mat", "the dog", "Occurrences replaced: 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.col) + " " + c.answers);
    Message({"the cat sat on the mat", "the dog"});
    searches = {};
    b.MoveCursorTo(c.line, c.col);
    Replace("the\ra\r" + c.answers);
    EXPECT_EQ(Text(1), c.text1);
    EXPECT_EQ(Text(2), c.text2);
    EXPECT_EQ(StatusRow(), c.status);
    EXPECT_FALSE(ft.term->Input().KeyAvailable()) << "a question for every answer, no more";
  }
}

TEST_F(Search, ReplacingAllGoesRoundOnceBackToWhereItStarted) {
  // Started on line 2 at its third "ab": the longer texts put in before it
  // move where it started, so the loop still takes the second "ab" and stops
  // only at the text that replaced the third.
  Message({"ab", "ab ab ab", "ab"});
  b.MoveCursorTo(2, 7);
  Replace("ab\rabcdef\ra");
  EXPECT_EQ(Text(1), "abcdef");
  EXPECT_EQ(Text(2), "abcdef abcdef abcdef");
  EXPECT_EQ(Text(3), "abcdef");
  EXPECT_EQ(StatusRow(), "Occurrences replaced: 5");
}

TEST_F(Search, TheQuestionShowsTheMatchInTheWindow) {
  Message({"one"});
  for (int n = 2; n <= 60; ++n) b.Line(n).Assign(n == 50 ? "a cat" : "-", "");
  b.LastLine = 60;
  Replace("cat\rdog\rn");
  ASSERT_GE(50, view.TopLine);
  ASSERT_LE(50, view.BottomLine);
  EXPECT_EQ(Row(view.RowOf(50)), "a cat");
  EXPECT_NE(Sent().find("Replace"), std::string::npos);
}

TEST_F(Search, EachAnsweredReplacementIsOneStepAndAllAfterAIsOne) {
  Message({"x x x x"});
  Replace("x\ryy\ryya");
  EXPECT_EQ(Text(1), "yy yy yy yy");
  EXPECT_TRUE(history.Undo(b));
  EXPECT_EQ(Text(1), "yy yy x x") << "the two after A together";
  EXPECT_TRUE(history.Undo(b));
  EXPECT_EQ(Text(1), "yy x x x");
  EXPECT_TRUE(history.Undo(b));
  EXPECT_EQ(Text(1), "x x x x");
}

TEST_F(Search, ReplacementKeepsItsColoursAndReflowsTheParagraph) {
  ctx.Options.ColourChars.set('4');  // a colour the settings allow
  Message({"one two three"});
  Replace("two\r\x03" "4" "TWO\ry");
  const LineRecord& line = b.Line(1);
  EXPECT_EQ(Text(1), "one TWO three");
  EXPECT_EQ(line.ColourAt(5), '4');
  EXPECT_EQ(searches.ReplacePattern, "\x03" "4TWO");

  Message({std::string(70, 'a') + " b c"});
  Replace("b\r" + std::string(10, 'B') + "\ry");
  EXPECT_EQ(Text(1), std::string(70, 'a'));
  EXPECT_EQ(Text(2), std::string(10, 'B') + " c");
}

TEST_F(Search, AFullMessageRefusesALongerReplacementWhole) {
  Message({std::string(75, 'x') + " cat"});
  for (int n = 2; n <= b.MaxLines(); ++n) b.Line(n).Assign("cat", "");
  b.LastLine = b.MaxLines();
  Replace("cat\rcaterpillar\ra");
  EXPECT_EQ(Text(1), std::string(75, 'x') + " cat") << "nothing of it made";
  EXPECT_EQ(Text(2), "cat") << "the loop stopped there";
  EXPECT_EQ(b.LastLine, b.MaxLines());
  EXPECT_EQ(StatusRow(), "No room left for the replacement.");
  EXPECT_NE(Sent().find('\a'), std::string::npos) << "the bell";
}

TEST_F(Search, JumpGoesToAPossibleLineOnly) {
  struct Case {
    std::string keys;
    int line;
    bool refused;  // the status line names the lines there are
  } cases[] = {
      {"5\r", 5, false}, {"99\r", 99, false}, {"0\r", 2, true},  {"-3\r", 2, true},
      {"100\r", 2, true}, {"abc\r", 2, true}, {"\r", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Message({"a", "b", "c"});
    b.MoveCursorTo(2, 1);
    view.ShowFrom(1, b.MaxLines());
    Jump(c.keys);
    EXPECT_EQ(b.CurLine, c.line);
    EXPECT_EQ(view.TopLine, c.line == 2 ? 1 : std::min(c.line, b.MaxLines() - view.WindowHeight));
    EXPECT_EQ(StatusRow(), c.refused ? Shown(kStringNoSuchLine) + " 99." : "");
  }
}

}  // namespace
}  // namespace dv
