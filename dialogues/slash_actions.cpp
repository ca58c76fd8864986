#include "dialogues/slash_actions.h"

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

void ListMessage(Editor& ed) {
  OutputStream& out = ed.Out();
  MessageBuffer& b = ed.B();
  out.ClearScreen();
  out.SetColour('0');
  out.Write(HostTextForScreen(ed.Title));
  out.NewLine();
  for (int n = 1; n <= b.LastLine; ++n) {
    const LineRecord& r = b.Line(n);
    // WriteCentred ends its own line.
    bool centred = BeginsWithNoCase(r.Text(), "/C:");
    if (centred)
      out.WriteCentred(CentredText(r));
    else
      WriteLineText(out, r);
    bool stop = ed.T().CheckPauseAbort();
    if (!centred) out.NewLine();
    out.SetColour('0');
    if (stop) break;
  }
  Pause(ed.T());
  ed.Screen->FullRedraw();
}

void EditTitle(Editor& ed) {
  OutputStream& out = ed.Out();
  std::string& title = ed.Title;
  out.MoveCursor(kTitleColumn, kTitleRow);
  out.SetColour('0');
  out.Write(HostTextForScreen(title));
  out.SetColour('0');
  LineRecord field = ColouredTextToLine(title, ed.Run.Form);
  int pos = field.Length() + 1;
  TerminalField term(ed.T());
  if (EditField(*ed.Edit, term, field, kTitleColumn, kTitleRow, pos, kTitleFieldMax, ed.Run.Set.COLORTITLE)) {
    title = Cut(LineToText(field, ed.Run.Form), kHeaderTextCapacity);
    ed.Outcome.TitleChanged = true;
    ed.Screen->Header.Title = HostTextForScreen(title);
  } else {
    out.MoveCursor(kTitleColumn, kTitleRow);
    out.SetColour('1');
    out.Write(HostTextForScreen(title));
  }
  // Layouts 1 and 4 have no title row: the field was drawn over the window.
  if (ed.View.ScreenLayout == 1 || ed.View.ScreenLayout == 4) ed.Screen->FullRedraw();
}

}  // namespace dv
