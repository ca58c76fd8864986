#include "buffer/line_editing.h"

#include "buffer/word_wrap.h"
#include "common/text.h"

namespace dv {
namespace {

enum class Typed { Fitted, Wrapped, Refused };

// One piece typed at the cursor and reflowed; on refusal the cursor line is
// put back as it was. Wrapped: the line overflowed and was split. Without
// fill only an overflow is reflowed: the colour code of a pair must not pull
// text up under the cursor, where the character after it would overwrite it.
Typed TypePiece(MessageBuffer& b, char ch, bool fill = true) {
  LineRecord before = b.Line(b.CurLine);
  b.InsertPiece(MakePiece(ch, b.CurColour), b.CurLine, b.CurCol);
  bool overflow = b.LineLength(b.CurLine) > b.LineWidth;
  if ((overflow || fill) && !Reformat(b, b.CurLine)) {
    b.Line(b.CurLine) = before;
    return Typed::Refused;
  }
  // Typing on a line past LastLine makes it the last line in use, so that
  // InsertLine's rule (the line after LastLine is empty) keeps holding.
  b.TakeInCursorLine();
  b.CurCol += 1;
  return overflow ? Typed::Wrapped : Typed::Fitted;
}

}  // namespace

EditStatus TypeCharacter(MessageBuffer& b, char ch, bool withCode) {
  LineRecord original = b.Line(b.CurLine);
  int col = b.CurCol;
  LineRecord& line = b.Line(b.CurLine);
  if (line.Length() >= b.CurCol) {
    int before = line.Length();
    while (line.Length() > b.CurCol && line.LastChar() == ' ' && line.LastColour() == '0')
      line.Truncate(line.Length() - 1);
    // A trimmed blank stood between this line and the rest of a word cut
    // below it: the soft end becomes the gap, or the two words would join.
    if (line.Length() < before) line.EndsInWord = false;
  }
  Typed code = withCode ? TypePiece(b, kColourCode, false) : Typed::Fitted;
  Typed typed = code == Typed::Refused ? Typed::Refused : TypePiece(b, ch);
  if (typed != Typed::Refused) return EditStatus::Done;
  if (code == Typed::Wrapped) {
    // The code byte went in with a split of its own, just left of the cursor
    // (it made the line grow, so it replaced nothing): take it back alone.
    b.DeleteChars(b.CurLine, b.CurCol - 1, 1);
    b.CurCol -= 1;
  } else {
    b.Line(b.CurLine) = original;
    b.CurCol = col;
  }
  return EditStatus::Refused;
}

EditStatus Backspace(MessageBuffer& b) {
  if (b.CurCol > 1) {
    b.DeleteChars(b.CurLine, b.CurCol - 1, 1);
    b.CurCol -= 1;
    Reformat(b, b.CurLine);
    return EditStatus::Done;
  }
  if (b.CurLine <= 1) return EditStatus::Done;
  if (b.Line(b.CurLine).Empty()) {
    b.DeleteLine(b.CurLine);
    b.SeparateAt(b.CurLine);
    b.CurLine -= 1;
    b.CurCol = b.LineLength(b.CurLine) + 1;
    return EditStatus::Done;
  }
  b.CurLine -= 1;
  b.CurCol = b.LineLength(b.CurLine) + 1;
  if (b.Line(b.CurLine).Empty()) {
    b.DeleteLine(b.CurLine);  // the text below moves up into its place
    b.SeparateAt(b.CurLine);
  } else {
    b.Line(b.CurLine).HardEnd = false;
    Reformat(b, b.CurLine);
  }
  return EditStatus::Done;
}

EditStatus DeleteChar(MessageBuffer& b) {
  if (b.CurCol <= b.LineLength(b.CurLine)) {
    b.DeleteChars(b.CurLine, b.CurCol, 1);
    Reformat(b, b.CurLine);
    return EditStatus::Done;
  }
  if (b.CurLine >= b.MaxLines()) return EditStatus::Done;
  if (b.Line(b.CurLine + 1).Empty()) {
    b.DeleteLine(b.CurLine + 1);
    b.SeparateAt(b.CurLine + 1);
  } else {
    b.Line(b.CurLine).HardEnd = false;
    Reformat(b, b.CurLine);
  }
  return EditStatus::Done;
}

EditStatus Enter(MessageBuffer& b) {
  int n = b.CurLine;
  LineRecord& line = b.Line(n);
  if (line.Length() >= b.CurCol) {
    if (!CanInsertAfter(b, n)) return EditStatus::Refused;  // the tail would have nowhere to go
    LineRecord& scratch = b.Scratch();
    scratch.Assign(line.Text().substr(std::size_t(b.CurCol - 1)),
                   line.Colours().substr(std::size_t(b.CurCol - 1)));
    scratch.TakeEndOf(line);
    line.Truncate(b.CurCol - 1);
    b.CurLine = n + 1;
    b.InsertLine(b.CurLine, scratch);
    scratch.Clear();
    b.CurCol = 1;
    Reformat(b, b.CurLine);
  } else {
    if (n >= b.MaxLines()) return EditStatus::Refused;  // the cursor stays where it is
    b.CurLine = n + 1;
    b.CurCol = 1;
    b.Scratch().Clear();
    b.InsertLine(b.CurLine, b.Scratch());  // refused in a full buffer: then only a move
  }
  b.Line(n).EndHard();
  return EditStatus::Done;
}

EditStatus Tab(MessageBuffer& b) {
  if (b.TabWidth < 1 || b.CurCol >= b.LineWidth - b.TabWidth) return EditStatus::Done;
  do {
    if (b.InsertMode && TypePiece(b, ' ') == Typed::Refused) return EditStatus::Refused;
    if (!b.InsertMode) b.CurCol += 1;
  } while ((b.CurCol - 1) % b.TabWidth != 0);
  return EditStatus::Done;
}

}  // namespace dv
