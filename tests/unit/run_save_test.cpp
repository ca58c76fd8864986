// The save on the way out and the save while editing, on the running editor:
// the message file in the host's form, the result files beside it, the exit
// code the run ends with, and a save that fails told to the caller and never
// taken as done.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace std::string_literals;

#include "platform/exit.h"
#include "run/editor_session.h"
#include "run/run.h"
#include "run_test_editor.h"

namespace dv {
namespace {

struct RunSave : test::RunningEditorTest {
  RunSave() {
    // Tag lines have tests of their own; here the message is saved as typed.
    run.Set.TAG = run.Set.BBSTAG = true;
  }
  // A red word in a paragraph of two lines (the first ends soft), then `last`.
  void ColouredMessage(const std::string& last) {
    MessageBuffer& b = ed.B();
    b.ClearAll();
    b.Line(1).Assign("a red", "00333");
    b.Line(1).HardEnd = false;
    b.Line(2).Assign("word", "");
    b.Line(3).Assign(last, "");
    b.LastLine = last.empty() ? 2 : 3;
    b.MoveCursorTo(b.LastLine, 1);
  }
  // True when a way out the caller did not choose would tell the host the
  // message is saved.
  static bool HostToldSaved() { return TruthfulExitCode(1) == 0; }
};

// The message file as the host reads it: colour codes in the host's style,
// a soft end marked its way; with a save flag the result file of the RESULT
// setting beside it, in the directory the host started us in.
TEST_F(RunSave, TheMessageAndItsResultFileInTheHostsForm) {
  struct Case {
    int bbs, result;
    std::string last, message, resultName, resultFile;
  } cases[] = {
      {0, 0, "", "a \x03" "3red\x03" "0\r\nword\r\n", "RESULT.ED", ""},
      {1, 1, "/SY", "a \x03" "3red\x03" "0\x01\r\nword\r\n", "RESULT.ED", "1\r\nThe title\r\n"},
      {2, 1, "/SN", "a \x03\x03red\x03" "0\x8dword\r\n", "RESULT.ED", "-1\r\nThe title\r\n"},
      {0, 2, "/ESY", "a \x03" "3red\x03" "0\r\nword\r\n", "FEDIT.INF",
       "\x09The title"s + std::string(72, '\0') + "\x01\x00"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("host kind " + std::to_string(c.bbs) + ", result " + std::to_string(c.result));
    HostKind(c.bbs);
    run.Set.RESULT = std::uint8_t(c.result);
    ed.Title = "The title";
    ColouredMessage(c.last);
    ASSERT_TRUE(SaveOnTheWayOut(ed, ExitChoice::Save));
    EXPECT_EQ(ed.Outcome.ExitCode, 0);
    EXPECT_TRUE(HostToldSaved());
    EXPECT_EQ(work.Read("MSGTMP"), c.message);
    EXPECT_EQ(work.Exists(c.resultName) ? work.Read(c.resultName) : "", c.resultFile);
    std::filesystem::remove(work / c.resultName);
    WithdrawMessageSaved();
  }
}

// What each way out leaves: the exit code, whether the host may take the
// message, the file, and whether the caller is back in the editor.
TEST_F(RunSave, TheWayOut) {
  struct Case {
    const char* name;
    ExitChoice choice;
    bool empty;
    bool savedBefore;  // a save while editing came first
    bool ends;
    int exitCode;
    bool written;
  } cases[] = {
      {"save", ExitChoice::Save, false, false, true, 0, true},
      {"save at once", ExitChoice::SaveAtOnce, false, false, true, 0, true},
      {"abort", ExitChoice::Abort, false, false, true, 1, false},
      {"abort after a save while editing", ExitChoice::Abort, false, true, true, 1, false},
      {"an empty new message", ExitChoice::Save, true, false, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.savedBefore) MarkMessageSaved();
    ColouredMessage("");
    if (c.empty) ed.B().ClearAll();
    EXPECT_EQ(SaveOnTheWayOut(ed, c.choice), c.ends);
    EXPECT_EQ(ed.Outcome.ExitCode, c.exitCode);
    EXPECT_EQ(HostToldSaved(), c.exitCode == 0) << "what a hang-up now would tell the host";
    EXPECT_EQ(work.Exists("MSGTMP"), c.written);
    std::filesystem::remove(work / "MSGTMP");
    WithdrawMessageSaved();
  }
}

// A write that fails, on the way out or while editing: the caller is told
// why on the status row and stays in the editor with the text, the run does
// not end with 0, and a hang-up now would not tell the host it is saved.
TEST_F(RunSave, AFailedWriteIsToldAndNotTakenAsSaved) {
  struct Case {
    const char* name;
    std::string messageFile, blocked, last;
    std::string said;
  } cases[] = {
      {"the message file", "gone/MSGTMP", "", "", "Not saved: cannot write gone/MSGTMP"},
      {"the result file", "MSGTMP", "RESULT.ED", "/SY", "Cannot write RESULT.ED"},
  };
  run.Set.RESULT = 1;
  for (const Case& c : cases) {
    for (bool whileEditing : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (whileEditing ? ", while editing" : ", on the way out"));
      run.MessageFileName = c.messageFile;
      if (!c.blocked.empty()) std::filesystem::create_directory(work / c.blocked);
      ColouredMessage(c.last);
      ed.Outcome.ExitCode = 0;
      if (whileEditing) {
        ed.Host->SaveNow();
      } else {
        EXPECT_FALSE(SaveOnTheWayOut(ed, ExitChoice::Save)) << "the run does not end";
        EXPECT_EQ(ed.Outcome.ExitCode, 1);
      }
      EXPECT_FALSE(HostToldSaved());
      EXPECT_NE(StatusRow().find(c.said), std::string::npos) << StatusRow();
      EXPECT_EQ(ed.B().Line(2).Text(), "word") << "the text intact";
    }
    if (!c.blocked.empty()) std::filesystem::remove(work / c.blocked);
  }
}

}  // namespace
}  // namespace dv
