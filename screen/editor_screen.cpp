#include "screen/editor_screen.h"

#include <algorithm>
#include <limits>

#include "buffer/block_ops.h"
#include "common/string_numbers.h"
#include "common/text.h"
#include "screen/row_painter.h"

namespace dv {

EditorScreen::EditorScreen(Terminal& t, const MessageBuffer& b, WindowView& view, StatusLines& lines)
    : t_(t), b_(b), view_(view), lines_(lines), image_(50) {}

void EditorScreen::FitImage() {
  std::size_t rows = std::size_t(std::max(view_.WindowHeight + 1, 50));
  if (image_.size() < rows) image_.resize(rows);
}

namespace {

// A line of the marked block as the window shows it: its text in the block
// colour, filled with blanks to the margin so an empty line shows too.
LineRecord InBlockColour(const LineRecord& line, int lineWidth) {
  LineRecord marked;
  int width = std::max(line.Length(), lineWidth);
  marked.Assign(std::string(line.Text()) + Copies(' ', width - line.Length()), Copies(kBlockColour, width));
  return marked;
}

// A centred line as the window shows it away from the cursor: without its
// "/C:", in the middle of the margin.
LineRecord Centred(const LineRecord& line, int lineWidth) {
  constexpr int kMark = int(kCentredMark.size());
  const int length = line.Length() - kMark;
  const std::size_t pad = std::size_t(std::max(0, (lineWidth - length) / 2));
  LineRecord shown;
  shown.Assign(std::string(pad, ' '), std::string(pad, '0'));
  shown.Append(line.Text().substr(kMark), line.Colours().substr(kMark));
  return shown;
}

}  // namespace

bool EditorScreen::InBlock(int line) const {
  return BlockValid(b_) && line >= b_.BlockBegin && line <= b_.BlockEnd;
}

const LineRecord& EditorScreen::Drawn(int line, LineRecord& made) const {
  const LineRecord& r = b_.Line(line);
  if (InBlock(line)) made = InBlockColour(r, b_.LineWidth);
  else if (line != b_.CurLine && IsCentred(r.Text())) made = Centred(r, b_.LineWidth);
  else return r;
  return made;
}

void EditorScreen::UpdateRow(int line, int row) {
  LineRecord& shown = image_[std::size_t(line - view_.TopLine)];
  LineRecord marked;
  const LineRecord& text = Drawn(line, marked);
  RowPainter(t_.Output()).Update(shown, text, row);
  shown = text;
}

// On a terminal that moves text: when the rows from the first changed one
// down show, for the most part, what rows n below (or above) them showed, the
// terminal scrolls them there, provided that and the rows still to be drawn
// cost fewer bytes than drawing them all. The image moves with the screen.
void EditorScreen::MoveShiftedRows() {
  const int first = std::max(view_.TopLine, 1), last = std::min(view_.BottomLine, b_.MaxLines());
  auto at = [&](int i) -> LineRecord& { return image_[std::size_t(i)]; };
  const int from = first - view_.TopLine, end = last - view_.TopLine + 1;  // image rows [from, end)
  int changed = from;
  LineRecord marked;
  while (changed < end && Drawn(view_.TopLine + changed, marked).SameContent(at(changed))) ++changed;
  if (end - changed < 2) return;
  // Blank rows (a cleared screen) moved are still blank: nothing to gain.
  if (std::all_of(image_.begin() + changed, image_.begin() + end, [](const LineRecord& r) { return r.Empty(); }))
    return;
  // What rows [changed, end) are to show, made once for every shift weighed.
  std::vector<LineRecord> made(std::size_t(end - changed));
  std::vector<const LineRecord*> drawn(made.size());
  for (int i = changed; i < end; ++i)
    drawn[std::size_t(i - changed)] = &Drawn(view_.TopLine + i, made[std::size_t(i - changed)]);
  OutputStream& out = t_.Output();
  const RowPainter painter(out);
  const LineRecord blank;
  auto cost = [&](int n, std::size_t limit) {
    std::size_t bytes = 0;
    if (n != 0) {
      bytes = ScrollRowsSequence(view_.WindowTopRow + changed, view_.WindowTopRow + end - 1, n).size();
      if (out.ScreenColour() != '0') bytes += out.ColourCost('0');
    }
    for (int i = changed; i < end && bytes < limit; ++i) {
      int source = i + n;
      bytes += painter.Cost(source >= changed && source < end ? at(source) : blank, *drawn[std::size_t(i - changed)]);
    }
    return bytes;
  };
  int best = 0;
  std::size_t bestBytes = cost(0, std::numeric_limits<std::size_t>::max());
  for (int n = changed - end + 1; n < end - changed; ++n) {
    if (n == 0) continue;
    if (std::size_t bytes = cost(n, bestBytes); bytes < bestBytes) best = n, bestBytes = bytes;
  }
  if (best == 0) return;
  if (out.ScreenColour() != '0') out.SetColour('0');  // the rows let in are blank in colour '0'
  out.ScrollRows(view_.WindowTopRow + changed, view_.WindowTopRow + end - 1, best);
  auto rows = image_.begin();
  if (best > 0) {
    std::rotate(rows + changed, rows + changed + best, rows + end);
    for (int i = end - best; i < end; ++i) at(i).Clear();
  } else {
    std::rotate(rows + changed, rows + end + best, rows + end);
    for (int i = changed; i < changed - best; ++i) at(i).Clear();
  }
}

void EditorScreen::UpdateWindow() {
  if (!notice_.empty()) return;
  FitImage();
  view_.KeepInView(b_.CurLine, b_.MaxLines(), WindowView::Landing::AtEdge);
  view_.SetLayout(view_.ScreenLayout);
  OutputStream& out = t_.Output();
  if (out.Abilities().MovesText) MoveShiftedRows();
  for (int line = std::max(view_.TopLine, 1); line <= view_.BottomLine && line <= b_.MaxLines(); ++line)
    UpdateRow(line, view_.RowOf(line));
  if (out.ScreenColour() != b_.CurColour) out.SetColour(b_.CurColour);
  int row = view_.RowOf(b_.CurLine);
  if (!out.CursorIsAt(b_.CurCol, row)) out.MoveCursor(b_.CurCol, row);
  out.Flush();
}

void EditorScreen::FullRedraw() {
  t_.Output().SetColour('0');
  for (LineRecord& r : image_) r.Clear();
  t_.Output().ClearScreen();
  if (!notice_.empty()) {
    t_.Output().Write(notice_);
    t_.Output().Flush();
    return;
  }
  DrawHeader();
  UpdateWindow();
}

void EditorScreen::FollowCursor(bool scroll) {
  if (scroll) {
    if (b_.CurLine == view_.TopLine - 1)
      ScrollWindowDown(1, view_.WindowTopRow, b_.LineWidth, view_.WindowBottomRow);
    else if (b_.CurLine == view_.BottomLine + 1)
      ScrollWindowUp(1, view_.WindowTopRow, b_.LineWidth, view_.WindowBottomRow);
    UpdateWindow();
  }
  KeepCursorInWindow();
}

void EditorScreen::KeepCursorInWindow() {
  view_.KeepInView(b_.CurLine, b_.MaxLines(), WindowView::Landing::FourthRow);
}

// A scroll of the local screen alone would leave a caller's screen behind
// (it shows another window than ours): with a caller line the window is
// repainted the ordinary way, by the update that follows.
bool EditorScreen::ScrollsLocally() const { return !t_.Options().CallerDeviceActive() && notice_.empty(); }

void EditorScreen::ScrollWindowUp(int left, int top, int right, int bottom) {
  FitImage();
  view_.TopLine += 1;
  view_.BottomLine += 1;
  if (!ScrollsLocally()) return;
  std::size_t rows = std::size_t(view_.WindowHeight) + 1;
  std::rotate(image_.begin(), image_.begin() + 1, image_.begin() + std::ptrdiff_t(rows));
  image_[rows - 1].Clear();
  t_.Output().Flush();
  t_.Video().LocalScrollUp(left, top, right, bottom);
}

void EditorScreen::ScrollWindowDown(int left, int top, int right, int bottom) {
  FitImage();
  view_.TopLine -= 1;
  view_.BottomLine -= 1;
  if (!ScrollsLocally()) return;
  std::size_t rows = std::size_t(view_.WindowHeight) + 1;
  std::rotate(image_.begin(), image_.begin() + std::ptrdiff_t(rows - 1), image_.begin() + std::ptrdiff_t(rows));
  image_[0].Clear();
  t_.Output().Flush();
  t_.Video().LocalScrollDown(left, top, right, bottom);
}

std::string Ruler(int lineWidth) {
  std::string ruler;
  // Width 12 gives [...|....1.] and the end marks win over digits, so column 80 of an 80-wide
  // ruler is a bracket, not 8.
  for (int p = 1; p <= lineWidth; ++p) {
    if (p == 1) ruler += '[';
    else if (p == lineWidth) ruler += ']';
    else if (p % 10 == 0) ruler += char('0' + (p / 10) % 10);
    else if (p % 5 == 0) ruler += '|';
    else ruler += '.';
  }
  return ruler;
}

void EditorScreen::DrawHeader() {
  OutputStream& out = t_.Output();
  const StringSource& str = t_.Strings();
  lines_.DrawInfoLine();
  int layout = view_.ScreenLayout;
  if (layout == 0 || layout == 2 || layout == 3) {
    out.MoveCursor(1, 1);
    out.ClearToEndOfLine();
    out.Write(str(kStringHeaderTitle) + Cut(Header.Title, 70));
    out.NewLine();
  }
  if (layout == 0) {
    out.ClearToEndOfLine();
    out.Write(str(kStringHeaderTo) + Cut(Header.Destination, 70));
    out.NewLine();
    out.ClearToEndOfLine();
    out.Write(str(kStringHeaderTime) + t_.ClockText());
    out.MoveCursor(40, out.CurrentRow());
    out.Write(str(kStringHeaderKeys));
    out.NewLine();
  }
  if (layout == 0 || layout == 2 || layout == 4) {
    if (layout == 4) out.MoveCursor(1, 1);
    out.ClearToEndOfLine();
    out.Write(Ruler(b_.LineWidth));
    out.NewLine();
  }
}

}  // namespace dv
