// The shipped string file and configuration compile cleanly and keep the
// promises the editor relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "common/string_numbers.h"
#include "common/text.h"
#include "config/builtin_strings.h"
#include "config/key_compiler.h"
#include "config/settings_compiler.h"
#include "config_fixture.h"
#include "terminal/key_decoder.h"

namespace dv {
namespace {

using test::RecordingConsole;

class ConfigShippedData : public ::testing::Test {
 protected:
  std::string Data(const std::string& name) {
    auto bytes = ReadFileBytes(test::SourceDir() + "data/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
  }
  RecordingConsole console;
  StringFile strings = StringFile::InMemory(Data("DARIVIDI.STR"), console);
};

// Commands 0..62 are named by strings 0..62; the reflow command (63) by 155.
std::vector<int> CommandNameStrings() {
  std::vector<int> numbers;
  for (int n = 0; n <= 62; ++n) numbers.push_back(n);
  numbers.push_back(kStringReflowName);
  return numbers;
}

TEST_F(ConfigShippedData, StringFileHasEveryNumberAndCommandNames) {
  std::string text = Data("DARIVIDI.STR");
  auto lines = SplitTextLines(text);
  ASSERT_EQ(lines.size(), BuiltInStringCount());
  EXPECT_EQ(BuiltInStringFile(), text);  // the program carries this very file
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // DOS line ends
  std::set<std::string> names;
  for (int n : CommandNameStrings()) {
    std::string name = strings.GetString(std::uint16_t(n));
    EXPECT_EQ(name, Upper(name)) << n;
    EXPECT_FALSE(name.empty()) << n;
    EXPECT_TRUE(names.insert(name).second) << "duplicate command name " << name;
  }
  for (auto& line : lines) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_EQ(strings.GetString(104).size(), 8u);  // the title is edited from column 9
  EXPECT_EQ(strings.GetString(113).size(), 6u);  // the spell checker's line number in column 7
  std::string layouts = strings.GetString(91);
  EXPECT_EQ(std::count(layouts.begin(), layouts.end(), '/'), 4);
  for (int n = 70; n <= 76; ++n) EXPECT_LT(strings.GetString(std::uint16_t(n)).size(), 40u);
  EXPECT_LE(strings.GetString(97).size() + strings.GetString(96).size() + 12, 79u);
}

TEST_F(ConfigShippedData, DefaultSettingsCompileWithoutMessages) {
  DefinitionFile file(Data("CONFIG/DEFAULT.DEF"));
  Settings s = CompileSettingsText(file, {console});
  EXPECT_EQ(console.out, "");
  EXPECT_EQ(s.SETUP, 0);
  EXPECT_EQ(s.COMPORT, 0);
  EXPECT_EQ(s.RESULT, 0);
  EXPECT_FALSE(s.LOCAL);
  EXPECT_GT(s.ESCTICKS, 0);
}

// LOCAL.DEF is DEFAULT.DEF for the operator at the console: the same values
// (a keyword it left out would take the built-in one instead) but for these.
TEST_F(ConfigShippedData, LocalSettingsAreTheDefaultOnesForTheOperator) {
  DefinitionFile defaults(Data("CONFIG/DEFAULT.DEF"));
  DefinitionFile local(Data("CONFIG/LOCAL.DEF"));
  Settings want = CompileSettingsText(defaults, {console});
  Settings got = CompileSettingsText(local, {console});
  EXPECT_EQ(console.out, "");
  EXPECT_TRUE(got.LOCAL);
  EXPECT_TRUE(got.DARIVIDIMACROS);
  EXPECT_EQ(got.SETUP, 2);
  EXPECT_EQ(got.MONO, 3);
  want.LOCAL = true;
  want.DARIVIDIMACROS = true;
  want.SETUP = 2;
  want.MONO = 3;
  EXPECT_EQ(EncodeSettings(got), EncodeSettings(want));
}

// The key reader takes a key as soon as only one binding can still match it,
// so every proper prefix of a binding must begin at least two bindings, and
// two equal sequences could only be told apart by waiting.
void CheckBindings(const KeyBindingTable& table, const std::string& file) {
  std::map<std::string, int> prefixes;
  std::set<std::string> sequences;
  for (const auto& e : table.Entries) {
    EXPECT_TRUE(sequences.insert(e.Sequence).second) << file << ": bound twice: " << e.Sequence;
    for (std::size_t n = 1; n < e.Sequence.size(); ++n) ++prefixes[e.Sequence.substr(0, n)];
  }
  for (const auto& e : table.Entries)
    for (std::size_t n = 1; n < e.Sequence.size(); ++n)
      EXPECT_GE(prefixes[e.Sequence.substr(0, n)], 2) << file << ": decided too early: " << e.Sequence;
  std::set<int> commands;
  for (const auto& e : table.Entries) commands.insert(e.Command);
  for (int exit : {49, 50, 51, 52}) EXPECT_TRUE(commands.count(exit)) << file << " exit " << exit;
  for (int needed : {3, 4, 5, 6, 18, 29, 56, 63}) EXPECT_TRUE(commands.count(needed)) << file << " " << needed;
}

TEST_F(ConfigShippedData, KeyFilesCompileWithoutMessagesAndDecideEveryKey) {
  for (const char* name : {"CONFIG/DEFAULT.KEY", "CONFIG/PLAIN.KEY"}) {
    DefinitionFile file(Data(name));
    KeyBindingTable table = CompileKeyText(file, strings, {console});
    EXPECT_EQ(console.out, "") << name;
    EXPECT_FALSE(table.Header.Description.empty()) << name;
    CheckBindings(table, name);
    // The header's hint (string 107) names keys that every shipped file serves.
    std::map<std::string, int> bound;
    for (const auto& e : table.Entries) bound[e.Sequence] = e.Command;
    EXPECT_EQ(bound["\x1b"], 51) << name;
    EXPECT_EQ(bound["\x1a"], 51) << name;
    EXPECT_EQ(bound["\x0b?"], 45) << name;
    // A keystroke macro's colour code arrives as Ctrl-P.
    EXPECT_EQ(bound["\x10"], 56) << name;
  }
  DefinitionFile file(Data("CONFIG/DEFAULT.KEY"));
  KeyBindingTable table = CompileKeyText(file, strings, {console});
  EXPECT_EQ(table.EscapedKeys, "\x1b");
  auto commandOf = [&](std::string_view seq) {
    for (const auto& e : table.Entries)
      if (e.Sequence == seq) return int(e.Command);
    return -1;
  };
  EXPECT_EQ(commandOf("\x1b[A"), 3);
  EXPECT_EQ(commandOf("\x1bOA"), 3);
  EXPECT_EQ(commandOf(std::string("\0H", 2)), 3);
  EXPECT_EQ(commandOf("\x1b"), 51);
  EXPECT_EQ(commandOf("\x7f"), 18);
  EXPECT_EQ(commandOf("\x03"), 56);
}

// The keys the help names, as each terminal DEFAULT.KEY serves sends them:
// a caller's bytes reach the table unchanged, the operator's console turns
// them into PC keys first. Ctrl+Up, Alt+Backspace and the rxvt Ctrl forms
// once did nothing at the console; the ANSI Ins, End, PgUp and PgDn nothing
// from a caller.
TEST_F(ConfigShippedData, DefaultKeysServeEveryTerminalTheyNameOnBothSides) {
  DefinitionFile file(Data("CONFIG/DEFAULT.KEY"));
  KeyBindingTable table = CompileKeyText(file, strings, {console});
  auto commandOf = [&](const std::string& seq) {
    for (const auto& e : table.Entries)
      if (e.Sequence == seq) return int(e.Command);
    return -1;
  };
  struct Key {
    const char* bytes;
    int command;
    bool callerOnly;  // a BBS caller's ANSI terminal, never the operator's console
  } keys[] = {
      {"\x1b[A", 3, false},    {"\x1bOA", 3, false},    {"\x1b[B", 4, false},
      {"\x1b[D", 5, false},    {"\x1b[C", 6, false},    {"\x1b[1;5D", 7, false},
      {"\x1bOd", 7, false},    {"\x1b[1;5C", 8, false}, {"\x1bOc", 8, false},
      {"\x1b[1;5A", 9, false}, {"\x1bOa", 9, false},    {"\x1b[5^", 9, false},
      {"\x1b[1;5B", 10, false}, {"\x1bOb", 10, false},  {"\x1b[H", 11, false},
      {"\x1b[1~", 11, false},  {"\x1b[7~", 11, false},  {"\x1b[F", 12, false},
      {"\x1b[4~", 12, false},  {"\x1b[8~", 12, false},  {"\x1b[1;5H", 13, false},
      {"\x1b[7^", 13, false},  {"\x1b[1;5F", 14, false}, {"\x1b[8^", 14, false},
      {"\x1b[5~", 15, false},  {"\x1b[6~", 16, false},  {"\x7f", 18, false},
      {"\b", 18, false},       {"\x1b[3~", 19, false},  {"\x1b\x7f", 23, false},
      {"\x1b[3^", 24, false},  {"\x1b[2~", 32, false},  {"\x1bOP", 45, false},
      {"\x1b[11~", 45, false}, {"\x1b[[A", 45, false},  {"\x1bOQ", 54, false},
      {"\x1b[[B", 54, false},  {"\x1bOR", 41, false},   {"\x1bOS", 46, false},
      {"\x1b[[E", 42, false},  {"\x1b[15~", 42, false}, {"\x1b[17~", 47, false},
      {"\x1b[18~", 34, false}, {"\x1b[19~", 35, false}, {"\x1b[20~", 61, false},
      {"\x1b[21~", 51, false}, {"\x1b[23~", 44, false}, {"\x1b[24~", 43, false},
      {"\x1b", 51, false},     {"\x1b[K", 12, true},    {"\x1b[V", 15, true},
      {"\x1b[U", 16, true},    {"\x1b[L", 32, true},    {"\x1b[@", 32, true},
  };
  for (const Key& k : keys) {
    EXPECT_EQ(commandOf(k.bytes), k.command) << "from a caller: " << testing::PrintToString(k.bytes);
    if (k.callerOnly) continue;
    KeyDecoder console(true, false);
    std::vector<DecodedKey> decoded;
    std::vector<MouseReport> mice;
    console.Decode(k.bytes, decoded, mice);
    ASSERT_EQ(decoded.size(), 1u) << testing::PrintToString(k.bytes);
    EXPECT_EQ(commandOf(decoded[0].Bytes), k.command) << "at the console: " << testing::PrintToString(k.bytes);
  }
}

}  // namespace
}  // namespace dv
