/*
 * Turns the keyword lines of a .DEF file into a Settings record, writes that record as a .SET
 * image and loads it again at start-up. HandleSettingsLine splits a line and looks its keyword up
 * in a table whose handlers each fill one field, so the compile loop knows nothing of single
 * settings. LoadSettings decides whether the image must be rebuilt and always decodes its result
 * from the file's bytes, even right after compiling. Unknown keywords are reported and skipped,
 * while file failures end the program.
 */
#include "config/settings_compiler.h"

#include <cstdlib>

#include "common/text.h"
#include "config/is_newer.h"
#include "platform/files.h"

namespace dv {

namespace {

using Handler = void (*)(Settings&, std::string_view line, const NotationOutput&);

struct Keyword {
  std::string_view name;
  Handler handler;
};

// One handler per value kind, instantiated for each field it fills.
template <bool Settings::*F>
void Flag(Settings& s, std::string_view line, const NotationOutput&) { s.*F = ParseFlag(line); }

template <std::uint8_t Settings::*F>
void Byte(Settings& s, std::string_view line, const NotationOutput&) {
  // Larger numbers wrap instead of being refused: 300 is stored as 44.
  s.*F = std::uint8_t(std::uint16_t(ParseNumber(line)) & 0xFF);
}

template <std::int16_t Settings::*F>
void Word(Settings& s, std::string_view line, const NotationOutput&) { s.*F = ParseNumber(line); }

template <std::string Settings::*F, std::size_t N>
void Text(Settings& s, std::string_view line, const NotationOutput&) {
  // N repeats the field's capacity in the .SET layout; a larger N here would only move the cut to
  // EncodeSettings. Too long a text is shortened without a message, unlike PREFIX.
  s.*F = Cut(BracketValue(line), N);
}

template <std::bitset<256> Settings::*F>
void Set(Settings& s, std::string_view line, const NotationOutput&) {
  ParseCharSet(BracketValue(line), s.*F);
}

template <std::uint8_t Settings::*F>
void Mask(Settings& s, std::string_view line, const NotationOutput& out) {
  s.*F = ParseShiftMask(BracketValue(line), out);
}

void Lines(Settings& s, std::string_view line, const NotationOutput& out) {
  // The whole array is assigned, so a second LINES line replaces the first one entirely.
  s.LINES = ParseNumberList(BracketValue(line), out);
}

// "2" asks whether the host can take keystrokes: here, whether the file or
// FIFO that DARIVIDI_HOSTKEYS names can be written. The trace says what came of it.
void Keyboard(Settings& s, std::string_view line, const NotationOutput& out) {
  // Only the exact value "2" leads to the probe below; anything else is read as an ordinary flag.
  if (BracketValue(line) != "2") {
    s.KEYBOARD = ParseFlag(line);
    return;
  }
  const char* hostKeys = std::getenv(kHostKeysVariable);
  // An unset variable becomes an empty path, which the trace below reports differently from a path
  // that cannot be written.
  std::string path = hostKeys ? hostKeys : "";
  s.KEYBOARD = CanAppendTo(path);
  if (!out.VerboseTrace) return;
  if (s.KEYBOARD)
    out.Console.Line("KEYBOARD 2: the host takes keystrokes in " + path + ": Y");
  else if (path.empty())
    out.Console.Line(std::string("KEYBOARD 2: ") + kHostKeysVariable + " names no file for the host's keystrokes: N");
  else
    out.Console.Line("KEYBOARD 2: " + path + " cannot be written: N");
}

// 2 keeps the default, the screen kind found at compile time.
void Mono(Settings& s, std::string_view line, const NotationOutput&) {
  std::uint8_t v = std::uint8_t(std::uint16_t(ParseNumber(line)) & 0xFF);
  // The test follows the narrowing, so 258 counts as 2 as well. Nothing is assigned then, and a
  // value set by an earlier MONO line stays.
  if (v != 2) s.MONO = v;
}

void Prefix(Settings& s, std::string_view line, const NotationOutput& out) {
  std::string value = BracketValue(line);
  // Ten characters still fit. A longer value is dropped whole, leaving PREFIX as it was, and the
  // message appears even without the trace.
  if (value.size() > 10)
    out.Console.Line("Prefix too long... 10 char max.");
  else
    s.PREFIX = value;
}

// Names must be in capitals because the keyword is raised to capitals before an exact comparison.
// The search is linear, so the alphabetical order is for readers only. Version and Reserved have
// no entry and therefore cannot be set from a .DEF file.
constexpr Keyword kKeywords[] = {
    {"ABORTTIME", Word<&Settings::ABORTTIME>},
    {"ADDSL", Byte<&Settings::ADDSL>},
    {"BBS", Byte<&Settings::BBS>},
    {"BBSDISABLE", Byte<&Settings::BBSDISABLE>},
    {"BBSTAG", Flag<&Settings::BBSTAG>},
    {"CHATKEY", Mask<&Settings::CHATKEY>},
    {"CHATMODE", Byte<&Settings::CHATMODE>},
    {"COLORS", Set<&Settings::COLORS>},
    {"COLORTITLE", Flag<&Settings::COLORTITLE>},
    {"COMPORT", Byte<&Settings::COMPORT>},
    {"CURSOR", Flag<&Settings::CURSOR>},
    {"DARIVIDIMACROS", Flag<&Settings::DARIVIDIMACROS>},
    {"DICTDIR", Text<&Settings::DICTDIR, 80>},
    {"DIRECTVIDEO", Flag<&Settings::DIRECTVIDEO>},
    {"DIVIDER", Text<&Settings::DIVIDER, 12>},
    {"DOSKEY", Mask<&Settings::DOSKEY>},
    {"ESCTICKS", Word<&Settings::ESCTICKS>},
    {"FOSSIL", Flag<&Settings::FOSSIL>},
    {"INSDIR", Text<&Settings::INSDIR, 80>},
    {"KEYBOARD", Keyboard},
    {"LINES", Lines},
    {"LOCAL", Flag<&Settings::LOCAL>},
    {"MCI", Set<&Settings::MCI>},
    {"MONO", Mono},
    {"MOUSE", Flag<&Settings::MOUSE>},
    {"NOPERSON", Text<&Settings::NOPERSON, 12>},
    {"NOTAG", Text<&Settings::NOTAG, 12>},
    {"PERSONALDICT", Flag<&Settings::PERSONALDICT>},
    {"PREFIX", Prefix},
    {"QUOTER", Byte<&Settings::QUOTER>},
    {"REPLY", Byte<&Settings::REPLY>},
    {"RESULT", Byte<&Settings::RESULT>},
    {"SCROLL", Flag<&Settings::SCROLL>},
    {"SETUP", Byte<&Settings::SETUP>},
    {"TABSTOP", Byte<&Settings::TABSTOP>},
    {"TAG", Flag<&Settings::TAG>},
    {"TERMINAL", Byte<&Settings::TERMINAL>},
    {"WARNTIME", Word<&Settings::WARNTIME>},
};

Handler FindKeyword(std::string_view keyword) {
  for (const auto& k : kKeywords)
    if (k.name == keyword) return k.handler;
  return nullptr;
}

// The line is taken by value because the comment is cut off in place before the handler sees it.
void HandleSettingsLine(Settings& s, std::string line, const NotationOutput& out) {
  auto semicolon = line.find(';');
  // This comes before the search for the colon and ignores brackets, so a value cannot contain a
  // semicolon, and a colon inside a comment does not make the line a setting.
  if (semicolon != std::string::npos) line.resize(semicolon);
  auto colon = line.find(':');
  // Blank lines, pure comments and text without a colon are skipped silently; only a line with a
  // keyword can raise the unknown-setting error.
  if (colon == std::string::npos) return;
  std::string keyword = UpperTrim(std::string_view(line).substr(0, colon));
  if (keyword.empty()) return;
  if (out.VerboseTrace)
    out.Console.Line("Handling \"" + keyword + "\" - Param [" + BracketValue(line) + "]");
  Handler handler = FindKeyword(keyword);
  if (!handler) {
    out.Console.Line("ERROR!  Unknown Setting \"" + keyword + "\"");
    out.Console.Line("Ignoring it.");
    return;
  }
  // The handler gets the line with its keyword still in front and finds the value itself.
  handler(s, line, out);
}

}  // namespace

Settings CompileSettingsText(DefinitionFile& file, const NotationOutput& out) {
  if (out.VerboseTrace) out.Console.Line("Loading Defaults...");
  // One record is carried through all lines, so a setting the text never mentions keeps its
  // default.
  Settings s;
  while (!file.AtEnd()) HandleSettingsLine(s, file.ReadDefinitionLine(), out);
  return s;
}

void CompileSettings(const ConfigContext& ctx, std::string_view name) {
  // The name is appended directly, so ctx.Directory has to end with its separator.
  std::string source = ctx.Directory + std::string(name) + ".DEF";
  auto bytes = ReadFileBytes(source);
  // ConfigFatal does not return, which is what allows *bytes to be used below without another
  // check.
  if (!bytes) ConfigFatal("Could not read " + source, 1);
  DefinitionFile file(*bytes);
  Settings s = CompileSettingsText(file, {ctx.Console, ctx.VerboseTrace});
  std::string target = ctx.CompiledPath(source, ".SET");
  // Exit code 1 like every configuration failure (the README's list of codes).
  if (ReplaceFile(target, EncodeSettings(s)) != 0) ConfigFatal("Could not write to " + target, 1);
}

// The image is read before the decision to compile because its size is part of that decision. With
// a .DEF present, a missing or short image is rebuilt.
Settings LoadSettings(const ConfigContext& ctx, std::string_view name) {
  std::string source = ctx.Directory + std::string(name) + ".DEF";
  std::string target = ctx.CompiledPath(source, ".SET");
  auto image = ReadFileBytes(target);
  bool whole = image && image->size() >= kSettingsSize;
  // A short image (a copy cut off) is as good as missing when there is a
  // source to build it from again.
  if (IsNewer(target, source) || (!whole && FindExisting(source))) {
    CompileSettings(ctx, name);
    // The earlier bytes are out of date after compiling, so the file is read again.
    image = ReadFileBytes(target);
  }
  if (!image) ConfigFatal(ctx.CompiledDir() + std::string(name) + ".SET not found.", 1);
  // A short image that could not be rebuilt is still accepted here; DecodeSettings leaves defaults
  // in the fields it does not cover.
  return DecodeSettings(*image);
}

}  // namespace dv
