#include "help/help_file.h"

#include <algorithm>

#include "common/text.h"
#include "common/version.h"

namespace dv {

namespace {

// Moves `i` past the next line equal to `marker`; false at the end of file.
bool SkipPast(const std::vector<std::string>& lines, std::size_t& i, std::string_view marker) {
  while (i < lines.size() && lines[i] != marker) ++i;
  if (i == lines.size()) return false;
  ++i;
  return true;
}

// Takes the names up to the next END (or the end of file), moving `i` past it.
void TakeNames(const std::vector<std::string>& lines, std::size_t& i,
               std::vector<std::string>& topics) {
  // Names beyond the limit are dropped, but the walk goes on to END so that a later search starts
  // behind this index.
  for (; i < lines.size() && lines[i] != "END"; ++i)
    if (topics.size() < kMaxHelpTopics) topics.push_back(Cut(lines[i], kHelpTopicWidth));
  if (i < lines.size()) ++i;
}

}  // namespace

std::vector<std::string> ReadTopicIndex(const std::vector<std::string>& lines, bool local) {
  std::vector<std::string> topics;
  std::size_t i = 0;
  if (!SkipPast(lines, i, "START")) return topics;
  TakeNames(lines, i, topics);
  // The second index is added to the same list, so both share the one limit.
  if (local && SkipPast(lines, i, "LOCAL")) TakeNames(lines, i, topics);
  return topics;
}

std::string TopicKey(std::string_view name) { return UpperTrim(name); }

std::optional<std::vector<std::string>> FindTopicText(const std::vector<std::string>& lines,
                                                      std::string_view key, bool local) {
  const std::string header = std::string(key) + ":";
  const std::string localHeader = std::string(key) + ";";
  std::size_t i = 0;
  for (;; ++i) {
    if (i == lines.size() || lines[i] == "EOF") return std::nullopt;
    if (lines[i] == header || (local && lines[i] == localHeader)) break;
  }
  if (!SkipPast(lines, i, "SOT")) return std::nullopt;
  std::vector<std::string> text;
  for (; i < lines.size(); ++i) {
    // The line is prepared before the comparison, so an EOT followed by one blank also ends the
    // text.
    std::string line = PrepareHelpLine(lines[i]);
    if (line == "EOT") break;
    text.push_back(std::move(line));
  }
  return text;
}

std::string PrepareHelpLine(std::string_view raw) {
  std::string line = Cut(raw, kHelpLineLimit);
  // The order matters: a blank in front of the byte 1 is at the end only once that byte is gone.
  if (!line.empty() && line.back() == '\x01') line.pop_back();
  if (!line.empty() && line.back() == ' ') line.pop_back();
  ExpandHelpVariable(line);
  return line;
}

bool ExpandHelpVariable(std::string& line) {
  // Only the first pair counts: in "50% of %VERSION%" the name found is " of ", so the line stays
  // as written.
  std::size_t open = line.find('%');
  if (open == std::string::npos) return true;
  std::size_t close = line.find('%', open + 1);
  if (close == std::string::npos) return false;
  if (UpperTrim(std::string_view(line).substr(open + 1, close - open - 1)) != "VERSION") return false;
  line.replace(open, close - open + 1, kVersion);
  return true;
}

int TextLineRows(std::string_view line, int columns) {
  if (line.empty() || line[0] != '\x02') return RowsWritten(VisibleLength(line), columns);
  // Centred on the 80 columns the editor writes, whatever the window.
  constexpr int kCentre = 40;
  const int width = VisibleLength(line.substr(1));
  return RowsWritten(std::max(0, kCentre - width / 2) + width, columns);
}

int RowsWritten(int width, int columns) { return std::max(1, (width + columns - 1) / std::max(columns, 1)); }

}  // namespace dv
