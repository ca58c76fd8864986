#include "save/file_line.h"

#include <algorithm>
#include <string>

#include "common/text.h"

namespace dv {

namespace {

constexpr char kSoftEndKind2 = char(141);

// The visible characters of one message line, each with its colour;
// colour codes take no place.
struct Decoded {
  struct Run {
    std::size_t first;  // index in text
    std::size_t from;   // offset in the file line
  };
  std::string text, colours;
  std::vector<Run> runs;  // the runs of characters between colour codes, in order
  std::size_t centring = 0;  // 3: text begins with the "/C:" made of a byte 2
  bool hardEnd = true;

  // Where text character j stands in the file line.
  std::size_t OffsetOf(std::size_t j) const {
    if (j < centring) return runs.front().from;
    auto run = std::upper_bound(runs.begin(), runs.end(), j,
                                [](std::size_t v, const Run& r) { return v < r.first; });
    --run;
    return run->from + (j - run->first);
  }
};

Decoded Decode(std::string_view line, std::size_t base, bool colourNumbers) {
  Decoded d;
  d.text.reserve(line.size() + 2);
  d.colours.reserve(line.size() + 2);
  std::size_t i = 0;
  if (!line.empty() && line.front() == '\x02') {
    d.text = "/C:";
    d.colours = "000";
    d.runs.push_back({0, base});
    d.centring = 3;
    i = 1;
  }
  std::size_t end = line.size();
  if (end > i && line[end - 1] == '\x01') {
    d.hardEnd = false;
    --end;
    if (end > i && line[end - 1] == ' ') --end;
  }
  char colour = '0';
  while (i < end) {
    if (line[i] == kColourCode) {
      if (i + 1 < end) {
        auto selector = static_cast<unsigned char>(line[i + 1]);
        colour = colourNumbers && selector <= 9 ? char('0' + selector) : char(selector);
      }
      i += 2;
      continue;
    }
    // The run of characters up to the next colour code, in one go.
    std::size_t run = std::min(line.find(kColourCode, i), end) - i;
    d.runs.push_back({d.text.size(), base + i});
    d.text.append(line.substr(i, run));
    d.colours.append(run, colour);
    i += run;
  }
  return d;
}

void Push(const Decoded& d, std::size_t pos, std::size_t count, std::size_t from,
          std::vector<LoadedLine>& out) {
  LoadedLine l;
  l.record.Assign(std::string_view(d.text).substr(pos, count),
                  std::string_view(d.colours).substr(pos, count));
  l.from = from;
  l.colour = pos == 0 ? '0' : d.colours[pos];
  out.push_back(l);
}

// One message line (base: its offset in the file line) into pieces. Each
// piece looks back at most lineWidth + 1 characters for its blank.
void Split(std::string_view line, std::size_t base, bool colourNumbers, int lineWidth,
           std::vector<LoadedLine>& out) {
  Decoded d = Decode(line, base, colourNumbers);
  const std::size_t width = std::size_t(lineWidth), n = d.text.size();
  out.reserve(out.size() + n / width + 1);
  std::size_t pos = 0;
  while (n - pos > width) {
    std::size_t blank = pos + width;  // a blank right after a full piece still lets it fit
    while (blank > pos && d.text[blank] != ' ') --blank;
    bool inWord = blank == pos;
    std::size_t count = inWord ? width : blank - pos;
    std::size_t next = inWord ? pos + width : blank + 1;
    Push(d, pos, count, pos == 0 ? base : d.OffsetOf(pos), out);
    pos = next;
    if (pos == n) break;  // the blank ended the line: this piece is the last
    out.back().record.HardEnd = false;
    out.back().record.EndsInWord = inWord;
  }
  if (pos < n || pos == 0) Push(d, pos, n - pos, pos == 0 ? base : d.OffsetOf(pos), out);
  out.back().record.HardEnd = d.hardEnd;
}

}  // namespace

std::vector<LoadedLine> FileLineToRecords(std::string_view fileLine, int lineWidth, int bbsKind) {
  std::vector<LoadedLine> out;
  lineWidth = std::max(lineWidth, 1);
  if (bbsKind != 2) {
    Split(fileLine, 0, false, lineWidth, out);
    return out;
  }
  std::size_t base = 0;
  for (;;) {
    auto end = fileLine.find(kSoftEndKind2, base);
    std::size_t stop = end == std::string_view::npos ? fileLine.size() : end;
    Split(fileLine.substr(base, stop - base), base, true, lineWidth, out);
    if (end == std::string_view::npos) break;
    out.back().record.HardEnd = false;
    base = end + 1;
    if (base == fileLine.size()) break;  // the last message line ended soft
  }
  return out;
}

}  // namespace dv
