#include "dialogues/dialogue_field.h"

#include "buffer/field_editor.h"
#include "save/stored_line.h"
#include "screen/screen_host.h"
#include "terminal/colour.h"

namespace dv {

namespace {

// The field's terminal, noting whether any key came from someone other than
// the operator. The field lies on the status row, wherever a change of the
// window's size has put it since the field editor began.
class WatchedField final : public FieldTerminal {
 public:
  WatchedField(Terminal& term, const StatusLines& status) : term_(term), status_(status), inner_(term) {}
  KeyCommand ReadCommand() override {
    KeyCommand key = inner_.ReadCommand();
    if (!term_.LastKeyByOperator()) byOperator_ = false;
    return key;
  }
  void MoveCursor(int col, int /*row*/) override { inner_.MoveCursor(col, status_.StatusRow()); }
  void SetColour(char colour) override { inner_.SetColour(colour); }
  void PutChar(char ch) override { inner_.PutChar(ch); }
  void ClearToEndOfLine() override { inner_.ClearToEndOfLine(); }
  bool ByOperator() const { return byOperator_; }

 private:
  Terminal& term_;
  const StatusLines& status_;
  TerminalField inner_;
  bool byOperator_ = true;
};

}  // namespace


LineRecord FieldOf(std::string_view storedText) {
  return TextToLine(storedText, LineRecord::kCapacity).record;
}

FieldAnswer AskOnStatusLine(const ScreenParts& parts, EditContext& edit, std::string_view prompt,
                            LineRecord& field, int maxLen, bool colourAllowed, bool offered, std::string_view hint) {
  OutputStream& out = parts.Out();
  StatusLines& status = parts.Status;
  WatchedField term(parts.T(), status);
  int column = 1;
  auto show = [&] {
    if (!hint.empty()) status.ShowMessage(hint);
    status.ShowStatus(prompt);
    column = out.CurrentColumn();
    for (int col = 1; col <= field.Length(); ++col) {
      term.SetColour(field.ColourAt(col));
      term.PutChar(field.CharAt(col));
    }
  };
  show();
  int pos = field.Length() + 1;
  // Drawn again as the field editor left it: its colour and the cursor at pos.
  ShownScreen onResize(parts.T(), [&] {
    parts.Screen.FullRedraw();
    show();
    term.SetColour(parts.B().CurColour);
    term.MoveCursor(column + pos - 1, 0);
  });
  FieldAnswer answer;
  answer.Accepted = EditField(edit, term, field, column, status.StatusRow(), pos, maxLen, colourAllowed,
                              offered ? kBlockColour : '\0');
  answer.ByOperator = term.ByOperator();
  return answer;
}

}  // namespace dv
