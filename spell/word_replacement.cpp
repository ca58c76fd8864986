/*
 * Splices a correction into a line and stores the result as one or more lines. Text and colours
 * are cut at the same positions, so each character keeps its colour. ReplaceWord builds and breaks
 * the new text on copies and checks for room before it touches the buffer.
 */
#include "spell/word_replacement.h"

#include <algorithm>

#include "buffer/word_wrap.h"

namespace dv {

std::string FitColours(std::string_view colours, std::size_t length) {
  std::string out(colours.substr(0, length));
  out.resize(length, colours.empty() ? '0' : colours.back());
  return out;
}

std::string ColoursAt(const LineRecord& line, int col, int length) {
  std::string_view all = line.Colours();
  // substr throws when it starts beyond the end, so a column past the line is cut to its size; the
  // result can be shorter than `length`.
  std::size_t start = std::min(all.size(), std::size_t(std::max(col, 1) - 1));
  return std::string(all.substr(start, std::size_t(std::max(length, 0))));
}

namespace {

void TrimTrailingSpaces(Piece& p) {
  std::size_t end = p.text.find_last_not_of(' ');
  end = end == std::string::npos ? 0 : end + 1;
  p.text.resize(end);
  p.colours.resize(end);
}

// The first `n` characters of `text`, taken out of it.
Piece TakeFront(Piece& text, std::size_t n) {
  Piece front{text.text.substr(0, n), text.colours.substr(0, n)};
  text.text.erase(0, n);
  text.colours.erase(0, n);
  return front;
}

}  // namespace

std::vector<Piece> BreakIntoLines(Piece text, int lineWidth) {
  std::size_t width = std::size_t(std::max(lineWidth, 1));
  std::vector<Piece> lines;
  while (text.text.size() > width) {
    std::size_t space = text.text.rfind(' ', width - 1);
    Piece upper = TakeFront(text, space == std::string::npos ? width : space + 1);
    TrimTrailingSpaces(upper);
    // At width 4, "abcd efgh" is cut hard after "abcd"; the space left in front then forms a piece
    // of its own, trims to nothing and is dropped.
    if (!upper.text.empty()) lines.push_back(std::move(upper));
  }
  // Empty input still yields one empty line, so ReplaceWord can count on lines[0].
  if (!text.text.empty() || lines.empty()) lines.push_back(std::move(text));
  return lines;
}

bool ReplaceWord(MessageBuffer& b, int n, int col, int wordLength, const Piece& correction) {
  LineRecord& line = b.Line(n);
  std::size_t start = std::size_t(std::clamp(col, 1, line.Length() + 1) - 1);
  std::size_t end = std::min(std::size_t(line.Length()), start + std::size_t(std::max(wordLength, 0)));
  Piece all{std::string(line.Text().substr(0, start)), std::string(line.Colours().substr(0, start))};
  all.text += correction.text;
  all.colours += FitColours(correction.colours, correction.text.size());
  all.text += line.Text().substr(end);
  all.colours += line.Colours().substr(end);

  std::vector<Piece> lines = BreakIntoLines(std::move(all), b.LineWidth);
  int extra = int(lines.size()) - 1;
  // With MaxLines 100 and LastLine 99, two extra lines would make 101 and are refused.
  if (extra > 0 && (n + extra > b.MaxLines() || b.LastLine + extra > b.MaxLines())) return false;

  // Read before the loop, because `line` refers to the record that the first piece overwrites; the
  // last piece gets the value back.
  bool hardEnd = line.HardEnd;
  for (int k = 0; k <= extra; ++k) {
    LineRecord r;
    r.Assign(lines[std::size_t(k)].text, lines[std::size_t(k)].colours);
    r.HardEnd = k == extra ? hardEnd : false;
    if (k == 0)
      b.Line(n) = r;
    else
      b.InsertLine(n + k, r);
  }
  Reformat(b, n);
  return true;
}

}  // namespace dv
