// The answers of the setup menu's dialogues, apart from the screen.
#include "config/setup_choices.h"
#include "common/text.h"
#include "config/key_file_format.h"
#include "config/key_loader.h"
#include "config/screen_rows.h"
#include "platform/files.h"
#include "records/user_record.h"

namespace dv {

std::string LayoutName(std::string_view names, int n) {
  std::size_t begin = 0;
  // Passes n - 1 slashes and stops early at the last name: with "A/B/C", 2 gives "B" and 9 gives
  // "C". An n below 1 gives the first name.
  for (int i = 1; i < n; ++i) {
    std::size_t slash = names.find('/', begin);
    if (slash == std::string_view::npos) break;
    begin = slash + 1;
  }
  std::size_t end = names.find('/', begin);
  return std::string(names.substr(begin, end == std::string_view::npos ? end : end - begin));
}

std::optional<int> EscapeWaitAnswer(std::string_view typed) {
  if (typed.empty()) return std::nullopt;
  long n = LeadingNumber(typed);
  if (n < 0 || n > 255) return std::nullopt;
  return int(n);
}

int RowsAnswer(std::string_view typed, int storedRows) {
  // An answer of blanks counts as nothing typed.
  if (typed.find_first_not_of(' ') == std::string_view::npos) return storedRows;
  // Only the low 8 bits count, so 256 becomes 0 and follows the terminal, while 257 becomes 1 and
  // goes through FitScreenRows.
  int rows = int(static_cast<unsigned long>(LeadingNumber(typed)) & 0xFF);
  return rows == 0 ? 0 : FitScreenRows(rows);
}

std::vector<OfferedKeyFile> OfferedKeyFiles(const std::string& configDir, int securityLevel,
                                            bool localSetting) {
  std::vector<OfferedKeyFile> out;
  for (const std::string& file : ListFiles(configDir, "*.KBD")) {
    std::string base = file.substr(0, file.find('.'));
    if (base.empty() || base.size() > kKeyFileCapacity) continue;
    auto header = ReadKeyFileHeader(configDir + file);
    // A file whose header cannot be read is left out without a message, so one bad file does not
    // spoil the list.
    if (!header || !KeyFileOffered(*header, std::uint16_t(securityLevel), localSetting)) continue;
    out.push_back({base, header->Description});
  }
  return out;
}

char OfferedFileKey(int n) {
  if (n >= 1 && n <= 9) return char('0' + n);
  // File 10 is 'A' and 25 is 'P'; 26 would be 'Q' and moves on to 'R'. File 34 gets 'Z', and from
  // 35 on there is no key.
  int letter = n - 10;  // A.. with Q skipped
  if (letter >= 'Q' - 'A') ++letter;
  return n >= 10 && letter < 26 ? char('A' + letter) : '\0';
}

}  // namespace dv
