// The tag line page: changing, erasing and keeping tag lines, choosing the
// tag mode, and what leaving keeps in memory and in the record files.
#include <gtest/gtest.h>

#include "buffer/editor_command.h"
#include "common/string_numbers.h"
#include "dialogues/tag_editor.h"
#include "records/user_files.h"
#include "screen_test_editor.h"
#include "temp_dir.h"

namespace dv {
namespace {

constexpr const char* kUp = "\x1b[A";
constexpr const char* kDown = "\x1b[B";
constexpr const char* kExitMenu = "\x1a";
constexpr const char* kEndOfText = "\x1a";  // ends the typed tag line

KeyBindingTable PageKeys() {
  auto bind = [](EditorCommand c, std::string seq) { return KeyBinding{std::uint8_t(c), std::move(seq)}; };
  KeyBindingTable t;
  t.Entries = {bind(EditorCommand::CursorUp, kUp), bind(EditorCommand::CursorDown, kDown),
               bind(EditorCommand::Enter, "\r"), bind(EditorCommand::ExitMenu, kExitMenu)};
  t.EscapedKeys = t.Header.EscapedKeys = "\x1b";
  return t;
}

// A caller whose record lies in the record files of a scratch state
// directory, with tag lines 1 and 3 filled and the fixed mode 1.
struct DialoguesTagEditor : test::EditorScreenTest {
  DialoguesTagEditor() {
    ft.term->SetKeyTable(&keys);
    EXPECT_TRUE(FindUserRecord(state.Path(), "Ann Caller", 7, caller).Ok());
    caller.Record.TagLines = {"", "first tag", "", "third tag"};
    caller.Record.TagMode = 1;
    caller.Record.LastTagUsed = 1;
    EXPECT_TRUE(WriteUserRecord(state.Path(), caller).Ok());
  }
  // The page run on `typed`; what it showed.
  std::string Run(const std::string& typed, const std::string& stateDir = {}) {
    ft.Output();
    ft.source.Arrive(typed);
    EditTagLines(Parts(), caller, stateDir.empty() ? state.Path() : stateDir);
    return ft.Output();
  }
  // The record as the record files now hold it.
  UserRecord Stored() {
    CallerRecord back;
    EXPECT_TRUE(FindUserRecord(state.Path(), "Ann Caller", 7, back).Ok());
    return back.Record;
  }

