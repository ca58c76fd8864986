#include "extras/key_names.h"

#include <cstring>
#include <ostream>

#include "common/text.h"
#include "platform/files.h"

namespace dv {

namespace {
constexpr int kMaxScan = 255;
constexpr std::size_t kRecord = 3;

bool IsPrintable(std::string_view name) {
  for (char c : name)
    if (static_cast<unsigned char>(c) <= ' ' || c == 127) return false;
  return true;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// One line of the list: "" when it names a key (scan and name set), else why not.
std::string ParseLine(std::string_view line, int& scan, std::string& name) {
  std::string text = Trim(line.substr(0, line.find('#')));
  std::size_t blank = text.find_first_of(" \t");
  if (blank == std::string::npos) return "a scan code and a name are needed";
  std::string code = text.substr(0, blank);
  name = text.substr(text.find_first_not_of(" \t", blank));
  // The digit and length checks come first, so std::stoi gets one to three digits and can neither
  // throw nor overflow.
  if (!AllDigits(code) || code.size() > 3 || std::stoi(code) > kMaxScan) return "scan code must be 0 to 255";
  if (name.size() > kRecord || !IsPrintable(name)) return "a name is 1 to 3 characters without blanks";
  scan = std::stoi(code);
  return {};
}
}  // namespace

KeyNamesResult CompileKeyNames(const std::vector<std::string>& lines) {
  KeyNamesResult r;
  std::string bytes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Trim(lines[i].substr(0, lines[i].find('#'))).empty()) continue;
    int scan = 0;
    std::string name;
    if (std::string why = ParseLine(lines[i], scan, name); !why.empty()) {
      r.Errors.push_back("line " + Decimal(long(i + 1)) + ": " + why);
      continue;
    }
    std::size_t at = std::size_t(scan) * kRecord;
    // The table grows just far enough for the highest code so far: code 59 starts at byte 177 and
    // needs 180 bytes. The gap is filled with 0, which marks the skipped codes as unnamed.
    if (bytes.size() < at + kRecord) bytes.resize(at + kRecord, '\0');
    // An accepted name is not empty and holds no 0 byte, so a first byte other than 0 means an
    // earlier line took this record.
    if (bytes[at] != '\0') r.Errors.push_back("line " + Decimal(long(i + 1)) + ": scan code named twice");
    bytes.replace(at, kRecord, name + std::string(kRecord - name.size(), '\0'));
  }
  // One error withholds the whole table, yet the loop has gone on to the end of the list, so one
  // run reports every faulty line.
  if (r.Errors.empty()) r.Bytes = std::move(bytes);
  return r;
}

std::vector<std::string> ListKeyNames(std::string_view bytes) {
  std::vector<std::string> lines;
  // A rest shorter than a full record at the end is passed over.
  for (std::size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
    std::string_view record = bytes.substr(at, kRecord);
    if (record[0] == '\0') continue;
    // A three-character name has no 0 byte; find then gives npos and substr takes the whole
    // record.
    lines.push_back(Decimal(long(at / kRecord)) + " " + std::string(record.substr(0, record.find('\0'))));
  }
  return lines;
}

int RunKeyNamesTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: darividi-keys LIST DARIVIDI.KEY | darividi-keys --list DARIVIDI.KEY\n";
    return 2;
  }
  if (args[0] == "--list") {
    std::optional<std::string> bytes = ReadFileBytes(args[1]);
    if (!bytes) {
      err << "darividi-keys: cannot read " << args[1] << "\n";
      return 1;
    }
    for (const std::string& l : ListKeyNames(*bytes)) out << l << "\n";
    return 0;
  }
  std::optional<std::vector<std::string>> lines = ReadTextFile(args[0]);
  if (!lines) {
    err << "darividi-keys: cannot read " << args[0] << "\n";
    return 1;
  }
  KeyNamesResult r = CompileKeyNames(*lines);
  for (const std::string& e : r.Errors) err << args[0] << ": " << e << "\n";
  if (!r.Errors.empty()) return 1;
  if (int e = ReplaceFile(args[1], r.Bytes)) {
    err << "darividi-keys: cannot write " << args[1] << ": " << std::strerror(e) << "\n";
    return 1;
  }
  out << "darividi-keys: " << ListKeyNames(r.Bytes).size() << " keys named in " << args[1] << "\n";
  return 0;
}

}  // namespace dv
