#include "dialogues/slash_actions.h"

#include "bbs/door_info.h"
#include "bbs/host_text.h"
#include "common/text.h"
#include "save/stored_line.h"
#include "screen/screen_host.h"
#include "terminal/prompts.h"

namespace dv {

namespace {
constexpr int kTitleColumn = 9, kTitleRow = 1, kTitleFieldMax = 60;

// A message line may hold control bytes typed with QuoteNextKey; in the
// listing they are made visible, as the editing window shows them, instead of
// acting on either side's terminal.
void WriteLineText(OutputStream& out, const LineRecord& r) {
  char colour = '0';
  for (int col = 1; col <= r.Length(); ++col) {
    if (r.ColourAt(col) != colour) {
      colour = r.ColourAt(col);
      out.SetColour(colour);
    }
    out.WriteVisible(r.CharAt(col));
  }
}

// The text of a centred line after its "/C:", control bytes blanked (the
// centring takes the text as a whole, so they cannot be shown one by one).
std::string CentredText(const LineRecord& r) {
  std::string text(r.Text().substr(3));
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return text;
}

}  // namespace

void ListMessage(const ScreenParts& parts, std::string_view title) {
  OutputStream& out = parts.Out();
  MessageBuffer& b = parts.B();
  out.ClearScreen();
  out.SetColour('0');
  out.Write(HostTextForScreen(title));
  out.NewLine();
  for (int n = 1; n <= b.LastLine; ++n) {
    const LineRecord& r = b.Line(n);
    // WriteCentred ends its own line.
    bool centred = BeginsWithNoCase(r.Text(), "/C:");
    if (centred)
      out.WriteCentred(CentredText(r));
    else
      WriteLineText(out, r);
    bool stop = parts.T().CheckPauseAbort();
    if (!centred) out.NewLine();
    out.SetColour('0');
    if (stop) break;
  }
  Pause(parts.T());
  parts.Screen.FullRedraw();
}

bool EditTitle(const ScreenParts& parts, EditContext& edit, std::string& title, const HostForm& form,
               bool colourAllowed) {
  OutputStream& out = parts.Out();
  out.MoveCursor(kTitleColumn, kTitleRow);
  out.SetColour('0');
  out.Write(HostTextForScreen(title));
  out.SetColour('0');
  LineRecord field = ColouredTextToLine(title, form);
  int pos = field.Length() + 1;
  TerminalField term(parts.T());
  const bool confirmed = EditField(edit, term, field, kTitleColumn, kTitleRow, pos, kTitleFieldMax, colourAllowed);
  if (confirmed) {
    title = Cut(LineToText(field, form), kHeaderTextCapacity);
    parts.Screen.Header.Title = HostTextForScreen(title);
  } else {
    // What was typed before leaving goes with the rest of the row.
    out.MoveCursor(kTitleColumn, kTitleRow);
    out.SetColour('0');
    out.ClearToEndOfLine();
    out.SetColour('1');
    out.Write(HostTextForScreen(title));
  }
  // Layouts 1 and 4 have no title row: the field was drawn over the window.
  if (parts.View.ScreenLayout == 1 || parts.View.ScreenLayout == 4) parts.Screen.FullRedraw();
  return confirmed;
}

}  // namespace dv
