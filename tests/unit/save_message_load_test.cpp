#include <gtest/gtest.h>

#include "common/fatal.h"
#include "common/text.h"
#include "save/file_ops.h"
#include "save/message_load.h"
#include "save/stored_line.h"
#include "save/host_form.h"
#include "save/text_line_reader.h"
#include "save_support.h"
#include "unprivileged.h"

namespace dv {
namespace {

using testing::Fill;
using testing::RecordingUi;
using testing::TempDir;
using testing::WriteBytes;

TEST(SaveLoad, LineReaderCutsLongLinesAndStopsAtCtrlZ) {
  TempDir dir;
  std::string long300(300, 'x');
  // Besides both kinds of line end, this has lines around the limit of 255: 300 bytes, exactly
  // 255, and 254 followed by an extra carriage return.
  WriteBytes(dir / "T.TXT", "a\r\nb\n" + long300 + "\r\n" + std::string(255, 'y') + "\r\n" +
                                std::string(254, 'z') + "\r\r\nlast\x1a" "after\r\n");
  OpenedFile f = OpenForReading(dir / "T.TXT");
  ASSERT_EQ(f.result, 0);
  TextLineReader reader(f.fd.Get());
  std::vector<std::string> lines;
  for (std::string line; reader.Next(line);) lines.push_back(line);
  // Six lines mean that the 45 bytes cut from the 300 are dropped, not returned as a line of their
  // own, and that nothing after Ctrl-Z is read.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "b");
  EXPECT_EQ(lines[2], std::string(255, 'x'));
  EXPECT_EQ(lines[3], std::string(255, 'y'));
  // One carriage return goes with the line feed; the one before it is text and fills the line to
  // 255.
  EXPECT_EQ(lines[4], std::string(254, 'z') + "\r");
  EXPECT_EQ(lines[5], "last");
}

// A host that keeps each paragraph on one line must get all of it back.
// A paragraph on one file line is split at blanks, never inside a word that
// fits a line; joining the pieces again (a blank for each soft end, nothing
// for one inside a word) gives the file line back.
TEST(SaveLoad, LongFileLineIsSplitAtBlanksAndLoadedWhole) {
  TempDir dir;
  std::string paragraph;
  for (int i = 0; i < 60; ++i) paragraph += "word" + std::to_string(i) + (i == 30 ? "  " : " ");
  paragraph += std::string(100, 'L') + " end";  // one word longer than a line
  WriteBytes(dir / "P.TXT", paragraph + "\r\nnext\r\n");
  MessageBuffer b(100);
  RecordingUi ui;
  ASSERT_EQ(ReadMessageFile(b, ui, dir / "P.TXT", 1, kPlainForm), 0);
  std::string joined;
  int i = 1;
  for (; i <= b.LastLine && !b.Line(i).HardEnd; ++i) {
    const LineRecord& r = b.Line(i);
    EXPECT_LE(r.Length(), 79);
    if (!r.EndsInWord) {
      EXPECT_NE(r.LastChar(), 'L') << i;  // only the long word is cut
    }
    joined += std::string(r.Text()) + (r.EndsInWord ? "" : " ");
  }
  joined += b.Line(i).Text();
  EXPECT_EQ(joined, paragraph);
  EXPECT_EQ(b.Line(i + 1).Text(), "next");
}

// A line far longer than the buffer is taken apart only as far as the buffer
// shows it; what is shown and the tail are exactly those of splitting it whole,
// with colour codes, soft ends and long words anywhere.
TEST(SaveLoad, LineLongerThanTheBufferLoadsAsIfSplitWhole) {
  const HostForm soft = HostFormOf(2);
  for (const HostForm* form : {&kPlainForm, &soft}) {
    std::string line;
    for (int i = 0; line.size() < 40000; ++i) {
      line += "w" + std::to_string(i) + (i % 7 ? " " : "  ");
      if (i % 11 == 0) line += std::string{kColourCode, char('0' + i % 8)};
      if (i % 97 == 0) line += std::string(120, 'L') + " ";
      if (form->softEndByte && i % 53 == 0) line += form->softEndByte;
    }
    TempDir dir;
    WriteBytes(dir / "L.TXT", line + "\r\nnext\r\n");
    for (int maxLines : {12, 60, 300}) {
      MessageBuffer b(maxLines);
      RecordingUi ui;
      MessageTail tail;
      ASSERT_EQ(ReadMessageFile(b, ui, dir / "L.TXT", 1, *form, &tail), 0);
      std::vector<LoadedLine> whole = FileLineToRecords(line, b.LineWidth, *form);
      const int shown = maxLines - 2;
      ASSERT_EQ(b.LastLine, shown);
      for (int n = 1; n <= shown; ++n) {
        ASSERT_TRUE(b.Line(n).SameContent(whole[std::size_t(n - 1)].record)) << n;
        ASSERT_EQ(b.Line(n).HardEnd, whole[std::size_t(n - 1)].record.HardEnd) << n;
      }
      const LoadedLine& next = whole[std::size_t(shown)];
      std::string rest = next.colour == '0' ? std::string() : ColourCodeFor(next.colour, *form);
      EXPECT_EQ(tail.Text, rest + line.substr(next.from) + "\r\nnext\r\n") << maxLines;
    }
  }
}

TEST(SaveLoad, LoadingBarFromTwentyBytes) {
  TempDir dir;
  const std::string bar = "\x03" "2Loading File \x03" "3: \x03" "0" + std::string(20, char(176));
  for (int size : {19, 20, 400}) {
    SCOPED_TRACE(size);
    std::string bytes;
    while (int(bytes.size()) < size) bytes += "abcdefgh\n";
    bytes.resize(std::size_t(size));
    WriteBytes(dir / "M.TXT", bytes);
    MessageBuffer b(100);
    RecordingUi ui;
    ASSERT_EQ(ReadMessageFile(b, ui, dir / "M.TXT", 1, kPlainForm), 0);
    bool shown = !ui.events.empty() && ui.events.front() == "write:" + bar;
    EXPECT_EQ(shown, size >= 20);
    std::string blocks;
    for (char c : ui.Terminal())
      if (c == char(219)) blocks += c;
    EXPECT_EQ(blocks.size(), size >= 20 ? 20u : 0u);  // never past the bar
    if (shown) {
      EXPECT_EQ(ui.events[1], "left:20");
    }
    EXPECT_EQ(ui.events.back(), "colour:0");
    EXPECT_EQ(ui.fills, b.LastLine);  // type-ahead moved once per file line
  }
}

TEST(SaveLoad, InsertsAtLineAndKeepsTwoLinesFree) {
  TempDir dir;
  WriteBytes(dir / "Q.TXT", "q1\r\nq2\r\n");
  MessageBuffer b(20);
  Fill(b, {"one", "two"});
  RecordingUi ui;
  ReadMessageFile(b, ui, dir / "Q.TXT", 2, kPlainForm);
  ASSERT_EQ(b.LastLine, 4);
  EXPECT_EQ(b.Line(1).Text(), "one");
  EXPECT_EQ(b.Line(2).Text(), "q1");
  EXPECT_EQ(b.Line(3).Text(), "q2");
  EXPECT_EQ(b.Line(4).Text(), "two");

  std::string many;
  for (int i = 0; i < 50; ++i) many += "line\r\n";
  WriteBytes(dir / "BIG.TXT", many);
  MessageBuffer small(10);
  ReadMessageFile(small, ui, dir / "BIG.TXT", 1, kPlainForm);
  EXPECT_EQ(small.LastLine, 8);
}

TEST(SaveLoad, OpenResults) {
  TempDir dir;
  ::mkdir((dir / "SUB").c_str(), 0755);
  ::mkfifo((dir / "PIPE").c_str(), 0644);
  WriteBytes(dir / "message.txt", "found\r\n");
  struct Case {
    std::string name;
    int result;
  } cases[] = {
      {dir / "MESSAGE.TXT", 0},        // found without regard to case
      {dir / "NEW.TXT", 2},            // a new message: nothing loaded, nothing said
      {dir / "NODIR/MSG.TXT", 3},      // its directory does not exist
      {dir / "message.txt/X", 3},      // a file used as a directory
      {dir / "SUB", kNotPlainFile},    // a directory is not a message file
      {dir / "PIPE", kNotPlainFile},   // nor a FIFO: refused at once, no wait for a writer
      {"/dev/zero", kNotPlainFile},    // nor a device
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBuffer b(10);
    RecordingUi ui;
    EXPECT_EQ(ReadMessageFile(b, ui, c.name, 1, kPlainForm), c.result);
    EXPECT_EQ(b.LastLine, c.result == 0 ? 1 : 0);
    if (c.result != 0) {
      EXPECT_TRUE(ui.events.empty());
    }
  }
  WriteBytes(dir / "LOCKED.TXT", "x\r\n");
  test::RunUnprivileged(dir.Path(), [&] {
    ::chmod((dir / "LOCKED.TXT").c_str(), 0);
    EXPECT_EQ(OpenForReading(dir / "LOCKED.TXT").result, 5);
  });
}

TEST(SaveLoad, FatalFailuresEndTheRun) {
  EXPECT_EQ(LoadFailureMessage("X:MSG", 3), "X:MSG is not a valid filename, Check the command line!");
  EXPECT_EQ(LoadFailureMessage("MSG", 5),
            "Unable to read from \"MSG\".\r\n"
            "Access was denied by DOS.  Check your command line to make\r\n"
            "sure MSG is the first parameter.");
  EXPECT_EQ(LoadFailureMessage("PIPE", kNotPlainFile),
            "Unable to read from \"PIPE\": it is a directory, a FIFO or a device,\r\n"
            "not a message file. Check the command line.");
  EXPECT_EQ(LoadFailureMessage("MSG", 2), "");
  TempDir dir;
  MessageBuffer b(10);
  RecordingUi ui;
  for (const std::string& name : {dir / "NODIR/MSG", dir.Path()}) {
    try {
      LoadMessageFile(b, ui, name, 1, kPlainForm);
      ADD_FAILURE() << name << " did not end the run";
    } catch (const Fatal& e) {
      EXPECT_EQ(e.Code, 1) << name;
      EXPECT_EQ(e.Message, LoadFailureMessage(name, name == dir.Path() ? kNotPlainFile : 3));
      EXPECT_EQ(e.Where, Fatal::Show::AfterRestoring);
    }
  }
  LoadMessageFile(b, ui, dir / "NEW.TXT", 1, kPlainForm);  // returns: an empty message
  EXPECT_EQ(b.LastLine, 0);
}

}  // namespace
}  // namespace dv
