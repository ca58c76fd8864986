/*
 * Drives the save path from a message buffer to bytes on disk and, in several tests, back again
 * through ReadMessageFile. The first tests check pure steps: finding a save command in the last
 * line, recognising backslash lines, and encoding lines for each host kind. The fixture then runs
 * SaveMessageFile whole, with a recording screen and a marker tag writer, so that the order of
 * screen calls, the tag step and the final file can be compared exactly. The last tests load more
 * text than a buffer holds and check that the MessageTail filled by the load gives the remainder
 * back when the same tail is passed to the save.
 */
#include <gtest/gtest.h>

#include <optional>

#include "save/message_load.h"
#include "save/message_save.h"
#include "save_support.h"

namespace dv {
namespace {

using testing::Fill;
using testing::ReadBytes;
using testing::RecordingUi;
using testing::TempDir;
using testing::WriteBytes;

// The flag and the dropped line are separate results: "/ES" and "/SAVE" are taken off the message
// but leave the flag at NotGiven, while "/E" and "/ABT" stay as text. Case and trailing blanks do
// not matter, as "/sn " shows, but a leading blank makes " /SY" ordinary text.
TEST(SaveCommands, LastLineCommand) {
  struct Case {
    const char* line;
    SaveFlag flag;
    bool dropped;
  };
  using enum SaveFlag;
  const Case cases[] = {
      {"/SY", SaveYes, true},    {"/sn ", SaveNo, true},     {"/ES", NotGiven, true},
      {"/ESN", SaveNo, true},    {"/esy", SaveYes, true},    {"/SAVE", NotGiven, true},
      {"/S", NotGiven, true},    {"/SNX", NotGiven, true},   {"/E", NotGiven, false},
      {"/ABT", NotGiven, false}, {"hello", NotGiven, false}, {"", NotGiven, false},
      {" /SY", NotGiven, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    SaveCommand got = ReadSaveCommand(c.line);
    EXPECT_EQ(got.saveFlag, c.flag);
    EXPECT_EQ(got.commandLine, c.dropped);
  }
}

// The rows pin the edges of the rule. An S as first or second letter counts, as in "\ES" and
// "\xs", but as third letter in "\XXS" it does not. Eight letters after the backslash are still
// accepted and nine are not, and the backslash must be the very first character.
TEST(SaveCommands, BackslashLinesNotWritten) {
  struct Case {
    const char* line;
    bool skipped;
  } cases[] = {
      {"\\SY", true},         {"\\s", true},           {"\\ES", true},   {"\\xs  ", true},
      {"\\SAVEMEMO", true},   {"\\SAVEMEMOR", false},  {"\\", false},    {" \\S", false},
      {"\\XXS", false},       {"/SY", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsBackslashSaveLine(c.line), c.skipped) << c.line;
}

// One message in every host kind: a centred line ending in colour 4, a
// paragraph wrapped over three lines, and a line ending in the default colour
// after a colour.
struct KindCase {
  int kind;
  std::string bytes;
  // False for kind 4, which writes no colour codes, so the colours cannot come back from the file.
  bool keepsColours;
  // False for kinds 0 and 4: their soft lines end in a plain CR LF, which the load cannot tell
  // from a hard end.
  bool keepsSoftEnds;
};

TEST(SaveEncoding, EveryHostKindAndBack) {
  // Lines in stored form: byte 2 in front centres, byte 3 and a digit set a colour, and byte 1 at
  // the end marks a soft end. The literals are split after "\x03" because a hex escape would
  // otherwise swallow the digit that follows.
  const std::vector<std::string> message = {
      "\x02Hi\x03" "4!", "wrapped \x01", "again \x01", "end", "\x03" "5red\x03" "0 plain"};
  const std::string last0 = "\x03" "5red\x03" "0 plain\r\n";
  // A line that ends in another colour gets a reset to colour 0 before its line end. Kind 2 writes
  // colours as raw byte values, yet its reset is the digit '0', and its last line gets one
  // although it is already back in colour 0. The explicit length 2 keeps the zero byte, at which a
  // plain literal would stop.
  const std::vector<KindCase> cases = {
      {0, "\x02Hi\x03" "4!\x03" "0\r\nwrapped\r\nagain\r\nend\r\n" + last0, true, false},
      {1, "\x02Hi\x03" "4!\x03" "0\r\nwrapped\x01\r\nagain\x01\r\nend\r\n" + last0, true, true},
      {2, std::string("\x02Hi\x03\x04!\x03" "0\r\nwrapped\x8d" "again\x8d" "end\r\n") +
              "\x03\x05red" + std::string("\x03\x00", 2) + " plain\x03" "0\r\n",
       true, true},
      {3, "\x02Hi\x03" "4!\x03" "0\r\nwrapped\x01\r\nagain\x01\r\nend\r\n" + last0, true, true},
      {4, "\x02Hi!\r\nwrapped\r\nagain\r\nend\r\nred plain\r\n", false, false},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    MessageBuffer original(20);
    Fill(original, message);
    std::string bytes = EncodeMessageLines(original, original.LastLine, HostFormOf(c.kind));
    EXPECT_EQ(bytes, c.bytes);

    WriteBytes(dir / "MSG.TXT", bytes);
    MessageBuffer loaded(20);
    RecordingUi ui;
    // The read must use the same host form as the encoding, since the meaning of the colour bytes
    // and soft ends depends on it.
    ASSERT_EQ(ReadMessageFile(loaded, ui, dir / "MSG.TXT", 1, HostFormOf(c.kind)), 0);
    ASSERT_EQ(loaded.LastLine, original.LastLine);
    for (int i = 1; i <= original.LastLine; ++i) {
      const LineRecord& want = original.Line(i);
      const LineRecord& got = loaded.Line(i);
      EXPECT_EQ(got.Text(), want.Text()) << i;
      if (c.keepsColours) {
        EXPECT_EQ(got.Colours(), want.Colours()) << i;
      }
      if (c.keepsSoftEnds) {
        EXPECT_EQ(got.HardEnd, want.HardEnd) << i;
      }
    }
  }
}

TEST(SaveEncoding, ProgressText) {
  // The digits after the second byte 3 are a colour and then the count: "11" is colour 1 and one
  // line, "12" is colour 1 and two lines. The word changes to "lines" from two on.
  EXPECT_EQ(SavingProgressText(1), "\x03" "7Saving \x03" "11\x03" "7 line... \x03" "0");
  EXPECT_EQ(SavingProgressText(2), "\x03" "7Saving \x03" "12\x03" "7 lines... \x03" "0");
}

// Records what the save hands to the tag writer and appends a marker.
class MarkerTags : public TagBlockWriter {
 public:
  // Writes to the screen as well, so that the tag step shows up in the recorded events and its
  // place after the progress text can be checked. The marker is appended even when result is a
  // failure, so a test can tell whether a half-built file reached the disk.
  SaveStatus AppendTagBlocks(std::string& file, SaveFlag saveFlag, bool existed,
                             MessageFileUi& ui) override {
    ++calls;
    flag = saveFlag;
    messageFileExisted = existed;
    ui.Write("tags");
    file += "--TAGS--\r\n";
    return result;
  }
  int calls = 0;
  std::optional<SaveFlag> flag;  // empty until the save calls
  bool messageFileExisted = false;
  SaveStatus result;
};

// GoogleTest builds a new fixture for each test, so directory, buffer, events and tag records
// start fresh. Two saves within one test share them.
class SaveFileTest : public ::testing::Test {
 protected:
  // Replaces the whole buffer before saving. The flag goes in by reference and carries the result
  // of a save command back to the test. No tail is passed, so the file is made from the buffer and
  // the tag writer alone.
  SaveStatus Save(const std::vector<std::string>& lines, SaveMoment moment, SaveFlag& flag,
                  bool existed = false) {
    Fill(buffer, lines);
    MessageSaveContext ctx{buffer, ui, HostFormOf(1), existed, &tags, nullptr};
    return SaveMessageFile(ctx, path, moment, flag);
  }
  TempDir dir;
  // Built from dir, so dir must stay declared before it: members are initialised in declaration
  // order.
  std::string path = dir / "MSG.TXT";
  MessageBuffer buffer{30};
  RecordingUi ui;
  MarkerTags tags;
};

// Trailing blank lines are passed over first, which makes "/SY" the last line and so a command.
// With it removed three lines remain, and the blank one between "first" and "third" is kept
// because it lies inside the message.
TEST_F(SaveFileTest, FinalSaveWritesLinesThenTags) {
  SaveFlag flag = SaveFlag::NotGiven;
  ASSERT_TRUE(Save({"first", "", "third", "/SY", "   ", "", "  "}, SaveMoment::Final, flag).Ok());
  EXPECT_EQ(flag, SaveFlag::SaveYes);
  EXPECT_EQ(ReadBytes(path), "first\r\n\r\nthird\r\n--TAGS--\r\n");
  EXPECT_EQ(tags.calls, 1);
  EXPECT_EQ(tags.flag, SaveFlag::SaveYes);
  std::vector<std::string> want = {"write:" + SavingProgressText(3), "eol", "write:tags"};
  EXPECT_EQ(ui.events, want);
}

// "/esn" is the last line and gives SaveNo. The progress text still counts two lines, although
// "\SY" is skipped while writing and one line reaches the file. While editing, the progress goes
// to the status line, which is reset to a bare colour code at the end.
TEST_F(SaveFileTest, SaveCommandReportsOnTheStatusLine) {
  SaveFlag flag = SaveFlag::NotGiven;
  ASSERT_TRUE(Save({"only", "\\SY", "/esn"}, SaveMoment::WhileEditing, flag, true).Ok());
  EXPECT_EQ(flag, SaveFlag::SaveNo);
  EXPECT_EQ(ReadBytes(path), "only\r\n--TAGS--\r\n");
  EXPECT_TRUE(tags.messageFileExisted);
  std::vector<std::string> want = {"status:" + SavingProgressText(2), "eol", "write:tags",
                                   "status:\x03" "0"};
  EXPECT_EQ(ui.events, want);
  EXPECT_EQ(buffer.Line(3).Text(), "/esn");  // the buffer is left as it was
}

// A command such as "/S" or a line of blanks leaves nothing to save. Without an earlier message
// file that reports an abort; with one, the file is removed. Neither case shows saving progress.
TEST_F(SaveFileTest, EmptyMessageAbortsOrErases) {
  SaveFlag flag = SaveFlag::NotGiven;
  ASSERT_TRUE(Save({"/S"}, SaveMoment::Final, flag).Ok());
  EXPECT_EQ(ui.Terminal(), "\n\x03" "0Aborted\n");
  EXPECT_FALSE(PathExists(path));
  EXPECT_EQ(tags.calls, 0);

  WriteBytes(path, "old message\r\n");
  // Starts a new event list, so that the events of the aborted save are not compared with those of
  // the erasing one.
  ui = RecordingUi{};
  flag = SaveFlag::NotGiven;
  ASSERT_TRUE(Save({"   "}, SaveMoment::Final, flag, true).Ok());
  EXPECT_EQ(ui.Terminal(), "\n\x03" "2File erased\x03" "0\n");
  std::vector<std::string> want = {"nl", "eol", "write:\x03" "2File erased\x03" "0", "nl"};
  EXPECT_EQ(ui.events, want);
  EXPECT_FALSE(PathExists(path));
  EXPECT_EQ(flag, SaveFlag::NotGiven);
}

TEST_F(SaveFileTest, TagFailureKeepsTheOldFile) {
  WriteBytes(path, "old\r\n");
  // The marker writer still appends its text and then returns this failure, so the old bytes
  // survive only if the disk file is left alone until the tag step has succeeded.
  tags.result = FileFailure(EIO, "Cannot read", "BBS1.TAG");
  SaveFlag flag = SaveFlag::NotGiven;
  SaveStatus status = Save({"new"}, SaveMoment::Final, flag);
  EXPECT_FALSE(status.Ok());
  EXPECT_EQ(ReadBytes(path), "old\r\n");
}

// What the buffer cannot hold, and what follows a Ctrl-Z, is saved back byte
// for byte: the rest of the message before the tag lines, the bytes from the
// Ctrl-Z on after them. A final Ctrl-Z only ends the text.
TEST_F(SaveFileTest, UnseenTailIsSavedBackUnchanged) {
  std::string fifty;
  for (int i = 0; i < 50; ++i) fifty += "line " + std::to_string(i) + "\r\n";
  struct Case {
    const char* what;
    std::string file;
    int maxLines;
    std::string saved;  // without the marker the tag writer adds
    // Number of bytes from the Ctrl-Z to the end of the file. For "\x1a" and "after\r\n" that is 1
    // + 5 + 2 = 8; it is 0 when nothing but Ctrl-Z bytes follows the text.
    std::size_t kept;
  } cases[] = {
      {"more lines than the buffer", fifty + "no end", 10, fifty + "no end\r\n", 0},
      {"a Ctrl-Z inside", "a\r\nb\r\n\x1a" "after\r\n", 30, "a\r\nb\r\n", 8},
      {"a final Ctrl-Z", "a\r\n\x1a\x1a", 30, "a\r\n", 0},
      {"both", fifty + "\x1a" "x", 10, fifty, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(path, c.file);
    MessageBuffer b(c.maxLines);
    MessageTail tail;
    ASSERT_EQ(ReadMessageFile(b, ui, path, 1, HostFormOf(1), &tail), 0);
    EXPECT_EQ(tail.AfterEnd.size(), c.kept);
    // Passes on the tail that the load just filled. The context holds a pointer to it, so the tail
    // has to live until the save is done.
    MessageSaveContext ctx{b, ui, HostFormOf(1), false, &tags, nullptr, &tail};
    SaveFlag flag = SaveFlag::NotGiven;
    ASSERT_TRUE(SaveMessageFile(ctx, path, SaveMoment::Final, flag).Ok());
    // With kept at 0 this starts at the very end of the file, which substr allows, and gives an
    // empty string.
    std::string after = c.file.substr(c.file.size() - c.kept);
    EXPECT_EQ(ReadBytes(path), c.saved + "--TAGS--\r\n" + after);
  }
}

// A paragraph longer than the whole buffer: the unseen part starts inside the
// line, in the colour in force there, and no word is changed.
TEST_F(SaveFileTest, UnseenPartOfALongLineKeepsItsWordsAndColour) {
  // Colour 4 from the start (given again at word 20, so the text shown is two
  // runs), colour 5 from word 150 on (inside the unseen part).
  std::string file = "\x03" "4", words;
  for (int i = 0; i < 200; ++i) {
    std::string word = "w" + std::to_string(i) + " ";
    // Words 0 to 149 are in colour 4 and the rest in colour 5. The repeated code at word 20
    // changes no colour but splits the text into two runs.
    file += (i == 20 ? "\x03" "4" : i == 150 ? "\x03" "5" : "") + word;
    words += word;
  }
  file += "end";
  words += "end";
  WriteBytes(path, file + "\r\n");
  MessageBuffer small(6);
  MessageTail tail;
  ASSERT_EQ(ReadMessageFile(small, ui, path, 1, HostFormOf(1), &tail), 0);
  // Four of the six buffer lines are filled. The rest of the paragraph must then be in tail.Text,
  // or the save below would have nothing unseen to join on.
  ASSERT_EQ(small.LastLine, 4);
  ASSERT_FALSE(tail.Text.empty());
  MessageSaveContext ctx{small, ui, HostFormOf(1), false, nullptr, nullptr, &tail};
  SaveFlag flag = SaveFlag::NotGiven;
  ASSERT_TRUE(SaveMessageFile(ctx, path, SaveMoment::Final, flag).Ok());
  MessageBuffer big(400);
  ASSERT_EQ(ReadMessageFile(big, ui, path, 1, HostFormOf(1)), 0);
  std::string joined, colours;
  for (int i = 1; i <= big.LastLine; ++i) {
    const LineRecord& r = big.Line(i);
    // A soft end stands for the blank that wrapping took out, so it is put back to compare with
    // the unwrapped words.
    joined += std::string(r.Text()) + (r.HardEnd ? "" : " ");
    // The '-' fills the place of that same blank, so that an index in colours is the same index in
    // words.
    colours += std::string(r.Colours()) + (r.HardEnd ? "" : "-");
  }
  EXPECT_EQ(joined, words);
  // The words before w150 take 10 × 3 + 90 × 4 + 50 × 5 = 640 characters with their blanks, so
  // index 639 must still be colour 4 and index 640 colour 5.
  std::size_t second = words.find("w150");
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (colours[i] != '-') {
      EXPECT_EQ(colours[i], i < second ? '4' : '5') << i;
    }
  }
}

// The file is found whatever the case of its name. BBS1.TAG answers true although the directory
// holds no such file, while BBS1.TXT answers false, so the name itself can decide.
TEST(SaveStart, MessageFileExisted) {
  TempDir dir;
  WriteBytes(dir / "msg.txt", "x");
  EXPECT_TRUE(MessageFileExistedAtStart(dir / "MSG.TXT"));
  EXPECT_FALSE(MessageFileExistedAtStart(dir / "NEW.TXT"));
  EXPECT_TRUE(MessageFileExistedAtStart(dir / "BBS1.TAG"));
  EXPECT_TRUE(MessageFileExistedAtStart("bbs.tag"));
  EXPECT_FALSE(MessageFileExistedAtStart(dir / "BBS1.TXT"));
}

}  // namespace
}  // namespace dv
