/*
 * Checks the path of settings from definition text to the 336-byte image and back to a record. The
 * first tests compile in memory and look at single offsets, so the layout of existing compiled
 * files cannot shift unnoticed. The later ones load by name from a scratch home and set file times
 * by hand to decide whether the source or the compiled file wins. Throughout, a recording console
 * shows what was reported, and fatal errors are caught there as exit codes.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "config/settings_compiler.h"
#include "config_fixture.h"

namespace dv {
namespace {

using test::RecordingConsole;
using test::ScratchHome;

// Compiles and encodes in one step; the caller passes the console so that it can check the
// messages as well as the bytes.
std::string CompileText(std::string_view def, RecordingConsole& console, bool trace = false) {
  DefinitionFile file(def);
  return EncodeSettings(CompileSettingsText(file, {console, trace}));
}

// The image of an empty definition, which the other tests change byte by byte to get what they
// expect. Whatever is not set here is zero.
std::string DefaultImage() {
  std::string image(336, '\0');
  // A length byte and the version text. The literal is split because the 2 is a hex digit and
  // would join the escape.
  image.replace(0, 5, "\x04" "2.5A");
  image[9] = 1;     // MOUSE
  image[12] = 1;    // COLORTITLE
  image[154] = 30;  // ADDSL
  image[157] = 90;  // WARNTIME
  image[159] = char(180);  // ABORTTIME
  return image;
}

TEST(ConfigSettings, EmptyDefinitionGivesTheDefaultImage) {
  RecordingConsole console;
  EXPECT_EQ(CompileText("", console), DefaultImage());
  EXPECT_EQ(console.out, "");
}

TEST(ConfigSettings, EveryKindOfValueLandsAtItsOffset) {
  const char* def =
      "local: [y]\r\nTAG: [1]\r\nDIRECTVIDEO: [Y]\r\nKEYBOARD: [1]\r\nMOUSE: [N]\r\n"
      "FOSSIL: [Y]\r\nDARIVIDIMACROS: [Y]\r\nCOLORTITLE: [0]\r\nSCROLL: [Y]\r\nCURSOR: [Y]\r\n"
      "BBSTAG: [Y]\r\nPERSONALDICT: [Y]\r\nCOLORS: [0-4]\r\nCOLORS: [7]\r\nMCI: [%]\r\n"
      "LINES: [10,20,30,40,50,60,70,80,90,100,-1]\r\nESCTICKS: [300]\r\nCHATKEY: [LA]\r\n"
      "TABSTOP: [4]\r\nBBSDISABLE: [2]\r\nMONO: [3]\r\nBBS: [-1]\r\nDOSKEY: []\r\n"
      "COMPORT: [258]\r\nCHATMODE: [1]\r\nDIVIDER: [DIVIDER.TXT_TOO_LONG]\r\nNOTAG: [NOTAG.LST]\r\n"
      "NOPERSON: [NOPER.LST]\r\nRESULT: [2]\r\nSETUP: [3]\r\nADDSL: [31]\r\nREPLY: [1]\r\n"
      "QUOTER: [2]\r\nWARNTIME: [-5]\r\nABORTTIME: [600]\r\nDICTDIR: [C:\\DICT\\]\r\n"
      "INSDIR: [files]\r\nPREFIX: [>>>>>>>>>>]\r\nTERMINAL: [2]\r\n";
  std::string expect = DefaultImage();
  // Offsets 5 to 16 are one-byte switches. All are turned on first, then the two that the
  // definition turns off are cleared.
  for (int at = 5; at <= 16; ++at) expect[at] = 1;
  expect[9] = 0;   // MOUSE N
  expect[12] = 0;  // COLORTITLE 0
  // A character set takes 32 bytes, one bit for each code: byte code / 8, bit code % 8. The two
  // COLORS lines add to one set instead of the second replacing the first.
  expect[17 + 6] = 0x1F;       // '0'..'4' are codes 48..52: byte 6, bits 0..4
  expect[17 + 6] |= char(0x80);  // '7' is 55: byte 6, bit 7
  expect[49 + 4] = 0x20;       // '%' is 37: byte 4, bit 5
  // Eleven signed 16-bit numbers, low byte first, so -1 fills both of its bytes with 0xFF.
  const int lines[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, -1};
  for (int i = 0; i < 11; ++i) {
    expect[81 + 2 * i] = char(lines[i] & 0xFF);
    expect[82 + 2 * i] = char((lines[i] >> 8) & 0xFF);
  }
  expect[103] = char(300 & 0xFF);
  expect[104] = char(300 >> 8);
  expect[105] = 10;  // L + A
  expect[106] = 4;
  expect[107] = 2;
  expect[108] = 3;
  expect[109] = char(255);
  expect[110] = char(255);  // no valid letter
  expect[111] = 2;          // 258 in eight bits
  expect[112] = 1;
  // The name is cut to the 12 characters its field holds and the length byte says 12. D is a hex
  // digit, hence the split literal.
  expect.replace(113, 13, std::string("\x0c" "DIVIDER.TXT_"));
  expect.replace(126, 10, std::string("\x09" "NOTAG.LST"));
  expect.replace(139, 10, std::string("\x09" "NOPER.LST"));
  expect[152] = 2;
  expect[153] = 3;
  expect[154] = 31;
  expect[155] = 1;
  expect[156] = 2;
  // -5 is 0xFFFB in 16 bits, stored as 0xFB and then 0xFF.
  expect[157] = char(0xFB);
  expect[158] = char(0xFF);
  expect[159] = char(600 & 0xFF);
  expect[160] = char(600 >> 8);
  expect.replace(161, 9, std::string("\x08" "C:\\DICT\\"));
  expect.replace(242, 6, std::string("\x05" "files"));
  expect[323] = 2;  // TERMINAL, in the first of the two bytes once reserved
  // Ten characters are the most a prefix may have; with the length byte they fill offsets 325 to
  // 335, the end of the image.
  expect.replace(325, 11, std::string("\x0a") + std::string(10, '>'));

  RecordingConsole console;
  std::string image = CompileText(def, console);
  // The size must be right before the loop indexes the image; comparing byte by byte then names
  // the offset that differs.
  ASSERT_EQ(image.size(), 336u);
  for (std::size_t i = 0; i < 336; ++i)
    EXPECT_EQ(int(static_cast<unsigned char>(image[i])), int(static_cast<unsigned char>(expect[i])))
        << "offset " << i;
  EXPECT_EQ(console.out, "");
  // The image reads back to the same record.
  EXPECT_EQ(EncodeSettings(DecodeSettings(image)), image);
}

TEST(ConfigSettings, LineClassificationAndMessages) {
  // Each row checks the messages and one byte. A blank before the name becomes part of it, a later
  // valid line replaces an earlier one, and MONO 2 or "2 " for KEYBOARD silently leaves zero. A
  // prefix of eleven characters is refused whole, not cut, so byte 325, its length, stays 0 or
  // keeps the 2 of the earlier "ab".
  struct Case { const char* def; const char* said; std::size_t offset; int value; } cases[] = {
      {" TAG: [Y]", "ERROR!  Unknown Setting \" TAG\"\r\nIgnoring it.\r\n", 6, 0},
      {"; LOCAL: [Y]", "", 5, 0},
      {"LOCAL [Y] ; see: notes", "", 5, 0},
      {"LOCAL: [Y] ; a comment: [N]", "", 5, 1},
      {"MONO: [2]", "", 108, 0},
      {"PREFIX: [>>>>>>>>>>>]", "Prefix too long... 10 char max.\r\n", 325, 0},
      {"PREFIX: [ab]\r\nPREFIX: [>>>>>>>>>>>]", "Prefix too long... 10 char max.\r\n", 325, 2},
      {"TABSTOP: [3]\r\nTABSTOP: [6]", "", 106, 6},
      {"KEYBOARD: [2 ]", "", 8, 0},
      {": [Y]", "", 5, 0},
      {"no colon at all [Y]", "", 5, 0},
  };
  for (auto& c : cases) {
    RecordingConsole console;
    std::string image = CompileText(c.def, console);
    EXPECT_EQ(console.out, c.said) << c.def;
    EXPECT_EQ(int(static_cast<unsigned char>(image[c.offset])), c.value) << c.def;
  }
}

TEST(ConfigSettings, TraceNamesEveryHandledLine) {
  RecordingConsole console;
  // The trace shows the name in capitals and drops the comment after the bracket; CHATKEY also
  // prints the number its letters gave.
  CompileText("tabstop: [4] ; tab\r\nCHATKEY: [C]\r\n", console, true);
  EXPECT_EQ(console.out,
            "Loading Defaults...\r\n"
            "Handling \"TABSTOP\" - Param [4]\r\n"
            "Handling \"CHATKEY\" - Param [C]\r\n=4\r\n");
}

// KEYBOARD 2 asks whether the host can take keystrokes: whether the file
// that DARIVIDI_HOSTKEYS names can be written. The trace says which.
TEST(ConfigSettings, KeyboardTwoTestsTheHostKeysFile) {
  ScratchHome home;
  // The first file does not exist yet but could be made, which is enough; in the second case its
  // directory is missing.
  struct Case { std::string path; bool set; int value; const char* said; } cases[] = {
      {home.Home() + "HOSTKEYS", true, 1, "the host takes keystrokes in "},
      {home.Home() + "gone/HOSTKEYS", true, 0, "cannot be written: N"},
      {home.Home() + "CONFIG", true, 0, "cannot be written: N"},  // a directory takes no bytes
      {"", false, 0, "names no file for the host's keystrokes: N"},
  };
  for (auto& c : cases) {
    // The variable belongs to the whole process, so each case sets or clears it and the test
    // clears it at the end for those that follow.
    if (c.set)
      ::setenv("DARIVIDI_HOSTKEYS", c.path.c_str(), 1);
    else
      ::unsetenv("DARIVIDI_HOSTKEYS");
    RecordingConsole console;
    std::string image = CompileText("KEYBOARD: [2]", console, true);
    // The image stores the outcome of the check, 1 or 0, and not the 2 from the definition.
    EXPECT_EQ(image[8], c.value) << c.path;
    EXPECT_NE(console.out.find(std::string("KEYBOARD 2: ")), std::string::npos) << console.out;
    EXPECT_NE(console.out.find(c.said), std::string::npos) << console.out;
    EXPECT_FALSE(PathExists(home.Home() + "HOSTKEYS")) << "the test makes no file";
  }
  ::unsetenv("DARIVIDI_HOSTKEYS");
}

TEST(ConfigSettings, FatalNumberListStopsTheCompile) {
  ScratchHome home;
  // Two numbers, where the full definition above gives eleven, end the program with code 1 before
  // a .SET file is written.
  home.Write("CONFIG/BAD.DEF", "LINES: [1,2]\r\n");
  RecordingConsole console;
  auto strings = StringFile::InMemory("", console);
  ConfigContext ctx{home.Config(), strings, console, false, {}};
  EXPECT_EQ(console.EndCodeOf([&] { CompileSettings(ctx, "BAD"); }), 1);
  EXPECT_FALSE(home.Exists("CONFIG/BAD.SET"));
}

TEST(ConfigSettings, DecodingDamagedImages) {
  // A length byte beyond its field reads as the field's capacity.
  std::string image = DefaultImage();
  // The field holds 12 characters, so a length of 200 is read as 12.
  image[113] = char(200);
  image.replace(114, 12, "ABCDEFGHIJKL");
  EXPECT_EQ(DecodeSettings(image).DIVIDER, "ABCDEFGHIJKL");
  // A short image fills the fields it holds; the rest keep their defaults.
  std::string shortImage = image.substr(0, 158);
  // MOUSE is on by default, so reading it as off shows that the short image was used and not
  // simply replaced by defaults.
  shortImage[9] = 0;
  Settings s = DecodeSettings(shortImage);
  EXPECT_FALSE(s.MOUSE);
  EXPECT_EQ(s.WARNTIME, 90);  // offset 157..158 is not whole
  EXPECT_EQ(s.ABORTTIME, 180);
  // A longer image is read as its first 336 bytes.
  EXPECT_EQ(EncodeSettings(DecodeSettings(image + "trailing")), EncodeSettings(DecodeSettings(image)));
  // The version is never compared.
  image.replace(0, 5, "\x04XXXX");
  EXPECT_EQ(DecodeSettings(image).Version, "XXXX");
}

// As the members are built in the order they are declared, home, strings and console must come
// before ctx.
class ConfigLoadSettings : public ::testing::Test {
 protected:
  ScratchHome home;
  RecordingConsole console;
  StringFile strings = StringFile::InMemory("", console);
  ConfigContext ctx{home.Config(), strings, console, false, {}};
};

TEST_F(ConfigLoadSettings, CompilesWhenTheSourceIsNewerOnly) {
  home.Write("CONFIG/LOCAL.DEF", "TABSTOP: [7]\r\n", 2000);
  EXPECT_EQ(LoadSettings(ctx, "local").TABSTOP, 7);  // any case selects LOCAL.DEF
  // The compiled file takes the spelling of the source on disk, not that of the name asked for.
  ASSERT_TRUE(home.Exists("CONFIG/LOCAL.SET"));
  EXPECT_FALSE(home.Exists("CONFIG/local.SET"));

  // An older source leaves the compiled file alone, even a foreign one.
  std::string foreign = DefaultImage();
  // A TABSTOP of 9 cannot come from the source, which says 7, so the value tells which file was
  // read.
  foreign[106] = 9;
  home.Write("CONFIG/LOCAL.SET", foreign, 3000);
  EXPECT_EQ(LoadSettings(ctx, "LOCAL").TABSTOP, 9);
  EXPECT_EQ(home.Read("CONFIG/LOCAL.SET"), foreign);

  // At 4000 the source is newer than the image at 3000, and the next load compiles it again.
  home.SetTime("CONFIG/LOCAL.DEF", 4000);
  EXPECT_EQ(LoadSettings(ctx, "LOCAL").TABSTOP, 7);
  EXPECT_EQ(console.out, "");
}

TEST_F(ConfigLoadSettings, TruncatedImageIsRebuiltFromItsSource) {
  home.Write("CONFIG/DEFAULT.DEF", "TABSTOP: [7]\r\n", 2000);
  // The image is newer than its source but too short, and that alone has it rebuilt; TABSTOP at
  // 106 lies beyond the cut.
  home.Write("CONFIG/DEFAULT.SET", DefaultImage().substr(0, 100), 3000);
  EXPECT_EQ(LoadSettings(ctx, "DEFAULT").TABSTOP, 7);
  EXPECT_EQ(home.Read("CONFIG/DEFAULT.SET").size(), 336u);
}

TEST_F(ConfigLoadSettings, TruncatedImageWithoutSourceKeepsDefaultsForTheRest) {
  std::string image = DefaultImage();
  image[5] = 1;  // LOCAL
  // With no source to compile, the 100 bytes are used as they are: LOCAL at 5 is read, ABORTTIME
  // at 159 keeps its default.
  home.Write("CONFIG/DEFAULT.SET", image.substr(0, 100), 3000);
  Settings s = LoadSettings(ctx, "DEFAULT");
  EXPECT_TRUE(s.LOCAL);
  EXPECT_EQ(s.ABORTTIME, 180);
}

TEST_F(ConfigLoadSettings, NeitherFileEndsWithCodeOne) {
  EXPECT_EQ(console.EndCodeOf([&] { LoadSettings(ctx, "NOSUCH"); }), 1);
  // The message names the .SET file although the .DEF is missing too.
  EXPECT_EQ(console.Lines(), std::vector<std::string>{home.Config() + "NOSUCH.SET not found."});
}

TEST_F(ConfigLoadSettings, UnwritableTargetIsFatal) {
  home.Write("CONFIG/DEFAULT.DEF", "TAG: [Y]\r\n");
  std::filesystem::create_directory(home.Config() + "DEFAULT.SET");  // cannot be replaced
  // The source compiles, but the load does not go on with the result when it cannot be stored.
  EXPECT_EQ(console.EndCodeOf([&] { LoadSettings(ctx, "DEFAULT"); }), 1);
  EXPECT_EQ(console.Lines(), std::vector<std::string>{"Could not write to " + home.Config() + "DEFAULT.SET"});
}

}  // namespace
}  // namespace dv