  KeyBindingTable keys = PageKeys();
  test::TempDir state;
  CallerRecord caller;
};

TEST_F(DialoguesTagEditor, ChangesAndErasuresAreKeptOnlyWhenTheCallerSaysSo) {
  struct Case {
    const char* what;
    std::string keys;
    bool kept;
    std::array<std::string, 4> tags;  // in memory afterwards
    const char* notice;
  } cases[] = {
      {"modify, keep", std::string("Mnew words") + kEndOfText + "2QY", true,
       {"", "first tag", "new words", "third tag"}, "Saved."},
      {"erase, keep", "E3QY", true, {"", "first tag", "", ""}, "Saved."},
      {"modify and erase, keep", std::string("Mnew") + kEndOfText + "1E3QY", true, {"", "new", "", ""}, "Saved."},
      {"modify, do not keep", std::string("Mnew words") + kEndOfText + "1QN", false,
       {"", "first tag", "", "third tag"}, "Not Saved."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const UserRecord before = caller.Record;
    const std::string shown = Run(c.keys);
    EXPECT_EQ(caller.Record.TagLines, c.tags);
    EXPECT_EQ(Stored().TagLines, c.kept ? c.tags : before.TagLines);
    EXPECT_NE(shown.find(c.notice), std::string::npos) << shown;
    caller.Record = before;
    ASSERT_TRUE(WriteUserRecord(state.Path(), caller).Ok());
  }
}

// Nothing changed (Q at "keep as", an erasure cancelled, Escape at once):
// leaving asks no question, so no key beyond the last is read.
TEST_F(DialoguesTagEditor, LeavingUnchangedAsksNothing) {
  struct Case {
    std::string keys;
    const char* notice;
  } cases[] = {
      {std::string("Mwords") + kEndOfText + "QQ", "Nothing Saved..."},
      {"EQQ", ""},
      {"\x1b", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::string shown = Run(c.keys);
    EXPECT_EQ(caller.Record.TagLines[1], "first tag");
    EXPECT_NE(shown.find(c.notice), std::string::npos);
    EXPECT_EQ(shown.find(strings.GetString(kStringAskSaveTags)), std::string::npos);
  }
}

TEST_F(DialoguesTagEditor, TheModeMovesWithTheCursorKeysAndWrapsAround) {
  struct Case {
    int from, lastUsed;
    std::string moves;
    int mode, lastTag;  // afterwards
  } cases[] = {
      {1, 1, std::string(kDown) + kDown + "\r", 3, 3},            // a fixed line
      {1, 1, std::string(kUp) + kUp + "\r", 6, 1},                // wraps to the skip, which returns to 1
      {2, 2, std::string(kDown) + kDown + kDown + kDown + "\r", 6, 2},
      {1, 1, std::string(kDown) + kDown + kDown + "\r", 4, 1},    // in turn: from the first filled line
      {0, 0, std::string(kUp) + "\r", 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moves);
    caller.Record.TagMode = std::uint8_t(c.from);
    caller.Record.LastTagUsed = std::uint8_t(c.lastUsed);
    Run("C" + c.moves + "QY");
    EXPECT_EQ(caller.Record.TagMode, c.mode);
    EXPECT_EQ(caller.Record.LastTagUsed, c.lastTag);
    EXPECT_EQ(Stored().TagMode, c.mode);
  }
}

// The skip chosen again while it is in use keeps the mode it returns to,
// and the exit-menu key leaves the mode as it was: neither is a change.
TEST_F(DialoguesTagEditor, TheSkipChosenAgainAndTheExitKeyChangeNothing) {
  caller.Record.TagMode = 6;
  caller.Record.LastTagUsed = 3;
  Run("C\rQ");
  EXPECT_EQ(caller.Record.TagMode, 6);
  EXPECT_EQ(caller.Record.LastTagUsed, 3);
  Run(std::string("C") + kDown + kDown + kExitMenu + "Q");
  EXPECT_EQ(caller.Record.TagMode, 6);
}

TEST_F(DialoguesTagEditor, InTurnWithTheFirstLinesEmptyStartsAtTheFirstFilled) {
  caller.Record.TagLines = {"", "", "", "only third"};
  caller.Record.TagMode = 0;
  Run(std::string("C") + kUp + kUp + kUp + "\rQY");  // 0 → 6 → 5 → 4
  EXPECT_EQ(caller.Record.TagMode, 4);
  EXPECT_EQ(caller.Record.LastTagUsed, 3);
}

// A record that cannot be written is kept in memory for the way out to try
// again; the status line names the file.
TEST_F(DialoguesTagEditor, AFailedWriteKeepsTheChangeAndSaysWhere) {
  const std::string gone = state / "GONE/";
  const std::string shown = Run(std::string("Mkept") + kEndOfText + "1QY", gone);
  EXPECT_NE(shown.find("Could not write " + gone), std::string::npos) << shown;
  EXPECT_EQ(caller.Record.TagLines[1], "kept");
  EXPECT_EQ(Stored().TagLines[1], "first tag");
}

TEST_F(DialoguesTagEditor, ThePageShowsTheLinesAndTheModeInUse) {
  const std::string shown = Run("Q");
  for (const char* text : {"Tagline number ", "one:", "first tag", "third tag"})
    EXPECT_NE(shown.find(text), std::string::npos) << text;
  EXPECT_NE(shown.find(strings.GetString(kStringTagEmpty)), std::string::npos);
  EXPECT_NE(shown.find(strings.GetString(kStringTagInUse)), std::string::npos);
}

}  // namespace
}  // namespace dv
