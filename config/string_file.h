#pragma once
// The numbered strings: DARIVIDI.STR (one string per line, string n on line
// n + 1) and its index DARIVIDI.IDX (one 3-byte record per line: the 16-bit
// little-endian offset of the line's first byte, then its length, at most 255).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_console.h"

namespace dv {

inline constexpr std::size_t kIndexRecordSize = 3;
inline constexpr std::size_t kMaxStringLength = 255;

// The index of a string file's text. Offsets are those of the lines as they
// really lie in the text (CR LF or bare LF line ends, a longer line's rest
// skipped), so every record points at its own line. nullopt when a line
// starts beyond what a 16-bit offset can reach.
std::optional<std::string> BuildStringIndex(std::string_view text);

// String n through the index; nullopt when there is no record n or the record
// does not fit the text.
std::optional<std::string> LookupString(std::string_view index, std::string_view text,
                                        std::uint16_t n);

// Strings are fetched by number; the files are read at the first fetch, when
// the index is rebuilt first if the text is newer or the index does not fit
// it (damaged, cut, not a regular file: it is derived data), and kept for the
// whole run. Strings added by later releases that the file lacks, and empty
// texts that must be seen, come from the built-in copy (builtin_strings.h).
// Every other way this cannot work ends the run (ConfigFatal).
class StringFile {
 public:
  // DARIVIDI.STR in homeDir and its DARIVIDI.IDX in indexDir (each ends
  // with "/"; the index is the nodes' to write, so it lies in the state
  // directory).
  StringFile(const std::string& homeDir, const std::string& indexDir, ConfigConsole& console);
  StringFile(const std::string& homeDir, ConfigConsole& console) : StringFile(homeDir, homeDir, console) {}
  // A string file held in memory only (tests, tools): its lines are the strings.
  static StringFile InMemory(std::string_view text, ConfigConsole& console);

  StringFile(const StringFile&) = delete;
  StringFile& operator=(const StringFile&) = delete;
  StringFile(StringFile&&) = default;

  // The writers below go to this console; the output layer rebinds them when
  // it takes over the screen.
  void SetConsole(ConfigConsole& console) { console_ = &console; }

  std::string GetString(std::uint16_t n);
  // Opens the file and checks that it has every string that has no built-in
  // copy to fall back on; the first missing one ends the start with its
  // number (exit code 1), before the message is touched, instead of ending a
  // session half-way.
  void RequireEveryString();
  // The numbers the file lacks, for which the built-in texts are used.
  std::vector<std::uint16_t> MissingStrings();
  const std::string& TextPath() const { return textPath_; }
  // String n followed by blanks up to width characters (a longer one whole).
  std::string GetStringPadded(std::uint16_t n, int width);
  void WriteStringLine(std::uint16_t n);
  // String n and one blank, no line end.
  void WriteString(std::uint16_t n);
  void WriteStringLines(int first, int last);

 private:
  struct Paths {
    std::string Text, Index;
  };
  StringFile(Paths paths, ConfigConsole& console);
  void Open();
  // True when the index file holds exactly `index` (and is a regular file).
  bool IndexFileHolds(std::string_view index) const;
  void WriteIndex(std::string_view index);
  [[noreturn]] void Abort(std::string_view firstLine);

  std::string textPath_, indexPath_;
  ConfigConsole* console_;
  bool open_ = false;  // StringFileOpen
  std::string text_, index_;
};

}  // namespace dv
