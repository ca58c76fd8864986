#include <gtest/gtest.h>

#include "config/builtin_strings.h"
#include "config/is_newer.h"
#include "config/string_file.h"
#include "config_fixture.h"

namespace dv {
namespace {

using test::RecordingConsole;
using test::ScratchHome;

// (offset, length) of every index record.
std::vector<std::pair<int, int>> Records(const std::string& index) {
  std::vector<std::pair<int, int>> out;
  for (std::size_t at = 0; at + 3 <= index.size(); at += 3) {
    // Without the cast a byte above 127 could be negative where char is signed, and its sign bits
    // would spoil the OR below.
    auto b = [&](std::size_t i) { return int(static_cast<unsigned char>(index[at + i])); };
    out.emplace_back(b(0) | b(1) << 8, b(2));
  }
  return out;
}

using RecordList = std::vector<std::pair<int, int>>;

TEST(ConfigStringFile, IndexRecords) {
  // AB fills bytes 0 and 1 and its line end 2 and 3, so the empty line starts at 4 and CDE at 6.
  EXPECT_EQ(Records(*BuildStringIndex("AB\r\n\r\nCDE\r\n")), (RecordList{{0, 2}, {4, 0}, {6, 3}}));
  // Bare LF line ends, a last line without an end, a final Ctrl-Z.
  EXPECT_EQ(Records(*BuildStringIndex("AB\n\nCDE")), (RecordList{{0, 2}, {3, 0}, {4, 3}}));
  EXPECT_EQ(Records(*BuildStringIndex("AB\r\n\x1a" "junk")), (RecordList{{0, 2}}));
  // A line longer than 255 is cut, and the next record still finds its line.
  std::string text = std::string(300, 'x') + "\r\nnext\r\n";
  auto index = *BuildStringIndex(text);
  // The stored length stops at 255, but the next offset counts the full line: 300 + 2 = 302.
  EXPECT_EQ(Records(index), (RecordList{{0, 255}, {302, 4}}));
  EXPECT_EQ(LookupString(index, text, 1), "next");
  // A line starting beyond a 16-bit offset cannot be indexed.
  EXPECT_FALSE(BuildStringIndex(std::string(70000, 'y') + "\nz"));
}

TEST(ConfigStringFile, LookupStaysInsideBothFiles) {
  std::string text = "AB\r\n\r\nCDE\r\n";
  std::string index = *BuildStringIndex(text);
  EXPECT_EQ(LookupString(index, text, 1), "");
  EXPECT_EQ(LookupString(index, text, 2), "CDE");
  EXPECT_FALSE(LookupString(index, text, 3));
  EXPECT_FALSE(LookupString(index.substr(0, 8), text, 2));  // a cut record
  EXPECT_FALSE(LookupString(index, "AB\r\n\r\nCD", 2));        // record past the text
  EXPECT_FALSE(LookupString(std::string("\xff\xff\x01", 3), text, 0));
}

TEST(ConfigStringFile, WritersAndPadding) {
  RecordingConsole console;
  auto strings = StringFile::InMemory("twelve chars\r\nB\r\nC\r\n", console);
  EXPECT_EQ(strings.GetStringPadded(0, 40), "twelve chars" + std::string(28, ' '));
  EXPECT_EQ(strings.GetStringPadded(0, 5), "twelve chars");
  strings.WriteString(1);
  strings.WriteStringLine(2);
  // Both ends of the range are written; the call after it, with first above last, writes nothing.
  strings.WriteStringLines(0, 1);
  strings.WriteStringLines(2, 1);
  EXPECT_EQ(console.out, "B C\r\ntwelve chars\r\nB\r\n");
  EXPECT_EQ(console.EndCodeOf([&] { strings.GetString(3); }), 1);
}

class ConfigStringFiles : public ::testing::Test {
 protected:
  ScratchHome home;
  RecordingConsole console;
  static constexpr const char* kNotice = "Indexing... Please Wait...";
  // 26 is the length of kNotice: back over it, blank it, and back again. A notice of another
  // length needs the same change here.
  std::string Wipe() const { return std::string(26, '\b') + std::string(26, ' ') + std::string(26, '\b'); }
};

TEST_F(ConfigStringFiles, BuildsTheIndexOnceAndReusesIt) {
  home.Write("DARIVIDI.STR", "AB\r\n\r\nCDE\r\n", 1000);
  {
    StringFile strings(home.Home(), console);
    EXPECT_EQ(strings.GetString(2), "CDE");
    EXPECT_EQ(strings.GetString(0), "AB");
  }
  EXPECT_EQ(console.out, kNotice + Wipe());
  EXPECT_EQ(home.Read("DARIVIDI.IDX"), std::string("\0\0\2\4\0\0\6\0\3", 9));

  // An index newer than its text is used as it stands.
  console.out.clear();
  // The index was just written with the present time; setting it to 2000 lets the later write at
  // 3000 count as newer. The text at 1500 keeps the same line offsets, so the old index still
  // finds XYZ at 6.
  home.SetTime("DARIVIDI.IDX", 2000);
  home.Write("DARIVIDI.STR", "AB\r\n\r\nXYZ\r\n", 1500);
  EXPECT_EQ(StringFile(home.Home(), console).GetString(2), "XYZ");
  EXPECT_EQ(console.out, "");

  // A text touched after the index makes the next run rebuild it.
  home.Write("DARIVIDI.STR", "new\r\n", 3000);
  EXPECT_EQ(StringFile(home.Home(), console).GetString(0), "new");
  EXPECT_EQ(console.out, kNotice + Wipe());
}

TEST_F(ConfigStringFiles, MissingTextEndsUnsaved) {
  // Construction stands outside EndCodeOf: a missing text is fatal only at the first lookup.
  StringFile strings(home.Home(), console);
  EXPECT_EQ(console.EndCodeOf([&] { strings.GetString(0); }), 1);
  EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Could not find " + home.Home() + "DARIVIDI.STR",
                                                       "Program aborted."}));
}

