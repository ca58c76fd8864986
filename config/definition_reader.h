#pragma once
// The line reader and the value notations that the settings (.DEF) and
// key-binding (.KEY) compilers share. A parameter line reads KEYWORD: [value];
// its value text lies between the first "[" and the first "]" of the line.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_console.h"

namespace dv {

inline constexpr std::size_t kMaxDefinitionLine = 255;

// A definition file's lines (CR LF, bare LF, a final Ctrl-Z) with the count of
// lines read so far, which the messages show.
class DefinitionFile {
 public:
  explicit DefinitionFile(std::string_view bytes);

  // The next line, cut to 255 characters; empty text at the end of the file.
  std::string ReadDefinitionLine();
  bool AtEnd() const { return next_ >= lines_.size(); }
  // DefinitionLineNumber: lines read so far (the number of the last one read).
  std::uint16_t LineNumber() const { return lineNumber_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::uint16_t lineNumber_ = 0;
};

// Where the notations write their messages and trace.
struct NotationOutput {
  ConfigConsole& Console;
  bool VerboseTrace = false;
};

using CharSet = std::bitset<256>;

std::string BracketValue(std::string_view line);

// Leading blanks, an optional sign and decimal digits, read with 16-bit
// wrap-around; no digits gives 0.
std::int16_t ReadNumber(std::string_view text);

// Value kinds read from a whole line through BracketValue.
bool ParseFlag(std::string_view line);
std::int16_t ParseNumber(std::string_view line);

// Value kinds read from a value text.
void ParseCharSet(std::string_view value, CharSet& set);
std::vector<std::uint8_t> ParseCharList(std::string_view value);
// Exactly eleven numbers or the program ends (exit code 1).
std::array<std::int16_t, 11> ParseNumberList(std::string_view value, const NotationOutput& out);
// R 1, L 2, C 4, A 8 (the BIOS shift-state bits); no valid letter gives 255.
std::uint8_t ParseShiftMask(std::string_view value, const NotationOutput& out);
std::string DecodeKeySequence(std::string_view text);

}  // namespace dv
