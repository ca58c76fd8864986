// The end of the run on the running editor: the caller's record written
// back, a record that cannot be written told to the operator, and the files
// of this run alone removed whichever way it ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "records/user_record.h"
#include "run/run.h"
#include "run_test_editor.h"

namespace dv {
namespace {

using RunShutdown = test::RunningEditorTest;

TEST_F(RunShutdown, WritesTheRecordAndRemovesTheRunsFiles) {
  struct Case {
    const char* name;
    bool stateGone;  // the record files' directory is missing
    ExitChoice choice;
  } cases[] = {
      {"saved", false, ExitChoice::Save},
      {"aborted", false, ExitChoice::Abort},
      {"the record cannot be written", true, ExitChoice::Save},
  };
  ed.Caller.UserRecordNumber = 1;
  ed.Caller.Record.PrefLayout = 2;  // changed in the setup menu
  const std::string state = run.StateDir;  // the home: it has no STATE/
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run.StateDir = c.stateGone ? state + "gone/" : state;
    work.Write("EDITOR.INF", "x");
    work.Write("IGNORE.DIC", "word\r\n");
    std::filesystem::remove(state + "USER.TAG");
    sent.clear();
    Shutdown(ed, c.choice);
    const std::string users = home.Read("USER.TAG");
    if (c.stateGone) {
      EXPECT_EQ(users, "");
      EXPECT_NE(Sent().find("Could not write " + state + "gone/"), std::string::npos) << Sent();
      EXPECT_NE(Sent().find("the caller's record is not updated."), std::string::npos);
    } else {
      ASSERT_EQ(users.size(), 2 * kUserRecordSize);
      EXPECT_EQ(users.substr(kUserRecordSize), EncodeUserRecord(ed.Caller.Record));
      EXPECT_EQ(Sent().find("Could not write"), std::string::npos);
    }
    EXPECT_FALSE(work.Exists("EDITOR.INF"));
    EXPECT_FALSE(work.Exists("IGNORE.DIC"));
  }
}

}  // namespace
}  // namespace dv
