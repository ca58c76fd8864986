/*
 * Draws the spell checker's page and updates it with few bytes. DrawSpellPage has to come first,
 * since it puts the label on row 3 that ShowLineNumber writes its digits behind.
 */
#include "dialogues/spell_page.h"

#include "common/string_numbers.h"
#include "common/text.h"
#include "common/version.h"

namespace dv {

void DrawSpellPage(OutputStream& out, StringFile& strings) {
  out.ClearScreen();
  out.SetColour('4');
  out.Write(std::string("DARIVidi Version ") + kVersion + " Spell Checker");
  out.NewLine();
  out.Write(strings.GetString(kStringSpellKeys));
  out.NewLine();
  out.Write(strings.GetString(kStringSpellLineNumber));
  out.NewLine();
}

void ShowLineNumber(OutputStream& out, int lineNumber, std::string& shown) {
  const std::string digits = Decimal(lineNumber);
  // Counts the leading digits already right on the screen. Going from 129 to 130, one digit
  // matches, so the cursor goes to column 8 and only "30" is sent.
  std::size_t same = 0;
  while (same < digits.size() && same < shown.size() && digits[same] == shown[same]) ++same;
  if (same == digits.size() && shown.size() == digits.size()) return;
  out.MoveCursor(7 + int(same), 3);
  if (out.ScreenColour() != '2') out.SetColour('2');
  out.Write(std::string_view(digits).substr(same));
  shown = digits;
}

void ShowLineNumber(OutputStream& out, int lineNumber) {
  // With no digits taken as shown, the whole number is written.
  std::string none;
  ShowLineNumber(out, lineNumber, none);
}

void WriteVisible(OutputStream& out, std::string_view text, std::string_view colours) {
  char last = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Characters beyond the end of colours get colour '0'.
    char colour = i < colours.size() ? colours[i] : '0';
    if (i == 0 || colour != last) out.SetColour(colour);
    last = colour;
    out.WriteVisible(text[i]);
  }
}

void ClearRowsBelowPrompt(OutputStream& out, int last) {
  if (out.Abilities().MovesText) {
    out.MoveCursor(1, kAnswerRow);
    out.ClearToEndOfScreen();
    return;
  }
  for (int row = kAnswerRow; row <= last; ++row) {
    out.MoveCursor(1, row);
    out.ClearToEndOfLine();
  }
}

}  // namespace dv
