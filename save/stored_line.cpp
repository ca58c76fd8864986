#include "save/stored_line.h"

#include <algorithm>
#include <string>

#include "common/text.h"

namespace dv {

namespace {

// Whether the centring byte and the soft end are read, or colour codes alone.
enum class Marks { Line, ColoursOnly };

// The visible characters of one stored line, each with its colour;
// colour codes take no place.
struct Decoded {
  struct Run {
    std::size_t first;  // index in text
    std::size_t from;   // offset in the stored line
  };
  std::string text, colours;
  std::vector<Run> runs;  // the runs of characters between colour codes, in order
  std::size_t base = 0;      // offset of the stored line
  std::size_t centring = 0;  // 3: text begins with the "/C:" made of a byte 2
  std::size_t end = 0;       // offset where the text ends (before a soft end)
  bool hardEnd = true;

  // Where text character j stands in the stored line.
  std::size_t OffsetOf(std::size_t j) const {
    if (j < centring) return runs.front().from;
    auto run = std::upper_bound(runs.begin(), runs.end(), j,
                                [](std::size_t v, const Run& r) { return v < r.first; });
    --run;
    return run->from + (j - run->first);
  }
};

// base: the line's offset in what it was cut from. A colour number (byte
// 0..9) names its colour only in a form that writes numbers; elsewhere the
// byte after the code is the colour character as it stands.
Decoded Decode(std::string_view line, std::size_t base, const HostForm& form, Marks marks) {
  Decoded d;
  d.base = base;
  d.text.reserve(line.size() + 2);
  d.colours.reserve(line.size() + 2);
  std::size_t i = 0;
  if (marks == Marks::Line && !line.empty() && line.front() == '\x02') {
    d.text = kCentredMark;
    d.colours = "000";
    d.runs.push_back({0, base});
    d.centring = kCentredMark.size();
    i = 1;
  }
  std::size_t end = line.size();
  if (marks == Marks::Line && end > i && line[end - 1] == '\x01') {
    d.hardEnd = false;
    --end;
    if (end > i && line[end - 1] == ' ') --end;
  }
  d.end = base + end;
  const bool numbers = form.colourCodes == ColourCodeStyle::Number;
  char colour = '0';
  while (i < end) {
    if (line[i] == kColourCode) {
      if (i + 1 < end) {
        auto selector = static_cast<unsigned char>(line[i + 1]);
        colour = numbers && selector <= 9 ? char('0' + selector) : char(selector);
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

LineRecord RecordOf(const Decoded& d, std::size_t pos, std::size_t count) {
  LineRecord r;
  r.Assign(std::string_view(d.text).substr(pos, count), std::string_view(d.colours).substr(pos, count));
  return r;
}

void Push(const Decoded& d, std::size_t pos, std::size_t count, std::vector<LoadedLine>& out) {
  LoadedLine l;
  l.record = RecordOf(d, pos, count);
  l.from = pos == 0 ? d.base : d.OffsetOf(pos);
  l.colour = pos == 0 ? '0' : d.colours[pos];
  out.push_back(l);
}

// One message line (base: its offset in the file line) into pieces. Each
// piece looks back at most lineWidth + 1 characters for its blank.
void Split(std::string_view line, std::size_t base, const HostForm& form, int lineWidth,
           std::vector<LoadedLine>& out) {
  Decoded d = Decode(line, base, form, Marks::Line);
  const std::size_t width = std::size_t(lineWidth), n = d.text.size();
  out.reserve(out.size() + n / width + 1);
  std::size_t pos = 0;
  while (n - pos > width) {
    std::size_t blank = pos + width;  // a blank right after a full piece still lets it fit
    while (blank > pos && d.text[blank] != ' ') --blank;
    bool inWord = blank == pos;
    std::size_t count = inWord ? width : blank - pos;
    std::size_t next = inWord ? pos + width : blank + 1;
    Push(d, pos, count, out);
    pos = next;
    if (pos == n) break;  // the blank ended the line: this piece is the last
    out.back().record.HardEnd = false;
    out.back().record.EndsInWord = inWord;
  }
  if (pos < n || pos == 0) Push(d, pos, n - pos, out);
  out.back().record.HardEnd = d.hardEnd;
}

}  // namespace

std::vector<LoadedLine> FileLineToRecords(std::string_view fileLine, int lineWidth, const HostForm& form) {
  std::vector<LoadedLine> out;
  lineWidth = std::max(lineWidth, 1);
  std::size_t base = 0;
  for (;;) {
    auto end = form.softEndByte ? fileLine.find(form.softEndByte, base) : std::string_view::npos;
    std::size_t stop = end == std::string_view::npos ? fileLine.size() : end;
    Split(fileLine.substr(base, stop - base), base, form, lineWidth, out);
    if (end == std::string_view::npos) break;
    out.back().record.HardEnd = false;
    base = end + 1;
    if (base == fileLine.size()) break;  // the last message line ended soft
  }
  return out;
}

StoredLine TextToLine(std::string_view text, int lineWidth) {
  const Decoded d = Decode(text, 0, kPlainForm, Marks::Line);
  const std::size_t keep = std::min({std::max(std::size_t(std::max(lineWidth, 0)), d.centring),
                                     std::size_t(LineRecord::kCapacity), d.text.size()});
  StoredLine out;
  out.record = RecordOf(d, 0, keep);
  out.record.HardEnd = d.hardEnd;
  if (keep < d.text.size()) {
    // From right after the last character taken: colour codes there go with the rest.
    std::size_t from = keep == 0 ? 0 : d.OffsetOf(keep - 1) + 1;
    out.rest = std::string(text.substr(from, d.end - from));
  }
  return out;
}

LineRecord ColouredTextToLine(std::string_view text, const HostForm& form) {
  const Decoded d = Decode(text, 0, form, Marks::ColoursOnly);
  return RecordOf(d, 0, d.text.size());
}

std::string ColourCodeFor(char colour, const HostForm& form) {
  switch (form.colourCodes) {
    case ColourCodeStyle::Character: return {kColourCode, colour};
    case ColourCodeStyle::Number: return {kColourCode, char(colour - '0')};
    case ColourCodeStyle::None: break;
  }
  return {};
}

std::string LineToText(const LineRecord& r, const HostForm& form) {
  std::string out;
  out.reserve(std::size_t(r.Length()) + 8);
  std::size_t i = 0;
  if (IsCentred(r.Text())) {
    out += '\x02';
    i = kCentredMark.size();
  }
  const std::string_view text = r.Text(), colours = r.Colours();
  char colour = '0';
  while (i < text.size()) {
    char c = colours[i];
    if (c != colour) {
      colour = c;
      out += ColourCodeFor(c, form);
    }
    std::size_t end = i + 1;  // the run of characters in this colour
    while (end < text.size() && colours[end] == c) ++end;
    out.append(text.substr(i, end - i));
    i = end;
  }
  return out;
}

std::string LineEndFor(const LineRecord& r, const HostForm& form, bool wordGoesOn) {
  if (r.HardEnd) return "\r\n";
  if (r.EndsInWord && wordGoesOn) return {};
  if (form.softEndByte) return std::string(1, form.softEndByte);
  if (form.softEndMarked) return "\x01\r\n";
  return "\r\n";
}

}  // namespace dv
