// Undo and redo over the real editing commands: every state an undo reaches
// is one the text and cursor really had before a command, in reverse order,
// back to the start; redo comes back to the end.
#include <gtest/gtest.h>

#include <random>

#include "buffer/dispatcher.h"
#include "buffer/undo_history.h"
#include "buffer_test_host.h"
#include "buffer_test_lines.h"

namespace dv {
namespace {

using C = EditorCommand;
using test::Dump;
using test::Lines;

// Text (with colours and paragraph ends) and cursor: what an undo must restore.
struct State {
  std::vector<std::string> lines;
  int line, col;
  bool operator==(const State&) const = default;
};

State Snapshot(const MessageBuffer& b) {
  State s{{}, b.CurLine, b.CurCol};
  for (int n = 1; n <= b.MaxLines(); ++n) {
    const LineRecord& r = b.Line(n);
    s.lines.push_back(std::string(r.Text()) + "|" + std::string(r.Colours()) + (r.HardEnd ? "" : "~") +
                      (r.EndsInWord ? "-" : ""));
  }
  return s;
}

struct Undo : ::testing::Test {
  MessageBuffer b{40};
  test::ScriptHost host;
  UndoHistory history;
  EditContext ctx{b, host, {}, &history};

  void Start(const Lines& lines, int line = 1, int col = 1) {
    b.LineWidth = 20;
    test::Load(b, lines);
    b.CurLine = line;
    b.CurCol = col;
    history.Reset(b);
  }
  // One pass of the edit loop: the command between the history's two calls,
  // then the loop's own clean-up of the cursor and LastLine.
  void Run(C c, char ch = 0) {
    history.BeginCommand(b, c);
    DispatchCommand(ctx, c, ch);
    history.EndCommand(b, c);
    b.CurLine = std::clamp(b.CurLine, 1, b.MaxLines());
    if (b.CurLine > b.LastLine && !b.Line(b.CurLine).Empty()) b.LastLine = b.CurLine;
  }
  void Type(std::string_view text) {
    for (char ch : text) Run(C::TypeChar, ch);
  }
};

TEST_F(Undo, TypedRunIsOneStepAndEachOtherCommandItsOwn) {
  Start({"one two"}, 1, 8);
  Type(" three four five");  // wraps at 20: spaces and the wrap are in the run
  ASSERT_EQ(Dump(b), (Lines{"one two three four~", "five"}));
  Run(C::CursorLeft);
  Type("X");
  Run(C::Backspace);
  Run(C::Enter);
  State end = Snapshot(b);

  std::vector<Lines> undone;
  while (true) {
    history.BeginCommand(b, C::Undo);
    if (!history.Undo(b)) break;
    undone.push_back(Dump(b));
  }
  EXPECT_EQ(undone, (std::vector<Lines>{
                        {"one two three four~", "five"},    // the Enter
                        {"one two three four~", "fivXe"},   // the Backspace
                        {"one two three four~", "five"},    // the X
                        {"one two"},                        // the whole typed run
                    }));
  EXPECT_EQ(b.CurCol, 8);  // where the run began
  while (history.Redo(b)) {}
  EXPECT_EQ(Snapshot(b), end);
}

TEST_F(Undo, LinesInsertedAndRemovedInTheMiddleComeBackExactly) {
  Start({"a", "b", "c", "d", "e"}, 2, 1);
  State start = Snapshot(b);
  Run(C::DeleteCurrentLine);
  Run(C::InsertLineAbove);
  Run(C::InsertLineAbove);
  Type("new");
  State end = Snapshot(b);
  ASSERT_EQ(Dump(b), (Lines{"a", "new", "", "c", "d", "e"}));
  while (history.Undo(b)) {}
  EXPECT_EQ(Snapshot(b), start);
  while (history.Redo(b)) {}
  EXPECT_EQ(Snapshot(b), end);
}

TEST_F(Undo, ANewChangeEndsRedoAndUndoAtTheStartRefuses) {
  Start({"abc"}, 1, 4);
  EXPECT_FALSE(history.Undo(b));
  Type("d");
  Run(C::CursorLeft);
  Type("e");
  ASSERT_TRUE(history.Undo(b));
  EXPECT_EQ(history.RedoSteps(), 1u);
  Type("f");
  EXPECT_FALSE(history.Redo(b));
  EXPECT_EQ(Dump(b), (Lines{"abcfd"}));
  Run(C::Undo);
  Run(C::Undo);
  EXPECT_EQ(Dump(b), (Lines{"abc"}));
  Run(C::Undo);  // nothing left: the bell
  EXPECT_EQ(host.calls.back(), "Bell");
  Run(C::Redo);
  EXPECT_EQ(Dump(b), (Lines{"abcd"}));
  EXPECT_EQ(b.CurCol, 5);
}

TEST_F(Undo, CheckpointsSplitOneCommandIntoSteps) {
  Start({"cat cat"}, 1, 1);
  history.BeginCommand(b, C::SearchReplace);
  b.Line(1).Assign("dog cat", "");
  history.Checkpoint(b);
  b.CurCol = 5;
  history.Checkpoint(b);  // nothing changed: no step, but the next starts here
  b.Line(1).Assign("dog dog", "");
  b.CurCol = 8;
  history.EndCommand(b, C::SearchReplace);
  EXPECT_EQ(history.UndoSteps(), 2u);
  ASSERT_TRUE(history.Undo(b));
  EXPECT_EQ(Dump(b), (Lines{"dog cat"}));
  EXPECT_EQ(b.CurCol, 5);
}

TEST_F(Undo, TheColourChosenInAnUndoneRunIsTakenBackToo) {
  Start({"plain"}, 1, 6);
  ctx.Options.ColourChars.set('4');
  host.keys = {'4'};
  Run(C::ColourPrefix);
  Type("red");
  Run(C::CursorLeft);
  ASSERT_TRUE(history.Undo(b));
  EXPECT_EQ(b.CurColour, '0');  // what is typed now is plain again
  ASSERT_TRUE(history.Redo(b));
  EXPECT_EQ(b.CurColour, '4');
}

TEST(UndoBudget, TheOldestStepsGoWhenTheBytesPassTheBudget) {
  MessageBuffer b(4000);
  UndoHistory history;
  for (int n = 1; n <= 4000; ++n) b.Line(n).Assign("line", "");
  b.LastLine = 4000;
  history.Reset(b);
  // Each step changes every line to a text of its own: the same bytes each time.
  auto step = [&](int s) {
    std::string text = "step " + std::to_string(1000 + s) + std::string(40, char('a' + s % 26));
    for (int n = 1; n <= 4000; ++n) b.Line(n).Assign(text, "");
    history.Checkpoint(b);
  };
  step(0);  // from "line": a step of another size
  step(1);
  const std::size_t afterOne = history.BytesKept();
  step(2);
  const std::size_t perStep = history.BytesKept() - afterOne;
  const int kept = int(kUndoByteBudget / perStep), steps = kept + 5;
  State oldestKept;
  for (int s = 3; s <= steps; ++s) {
    if (s == steps - kept + 1) oldestKept = Snapshot(b);
    step(s);
  }
  EXPECT_LE(history.BytesKept(), kUndoByteBudget);
  EXPECT_EQ(history.UndoSteps(), std::size_t(kept));
  while (history.Undo(b)) {}
  EXPECT_EQ(Snapshot(b), oldestKept);
}

// A typed letter costs a step of a few dozen bytes, not copies of its line.
TEST(UndoBudget, AChangeKeepsWhatDiffers) {
  MessageBuffer b(4000);
  UndoHistory history;
  for (int n = 1; n <= 3998; ++n) b.Line(n).Assign(std::string(60, 'w'), "");
  b.LastLine = 3998;
  history.Reset(b);
  for (int n = 1; n <= 2500; ++n) {
    b.Line(n).Insert(30, "x", "4");
    history.Checkpoint(b);
    b.Line(n).Erase(30, 1);
    history.Checkpoint(b);
  }
  EXPECT_EQ(history.UndoSteps(), 5000u);
  EXPECT_LE(history.BytesKept() / history.UndoSteps(), 80u);
  for (int i = 0; i < 5000; ++i) ASSERT_TRUE(history.Undo(b));
  for (int n = 1; n <= 3998; ++n) ASSERT_EQ(b.Line(n).Text(), std::string(60, 'w'));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(history.Redo(b));
  EXPECT_EQ(b.Line(2).Text(), std::string(29, 'w') + "x" + std::string(31, 'w'));
  EXPECT_EQ(b.Line(2).ColourAt(30), '4');
}

// Random commands of every editing kind, then undo to the start and redo to
// the end; then random commands with undo and redo among them.
class RandomEdits {
 public:
  explicit RandomEdits(unsigned seed) : rng_(seed), b_(Pick(1, 30)), ctx_{b_, host_, {}, &history_} {
    b_.LineWidth = Pick(5, 30);
    for (int n = 1; n <= b_.MaxLines(); ++n)
      if (Pick(0, 1)) b_.Line(n).Assign(std::string(std::size_t(Pick(0, b_.LineWidth)), 'a'), "");
    b_.LastLine = b_.MaxLines();
    b_.RecountLastLine();
    history_.Reset(b_);
  }

