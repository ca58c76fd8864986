#include "buffer/word_wrap.h"

#include <algorithm>

namespace dv {
namespace {

// Appends a piece of `from` (its first n characters) to `to`, with one
// padding space in the colour of to's last character in front when gap is 1.
// Always appends: the reflow does not depend on the typing mode.
void AppendWithGap(LineRecord& to, const LineRecord& from, int n, int gap, char curColour) {
  if (gap) {
    char colour = to.Empty() ? curColour : to.LastColour();
    to.Append(" ", std::string_view(&colour, 1));
  }
  to.Append(from.Text().substr(0, std::size_t(n)), from.Colours().substr(0, std::size_t(n)));
}

// Phase 1: L is longer than LineWidth. Returns the line the fill goes on from.
int SplitOverlong(MessageBuffer& b, int L) {
  bool follow = b.CurCol > b.LineWidth;
  LineRecord end;  // only the way line L ends, for its tail
  end.TakeEndOf(b.Line(L));
  b.TrimTrailingSpaces(L);
  LineRecord empty;
  b.InsertLine(L + 1, empty);
  bool inWord = false;
  if (b.LineLength(L) > b.LineWidth) {
    inWord = SplitAtWord(b.Line(L), b.Line(L + 1), b.CurCol, b.LineWidth);
    b.TrimTrailingSpaces(L);
  }
  if (follow) {
    b.CurLine += 1;
    b.CurCol = b.LineLength(b.CurLine);  // the caller's step past the typed character follows
  }
  // The tail continues the paragraph only if the split line did: a split line
  // that ended its paragraph must not pull the next paragraph up.
  b.Line(L + 1).TakeEndOf(end);
  b.Line(L).HardEnd = false;
  b.Line(L).EndsInWord = inWord;
  return L + 1;
}

// Phase 2: fill the soft lines from L on with words from the lines below.
void Fill(MessageBuffer& b, int L) {
  while (!b.Line(L).HardEnd) {
    if (L >= b.MaxLines()) {  // the last line has no next line: it always ends hard
      b.Line(L).EndHard();
      return;
    }
    LineRecord& line = b.Line(L);
    LineRecord& next = b.Line(L + 1);
    // A line cut inside a word goes on in the next line without a blank.
    int gap = line.LastChar() == ' ' || line.EndsInWord ? 0 : 1;
    int room = b.LineWidth - line.Length() - gap;
    if (next.Length() > 0 && next.Length() < room) {
      AppendWithGap(line, next, next.Length(), gap, b.CurColour);
      line.TakeEndOf(next);
      b.DeleteLine(L + 1);
      continue;
    }
    int p = room;
    while (p > 0 && next.CharAt(p) != ' ') --p;
    if (p > 1) AppendWithGap(line, next, p - 1, gap, b.CurColour);
    if (p > 0) {
      next.Erase(1, p);
      line.EndsInWord = false;  // the line now ends where a blank was
    }
    ++L;
  }
}

}  // namespace

bool Reformat(MessageBuffer& b, int L) {
  if (L < 1 || L > b.MaxLines()) return true;
  if (b.LineLength(L) > b.LineWidth) {
    if (!CanInsertAfter(b, L)) return false;
    L = SplitOverlong(b, L);
  }
  Fill(b, L);
  return true;
}

bool SplitAtWord(LineRecord& src, LineRecord& dst, int col, int lineWidth) {
  if (src.Length() <= col) col = 0;
  int p = std::min(src.Length(), lineWidth);
  while (p > col && src.CharAt(p) != ' ') --p;
  if (p == 0) p = lineWidth;
  bool inWord = src.CharAt(p) != ' ' && src.CharAt(p + 1) != ' ';
  dst.Assign(src.Text().substr(std::size_t(p)), src.Colours().substr(std::size_t(p)));
  src.Truncate(p);
  return inWord;
}

}  // namespace dv
