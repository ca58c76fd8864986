/*
 * Exercises the in-memory screen grid, the CP437 conversions and the key decoder, with no terminal
 * attached. Text enters the grid by DirectWrite, which treats control bytes by the video rule, by
 * Feed, which follows escape sequences, or by WriteText at a given position; the cells are then
 * read back. The stream decoders keep an unfinished sequence between calls, so their tests also
 * cut the input in the middle of one.
 */
#include <gtest/gtest.h>

#include "terminal/cp437.h"
#include "terminal/key_decoder.h"
#include "terminal/local_screen.h"

namespace dv {
namespace {

std::string Row(const LocalScreen& s, int row) { return s.ReadText(1, row); }

TEST(LocalScreenDirect, ControlBytesByTheVideoRule) {
  int beeps = 0;
  auto beep = [&] { ++beeps; };
  LocalScreen s(25);
  s.DirectWrite("\a", beep);  // beeps and moves nothing
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(s.CursorColumn(), 1);
  s.DirectWrite("\b", beep);  // never before the first cell
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_EQ(s.CursorRow(), 1);

  s.SetAttribute(0x1F);
  // The tab covers columns 75 to 80 of row 3 and columns 1 and 2 of row 4, which makes eight
  // cells, so X lands in column 3.
  s.MoveTo(75, 3);
  s.DirectWrite("\tX", beep);  // a tab fills eight cells, into the next row
  EXPECT_EQ(s.At(80, 3), (Cell{' ', 0x1F}));
  EXPECT_EQ(s.At(2, 4), (Cell{' ', 0x1F}));
  EXPECT_EQ(s.At(3, 4).Char, 'X');
  s.DirectWrite("\x0c", beep);  // a form feed is a glyph here
  EXPECT_EQ(s.At(4, 4).Char, 0x0c);
}

TEST(LocalScreenDirect, LineFeedOnLastRowScrollsAndKeepsTheColumn) {
  for (int rows : {25, 60}) {
    LocalScreen s(rows);
    s.MoveTo(1, 1);
    s.DirectWrite("top", nullptr);
    s.MoveTo(7, rows);
    s.DirectWrite("\nz", nullptr);
    EXPECT_EQ(s.CursorRow(), rows);
    EXPECT_EQ(s.At(7, rows).Char, 'z');
    EXPECT_EQ(Row(s, 1).substr(0, 3), "   ");
  }
}

TEST(LocalScreen, WriteLocalTextStopsAtColumn79AndReadsBack) {
  LocalScreen s(25);
  // Only ten of the twenty characters fit in columns 70 to 79; column 80 stays blank, as the
  // trailing space in the next check shows.
  s.WriteText(std::string(20, 'w'), 70, 2, 0x07);
  EXPECT_EQ(s.ReadText(68, 2), "  " + std::string(10, 'w') + " ");
  EXPECT_EQ(s.ReadText(81, 2), "");
  EXPECT_EQ(s.CharAt(79, 2), 'w');
}

TEST(LocalScreen, ScrollRectangleOnly) {
  LocalScreen s(5);
  for (int r = 1; r <= 5; ++r) s.WriteText(std::string(79, char('0' + r)), 1, r, 0x1F);
  // Only columns 1 to 10 of rows 2 to 4 move. Row 2 takes ten 3s from row 3 but keeps its own 2 in
  // column 11, and the vacated cells of row 4 get attribute 0x07, not the 0x1F around them.
  s.ScrollUp(1, 2, 10, 4);
  EXPECT_EQ(s.ReadText(1, 2).substr(0, 11), "33333333332");
  EXPECT_EQ(s.ReadText(1, 4).substr(0, 11), "          4");
  EXPECT_EQ(s.At(1, 4).Attr, 0x07);
  s.ScrollDown(1, 1, 80, 5);
  EXPECT_EQ(s.ReadText(1, 1), std::string(80, ' '));
  EXPECT_EQ(s.ReadText(1, 2).substr(0, 1), "1");
}

TEST(LocalScreenFeed, FollowsTheSequencesTheOutputLayerSends) {
  LocalScreen s(25);
  // The text fills columns 5 to 7; going back to column 6 and clearing to the end of the line
  // leaves only the a.
  s.Feed("\x1b[3;5Hab\x1b[0m\x1b[1;36;40mc\x1b[3;6H\x1b[K");
  EXPECT_EQ(s.ReadText(1, 3).substr(0, 7), "    a  ");
  // The 80th x must leave the cursor on row 10. Wrapping at once would do no harm to this text,
  // but the wrap has to happen by the time y is written.
  s.Feed("\x1b[10;1H" + std::string(80, 'x') + "y");  // deferred wrap at column 80
  EXPECT_EQ(s.CharAt(80, 10), 'x');
  EXPECT_EQ(s.CharAt(1, 11), 'y');
  s.Feed("\x1b[0m\x1b[1;36;40mq\x1b[7mr");
  EXPECT_EQ(s.At(2, 11).Attr, 0x0B);
  EXPECT_EQ(s.At(3, 11).Attr, 0x30);  // reverse: cyan background
  // The whole screen moves up one row here, so the y written on row 11 is found on row 10 from now
  // on.
  s.Feed("\x1b[25;1H\r\nlast");       // a line feed on the last row scrolls
  EXPECT_EQ(s.ReadText(1, 25).substr(0, 4), "last");
  EXPECT_EQ(s.CharAt(1, 10), 'y');
  // A position without a column means column 1. The erase starts at the cursor, so the a before it
  // and the rows above survive.
  s.Feed("\x1b[12;1Hab\x1b[13Hcd\x1b[12;2H\x1b[J");  // to the screen's end
  EXPECT_EQ(s.ReadText(1, 12), "a" + std::string(79, ' '));
  EXPECT_EQ(s.ReadText(1, 13), std::string(80, ' '));
  EXPECT_EQ(s.CharAt(1, 10), 'y');
  s.Feed("\x1b[1;1H\x1b[2J");
  EXPECT_EQ(s.ReadText(1, 10), std::string(80, ' '));
}

TEST(LocalScreenFeed, ScrollRegionAndReverseIndex) {
  LocalScreen s(6);
  for (int r = 1; r <= 6; ++r) s.WriteText(std::string(1, char('0' + r)), 1, r, 0x07);
  // The line feed at the bottom of the region, row 4, scrolls rows 2 to 4 only: 3 moves up to row
  // 2, row 4 becomes blank, and rows 1 and 5 stay.
  s.Feed("\x1b[2;4r\x1b[4;1H\n\x1b[r");
  EXPECT_EQ(s.ReadText(1, 1)[0], '1');
  EXPECT_EQ(s.ReadText(1, 2)[0], '3');
  EXPECT_EQ(s.ReadText(1, 4)[0], ' ');
  EXPECT_EQ(s.ReadText(1, 5)[0], '5');
  // Reverse index at the top of the region scrolls the other way, so the 3 goes back down to row 3
  // and row 2 is blank.
  s.Feed("\x1b[2;4r\x1b[2;1H\x1bM\x1b[r");
  EXPECT_EQ(s.ReadText(1, 2)[0], ' ');
  EXPECT_EQ(s.ReadText(1, 3)[0], '3');
}

TEST(Cp437, BothDirections) {
  EXPECT_EQ(Cp437ToUtf8("a\x81\xc4\xdb\xff"), "a\u00fc\u2500\u2588\u00a0");
  EXPECT_EQ(Cp437FromCodePoint(U'\u00e9'), 0x82);
  EXPECT_EQ(Cp437FromCodePoint(U'\u20ac'), std::nullopt);
  // As a cell, byte 1 is a picture, not a control character.
  EXPECT_EQ(Cp437CellGlyph(1), "\u263a");
}

// A program's own output, read in pieces of any size, back into cells.
TEST(Cp437, Utf8StreamBackToPcBytesWhateverThePieces) {
  const std::string text = "a\xC3\xA9\xE2\x94\x80\xE2\x82\xAC\xFFz";  // a e-acute box-line euro bad z
  const std::string want = "a\x82\xC4??z";
  // Cutting at every position, both ends included, splits each multi-byte character at each of its
  // bytes. A character unknown to CP437 must give one question mark, not one for each byte.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    Utf8ToCp437 decoder;
    std::string got = decoder.Decode(text.substr(0, cut));
    got += decoder.Decode(text.substr(cut));
    EXPECT_EQ(got, want) << "cut at " << cut;
  }
  Utf8ToCp437 cutShort;
  // The x breaks off the unfinished character, which becomes one question mark, and is itself
  // kept.
  EXPECT_EQ(cutShort.Decode("\xE2\x94x"), "?x");
}

TEST(KeyDecoder, PcKeysFromTerminalSequences) {
  struct Case {
    std::string in;
    std::string out;
    int modifiers;
  } cases[] = {
      {"\x1b[A", std::string("\0H", 2), 0},      {"\x1bOP", std::string("\0;", 2), 0},
      {"\x1b[3~", std::string("\0S", 2), 0},     {"\x1b[24~", std::string("\0\x86", 2), 0},
      {"\x1b[1;5D", std::string("\0s", 2), 4},   {"\x1b[1;3A", std::string("\0\x98", 2), 8},
      {"\x1bx", std::string("\0-", 2), 8},       {"\x1b", "\x1b", 0},
      {"\x1b\x1b[B", std::string("\x1b\0P", 3), 0}, {"\x7f", "\b", 0},
      {"\xc3\xa9", "\x82", 0},                   {"\xe2\x82\xac", "", 0},
      {"\x1b[?1;2c", "", 0},                     {"\x1b[[A", std::string("\0;", 2), 0},
      {"\x1bOd", std::string("\0s", 2), 4},      {"\x1b[7^", std::string("\0w", 2), 4},
      {"\x1b\x7f", std::string("\0\x0e", 2), 8},
  };
  // A PC key comes out as byte 0 and a scan code; modifier 4 is Ctrl and 8 is Alt. A lone escape
  // is delivered at the end of the call, while a character with no CP437 byte and a terminal's own
  // reply give no key.
  for (const Case& c : cases) {
    KeyDecoder d(true, true);
    std::vector<DecodedKey> keys;
    std::vector<MouseReport> mice;
    d.Decode(c.in, keys, mice);
    std::string got;
    int mods = 0;
    for (const DecodedKey& k : keys) got += k.Bytes, mods |= k.Modifiers;
    EXPECT_EQ(got, c.out) << testing::PrintToString(c.in);
    EXPECT_EQ(mods, c.modifiers) << testing::PrintToString(c.in);
  }
}

TEST(KeyDecoder, WithoutPcKeysBytesPassAndSplitSequencesJoin) {
  KeyDecoder raw(false, false);
  std::vector<DecodedKey> keys;
  std::vector<MouseReport> mice;
  // Without PC keys each byte is a key of its own: three from the cursor sequence, then 0x7F and
  // 0xE9, unchanged.
  raw.Decode("\x1b[A\x7f\xe9", keys, mice);
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[4].Bytes, "\xe9");

  KeyDecoder pc(true, true);
  keys.clear();
  // The sequence has begun but lacks its final byte, so it is held back until the next call
  // completes it.
  pc.Decode("\x1b[2", keys, mice);
  EXPECT_TRUE(keys.empty());
  // Mouse reports go to their own list and add no key; the final M is a press and the final m a
  // release.
  pc.Decode("4~\x1b[<0;10;3M\x1b[<0;10;3m", keys, mice);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].Bytes, std::string("\0\x86", 2));
  ASSERT_EQ(mice.size(), 2u);
  EXPECT_TRUE(mice[0].Pressed);
  EXPECT_EQ(mice[0].Column, 10);
  EXPECT_EQ(mice[0].Row, 3);
  EXPECT_FALSE(mice[1].Pressed);
}

}  // namespace
}  // namespace dv
