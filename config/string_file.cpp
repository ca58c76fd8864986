/*
 * Fetches numbered texts from a line-based string file through an index of 3-byte records. The
 * first fetch opens the file, derives the index from the text in memory and rewrites the index
 * file if it is out of date or differs; lookups then use only the two in-memory copies. GetString
 * is the central path: the writers, the padding and the start-up check all go through it, and it
 * decides between the file's text, the built-in text and ending the run.
 */
#include "config/string_file.h"

#include "config/builtin_strings.h"
#include "config/is_newer.h"
#include "platform/files.h"

namespace dv {

std::optional<std::string> BuildStringIndex(std::string_view text) {
  // Ctrl-Z is the DOS end-of-text mark; what follows it gets no records.
  auto eof = text.find('\x1a');
  if (eof != std::string_view::npos) text = text.substr(0, eof);
  std::string index;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Only a line's start has to fit 16 bits, so a last line may begin at 65535 and run beyond it.
    if (pos > 0xFFFF) return std::nullopt;
    std::size_t nl = text.find('\n', pos);
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    std::size_t length = end - pos;
    // A CR is dropped only in front of an LF. "ab\r\ncd" gives the records (0, 2) and (4, 2); a CR
    // at the end of an unterminated last line stays in the string.
    if (nl != std::string_view::npos && length > 0 && text[end - 1] == '\r') --length;
    if (length > kMaxStringLength) length = kMaxStringLength;
    index += char(pos & 0xFF);
    index += char(pos >> 8);
    index += char(length);
    // A final line end puts pos at the text's size and ends the loop, so it adds no empty string.
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
  }
  return index;
}

std::optional<std::string> LookupString(std::string_view index, std::string_view text,
                                        std::uint16_t n) {
  std::size_t at = std::size_t(n) * kIndexRecordSize;
  if (at + kIndexRecordSize > index.size()) return std::nullopt;
  auto byte = [&](std::size_t i) { return std::size_t(static_cast<unsigned char>(index[at + i])); };
  std::size_t offset = byte(0) | byte(1) << 8;
  std::size_t length = byte(2);
  // The offset is compared first so that the unsigned subtraction cannot wrap below zero.
  if (offset > text.size() || length > text.size() - offset) return std::nullopt;
  return std::string(text.substr(offset, length));
}

StringFile::StringFile(Paths paths, ConfigConsole& console)
    : textPath_(std::move(paths.Text)), indexPath_(std::move(paths.Index)), console_(&console) {}

StringFile::StringFile(const std::string& homeDir, const std::string& indexDir, ConfigConsole& console)
    : StringFile(Paths{homeDir + "DARIVIDI.STR", indexDir + "DARIVIDI.IDX"}, console) {}

StringFile StringFile::InMemory(std::string_view text, ConfigConsole& console) {
  StringFile file(Paths{}, console);
  file.text_ = std::string(text);
  // A text too long to index leaves an empty index, so every lookup in it then fails.
  file.index_ = BuildStringIndex(text).value_or(std::string());
  // Marks the object as open so that GetString never calls Open, which would look for a file at an
  // empty path.
  file.open_ = true;
  return file;
}

// Exit code 1: a run that cannot show its texts edits nothing.
void StringFile::Abort(std::string_view firstLine) {
  console_->Line(firstLine);
  ConfigFatal("Program aborted.", 1);
}

void StringFile::WriteIndex(std::string_view index) {
  console_->Write("Indexing... Please Wait...");
  if (ReplaceFile(indexPath_, index) != 0) Abort("Could not write to " + indexPath_);
  // 26 is the length of the message above: back up over it, blank it, and back up again. Changing
  // the message means changing both counts.
  const std::string wipe(26, '\b');
  console_->Write(wipe + std::string(26, ' ') + wipe);
}

bool StringFile::IndexFileHolds(std::string_view index) const {
  if (IsSpecialFile(indexPath_)) return false;  // a FIFO would never say
  auto bytes = ReadFileBytes(indexPath_);
  return bytes && *bytes == index;
}

// The text is read once and its index always derived from it; the index file
// is written again when it is older than the text or holds anything else, so
// a damaged one never stops a start.
void StringFile::Open() {
  auto text = ReadFileBytes(textPath_);
  if (!text) Abort("Could not find " + textPath_);
  auto index = BuildStringIndex(*text);
  if (!index) Abort(textPath_ + " is too long to be indexed.");
  // A missing index file cannot be read, fails the comparison and is written here too.
  if (IsNewer(indexPath_, textPath_) || !IndexFileHolds(*index)) WriteIndex(*index);
  text_ = std::move(*text);
  index_ = std::move(*index);
  open_ = true;
}

std::string StringFile::GetString(std::uint16_t n) {
  if (!open_) Open();
  auto s = LookupString(index_, text_, n);
  // Only numbers from kFirstAddedString on may fall back when the file lacks them; a lower one
  // ends the run below.
  if (!s && n >= kFirstAddedString) s = BuiltInString(n);
  if (!s) Abort("String " + std::to_string(n) + " is missing from " + textPath_);
  // An empty line is a valid string and returned as such unless MustBeSeen names its number.
  if (s->empty() && MustBeSeen(n)) return BuiltInString(n).value_or(std::string());
  return *s;
}

void StringFile::RequireEveryString() {
  if (!open_) Open();
  // The returned texts are not needed; GetString ends the program at the first number it cannot
  // supply.
  for (std::uint16_t n = 0; n < kFirstAddedString; ++n) GetString(n);
}

std::vector<std::uint16_t> StringFile::MissingStrings() {
  if (!open_) Open();
  std::vector<std::uint16_t> missing;
  for (std::uint16_t n = 0; n < BuiltInStringCount(); ++n)
    if (!LookupString(index_, text_, n)) missing.push_back(n);
  return missing;
}

std::string StringFile::GetStringPadded(std::uint16_t n, int width) {
  std::string s = GetString(n);
  // Comparing as int lets a zero or negative width simply add nothing.
  if (int(s.size()) < width) s.append(std::size_t(width) - s.size(), ' ');
  return s;
}

void StringFile::WriteStringLine(std::uint16_t n) { console_->Line(GetString(n)); }

void StringFile::WriteString(std::uint16_t n) { console_->Write(GetString(n) + " "); }

void StringFile::WriteStringLines(int first, int last) {
  // Counting in int lets the loop end even when last is 65535; a first above last writes nothing.
  for (int n = first; n <= last; ++n) WriteStringLine(std::uint16_t(n));
}

}  // namespace dv