  void Check(int commands) {
    std::vector<State> before, after;
    for (int i = 0; i < commands; ++i) {
      before.push_back(Snapshot(b_));
      Run(PickCommand(false));
      after.push_back(Snapshot(b_));
    }
    // Each undo lands on a state that stood before some command, going back,
    // and each redo on one that stood after some command, going forward.
    std::size_t at = before.size();
    while (history_.Undo(b_)) {
      State s = Snapshot(b_);
      while (at > 0 && !(before[at - 1] == s)) --at;
      ASSERT_GT(at, 0u) << "an undo reached a state the text never had";
      --at;
    }
    // Back to the text as it started (the cursor where the first change began).
    ASSERT_EQ(Snapshot(b_).lines, before.front().lines);
    std::size_t next = 0;
    while (history_.Redo(b_)) {
      State s = Snapshot(b_);
      while (next < after.size() && !(after[next] == s)) ++next;
      ASSERT_LT(next, after.size()) << "a redo reached a state the text never had";
      ++next;
    }
    ASSERT_EQ(Snapshot(b_).lines, after.back().lines);
    for (int i = 0; i < commands; ++i) Run(PickCommand(true));
    while (history_.Undo(b_)) {}
    ASSERT_EQ(Snapshot(b_).lines, before.front().lines);
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  C PickCommand(bool withUndo) {
    static constexpr C kCommands[] = {
        C::CursorUp, C::CursorDown, C::CursorLeft, C::CursorRight, C::WordRight, C::LineEnd,
        C::Backspace, C::DeleteChar, C::DeleteCurrentLine, C::DeleteToLineStart,
        C::DeleteToLineEnd, C::DeleteWordLeft, C::DeleteWordRight, C::Tab, C::InsertLineAbove,
        C::InsertLineBelow, C::Enter, C::CentreLine, C::ToggleInsert, C::MarkBlockBegin,
        C::MarkBlockEnd};
    int r = Pick(0, 99);
    if (withUndo && r < 10) return r < 6 ? C::Undo : C::Redo;
    if (r < 50) return C::TypeChar;
    return kCommands[Pick(0, int(std::size(kCommands)) - 1)];
  }

  void Run(C c) {
    char ch = Pick(0, 3) ? char('a' + Pick(0, 25)) : ' ';
    history_.BeginCommand(b_, c);
    DispatchCommand(ctx_, c, ch);
    history_.EndCommand(b_, c);
    b_.CurLine = std::clamp(b_.CurLine, 1, b_.MaxLines());
    if (b_.CurLine > b_.LastLine && !b_.Line(b_.CurLine).Empty()) b_.LastLine = b_.CurLine;
  }

  std::mt19937 rng_;
  MessageBuffer b_;
  test::ScriptHost host_;
  UndoHistory history_;
  EditContext ctx_;
};

TEST(UndoProperty, RandomEditsUndoToTheStartAndRedoToTheEnd) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomEdits(seed).Check(300);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace dv
