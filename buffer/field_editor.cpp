#include "buffer/field_editor.h"

namespace dv {
namespace {

using C = EditorCommand;

// What the terminal is known to show: the field as drawn, the colour set
// last and the cursor column (0 when unknown). Lets the redraw skip every
// cursor move and colour change that would change nothing.
class FieldView {
 public:
  FieldView(FieldTerminal& term, const LineRecord& shown, int column, int row)
      : term_(term), shown_(shown), column_(column), row_(row) {}

  void Colour(char c) {
    if (c == colour_) return;
    term_.SetColour(c);
    colour_ = c;
  }
  void MoveTo(int col) {
    if (col == cursor_) return;
    term_.MoveCursor(col, row_);
    cursor_ = col;
  }
  void Forget() {
    shown_.Clear();
    cursor_ = 0;
    colour_ = 0;
  }

  // Rewrites the positions of field that differ from what is shown.
  void Draw(const LineRecord& field) {
    if (field.SameContent(shown_)) return;
    bool shorter = field.Length() < shown_.Length();
    for (int i = FirstDifference(field, shown_); i <= field.Length(); ++i) {
      if (i <= shown_.Length() && field.CharAt(i) == shown_.CharAt(i) &&
          field.ColourAt(i) == shown_.ColourAt(i))
        continue;
      MoveTo(column_ + i - 1);
      Colour(field.ColourAt(i));
      term_.PutChar(field.CharAt(i));
      ++cursor_;
    }
    if (shorter) {
      char last = colour_;
      MoveTo(column_ + field.Length());
      Colour('0');
      term_.ClearToEndOfLine();
      Colour(last);
    }
    shown_ = field;
  }

 private:
  FieldTerminal& term_;
  LineRecord shown_;
  int column_;
  int row_;
  int cursor_ = 0;
  char colour_ = 0;
};

// Commands after which the field may no longer be on the screen as drawn.
bool MayOverwriteScreen(C c) { return c == C::Redraw || c == C::Help || c == C::ShowStartScreen; }

}  // namespace

bool EditField(EditContext& ctx, FieldTerminal& term, LineRecord& field, int column, int row,
               int& pos, int maxLen, bool colourAllowed) {
  MessageBuffer& b = ctx.Buffer;
  char remembered = b.CurColour;
  FieldView view(term, field, column, row);
  view.Colour('0');
  b.CurColour = '0';
  for (;;) {
    view.Draw(field);
    view.Colour(b.CurColour);
    view.MoveTo(column + pos - 1);
    KeyCommand key = term.ReadCommand();
    FieldCommand(ctx, field, key.Command, key.Byte, maxLen, pos, colourAllowed);
    if (key.Command == C::Enter || key.Command == C::ExitAbort || key.Command == C::ExitMenu) {
      b.CurColour = remembered;
      term.SetColour(remembered);
      return key.Command == C::Enter;
    }
    if (MayOverwriteScreen(key.Command)) view.Forget();
  }
}

}  // namespace dv
