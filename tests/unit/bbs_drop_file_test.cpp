/*
 * Checks how the drop-file reader turns a host's files or command-line parameters into a DoorInfo,
 * and how that leads to the caller's stored record. Tables of cases write small files into
 * temporary directories and compare the whole result, so a field filled by mistake fails as surely
 * as a missing one. ReadDoorInfo is used where a reading is expected, since it hands back the door
 * and the line without touching records. ReadDropFile is used where the call should end with a
 * Fatal, or where the record files in the home directory matter. In the record test the calls
 * build on each other: later steps rely on the records made by earlier ones.
 */
#include <gtest/gtest.h>

#include "bbs/drop_file.h"
#include "records/user_index.h"
#include "temp_dir.h"

namespace dv {
namespace {

using test::TempDir;

// One row of the table in EachSourceFillsDoorInfo. A null file name means nothing is written to
// that directory; args matters to the rows with setup 3, which take the caller from the command
// line instead of a file.
struct Case {
  const char* what;
  int setup;
  bool local;
  const char* currentFile;  // name and content left in the current directory
  const char* currentText;
  const char* homeFile;     // and in the home directory
  const char* homeText;
  Arguments args;
  DoorInfo expected;
};

DoorInfo Door(std::uint16_t number, std::string alias, std::string name, std::uint8_t level,
              std::string title = "", std::string destination = "", std::uint16_t flags = 0,
              bool local = false, bool titleChange = false) {
  // The values go in by position, so this list must follow the order of DoorInfo's members.
  // Neighbours of the same type, such as alias and name or local and titleChange, would swap
  // without a compile error.
  return {number, alias, name, level, title, destination, flags, local, titleChange};
}

// Read by position: title, destination, user number, alias, real name, level.
constexpr const char* kEditorInf6 = "Hello there\r\nGeneral Chat\r\n12\r\nBlue Fox\r\nJohn Smith\r\n30\r\n";
// The same six lines and a seventh, whose 1 is expected back as EditorFlags; with six lines the
// flags are 0.
constexpr const char* kEditorInf7 = "Hello there\r\nGeneral Chat\r\n12\r\nBlue Fox\r\nJohn Smith\r\n30\r\n1\r\n";
// CHAIN.TXT: user, alias, name, seven lines not read, level, three more, local flag.
constexpr const char* kChainRemote = "7\nSly\nJane Doe\n1\n2\n3\n4\n5\n6\n7\n40\nx\ny\nz\n0\n";
// Differs from kChainRemote in the last line alone, so a different result between the two comes
// from the local flag.
constexpr const char* kChainLocal = "7\nSly\nJane Doe\n1\n2\n3\n4\n5\n6\n7\n40\nx\ny\nz\n1\n";

// The test framework builds a new fixture for each test, so home and current start empty and no
// record file passes from one test to another.
class DropFileTest : public ::testing::Test {
 protected:
  // Gives home and current as the two search directories. Tests that need other directories
  // overwrite HomeDir or CurrentDir in the returned options.
  DropFileOptions Options(int setup, bool local, Arguments args = {}) {
    DropFileOptions o;
    o.SETUP = setup;
    o.LOCAL = local;
    o.HomeDir = home.Path();
    o.ConfigDirectory = home / "CONFIG/";
    o.CurrentDir = current.Path();
    // This name is also the expected title for sources that carry no title of their own, as in the
    // row without a drop file.
    o.MessageFileName = "MSG.TXT";
    o.Args = std::move(args);
    return o;
  }
  TempDir home, current;
};

TEST_F(DropFileTest, EachSourceFillsDoorInfo) {
  // Five characters over the 30 an alias keeps. The row that uses it puts #9 after the cut, so the
  // number has to be taken from the full text before the alias is shortened.
  const std::string longAlias(35, 'a');
  // Some rows pin less obvious rules. The operator's identity (number 1, empty names, level 255)
  // needs both LOCAL and a local logon; with either one missing, the caller's own fields stay. A
  // quoted /H value split over two parameters is joined again with a space, so "Blue and Fox #7"
  // give alias Blue Fox and number 7. The number is taken off the alias in Fox #12, but #5 and 42
  // Fox stay whole as aliases while still giving 5 and 42.
  const Case cases[] = {
      {"six-line EDITOR.INF", 2, false, "EDITOR.INF", kEditorInf6, nullptr, nullptr, {},
       Door(12, "Blue Fox", "John Smith", 30, "Hello there", "General Chat", 0, false, true)},
      {"seven-line EDITOR.INF", 2, false, "EDITOR.INF", kEditorInf7, nullptr, nullptr, {},
       Door(12, "Blue Fox", "John Smith", 30, "Hello there", "General Chat", 1, false, true)},
      {"EDITOR.INF named in small letters", 2, false, "editor.inf", kEditorInf6, nullptr, nullptr, {},
       Door(12, "Blue Fox", "John Smith", 30, "Hello there", "General Chat", 0, false, true)},
      {"a blank number line reads 0 and shifts nothing", 2, false, "EDITOR.INF",
       "T\r\nD\r\n\r\nFox\r\nJo\r\n30\r\n", nullptr, nullptr, {},
       Door(0, "Fox", "Jo", 30, "T", "D", 0, false, true)},
      {"long values are cut, a level past 255 is 255", 2, false, "EDITOR.INF",
       "T\r\nD\r\n5\r\n0123456789012345678901234567890123\r\n012345678901234567890123\r\n300\r\n",
       nullptr, nullptr, {},
       Door(5, "012345678901234567890123456789", "01234567890123456789", 255, "T", "D", 0, false, true)},
      {"CHAIN.TXT only in the home directory", 1, false, nullptr, nullptr, "CHAIN.TXT", kChainRemote, {},
       Door(7, "Sly", "Jane Doe", 40)},
      {"CHAIN.TXT of the current directory first", 1, false, "CHAIN.TXT", kChainRemote, "CHAIN.TXT",
       "99\nOther\n", {}, Door(7, "Sly", "Jane Doe", 40)},
      {"local logon, LOCAL on: the operator", 1, true, "CHAIN.TXT", kChainLocal, nullptr, nullptr, {},
       Door(1, "", "", 255, "", "", 0, true)},
      {"local logon, LOCAL off", 1, false, "CHAIN.TXT", kChainLocal, nullptr, nullptr, {},
       Door(7, "Sly", "Jane Doe", 40, "", "", 0, true)},
      {"remote logon, LOCAL on", 1, true, "CHAIN.TXT", kChainRemote, nullptr, nullptr, {},
       Door(7, "Sly", "Jane Doe", 40)},
      {"a short CHAIN.TXT", 1, false, "CHAIN.TXT", "3\r\nSly\r\n", nullptr, nullptr, {},
       Door(3, "Sly", "", 0)},
      {"H alone", 3, false, nullptr, nullptr, nullptr, nullptr, {"MSG.TXT", "/H:Blue"}, Door(0, "Blue", "", 0)},
      {"quoted H over two parameters", 3, false, nullptr, nullptr, nullptr, nullptr,
       {"-h:\"Blue", "Fox #7\"", "MSG.TXT"}, Door(7, "Blue Fox", "", 0)},
      {"H and quoted N", 3, false, nullptr, nullptr, nullptr, nullptr,
       {"/H:Fox #12", "/N:\"John", "Smith\""}, Door(12, "Fox", "John Smith", 0)},
      {"H beginning with #", 3, false, nullptr, nullptr, nullptr, nullptr, {"/H:#5"}, Door(5, "#5", "", 0)},
      {"H beginning with digits", 3, false, nullptr, nullptr, nullptr, nullptr, {"/H:42 Fox"},
       Door(42, "42 Fox", "", 0)},
      {"a long H keeps its number", 3, false, nullptr, nullptr, nullptr, nullptr,
       {"/H:" + longAlias + " #9"}, Door(9, std::string(30, 'a'), "", 0)},
      {"no drop file", 0, false, nullptr, nullptr, nullptr, nullptr, {},
       Door(1, "", "", 1, "MSG.TXT", home.Path())},
      {"an unknown source reads nothing", 9, false, "EDITOR.INF", kEditorInf6, nullptr, nullptr, {},
       DoorInfo{}},
  };
  for (const auto& c : cases) {
    // New directories for each row, because a file left by an earlier row could be found by a
    // later one and hide a missing-file fault.
    TempDir cur, hom;
    if (c.currentFile) cur.Write(c.currentFile, c.currentText);
    if (c.homeFile) hom.Write(c.homeFile, c.homeText);
    DropFileOptions o = Options(c.setup, c.local, c.args);
    o.CurrentDir = cur.Path();
    o.HomeDir = hom.Path();
    DoorInfo expected = c.expected;
    // Without a drop file the destination is the home directory. The table was built with the
    // fixture's home, but this row runs with hom, so the expected path is replaced here.
    if (c.setup == 0) expected.MessageDestination = hom.Path();
    DoorInfoReading r = ReadDoorInfo(o);
    // ASSERT leaves the test when there is no door, which keeps the dereferences below from
    // running on an empty value.
    ASSERT_TRUE(r.Door) << c.what;
    EXPECT_EQ(*r.Door, expected) << c.what << ": got " << r.Door->UserNumber << " [" << r.Door->UserAlias
                                 << "] [" << r.Door->UserRealName << "] " << int(r.Door->SecurityLevel)
                                 << " flags " << r.Door->EditorFlags;
  }
}

TEST_F(DropFileTest, MissingDropFileEndsUnsavedWithTwoLines) {
  // The texts are compared exactly, including the full stop after the file name, which the
  // CHAIN.TXT line lacks and the others have. They are built at run time because they contain the
  // temporary home path.
  struct Missing { int setup; std::string output; } cases[] = {
      {1, "Could not find CHAIN.TXT\r\nEdit " + home.Path() +
              "CONFIG/DEFAULT.DEF to make DARIVidi look for something else.\r\n"},
      {2, "Could not find EDITOR.INF.\r\nEdit " + home.Path() +
              "CONFIG/DEFAULT.DEF to make DARIVidi look for something else.\r\n"},
      {4, "Could not find DOOR32.SYS.\r\nEdit " + home.Path() +
              "CONFIG/DEFAULT.DEF to make DARIVidi look for something else.\r\n"},
      {5, "Could not find DOOR.SYS.\r\nEdit " + home.Path() +
              "CONFIG/DEFAULT.DEF to make DARIVidi look for something else.\r\n"},
      {6, "Could not find MSGINF.\r\nEdit " + home.Path() +
              "CONFIG/DEFAULT.DEF to make DARIVidi look for something else.\r\n"},
  };
  for (const auto& c : cases) {
    Fatal end = test::FatalOf([&] { ReadDropFile(Options(c.setup, false)); });
    EXPECT_EQ(end.Code, 1) << c.setup;
    // The message carries its inner line break but not a final one, so one is added before
    // comparing.
    EXPECT_EQ(end.Message + "\r\n", c.output);
    EXPECT_EQ(end.Where, Fatal::Show::AfterRestoring);
  }
  // The advice names the settings file in use: SettingsName local gives local.DEF, where the cases
  // above got DEFAULT.DEF.
  DropFileOptions other = Options(1, false);
  other.SettingsName = "local";
  EXPECT_EQ(test::FatalOf([&] { ReadDropFile(other); }).Message,
            "Could not find CHAIN.TXT\r\nEdit " + home.Path() +
                "CONFIG/local.DEF to make DARIVidi look for something else.");
}

// DOOR32.SYS: comm type, handle, baud, host, record number, real name,
// alias, level, minutes, emulation, node.
std::string Door32(const char* comm, const char* emulation = "1") {
  // Eleven lines, the count the reader demands. Just the comm type and the emulation vary; the
  // handle is fixed at 7, which TodaysDropFiles expects back as Line.Handle.
  return std::string(comm) + "\r\n7\r\n38400\r\nSome Host 1.0\r\n12\r\nJohn Smith\r\nBlue Fox\r\n"
                             "30\r\n45\r\n" + emulation + "\r\n2\r\n";
}

// DOOR.SYS: `lines` lines, with the port, name, level, GR/NG, record
// number and (52 lines) alias where hosts put them.
std::string DoorSys(int lines, const char* port = "COM1:", const char* graphics = "GR") {
  std::string text;
  for (int n = 1; n <= lines; ++n) {
    // Filler such as x14 makes a read from the wrong line show up as a wrong value in the
    // comparison.
    std::string v = "x" + std::to_string(n);
    if (n == 1) v = port;
    if (n == 10) v = "John Smith";
    if (n == 15) v = "30";
    if (n == 20) v = graphics;
    if (n == 26) v = "12";
    // Reached only when the file has at least 36 lines. With 31 lines there is no alias, so that
    // case expects an empty one.
    if (n == 36) v = "Blue Fox";
    text += v + "\r\n";
  }
  return text;
}

constexpr const char* kMsgInf = "John Smith\nBlue Fox\nHello there\n0\nGeneral Chat\nNO\n";

TEST_F(DropFileTest, TodaysDropFiles) {
  using Where = DropFileLine::Where;
  // Like Case, but a row can leave several files side by side, because MSGINF may add the title
  // and destination to another drop file. It also states which kind of line the reading reports.
  struct DoorCase {
    const char* what;
    int setup;
    bool local;
    std::vector<std::pair<const char*, std::string>> files;  // in the current directory
    DoorInfo expected;
    Where line;
    bool telnet;
  } cases[] = {
      {"DOOR32.SYS over telnet", 4, false, {{"DOOR32.SYS", Door32("2")}},
       Door(12, "Blue Fox", "John Smith", 30, "MSG.TXT", "HOME"), Where::Descriptor, true},
      {"door32.sys over a serial line", 4, false, {{"door32.sys", Door32("1")}},
       Door(12, "Blue Fox", "John Smith", 30, "MSG.TXT", "HOME"), Where::Descriptor, false},
      {"DOOR32.SYS local, LOCAL on", 4, true, {{"DOOR32.SYS", Door32("0")}},
       Door(1, "", "", 255, "MSG.TXT", "HOME", 0, true), Where::Console, false},
      {"DOOR32.SYS and MSGINF", 4, false, {{"DOOR32.SYS", Door32("2")}, {"msginf", kMsgInf}},
       Door(12, "Blue Fox", "John Smith", 30, "Hello there", "Blue Fox, General Chat"), Where::Descriptor, true},
      {"DOOR.SYS of 52 lines", 5, false, {{"DOOR.SYS", DoorSys(52)}},
       Door(12, "Blue Fox", "John Smith", 30, "MSG.TXT", "HOME"), Where::AsSettingsSay, false},
      {"door.sys of 31 lines, local", 5, false, {{"door.sys", DoorSys(31, "COM0:")}},
       Door(12, "", "John Smith", 30, "MSG.TXT", "HOME", 0, true), Where::AsSettingsSay, false},
      {"DOOR.SYS and MSGINF", 5, false, {{"DOOR.SYS", DoorSys(52)}, {"MSGINF", kMsgInf}},
       Door(12, "Blue Fox", "John Smith", 30, "Hello there", "Blue Fox, General Chat"), Where::AsSettingsSay,
       false},
      {"MSGINF alone", 6, false, {{"MSGINF", kMsgInf}},
       Door(0, "John Smith", "John Smith", 0, "Hello there", "Blue Fox, General Chat"), Where::AsSettingsSay,
       false},
  };
  for (const auto& c : cases) {
    TempDir cur;
    for (const auto& [name, text] : c.files) cur.Write(name, text);
    DropFileOptions o = Options(c.setup, c.local);
    o.CurrentDir = cur.Path();
    DoorInfo expected = c.expected;
    // HOME is a marker in the table for the fixture's home path, the destination expected when no
    // MSGINF supplies one.
    if (expected.MessageDestination == "HOME") expected.MessageDestination = home.Path();
    DoorInfoReading r = ReadDoorInfo(o);
    ASSERT_TRUE(r.Door) << c.what;
    EXPECT_EQ(*r.Door, expected) << c.what << ": got " << r.Door->UserNumber << " [" << r.Door->UserAlias
                                 << "] [" << r.Door->UserRealName << "] " << int(r.Door->SecurityLevel) << " ["
                                 << r.Door->MessageTitle << "] [" << r.Door->MessageDestination << "]";
    EXPECT_EQ(r.Line.Kind, c.line) << c.what;
    EXPECT_EQ(r.Line.Telnet, c.telnet) << c.what;
    // A handle is expected just for a line given as a descriptor; for the other kinds it is left
    // unchecked.
    if (c.line == Where::Descriptor) {
      EXPECT_EQ(r.Line.Handle, "7") << c.what;
    }
  }
  // Found in the home when the current directory has none.
  home.Write("DOOR32.SYS", Door32("2"));
  // The fixture's current directory is still empty here, since the rows above wrote to their own,
  // so the door can only come from the home copy.
  EXPECT_TRUE(ReadDoorInfo(Options(4, false)).Door);
}

TEST_F(DropFileTest, DropFilesThatRefuseTheCall) {
  // In these rows the file exists but its content ends the call. Each expected line names the file
  // and the reason, so a short file is not mistaken for a terminal without ANSI.
  struct Refusal { int setup; const char* name; std::string text; std::string line; } cases[] = {
      {4, "DOOR32.SYS", Door32("2", "0"),
       "DOOR32.SYS says the caller's terminal has no ANSI; the editor needs an ANSI terminal."},
      {5, "DOOR.SYS", DoorSys(52, "COM1:", "NG"),
       "DOOR.SYS says the caller's terminal has no ANSI; the editor needs an ANSI terminal."},
      {4, "DOOR32.SYS", Door32("5"), "DOOR32.SYS names comm type 5; the editor knows 0, 1 and 2."},
      // Cut short: the missing emulation line is damage, not a terminal without ANSI.
      {4, "DOOR32.SYS", "2\r\n7\r\n38400\r\nSome Host\r\n12\r\n", "DOOR32.SYS ends after 5 lines; it should have 11."},
      {4, "DOOR32.SYS", "", "DOOR32.SYS ends after 0 lines; it should have 11."},
  };
  for (const auto& c : cases) {
    TempDir cur;
    cur.Write(c.name, c.text);
    DropFileOptions o = Options(c.setup, false);
    o.CurrentDir = cur.Path();
    Fatal end = test::FatalOf([&] { ReadDropFile(o); });
    EXPECT_EQ(end.Code, 1);
    EXPECT_EQ(end.Message, c.line);
  }
}

TEST_F(DropFileTest, RecordFilesThatCannotBeWrittenEndWithCodeOne) {
  DropFileOptions o = Options(3, false, {"/H:Blue"});
  // This directory is never created. Source 3 needs no drop file, so the call gets past reading
  // the caller and fails at the record files, and the message must name the lock file's path.
  o.HomeDir = home / "gone/";
  Fatal end = test::FatalOf([&] { ReadDropFile(o); });
  EXPECT_EQ(end.Code, 1);
  EXPECT_NE(end.Message.find(home / "gone/USER.LCK"), std::string::npos) << end.Message;
}

TEST_F(DropFileTest, TheCallersRecordIsFoundOrMade) {
  // No user number from the drop file: the number made from the empty name, 1.
  DropFileResult r = ReadDropFile(Options(3, false, {"/H:Blue"}));
  EXPECT_EQ(r.Door.UserNumber, 1);
  EXPECT_EQ(r.Caller.UserRecordNumber, 1);
  // The exact size pins the stored layout: a change to the record length, or to how many records
  // the first caller adds, fails here.
  EXPECT_EQ(home.Read("USER.TAG").size(), 800u);

  current.Write("EDITOR.INF", kEditorInf7);
  r = ReadDropFile(Options(2, false));
  // Record 1 went to the first caller, so this one gets the next. The drop file's user number, 12,
  // is not the record number, and the record is named after the real name rather than the alias.
  EXPECT_EQ(r.Caller.UserRecordNumber, 2);
  EXPECT_EQ(r.Caller.Record.RecordName, "John Smith");
  // The tag line marks the record. Reading it back through a new call shows that the existing
  // record was found and not replaced by a fresh one.
  r.Caller.Record.TagLines[2] = "Fox was here";
  ASSERT_TRUE(WriteUserRecord(home.Path(), r.Caller).Ok());
  EXPECT_EQ(ReadDropFile(Options(2, false)).Caller.Record.TagLines[2], "Fox was here");

  // Without a drop file record 0 is read directly and no index file is made.
  TempDir bare;
  UserRecord zero;
  // A value to recognise the record by when it comes back from the file.
  zero.PrefRows = 50;
  bare.Write("USER.TAG", EncodeUserRecord(zero));
  DropFileOptions none = Options(0, false);
  // The fixture's home already holds record files from the calls above, so the check that no index
  // appears needs a directory of its own.
  none.HomeDir = bare.Path();
  r = ReadDropFile(none);
  EXPECT_EQ(r.Caller.UserRecordNumber, 0);
  EXPECT_EQ(r.Caller.Record.PrefRows, 50);
  EXPECT_FALSE(bare.Exists("INDEX1.TAG"));
}

}  // namespace
}  // namespace dv
