/*
 * Tests the conversion between text as stored in a message file and line records, which hold plain
 * characters, one colour digit per character and the kind of line end. Reading goes through
 * FileLineToRecords for whole file lines and TextToLine for one record plus a rest; writing goes
 * through LineToText and LineEndFor. The host form passed in decides how colours and soft ends are
 * spelt, so a round trip needs the same form both ways.
 */
#include <gtest/gtest.h>

#include "save/host_form.h"
#include "save/stored_line.h"

namespace dv {
namespace {

LineRecord Rec(std::string_view text, std::string_view colours = "", bool hardEnd = true) {
  LineRecord r;
  r.Assign(text, colours);
  r.HardEnd = hardEnd;
  return r;
}

// What one record should hold; colours has one digit for each character of text.
struct Expected {
  std::string text;
  std::string colours;
  bool hardEnd;
};

struct ConvertCase {
  const char* name;
  std::string fileLine;
  int lineWidth;
  int bbsKind;
  std::vector<Expected> records;
};

TEST(StoredLine, FileLineToRecords) {
  const std::string a79(79, 'a');
  // Lines longer than the width become several records, each soft except the last: 300 characters
  // at width 79 give 3 × 79 and then 63. Byte 2 turns into "/C:" at the start of the file line but
  // stays a character where a continuation begins. In the kind 2 colour case the length 7 keeps
  // the zero byte inside the literal, and that byte sets colour 0 for the "c".
  const std::vector<ConvertCase> cases = {
      {"plain", "hello", 79, 0, {{"hello", "00000", true}}},
      {"centred", "\x02title", 79, 0, {{"/C:title", "00000000", true}}},
      {"coloured, soft", "ab\x03" "4cd \x01", 79, 1, {{"abcd", "0044", false}}},
      {"300 characters", std::string(300, 'a'), 79, 0,
       {{a79, std::string(79, '0'), false},
        {a79, std::string(79, '0'), false},
        {a79, std::string(79, '0'), false},
        {std::string(63, 'a'), std::string(63, '0'), true}}},
      {"split keeps the colour", "\x03" "4" + std::string(12, 'x') + "\x01", 10, 1,
       {{std::string(10, 'x'), std::string(10, '4'), false}, {"xx", "44", false}}},
      {"continuation starting with byte 2 is no centring", "abc\x02z", 3, 0,
       {{"abc", "000", false}, {"\x02z", "00", true}}},
      {"kind 2: byte 141 ends soft lines", "one\x8dtwo\x8dthree", 79, 2,
       {{"one", "000", false}, {"two", "000", false}, {"three", "00000", true}}},
      {"kind 2: colour numbers", std::string("a\x03\x04" "b\x03\x00" "c", 7), 79, 2, {{"abc", "040", true}}},
      {"kind 2: last line soft", "end\x8d", 79, 2, {{"end", "000", false}}},
      {"kind 0: byte 141 is a character", "x\x8dy", 79, 0, {{"x\x8dy", "000", true}}},
      {"kind 4 writes no codes but reads them", "a\x03" "5b", 79, 4, {{"ab", "05", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto records = FileLineToRecords(c.fileLine, c.lineWidth, HostFormOf(c.bbsKind));
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].record.Text(), c.records[i].text) << i;
      EXPECT_EQ(records[i].record.Colours(), c.records[i].colours) << i;
      EXPECT_EQ(records[i].record.HardEnd, c.records[i].hardEnd) << i;
    }
  }
}

// "/C:" takes up three characters with colours of their own, hence five zeros before the 4.
// LineToText gives back neither the soft mark nor a closing colour reset; line ends come from
// LineEndFor.
TEST(StoredLine, CentredColouredSoftRoundTrip) {
  StoredLine s = TextToLine("\x02Hi\x03" "4!\x01", 79);
  EXPECT_EQ(s.record.Text(), "/C:Hi!");
  EXPECT_EQ(s.record.Colours(), "000004");
  EXPECT_FALSE(s.record.HardEnd);
  EXPECT_EQ(LineToText(s.record, HostFormOf(0)), "\x02Hi\x03" "4!");
  EXPECT_EQ(LineToText(s.record, HostFormOf(2)), std::string("\x02Hi\x03\x04!"));
  EXPECT_EQ(LineToText(s.record, HostFormOf(4)), "\x02Hi!");
}

TEST(StoredLine, TextToLineCutsAtTheWidthAndLeavesTheRest) {
  StoredLine s = TextToLine(std::string(100, 'a'), 79);
  EXPECT_EQ(s.record.Length(), 79);
  EXPECT_EQ(s.rest, std::string(21, 'a'));
  // A line exactly at the margin that ends with a colour reset is one line.
  StoredLine m = TextToLine("\x03" "4" + std::string(79, 'b') + "\x03" "0", 79);
  // Colour codes take no width, so 79 characters and two codes still fit, and the closing reset
  // does not count as a rest.
  EXPECT_EQ(m.record.Length(), 79);
  EXPECT_TRUE(m.rest.empty());
  // A colour code at the cut goes with the rest; "/C:" counts; the soft end is no rest.
  StoredLine c = TextToLine("\x02" "abcdef\x03" "4gh \x01", 8);
  // Byte 2 becomes three characters, so at width 8 there is room for five letters and the "f"
  // moves to the rest.
  EXPECT_EQ(c.record.Text(), "/C:abcde");
  EXPECT_EQ(c.rest, "f\x03" "4gh");
  EXPECT_FALSE(c.record.HardEnd);
  // A field takes what a record holds.
  EXPECT_EQ(TextToLine(std::string(100, 'x'), LineRecord::kCapacity).record.Length(), LineRecord::kCapacity);
}

TEST(StoredLine, ColouredTextHasNoLineMarks) {
  // Bytes 1 and 2 stay as characters here instead of marking a soft end or centring, and the lone
  // byte 3 at the end is dropped.
  LineRecord title = ColouredTextToLine("\x02" "A\x03" "3B\x01\x03", kPlainForm);
  EXPECT_EQ(title.Text(), "\x02" "AB\x01");
  EXPECT_EQ(title.Colours(), "0033");
  // A title written in colour numbers reads back in the colours it was written in.
  LineRecord coloured = Rec("Re: hi", "000044");
  EXPECT_TRUE(ColouredTextToLine(LineToText(coloured, HostFormOf(2)), HostFormOf(2)).SameContent(coloured));
  EXPECT_TRUE(ColouredTextToLine(LineToText(coloured, HostFormOf(1)), HostFormOf(1)).SameContent(coloured));
}

TEST(StoredLine, LineEndsByHostKind) {
  struct Case {
    int kind;
    std::string softEnd;
  };
  // Kind 9 stands for a number outside the known kinds and gets the plain CR LF of kinds 0 and 4.
  const Case cases[] = {{0, "\r\n"}, {1, "\x01\r\n"}, {2, "\x8d"}, {3, "\x01\r\n"}, {4, "\r\n"}, {9, "\r\n"}};
  LineRecord soft = Rec("ab", "", false);
  LineRecord cut = soft;
  // Marks a soft line that was cut inside a word. With the last argument true nothing is written
  // after it, so both halves of the word stay joined in the file; with false it ends like any
  // other soft line.
  cut.EndsInWord = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const HostForm form = HostFormOf(c.kind);
    EXPECT_EQ(LineEndFor(Rec("ab"), form, true), "\r\n");
    EXPECT_EQ(LineEndFor(soft, form, true), c.softEnd);
    EXPECT_EQ(LineEndFor(cut, form, true), "");
    EXPECT_EQ(LineEndFor(cut, form, false), c.softEnd);
    EXPECT_EQ(form.tagLineMarks, c.kind == 1 || c.kind == 3);
  }
}

}  // namespace
}  // namespace dv
