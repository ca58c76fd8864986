/*
 * Checks the path of key bindings from definition text through the compiler to the binary image,
 * and from the image back into a table. The first tests compile text in memory and compare exact
 * bytes and messages; the later ones load by name from a scratch home, where file times, damage
 * and missing files decide between compiling, reading and falling back to DEFAULT. Loading also
 * refuses a table that gives the caller no key to leave the editor. Expected images are put
 * together by hand, so a change of the file layout shows up here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "config/key_compiler.h"
#include "config/key_file_format.h"
#include "config/key_loader.h"
#include "config_fixture.h"

namespace dv {
namespace {

using test::RecordingConsole;
using test::ScratchHome;

// Result of one compile: the encoded image and everything the console was told, so a test can
// check that a faulty line was both reported and left out.
struct Compiled {
  std::string kbd;
  std::string said;
};

Compiled Compile(std::string_view key, bool trace = false) {
  RecordingConsole console;
  auto strings = StringFile::InMemory(test::TestStringText(), console);
  DefinitionFile file(key);
  KeyBindingTable table = CompileKeyText(file, strings, {console, trace});
  return {EncodeKeyFile(table), console.out};
}

// Builds the 90 bytes before the binding count. Texts are a length byte followed by a fixed field,
// 80 bytes for the description and 5 for the escaped keys, and the unused rest stays zero. The
// level is stored low byte first: 300 becomes 0x2C, 0x01.
std::string Header(std::string_view description = "", std::string_view escaped = "",
                   bool localOnly = false, int minSl = 0) {
  std::string h(90, '\0');
  h[0] = char(description.size());
  h.replace(1, description.size(), description);
  h[81] = char(escaped.size());
  h.replace(82, escaped.size(), escaped);
  h[87] = localOnly ? 1 : 0;
  h[88] = char(minSl & 0xFF);
  h[89] = char(minSl >> 8);
  return h;
}

TEST(ConfigKeyBindings, SmallFileCompilesToItsBytes) {
  Compiled c = Compile(
      "# comment: with a colon\r\n"
      "DESCRIPTION: [VT100 keys]\r\n"
      "ESCAPED_KEYS: [#27]\r\n"
      "MINSL: [300]\r\n"
      ":CursorUp:\r\n^[[A\r\n#0#72\r\n\r\n"
      ":NONE:\r\n^Z\r\n\r\n"
      ":exitmenu :\r\n^[\r\n");  // the end of the file ends the last block
  // Each entry is the command number, the sequence length and the sequence. The lengths are passed
  // to std::string because a zero byte, as in #0#72, would otherwise end the literal. NONE is
  // command 0, and 0x33 is 51, the number of EXITMENU in the test strings.
  std::string entries = std::string("\x03\x03\x1b[A", 5) + std::string("\x03\x02\x00H", 4) +
                        std::string("\x00\x01\x1a", 3) + std::string("\x33\x01\x1b", 3);
  // After the header come the count, 4, and the size of the entries, 5 + 4 + 3 + 3 = 15, each as
  // two bytes with the low one first.
  std::string expect = Header("VT100 keys", "\x1b", false, 300) + std::string("\x04\x00", 2) +
                       char(entries.size()) + std::string(1, '\0') + entries;
  EXPECT_EQ(c.kbd, expect);
  EXPECT_EQ(c.said, "");
}

TEST(ConfigKeyBindings, HeaderOnlyFileAndParameters) {
  // A repeated DESCRIPTION replaces the first and is cut to 80 characters, while repeated
  // ESCAPED_KEYS add up: two and then three more fit, and the d is dropped with a message. MINSL
  // -1 wraps to 65535 in its 16 bits.
  Compiled c = Compile(
      "DESCRIPTION: [first]\r\nDESCRIPTION: [" + std::string(90, 'd') + "]\r\n"
      "ESCAPED_KEYS: [#27,#2]\r\nESCAPED_KEYS: [a,b,c,d]\r\n"
      "LOCALONLY: [Y]\r\nMINSL: [-1]\r\n; no colon here is ignored\r\n");
  EXPECT_EQ(c.kbd.size(), 94u);
  // The literal is split after \x02 because a, b and c are hex digits and would be read as part of
  // the escape.
  EXPECT_EQ(c.kbd.substr(0, 90), Header(std::string(80, 'd'), "\x1b\x02" "abc", true, 65535));
  EXPECT_EQ(c.kbd.substr(90), std::string(4, '\0'));
  EXPECT_EQ(c.said,
            "Error in key bindings file.\r\n"
            "ESCAPED_KEYS holds at most 5 keys; ignoring the rest.\r\n");
}

TEST(ConfigKeyBindings, ErrorsAreReportedAndSkipped) {
  // Blank lines count towards the reported line number, and the sequences under an invalid
  // descriptor are dropped without messages of their own.
  struct Case { const char* key; const char* said; std::size_t bindings; } cases[] = {
      {"WIDTH: [3]\r\n",
       "Error in key bindings file.\r\nUnknown configurable parameter \"WIDTH\"\r\nIgnoring...\r\n", 0},
      {"\r\n\r\n:Bogus Name:\r\n^[[A\r\n^[[B\r\n",
       "Error in Definition file.\r\nError on Line 3 Invalid descriptor :Bogus Name\r\nIgnoring it.\r\n",
       0},
      {":CMD0:\r\nx\r\n",  // string 0 is no command: only NONE binds to nothing
       "Error in Definition file.\r\nError on Line 1 Invalid descriptor :CMD0\r\nIgnoring it.\r\n", 0},
      {":CursorUp:\r\n\r\nx\r\n", "", 0},             // an empty line right away ends the block
      {":CursorUp:\r\n;a b\r\n\r\n", "", 1},          // ";" is an ordinary character
      {":CursorUp:\r\nu\r\n\r\n# last: comment", "", 1},
      {":CursorUp:\r\nu\r\nu\r\n\r\n:CursorDown:\r\nu\r\n", "", 3},  // duplicates are all kept
  };
  for (auto& c : cases) {
    Compiled r = Compile(c.key);
    EXPECT_EQ(r.said, c.said) << c.key;
    // The low byte of the count is enough for numbers this small.
    EXPECT_EQ(int(static_cast<unsigned char>(r.kbd[90])), int(c.bindings)) << c.key;
  }
}

TEST(ConfigKeyBindings, OverlongSequenceIsFatal) {
  RecordingConsole console;
  auto strings = StringFile::InMemory(test::TestStringText(), console);
  // Fifteen characters are the longest sequence allowed, so the second line passes and the third,
  // with sixteen, ends the program.
  DefinitionFile file(":CursorUp:\r\n123456789012345\r\n1234567890123456\r\n");
  EXPECT_EQ(console.EndCodeOf([&] { CompileKeyText(file, strings, {console}); }), 1);
  EXPECT_EQ(console.out,
            "Error! Definition too long on line 3\r\nUnder heading of CursorUp\r\nProgram halted.\r\n");
}

TEST(ConfigKeyBindings, MoreThanAThousandBindingsAreCut) {
  std::string key = ":CursorUp:\r\n";
  // The remainder keeps each #number within one byte. The codes repeat after 256 lines, which does
  // no harm since duplicates are kept.
  for (int i = 0; i < 1002; ++i) key += "#" + std::to_string(i % 256) + "x\r\n";
  Compiled c = Compile(key);
  // 1000 is 0x03E8, so both count bytes are needed here. Two bindings are over the limit, yet the
  // message comes once.
  EXPECT_EQ(int(static_cast<unsigned char>(c.kbd[90]) | static_cast<unsigned char>(c.kbd[91]) << 8), 1000);
  EXPECT_EQ(c.said, "Error in key bindings file.\r\nMore than 1000 key bindings; ignoring the rest.\r\n");
}

TEST(ConfigKeyBindings, Trace) {
  Compiled c = Compile(":CursorUp:\r\na\r\nb\r\n\r\n:NONE:\r\n\r\n", true);
  EXPECT_EQ(c.said,
            "Handling : CursorUp  1...2...\r\n"
            "Handling : NONE  \r\n");
}

TEST(ConfigKeyBindings, DamagedImagesAreRejected) {
  // The entries start at offset 94: command 3 at 94, its length at 95 and "a" at 96, then command
  // 4 at 97, its length at 98 and "bc" up to 100. The cases below change single bytes at these
  // offsets.
  std::string good = Header() + std::string("\x02\x00\x07\x00", 4) +
                     std::string("\x03\x01" "a" "\x04\x02" "bc", 7);
  ASSERT_TRUE(DecodeKeyFile(good));
  EXPECT_EQ(DecodeKeyFile(good)->Entries[1].Sequence, "bc");
  auto with = [&](std::size_t at, char byte) {
    std::string s = good;
    s[at] = byte;
    return s;
  };
  // Count, size and entry lengths must agree exactly: with a count of 1 the second entry is left
  // over inside the 7 bytes and the image is refused, although bytes after them are allowed.
  struct Case { const char* why; std::string image; } cases[] = {
      {"shorter than the header", good.substr(0, 89)},
      {"no count", good.substr(0, 93)},
      {"data cut off", good.substr(0, good.size() - 1)},
      {"count too high", with(90, 3)},
      {"count too low", with(90, 1)},
      {"size splits an entry", with(92, 6)},
      {"length zero", with(95, 0)},
      {"length above 15", with(95, 16)},
      {"length past the data", with(98, 9)},
  };
  for (auto& c : cases) EXPECT_FALSE(DecodeKeyFile(c.image)) << c.why;
  EXPECT_TRUE(DecodeKeyFile(good + "extra bytes after S are ignored"));
  // Length bytes beyond their fields read as the fields' capacities.
  std::string wide = with(0, char(200));
  wide[81] = char(9);
  EXPECT_EQ(DecodeKeyFileHeader(wide)->Description.size(), 80u);
  EXPECT_EQ(DecodeKeyFileHeader(wide)->EscapedKeys.size(), 5u);
}

TEST(ConfigKeyBindings, KeyFileOffered) {
  KeyFileHeader h;
  h.LocalOnly = true;
  h.MinSl = 50;
  struct Case { std::uint16_t level; bool local; bool offered; } cases[] = {
      {60, true, true}, {60, false, false}, {40, true, false}, {50, true, true}};
  // The level must reach MinSl, with 50 itself enough, and a LocalOnly file also needs a local
  // caller.
  for (auto& c : cases) EXPECT_EQ(KeyFileOffered(h, c.level, c.local), c.offered) << c.level;
  h.LocalOnly = false;
  EXPECT_TRUE(KeyFileOffered(h, 65535, false));
}

// A block binding a key that leaves the editor: Ctrl-Z opens the exit menu.
const std::string kWayOut = "\r\n:ExitMenu:\r\n^Z\r\n";

// Members are built in the order they are declared, so home, console and strings must stay above
// ctx, which is made from them.
class ConfigLoadKeyBindings : public ::testing::Test {
 protected:
  ScratchHome home;
  RecordingConsole console;
  StringFile strings = StringFile::InMemory(test::TestStringText(), console);
  ConfigContext ctx{home.Config(), strings, console, false, {}};
  KeyBindingTable table;
};

TEST_F(ConfigLoadKeyBindings, CompilesAndLoads) {
  home.Write("CONFIG/vt100.key", "ESCAPED_KEYS: [#27]\r\n:CursorUp:\r\n^[[A\r\n" + kWayOut);
  // The name matches in any case, and the compiled file takes its spelling from the source:
  // vt100.KBD, not VT100.KBD.
  LoadKeyBindings(ctx, "VT100", table);
  EXPECT_TRUE(home.Exists("CONFIG/vt100.KBD"));
  ASSERT_EQ(table.Entries.size(), 2u);
  EXPECT_EQ(table.Entries[0].Command, 3);
  EXPECT_EQ(table.EscapedKeys, "\x1b");
  EXPECT_EQ(console.out, "");
}

TEST_F(ConfigLoadKeyBindings, MissingFileFallsBackToDefault) {
  home.Write("CONFIG/DEFAULT.KEY", ":CursorDown:\r\nd\r\n" + kWayOut);
  // An entry from an earlier load, which must be gone afterwards.
  table.Entries.push_back({9, "old"});
  LoadKeyBindings(ctx, "vt100", table);
  EXPECT_EQ(console.Lines(), (std::vector<std::string>{home.Config() + "vt100.KBD not found.",
                                                       "S125", "S126", "S127"}));
  EXPECT_EQ(console.pauses, 1);
  ASSERT_EQ(table.Entries.size(), 2u);
  EXPECT_EQ(table.Entries[0].Sequence, "d");
}

TEST_F(ConfigLoadKeyBindings, MissingDefaultEndsTheProgram) {
  // DEFAULT has nothing to fall back to, so its absence ends the program without the notice or the
  // pause.
  EXPECT_EQ(console.EndCodeOf([&] { LoadKeyBindings(ctx, "default", table); }), 1);
  EXPECT_EQ(console.Lines(), std::vector<std::string>{home.Config() + "default.KBD not found."});
}

TEST_F(ConfigLoadKeyBindings, DamagedFileIsRebuiltOrReplacedByDefault) {
  home.Write("CONFIG/VT.KEY", ":CursorUp:\r\nu\r\n" + kWayOut, 1000);
  // By its time alone this image would be used; the damage is what sends the loader back to the
  // source, and it does so silently.
  home.Write("CONFIG/VT.KBD", Header() + "\x05", 2000);  // cut off, but newer
  LoadKeyBindings(ctx, "VT", table);
  ASSERT_EQ(table.Entries.size(), 2u);
  EXPECT_EQ(console.out, "");

  KeyBindingTable fallback;
  // The fallback binds command 51 because a table without an exit key would itself be refused.
  fallback.Entries.push_back({51, "\x1a"});
  home.Write("CONFIG/DEFAULT.KBD", EncodeKeyFile(fallback), 2000);
  home.Write("CONFIG/ODD.KBD", Header() + "\x05", 2000);  // no source to rebuild it from
  LoadKeyBindings(ctx, "ODD", table);
  EXPECT_EQ(console.Lines().front(), home.Config() + "ODD.KBD is damaged.");
  EXPECT_EQ(table.Entries.size(), 1u);
}

// A table in which no key reaches an exit command (an empty or cut-off
// DEFAULT.KEY, say) would leave the caller no way to save or leave.
TEST_F(ConfigLoadKeyBindings, TableWithoutAWayOutIsRefused) {
  // Ctrl-Z is bound to the exit menu and then, in a later block, to CursorUp. The refusal shows
  // that the later binding of a sequence counts, though the image keeps both.
  const std::string overridden = kWayOut + "\r\n:CursorUp:\r\n^Z\r\n";
  for (const std::string& text : {std::string(), std::string(":CursorUp:\r\nu\r\n"), overridden}) {
    SCOPED_TRACE(text);
    // Write dates the source at second 1000, so an image left from the round before would be newer
    // and would be loaded in its place.
    home.Write("CONFIG/DEFAULT.KEY", text);
    ::unlink((home.Config() + "DEFAULT.KBD").c_str());  // compiled again from this text
    // Assigning to the member empties the record while ctx goes on writing to the same object.
    console = RecordingConsole{};
    EXPECT_EQ(console.EndCodeOf([&] { LoadKeyBindings(ctx, "DEFAULT", table); }), 1);
    EXPECT_EQ(console.Lines(),
              std::vector<std::string>{home.Config() + "DEFAULT.KBD has no key that leaves the editor."});
  }
  // Any other table without one falls back to DEFAULT, with the notice.
  home.Write("CONFIG/DEFAULT.KEY", kWayOut);
  ::unlink((home.Config() + "DEFAULT.KBD").c_str());
  home.Write("CONFIG/VT.KEY", ":CursorUp:\r\nu\r\n");
  console = RecordingConsole{};
  LoadKeyBindings(ctx, "VT", table);
  EXPECT_EQ(console.Lines(), (std::vector<std::string>{home.Config() + "VT.KBD has no key that leaves the editor.",
                                                       "S125", "S126", "S127"}));
  ASSERT_EQ(table.Entries.size(), 1u);
  // The only entry is the exit menu from DEFAULT; nothing of VT's own table is left.
  EXPECT_EQ(table.Entries[0].Command, 51);
}

}  // namespace
}  // namespace dv
