// A save that cannot complete must leave the previous message file exactly as
// it was, report why, and leave no stray file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "save/message_save.h"
#include "save_support.h"
#include "unprivileged.h"

namespace dv {
namespace {

using testing::DirectoryEntries;
using testing::FailingSeam;
using testing::Fill;
using testing::ReadBytes;
using testing::RecordingUi;
using testing::TempDir;
using testing::WriteBytes;

const std::string kOld = "the message as the host left it\r\n";

class SaveFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(path, kOld);
    ::chmod(path.c_str(), 0640);
    std::vector<std::string> lines;
    for (int i = 1; i <= 12; ++i) lines.push_back("line " + std::to_string(i) + " of the new message");
    Fill(buffer, lines);
  }
  SaveStatus Save(FileSeam* seam, SaveMoment moment = SaveMoment::Final) {
    MessageSaveContext ctx{buffer, ui, kPlainForm, true, nullptr, seam};
    SaveFlag flag = SaveFlag::NotGiven;
    return SaveMessageFile(ctx, path, moment, flag);
  }
  mode_t Mode() const {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
  }

  TempDir dir;
  std::string path = dir / "MSG.TXT";
  MessageBuffer buffer{40};
  RecordingUi ui;
};

TEST_F(SaveFaultTest, EveryFailingCallLeavesTheOldFile) {
  int failAt = 1;
  for (;; ++failAt) {
    SCOPED_TRACE(failAt);
    FailingSeam seam(failAt);
    ui = RecordingUi{};
    SaveStatus status = Save(&seam);
    if (status.Ok()) {
      EXPECT_LT(seam.calls, failAt);  // nothing left to fail: the save went through
      break;
    }
    EXPECT_EQ(status.error, ENOSPC);
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"MSG.TXT"});
    EXPECT_EQ(status.message, "\x03" "6Not saved: cannot write " + path +
                                  " (No space left on device)\x03" "0");
  }
  EXPECT_GT(failAt, 10);  // the message took many writes, each one failed in turn
  EXPECT_EQ(ReadBytes(path).substr(0, 27), "line 1 of the new message\r\n");
  EXPECT_EQ(Mode(), 0640u);
}

TEST_F(SaveFaultTest, SaveCommandShowsTheFailureOnTheStatusLine) {
  FailingSeam seam(1, EACCES);
  SaveStatus status = Save(&seam, SaveMoment::WhileEditing);
  ASSERT_FALSE(status.Ok());
  EXPECT_EQ(ui.events.back(), "status:" + status.message);
  EXPECT_EQ(ReadBytes(path), kOld);
}

TEST_F(SaveFaultTest, ReadOnlyDirectoryOrFile) {
  test::RunUnprivileged(dir.Path(), [&] {
    ::chmod(path.c_str(), 0444);
    SaveStatus status = Save(nullptr);
    EXPECT_EQ(status.error, EACCES);
    EXPECT_EQ(ReadBytes(path), kOld);

    // A directory that takes no temporary file: the writable file is
    // rewritten where it is, keeping its mode.
    ::chmod(path.c_str(), 0604);
    ::chmod(dir.Path().c_str(), 0555);
    status = Save(nullptr);
    EXPECT_TRUE(status.Ok()) << status.message;
    std::string saved = ReadBytes(path);
    EXPECT_EQ(saved.substr(0, 27), "line 1 of the new message\r\n");
    EXPECT_EQ(Mode(), 0604u);
    EXPECT_EQ(DirectoryEntries(dir.Path()), std::vector<std::string>{"MSG.TXT"});

    // An emptied message whose file cannot be deleted is not "File erased".
    Fill(buffer, {"/S"});
    ui = RecordingUi{};
    status = Save(nullptr);
    EXPECT_EQ(status.error, EACCES);
    EXPECT_EQ(ui.Terminal(), "\n" + status.message + "\n");
    EXPECT_EQ(status.message.substr(0, 27), "\x03" "6Not erased: cannot delete");
    EXPECT_EQ(ReadBytes(path), saved);
  });
}

}  // namespace
}  // namespace dv
