/*
 * Checks how a message's title and destination are picked out of the text rows above the cursor.
 * HeaderFromScreenRows gets its rows straight from a table, while ReadHeaderFromScreen takes them
 * from the snapshot file that DARIVIDI_SCREEN names. The last test covers HostTextForScreen, which
 * blanks control bytes for display while the header itself keeps them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "bbs/host_text.h"
#include "bbs/screen_header.h"
#include "temp_dir.h"

namespace dv {
namespace {

using Rows = std::vector<std::string>;

struct Case {
  // Picks the set of prompts to look for, 1 or 2. With 0 and 3 the header is left as it was.
  int kind;
  Rows rows;  // the rows above the cursor, top first
  std::string title, destination;
};

TEST(BbsScreenHeader, PromptsAboveTheCursor) {
  // For kind 1 a later match replaces an earlier one, and without a "Title: " row the bottom row
  // is the title. A destination without its closing mark, as in "Post on General", comes out
  // empty. For kind 2 the answer stands in the row below the prompt and loses its first character,
  // so "> Hello" gives " Hello".
  const Case cases[] = {
      {1, {"Title: Hello", "Post on General Chat?"}, "Hello", "General Chat"},
      {1, {"E-mail to Blue Fox", "Subject?"}, "Subject?", "Blue Fox"},
      {1, {"<Blue Fox> #12"}, "<Blue Fox> #12", "Blue Fox"},
      {1, {"[1] Local [Main]"}, "[1] Local [Main]", "Main"},
      {1, {"[Main]"}, "[Main]", "Main"},
      {1, {"Multi-mail to 3 users"}, "Multi-mail to 3 users", "Multi-Mail"},
      {1, {"Title: A", "File name: X.TXT"}, "Text File", " X.TXT"},
      {1, {"Post on General"}, "Post on General", ""},
      {1, {"<Blue Fox"}, "<Blue Fox", ""},
      {1, {"Title: One", "Title: Two", "ok"}, "Two", "Message Base"},
      {1, {"Post on A?", "Post on B?"}, "Post on B?", "B"},
      {1, {"title: x", "post on A?"}, "post on A?", "Message Base"},  // case counts
      {1, {}, "", "Message Base"},                                    // cursor on the top row
      {2, {"Enter message title", "> Hello"}, " Hello", "Can't Tell"},
      {2, {"To: Blue Fox"}, "Can't Tell", "Blue Fox"},
      {2, {"Enter user name", ":Blue Fox"}, "Can't Tell", "Blue Fox"},
      {2, {"Enter name", "Jo", "To: Zed"}, "Can't Tell", "Zed"},
      {2, {"Enter message", ">Old", "Enter message"}, "Old", "Can't Tell"},  // answer row unreadable
      {2, {"nothing here"}, "Can't Tell", "Can't Tell"},
      {2, {}, "Can't Tell", "Can't Tell"},
  };
  for (const auto& c : cases) {
    DoorInfo door;
    HeaderFromScreenRows(c.kind, c.rows, door);
    // front() may not be called on an empty list, so the rows for a cursor at the top get a label
    // of their own.
    std::string what = c.rows.empty() ? "(no rows)" : c.rows.front();
    EXPECT_EQ(door.MessageTitle, c.title) << c.kind << " " << what;
    EXPECT_EQ(door.MessageDestination, c.destination) << c.kind << " " << what;
  }
  DoorInfo kept;
  kept.MessageTitle = "From the drop file";
  HeaderFromScreenRows(0, {"Title: Hello"}, kept);
  HeaderFromScreenRows(3, {"Title: Hello"}, kept);
  EXPECT_EQ(kept.MessageTitle, "From the drop file");
}

TEST(BbsScreenHeader, SnapshotFileNamedByTheEnvironment) {
  test::TempDir dir;
  // "Title: " and 80 letters make 87 columns, seven more than a row holds. The blanks at the end
  // of the last row are dropped.
  dir.Write("SCREEN.TXT", "Welcome\r\nTitle: " + std::string(80, 'x') + "\r\nPost on General Chat?   \r\n");
  Rows rows = ReadScreenRows(dir / "SCREEN.TXT");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].size(), 80u);  // the screen is 80 columns wide
  EXPECT_EQ(rows[2], "Post on General Chat?");

  ::setenv("DARIVIDI_SCREEN", (dir / "SCREEN.TXT").c_str(), 1);
  DoorInfo door;
  ReadHeaderFromScreen(1, door);
  // 80 columns less the 7 of "Title: " leave 73.
  EXPECT_EQ(door.MessageTitle, std::string(73, 'x'));
  EXPECT_EQ(door.MessageDestination, "General Chat");
  ::setenv("DARIVIDI_SCREEN", (dir / "NONE.TXT").c_str(), 1);
  // A snapshot that does not exist counts as no rows, and the title from the call before is
  // overwritten.
  ReadHeaderFromScreen(2, door);
  EXPECT_EQ(door.MessageTitle, "Can't Tell");
  ::unsetenv("DARIVIDI_SCREEN");
  ReadHeaderFromScreen(1, door);
  EXPECT_EQ(door.MessageDestination, "Message Base");
}

TEST(BbsHostText, ControlBytesAreBlankedForTheScreenOnly) {
  // The literal is split after \x03 because the compiler would otherwise take "4c" as more hex
  // digits. Byte 3 and the high byte \x82 stay; the other control bytes and \x7f turn into blanks.
  std::string title = "a\x1b[2Jb\x03" "4c\x07\x7f\x82\r\n\x10";
  EXPECT_EQ(HostTextForScreen(title), "a [2Jb\x03" "4c  \x82   ");
  // One blank for each byte, so the columns after it do not shift.
  EXPECT_EQ(HostTextForScreen(title).size(), title.size());
  // The same text read from the host keeps its bytes for the way back.
  test::TempDir dir;
  dir.Write("SCREEN.TXT", "Title: x\x1b]0;owned\x07y\r\n");
  DoorInfo door;
  HeaderFromScreenRows(1, ReadScreenRows(dir / "SCREEN.TXT"), door);
  EXPECT_EQ(door.MessageTitle, "x\x1b]0;owned\x07y");
}

}  // namespace
}  // namespace dv