// Lines "s0" to "s<count - 1>".
std::string NumberedLines(int count) {
  std::string text;
  for (int n = 0; n < count; ++n) text += "s" + std::to_string(n) + "\r\n";
  return text;
}

TEST_F(ConfigStringFiles, ShortTextEndsTheStartNamingTheFirstMissingString) {
  home.Write("DARIVIDI.STR", NumberedLines(141));
  StringFile strings(home.Home(), console);
  EXPECT_EQ(console.EndCodeOf([&] { strings.RequireEveryString(); }), 1);
  EXPECT_EQ(console.Lines().back(), "Program aborted.");
  EXPECT_NE(console.out.find("String 141 is missing from " + home.Home() + "DARIVIDI.STR"), std::string::npos);
  StringFile::InMemory(NumberedLines(141) + std::string(6, '\n'), console).RequireEveryString();  // empty ones count
}

// A file of an earlier release ends at string 146: the texts added since are
// the built-in ones, and the compile-all run can say which they are.
TEST_F(ConfigStringFiles, LaterStringsComeFromTheBuiltInCopy) {
  home.Write("DARIVIDI.STR", NumberedLines(kFirstAddedString));
  StringFile strings(home.Home(), console);
  strings.RequireEveryString();
  EXPECT_EQ(strings.GetString(146), "s146");
  const std::uint16_t last = BuiltInStringCount() - 1;
  ASSERT_GT(last, kFirstAddedString);
  EXPECT_EQ(strings.GetString(kFirstAddedString), *BuiltInString(kFirstAddedString));
  EXPECT_EQ(strings.GetString(last), *BuiltInString(last));
  std::vector<std::uint16_t> missing;
  for (std::uint16_t n = kFirstAddedString; n <= last; ++n) missing.push_back(n);
  EXPECT_EQ(strings.MissingStrings(), missing);
  EXPECT_EQ(console.EndCodeOf([&] { strings.GetString(last + 1); }), 1);  // no string has that number
}

