#include "buffer/field_editor.h"

#include <string>
#include <utility>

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

// The field as the offer shows it: every character in `colour`.
LineRecord Offered(const LineRecord& field, char colour) {
  LineRecord offer;
  offer.Assign(field.Text(), std::string(std::size_t(field.Length()), colour));
  return offer;
}

// What the first key does to an offered text: typing replaces it, Backspace
// and Delete remove it (and are used up by that).
bool ReplacesOffer(C c) { return c == C::TypeChar || c == C::TypeColourCode; }
bool RemovesOffer(C c) { return c == C::Backspace || c == C::DeleteChar || c == C::TypeBackspaceChar; }

}  // namespace

bool EditField(EditContext& ctx, FieldTerminal& term, LineRecord& field, int column, int row,
               int& pos, int maxLen, bool colourAllowed, char offeredColour) {
  MessageBuffer& b = ctx.Buffer;
  char remembered = b.CurColour;
  FieldView view(term, field, column, row);
  view.Colour('0');
  b.CurColour = '0';
  bool offered = offeredColour != 0 && !field.Empty();
  for (;;) {
    view.Draw(offered ? Offered(field, offeredColour) : field);
    view.Colour(b.CurColour);
    view.MoveTo(column + pos - 1);
    KeyCommand key = term.ReadCommand();
    // A key that does nothing (bound to nothing, or a sequence dropped whole)
    // leaves the field as it is, its offer included.
    if (key.Command == C::NoCommand) continue;
    if (std::exchange(offered, false) && (ReplacesOffer(key.Command) || RemovesOffer(key.Command))) {
      field.Clear();
      pos = 1;
      if (RemovesOffer(key.Command)) continue;
    }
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
