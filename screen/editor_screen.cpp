#include "screen/editor_screen.h"

#include <algorithm>

#include "common/text.h"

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
  marked.Assign(line.Text(), std::string(std::size_t(line.Length()), kBlockColour));
  marked.Append(std::string(std::size_t(width - line.Length()), ' '),
                std::string(std::size_t(width - line.Length()), kBlockColour));
  return marked;
}

}  // namespace

bool EditorScreen::InBlock(int line) const {
  return b_.BlockBegin >= 1 && b_.BlockEnd >= b_.BlockBegin && line >= b_.BlockBegin && line <= b_.BlockEnd;
}

void EditorScreen::UpdateRow(int line, int row) {
  if (InBlock(line))
    DrawRow(InBlockColour(b_.Line(line), b_.LineWidth), line, row);
  else
    DrawRow(b_.Line(line), line, row);
}

void EditorScreen::DrawRow(const LineRecord& text, int line, int row) {
  OutputStream& out = t_.Output();
  LineRecord& shown = image_[std::size_t(line - view_.TopLine)];
  if (text.SameContent(shown)) return;
  bool shorter = shown.Length() > text.Length();
  int k = FirstDifference(text, shown);
  out.MoveCursor(k, row);
  if (DifferenceCount(text, shown) > 1) {
    for (int p = k; p <= text.Length(); ++p) {
      if (text.ColourAt(p) != out.ScreenColour()) out.SetColour(text.ColourAt(p));
      out.WriteVisible(text.CharAt(p));
    }
  } else if (!shorter) {
    if (text.ColourAt(k) != out.ScreenColour()) out.SetColour(text.ColourAt(k));
    out.WriteVisible(text.CharAt(k));
  }
  if (shorter) {
    if (out.CurrentColumn() != text.Length() + 1 || out.CurrentRow() != row)
      out.MoveCursor(text.Length() + 1, row);
    out.SetColour('0');
    out.ClearToEndOfLine();
  }
  shown = text;
}

void EditorScreen::UpdateWindow() {
  if (!notice_.empty()) return;
  FitImage();
  view_.KeepInView(b_.CurLine, b_.MaxLines(), WindowView::Landing::AtEdge);
  view_.SetLayout(view_.ScreenLayout);
  for (int line = std::max(view_.TopLine, 1); line <= view_.BottomLine && line <= b_.MaxLines(); ++line)
    UpdateRow(line, view_.RowOf(line));
  OutputStream& out = t_.Output();
  if (out.ScreenColour() != b_.CurColour) out.SetColour(b_.CurColour);
  int row = view_.RowOf(b_.CurLine);
  if (out.CurrentColumn() != b_.CurCol || out.CurrentRow() != row) out.MoveCursor(b_.CurCol, row);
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
    out.Write(str(104) + Cut(Header.Title, 70));
    out.NewLine();
  }
  if (layout == 0) {
    out.ClearToEndOfLine();
    out.Write(str(105) + Cut(Header.Destination, 70));
    out.NewLine();
    out.ClearToEndOfLine();
    out.Write(str(106) + t_.ClockText());
    out.MoveCursor(40, out.CurrentRow());
    out.Write(str(107));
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
