/*
 * Lets the user pick one entry from a grid and returns its number, counted from 1, or -1. The loop
 * turns each command into a proposed selection, wraps it into the list, redraws just the two
 * entries affected and only then acts on Enter or leaving. A click goes through the same path, so
 * it moves the highlight before it chooses.
 */
#include "screen/list_chooser.h"

#include <algorithm>

#include "buffer/editor_command.h"
#include "common/text.h"

namespace dv {

namespace {

using C = EditorCommand;
constexpr int kColumns = 4;

class Chooser {
 public:
  Chooser(Terminal& t, const std::vector<std::string>& entries)
      : t_(t), entries_(entries), count_(std::min<int>(int(entries.size()), kChooserMaxEntries)) {}

  int Count() const { return count_; }

  void DrawAll(std::string_view title, int selected) {
    OutputStream& out = t_.Output();
    out.ClearScreen();
    out.SetColour('0');  // not whatever colour the screen before left behind
    out.Write(title);
    out.NewLine();
    for (int i = 1; i <= count_; ++i) Draw(i, i == selected);
    Park(selected);
  }
  void Draw(int i, bool selected) {
    OutputStream& out = t_.Output();
    Park(i);
    out.SetColour(selected ? '4' : '0');
    out.Write(VisibleName(Cut(entries_[std::size_t(i - 1)], kChooserColumnWidth)));
  }
  // Entry 6 goes to column (5 mod 4) * 20 + 1 = 21, row 5 div 4 + 2 = 3.
  void Park(int i) { t_.Output().MoveCursor(((i - 1) % kColumns) * kChooserColumnWidth + 1, (i - 1) / kColumns + 2); }

  // Wraps a moved selection back into 1..Count().
  int Wrap(int selected) const { return ((selected - 1) % count_ + count_) % count_ + 1; }

 private:
  Terminal& t_;
  const std::vector<std::string>& entries_;
  int count_;
};

// A click: leaves on the title row, else selects the entry under it and
// chooses it when the button is let go on the same entry.
C Click(Terminal& t, int& selected, int count) {
  t.SetMouseClicked(false);
  if (t.MouseRow() <= 1) return C::ExitMenu;
  // The pressed entry is worked out before the wait; releasing elsewhere still selects it but does
  // not choose it.
  int hit = ChooserEntryAt(t.MouseColumn(), t.MouseRow());
  ButtonReport release = t.WaitForRelease();
  bool chosen = hit >= 1 && hit <= count && ChooserEntryAt(release.Column, release.Row) == hit;
  if (hit >= 1 && hit <= count) selected = hit;
  return chosen ? C::Enter : C::NoCommand;
}

}  // namespace

// Inverse of Park: column 21, row 3 gives 1 * 4 + 1 + 1 = 6.
int ChooserEntryAt(int column, int row) {
  return (row - 2) * kColumns + (column - 1) / kChooserColumnWidth + 1;
}

int ChooseFromList(Terminal& t, const std::vector<std::string>& entries, int selected,
                   std::string_view title) {
  Chooser chooser(t, entries);
  // Must come before Wrap, which divides by the count.
  if (chooser.Count() == 0) return -1;
  selected = chooser.Wrap(selected);
  chooser.DrawAll(title, selected);
  // Captures by reference, so a redraw shows the selection as it stands then.
  ShownScreen onResize(t, [&] { chooser.DrawAll(title, selected); });
  for (;;) {
    C command = C(t.ReadCommandKey());
    int next = selected;
    switch (command) {
      case C::CursorUp: next -= kColumns; break;
      case C::CursorDown: next += kColumns; break;
      case C::CursorLeft: next -= 1; break;
      case C::CursorRight: next += 1; break;
      case C::MouseGoto: command = Click(t, next, chooser.Count()); break;
      case C::TypeChar: command = C::ExitMenu; break;
      default: break;
    }
    // With 10 entries, up from 2 proposes -2, which wraps to 8.
    next = chooser.Wrap(next);
    if (next != selected) {
      chooser.Draw(selected, false);
      chooser.Draw(next, true);
      selected = next;
    }
    // Drawing leaves the cursor after the name, so it is put back at the entry's start.
    chooser.Park(selected);
    if (command == C::Enter) break;
    if (command == C::ExitMenu) {
      selected = -1;
      break;
    }
  }
  t.Output().SetColour('0');
  return selected;
}

}  // namespace dv