// An emptied prompt that must be read to go on (the exit menu's) is the
// built-in one; an emptied command name or heading stays empty.
TEST_F(ConfigStringFiles, EmptyTextThatMustBeSeenTakesTheBuiltInCopy) {
  auto strings = StringFile::InMemory(std::string(300, '\n'), console);
  strings.RequireEveryString();
  EXPECT_EQ(strings.GetString(97), *BuiltInString(97));
  EXPECT_FALSE(strings.GetString(97).empty());
  EXPECT_EQ(strings.GetString(98), *BuiltInString(98));
  EXPECT_EQ(strings.GetString(150), *BuiltInString(150));
  EXPECT_EQ(strings.GetString(5), "");
  EXPECT_EQ(strings.GetString(83), "");
  EXPECT_TRUE(strings.MissingStrings().empty());
}

TEST_F(ConfigStringFiles, UnwritableIndexEndsUnsaved) {
  home.Write("DARIVIDI.STR", "A\r\n");
  // A directory under the index's name makes writing it fail, and its time of 10 makes it older
  // than the text, so a rebuild is tried.
  std::filesystem::create_directory(home.Home() + "DARIVIDI.IDX");
  home.SetTime("DARIVIDI.IDX", 10);
  StringFile strings(home.Home(), console);
  EXPECT_EQ(console.EndCodeOf([&] { strings.GetString(0); }), 1);
  EXPECT_EQ(console.Lines(), (std::vector<std::string>{kNotice + std::string("Could not write to ") +
                                                           home.Home() + "DARIVIDI.IDX",
                                                       "Program aborted."}));
}

// The index is derived from the text: one that does not fit it, even when
// newer, or one that is no regular file, is built again and the start goes on.
TEST_F(ConfigStringFiles, IndexThatDoesNotFitItsTextIsRebuilt) {
  const std::string good("\0\0\1\3\0\1", 6);
  home.Write("DARIVIDI.STR", "A\r\nB\r\n", 1000);
  for (std::string damaged : {std::string("\0\0\1\3\0\1\6\0\7", 9), std::string("\x7f", 1), std::string()}) {
    home.Write("DARIVIDI.IDX", damaged, 2000);
    console.out.clear();
    StringFile strings(home.Home(), console);
    EXPECT_EQ(strings.GetString(1), "B");
    EXPECT_EQ(console.out, kNotice + Wipe());
    EXPECT_EQ(home.Read("DARIVIDI.IDX"), good);
  }
  std::filesystem::remove(home.Home() + "DARIVIDI.IDX");
  ASSERT_EQ(::mkfifo((home.Home() + "DARIVIDI.IDX").c_str(), 0644), 0);
  home.SetTime("DARIVIDI.IDX", 2000);
  EXPECT_EQ(StringFile(home.Home(), console).GetString(0), "A");
  EXPECT_FALSE(IsSpecialFile(home.Home() + "DARIVIDI.IDX"));
  EXPECT_EQ(home.Read("DARIVIDI.IDX"), good);
}

TEST(ConfigIsNewer, MissingFilesCountAsOldest) {
  ScratchHome home;
  home.Write("A.DEF", "", 2000);
  home.Write("A.SET", "", 1000);
  home.Write("B.SET", "", 3000);
  struct Case { const char* compiled; const char* source; bool newer; } cases[] = {
      {"A.SET", "A.DEF", true},  {"B.SET", "A.DEF", false}, {"NONE.SET", "A.DEF", true},
      {"A.SET", "NONE.DEF", false}, {"NONE.SET", "NONE.DEF", false}, {"A.DEF", "A.DEF", false},
  };
  for (auto& c : cases)
    EXPECT_EQ(IsNewer(home.Home() + c.compiled, home.Home() + c.source), c.newer)
        << c.compiled << " " << c.source;
  // Times are compared at full resolution.
  struct timespec t[2] = {{1000, 1}, {1000, 1}};
  ::utimensat(AT_FDCWD, (home.Home() + "A.DEF").c_str(), t, 0);
  // Both files lie in second 1000; A.DEF is one nanosecond later, which whole seconds would not
  // show.
  EXPECT_TRUE(IsNewer(home.Home() + "A.SET", home.Home() + "A.DEF"));
}

}  // namespace
}  // namespace dv
