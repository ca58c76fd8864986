/*
 * Refills the paragraph at the cursor by turning its inner line ends soft and letting Reformat
 * wrap it again. That moves characters to other lines and columns, so the cursor is kept as a
 * count of non-blank characters from the paragraph's first line. The count is taken before any
 * line is trimmed and turned back into a position after the wrap.
 */
#include "buffer/paragraph_reflow.h"

#include "buffer/word_wrap.h"

namespace dv {

namespace {

bool Indented(std::string_view text) { return !text.empty() && text.front() == ' '; }

// The characters other than blanks in lines first..line before column col:
// a position in a paragraph that refilling it does not move.
int SignsBefore(const MessageBuffer& b, int first, int line, int col) {
  int signs = 0;
  for (int n = first; n <= line; ++n) {
    std::string_view text = b.Line(n).Text();
    // In "ab cd" column 5 counts 3 signs; a cursor past the text counts the whole line.
    std::size_t end = n < line ? text.size() : std::min(text.size(), std::size_t(std::max(col - 1, 0)));
    for (std::size_t i = 0; i < end; ++i) signs += text[i] != ' ';
  }
  return signs;
}

// The cursor onto the character that has `signs` non-blank characters before it.
void PlaceAfterSigns(MessageBuffer& b, int first, int signs) {
  for (int n = first;; ++n) {
    std::string_view text = b.Line(n).Text();
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ' ') continue;
      // With those 3 signs, a, b and c are passed and the cursor lands on d, column 5.
      if (signs-- == 0) {
        b.CurLine = n;
        b.CurCol = int(i) + 1;
        return;
      }
    }
    if (b.Line(n).HardEnd || n >= b.LastLine) {
      b.CurLine = n;
      b.CurCol = b.LineLength(n) + 1;
      return;
    }
  }
}

}  // namespace

bool StandsApart(std::string_view text, std::string_view quotePrefix) {
  while (!quotePrefix.empty() && quotePrefix.back() == ' ') quotePrefix.remove_suffix(1);
  // An all-blank prefix is empty by now and must be skipped, as every text starts with an empty
  // string.
  return text.empty() || Indented(text) || text.starts_with('>') || IsCentred(text) ||
         (!quotePrefix.empty() && text.starts_with(quotePrefix));
}

EditStatus ReflowParagraph(MessageBuffer& b, std::string_view quotePrefix) {
  auto apart = [&](int n) { return StandsApart(b.Line(n).Text(), quotePrefix); };
  const int line = b.CurLine;
  if (line > b.LastLine || (apart(line) && !Indented(b.Line(line).Text()))) return EditStatus::Done;
  int first = line;
  while (first > 1 && !Indented(b.Line(first).Text()) && !apart(first - 1)) --first;
  int last = line;
  while (last < b.LastLine && !apart(last + 1)) ++last;
  const int signs = SignsBefore(b, first, line, b.CurCol);
  for (int n = first; n <= last; ++n) {
    b.TrimTrailingSpaces(n);
    if (n < last) {
      LineRecord& r = b.Line(n);
      // Read after the trim, which may clear EndsInWord, and before HardEnd is overwritten; the
      // flag counts only at a soft end.
      bool cutWord = !r.HardEnd && r.EndsInWord;
      r.HardEnd = false;
      r.EndsInWord = cutWord;
    }
  }
  b.Line(last).EndHard();
  Reformat(b, first);
  PlaceAfterSigns(b, first, signs);
  return EditStatus::Done;
}

}  // namespace dv
