#include "screen/editor_screen.h"

#include <algorithm>

#include "common/text.h"

namespace dv {

EditorScreen::EditorScreen(Terminal& t, MessageBuffer& b, StatusLines& lines)
    : t_(t), b_(b), lines_(lines), image_(50) {}

void EditorScreen::FitImage() {
  std::size_t rows = std::size_t(std::max(b_.WindowHeight + 1, 50));
  if (image_.size() < rows) image_.resize(rows);
}

void EditorScreen::UpdateRow(int line, int row) {
  OutputStream& out = t_.Output();
  const LineRecord& text = b_.Line(line);
  LineRecord& shown = image_[std::size_t(line - b_.TopLine)];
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
  FitImage();
  if (b_.CurLine < b_.TopLine) {
    b_.TopLine = b_.CurLine;
  } else if (b_.CurLine > b_.BottomLine) {
    b_.TopLine = b_.CurLine - b_.WindowHeight;
  }
  b_.SetLayout(b_.ScreenLayout);
  for (int line = std::max(b_.TopLine, 1); line <= b_.BottomLine && line <= b_.MaxLines(); ++line)
    UpdateRow(line, line + b_.WindowTopRow - b_.TopLine);
  OutputStream& out = t_.Output();
  if (out.ScreenColour() != b_.CurColour) out.SetColour(b_.CurColour);
  int row = b_.CurLine + b_.WindowTopRow - b_.TopLine;
  if (out.CurrentColumn() != b_.CurCol || out.CurrentRow() != row) out.MoveCursor(b_.CurCol, row);
  out.Flush();
}

void EditorScreen::FullRedraw() {
  t_.Output().SetColour('0');
  for (LineRecord& r : image_) r.Clear();
  t_.Output().ClearScreen();
  DrawHeader();
  UpdateWindow();
}

void EditorScreen::KeepCursorInWindow() {
  if (b_.CurLine > b_.BottomLine) {
    b_.TopLine = b_.CurLine - 3;
    b_.BottomLine = b_.TopLine + b_.WindowHeight;
    if (b_.BottomLine > b_.MaxLines()) {
      b_.BottomLine = b_.MaxLines();
      b_.TopLine = b_.MaxLines() - b_.WindowHeight;
    }
  }
  if (b_.CurLine < b_.TopLine) {
    b_.BottomLine = b_.CurLine + 3;
    b_.TopLine = b_.BottomLine - b_.WindowHeight;
  }
  // A buffer shorter than the window keeps the window at its first line.
  if (b_.TopLine < 1) {
    b_.TopLine = 1;
    b_.BottomLine = 1 + b_.WindowHeight;
  }
}

// A scroll of the local screen alone would leave a caller's screen behind
// (it shows another window than ours): with a caller line the window is
// repainted the ordinary way, by the update that follows.
bool EditorScreen::ScrollsLocally() const { return !t_.Options().CallerDeviceActive(); }

void EditorScreen::ScrollWindowUp(int left, int top, int right, int bottom) {
  FitImage();
  b_.TopLine += 1;
  b_.BottomLine += 1;
  if (!ScrollsLocally()) return;
  std::size_t rows = std::size_t(b_.WindowHeight + 1);
  std::rotate(image_.begin(), image_.begin() + 1, image_.begin() + std::ptrdiff_t(rows));
  image_[rows - 1].Clear();
  t_.Output().Flush();
  t_.Video().LocalScrollUp(left, top, right, bottom);
}

void EditorScreen::ScrollWindowDown(int left, int top, int right, int bottom) {
  FitImage();
  b_.TopLine -= 1;
  b_.BottomLine -= 1;
  if (!ScrollsLocally()) return;
  std::size_t rows = std::size_t(b_.WindowHeight + 1);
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
  int layout = b_.ScreenLayout;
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
