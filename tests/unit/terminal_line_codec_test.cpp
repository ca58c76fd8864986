#include <gtest/gtest.h>

#include <string>

#include "terminal/line_codec.h"
#include "terminal/telnet.h"

namespace dv {
namespace {

constexpr char I = char(255);  // IAC
std::string Cmd(int verb, int option) { return std::string{I, char(verb), char(option)}; }
constexpr int kWill = 251, kWont = 252, kDo = 253, kDont = 254, kSb = 250, kSe = 240;

struct Decoded {
  std::string Keys, Replies;
};

// Feeds `reads` one after another, as separate reads from the line.
Decoded Feed(LineCodec& codec, std::initializer_list<std::string> reads) {
  // Keys and replies pile up over all the reads, so a comparison covers their total and not where
  // each read ended.
  Decoded d;
  for (const std::string& r : reads) codec.Decode(r, d.Keys, d.Replies);
  return d;
}

TEST(LineCodec, EnterIsOneCrHoweverItIsSentAndWhereverTheReadEnds) {
  struct Case {
    bool telnet;
    std::initializer_list<std::string> reads;
    std::string keys;
  } cases[] = {
      {false, {std::string("a\r\0b", 4)}, "a\rb"},
      {false, {"a\r", std::string("\0b", 2)}, "a\rb"},
      {false, {"a\r\nb\r", "\n"}, "a\rb\r"},
      {false, {std::string("\0H", 2)}, std::string("\0H", 2)},  // a PC key, not after a CR
      {false, {"\r\r\n"}, "\r\r"},
      {true, {"a\r", std::string("\0", 1), "b"}, "a\rb"},
      {true, {"a\r" + Cmd(kDo, 3), "\nb"}, "a\rb"},  // the fold looks past protocol
  };
  for (const Case& c : cases) {
    // A new codec for each case, since a trailing CR would otherwise affect the first byte of the
    // next one.
    LineCodec codec(c.telnet, false);
    EXPECT_EQ(Feed(codec, c.reads).Keys, c.keys);
  }
}

TEST(Telnet, ProtocolNeverReachesTheKeysEvenWhenCutAcrossReads) {
  LineCodec codec(true, false);
  // The body holds the bytes of a cursor key, which would show up in the keys if the block were
  // not skipped whole. An IAC ending one read and another starting the next make a single 0xFF of
  // data.
  std::string sub = std::string{I, char(kSb), 24, 0} + "\x1b[A" + std::string{I, char(kSe)};
  Decoded d = Feed(codec, {"x" + sub.substr(0, 3), sub.substr(3) + "y", std::string{I}, std::string{I} + "z",
                           std::string{I, char(241)} + "!"});  // NOP
  EXPECT_EQ(d.Keys, "xy\xffz!");
  EXPECT_EQ(d.Replies, "");
}

TEST(Telnet, AnswersEachRequestOnceAndTakesAgreementSilently) {
  LineCodec codec(true, false);
  // These match what Greeting offers and asks for, so they are answers to it; replying again could
  // set both ends answering each other forever.
  std::string agree = Cmd(kDo, 1) + Cmd(kDo, 3) + Cmd(kWill, 3) + Cmd(kDo, 0) + Cmd(kWill, 0) + Cmd(kWill, 31);
  std::string unwanted = Cmd(kDo, 24) + Cmd(kWill, 39) + Cmd(kDo, 24) + Cmd(kWill, 39);
  Decoded d = Feed(codec, {agree, unwanted, unwanted});
  EXPECT_EQ(d.Replies, Cmd(kWont, 24) + Cmd(kDont, 39));
  // Switching an agreed option off is acknowledged, once.
  d = Feed(codec, {Cmd(kWont, 3) + Cmd(kWill, 3) + Cmd(kWont, 3) + Cmd(kWill, 3) + Cmd(kDont, 1)});
  // WONT 3 and WILL 3 are each answered the first time, their repeats are not, and DONT 1 gets
  // WONT 1.
  EXPECT_EQ(d.Replies, Cmd(kDont, 3) + Cmd(kDo, 3) + Cmd(kWont, 1));
}

TEST(Telnet, WindowSizeReportsKeepTheLatestHeight) {
  LineCodec codec(true, false);
  EXPECT_EQ(codec.WindowRows(), std::nullopt);
  std::string report = std::string{I, char(kSb), 31, 0, 80, 0, 50, I, char(kSe)};
  std::string with255 = std::string{I, char(kSb), 31, 0, 80, 1, I, I, I, char(kSe)};  // 511 rows
  std::string unknown = std::string{I, char(kSb), 31, 0, 0, 0, 0, I, char(kSe)};
  Feed(codec, {report.substr(0, 5), report.substr(5)});
  EXPECT_EQ(codec.WindowRows(), 50);
  EXPECT_EQ(codec.WindowColumns(), 80);
  Feed(codec, {with255, unknown});
  EXPECT_EQ(codec.WindowRows(), 511);
  EXPECT_EQ(codec.WindowColumns(), 80);
}

// RFC 1091: the name is asked for once, when the peer agrees; the first one
// given is kept, cleaned of anything a terminal's name never holds.
TEST(Telnet, TerminalTypeIsAskedOnceAndTheFirstNameKept) {
  const std::string send = std::string{I, char(kSb), 24, 1, I, char(kSe)};
  auto is = [](std::string name) { return std::string{I, char(kSb), 24, 0} + name + std::string{I, char(kSe)}; };
  struct Case {
    std::initializer_list<std::string> reads;
    std::string replies;
    bool settled;
    std::optional<std::string> name;
  } cases[] = {
      {{}, "", false, std::nullopt},
      {{Cmd(kWill, 24)}, send, false, std::nullopt},
      {{Cmd(kWill, 24), is("XTERM")}, send, true, "XTERM"},
      {{Cmd(kWill, 24) + Cmd(kWill, 24), is("ANSI").substr(0, 5), is("ANSI").substr(5), is("VT100")}, send, true,
       "ANSI"},
      {{Cmd(kWill, 24), is("xterm-256color\x1b[2J\r")}, send, true, "xterm-256color2J"},
      {{Cmd(kWont, 24)}, "", true, std::nullopt},
      // A peer that takes its agreement back and gives it again is asked once.
      {{Cmd(kWill, 24) + Cmd(kWont, 24) + Cmd(kWill, 24)}, send + Cmd(kDont, 24) + Cmd(kDo, 24), false, std::nullopt},
  };
  for (const Case& c : cases) {
    LineCodec codec(true, false);
    EXPECT_EQ(Feed(codec, c.reads).Replies, c.replies);
    EXPECT_EQ(codec.TerminalTypeSettled(), c.settled);
    EXPECT_EQ(codec.TerminalType(), c.name);
  }
  EXPECT_TRUE(LineCodec(false, false).TerminalTypeSettled());  // no telnet: nothing to wait for
}

TEST(LineCodec, OutputDoublesIacOnTelnetAndSpeaksUtf8WhenAsked) {
  EXPECT_EQ(LineCodec(false, false).Encode("\xff\xb0"), "\xff\xb0");
  EXPECT_EQ(LineCodec(true, false).Encode("a\xff"), "a\xff\xff");
  EXPECT_EQ(LineCodec(false, true).Encode("\xb0x"), "\u2591x");
  EXPECT_EQ(LineCodec(true, false).Greeting(), Cmd(kWill, 1) + Cmd(kWill, 3) + Cmd(kDo, 3) +
                                                   Cmd(kWill, 0) + Cmd(kDo, 0) + Cmd(kDo, 31) +
                                                   Cmd(kDo, 24));
  EXPECT_EQ(LineCodec(false, false).Greeting(), "");
}

TEST(LineCodec, Utf8KeysBecomeCp437AndUnknownCharactersAreDropped) {
  LineCodec codec(false, true);
  // The cut falls between the two bytes of the first character, so the codec must hold the first
  // until the next read. The euro sign has no place in CP437 and vanishes.
  std::string s = "\u00fc\u20ac\r";
  EXPECT_EQ(Feed(codec, {s.substr(0, 1), s.substr(1)}).Keys, "\x81\r");
}

// The character set found out: the question goes out with the greeting and
// the answer (a cursor position report) decides, taken out of the keys.
TEST(LineCodec, TheCharsetProbeDecidesAndItsAnswerNeverReachesTheKeys) {
  const std::string probe = "\x1b[1;1H\xc3\xa9\x1b[6n\x1b[1;1H\x1b[K";
  struct Case {
    const char* name;
    std::initializer_list<std::string> reads;
    std::string keys;
    bool utf8;
  } cases[] = {
      {"one column on: UTF-8", {"ab\x1b[1;2Rc\xc3\xa9"}, "abc\x82", true},
      {"two columns on: one byte", {"\x1b[1;3R\x82\xb0"}, "\x82\xb0", false},
      {"no answer: CP437 bytes pass", {"\x82\x1b[A\x1b"}, "\x82\x1b[A\x1b", false},
      {"a late answer is still taken out", {"x", "\x1b[1;2R", "\xc3\xbc"}, "x\x81", true},
      {"only the first report is the answer", {"\x1b[1;3R\x1b[1;2R"}, "\x1b[1;2R", false},
      // A one-byte line on which the caller types UTF-8 speaks UTF-8 from
      // that character on, and stays so.
      {"typed UTF-8 turns the line", {"\x1b[1;3R\x82", "a\xc3\xa9\xc2\xbd", "\xe2\x94\x80"},
       "\x82" "a\x82\xab\xc4", true},
      {"no well-formed character: no turn", {"\xc3" "x\xe2\x94"}, "\xc3" "x\xe2\x94", false},
      // CP437 box pieces that happen to be well formed (U+0133, U+037B,
      // U+06BF) stand for nothing a caller types: a pasted frame stays CP437.
      {"CP437 box pairs do not turn the line", {"\x1b[1;3R\xc4\xb3\xcd\xbb\xda\xbf x"},
       "\xc4\xb3\xcd\xbb\xda\xbf x", false},
  };
  for (const Case& c : cases) {
    LineCodec codec(false, LineCharset::Auto);
    EXPECT_EQ(codec.Greeting(), probe) << c.name;
    EXPECT_TRUE(codec.AwaitingAnswers(false)) << c.name;
    EXPECT_EQ(Feed(codec, c.reads).Keys, c.keys) << c.name;
    EXPECT_EQ(codec.Utf8(), c.utf8) << c.name;
  }
  LineCodec turned(false, LineCharset::Auto);
  Feed(turned, {"\xc3\xa9"});
  EXPECT_EQ(turned.Encode("\xb0"), "\u2591");  // and the output follows
}

TEST(LineCodec, AFixedCharsetAsksNothingAndNeverTurns) {
  for (LineCharset charset : {LineCharset::Cp437, LineCharset::Utf8}) {
    LineCodec codec(false, charset);
    EXPECT_EQ(codec.Greeting(), "");
    EXPECT_FALSE(codec.AwaitingAnswers(true));
  }
  LineCodec cp437(false, LineCharset::Cp437);
  EXPECT_EQ(Feed(cp437, {"\xc3\xa9\x1b[1;2R"}).Keys, "\xc3\xa9\x1b[1;2R");
  EXPECT_FALSE(cp437.Utf8());
  const std::pair<const char*, LineCharset> names[] = {
      {"utf8", LineCharset::Utf8}, {"UTF-8", LineCharset::Utf8}, {"cp437", LineCharset::Cp437},
      {"auto", LineCharset::Auto}, {"", LineCharset::Auto}, {"latin1", LineCharset::Auto}};
  for (auto [name, want] : names) EXPECT_EQ(CharsetNamed(name), want) << name;
}

TEST(LineCodec, TheStartUpWaitsForTheWindowSizeUntilItComesOrIsRefused) {
  LineCodec codec(true, LineCharset::Cp437);
  EXPECT_TRUE(codec.AwaitingAnswers(false));  // the terminal's name
  Feed(codec, {Cmd(kWont, 24)});
  EXPECT_TRUE(codec.AwaitingAnswers(true));
  EXPECT_FALSE(codec.AwaitingAnswers(false));
  Feed(codec, {std::string{I, char(kSb), 31, 0, 80, 0, 24, I, char(kSe)}});
  EXPECT_FALSE(codec.AwaitingAnswers(true));
  LineCodec refused(true, LineCharset::Auto);
  EXPECT_EQ(refused.Greeting().substr(0, 3), Cmd(kWill, 1));  // the telnet requests first
  Feed(refused, {Cmd(kWont, 31) + Cmd(kWont, 24)});
  EXPECT_TRUE(refused.AwaitingAnswers(true));  // the probe's answer still
  Feed(refused, {"\x1b[1;2R"});
  EXPECT_FALSE(refused.AwaitingAnswers(true));
}

}  // namespace
}  // namespace dv
