#include "terminal/local_video.h"

#include <unistd.h>

#include "common/text.h"
#include "platform/exit.h"

namespace dv {

namespace {
// The way out gives the terminal back its own cursor and stops mouse reports.
void RestoreCursorStyle() {
  // Written straight to descriptor 1 from static text, so it needs no LocalVideo object or writer
  // when it runs. The - 1 leaves out the string's closing zero.
  static constexpr char kSeq[] = "\x1b[0 q";
  ssize_t ignored = ::write(1, kSeq, sizeof kSeq - 1);
  (void)ignored;
}
void StopMouseReports() {
  static constexpr char kSeq[] = "\x1b[?1006l\x1b[?1000l";
  ssize_t ignored = ::write(1, kSeq, sizeof kSeq - 1);
  (void)ignored;
}
}  // namespace

LocalVideo::LocalVideo(LocalScreen& screen, ScreenWriter& writer, bool direct)
    : screen_(screen), writer_(writer), direct_(direct) {}

// Changes the grid alone; the terminal catches up when Flush calls Present, which happens in
// direct mode.
void LocalVideo::Write(std::string_view bytes) {
  screen_.DirectWrite(bytes, [this] { Beep(); });
}

void LocalVideo::Flush() {
  if (direct_) Present();
  writer_.Flush();
}

void LocalVideo::MoveCursor(int column, int row) { screen_.MoveTo(column, row); }
void LocalVideo::ClearScreen() { screen_.Clear(); }
void LocalVideo::ClearToEndOfLine() { screen_.ClearToEndOfRow(); }

void LocalVideo::Beep() { writer_.Write("\a"); }

void LocalVideo::Emit(std::string_view bytes) {
  screen_.Feed(bytes);
  writer_.Write(bytes);
}

std::string CellsSequence(const LocalScreen& from, int left, int top, int right, int bottom) {
  std::string s;
  // No attribute byte equals -1, so the first cell always sets its colours; after that they are
  // sent only on a change. The caller must put back the attribute and cursor that this sequence
  // leaves altered.
  int attr = -1;
  for (int row = top; row <= bottom; ++row) {
    s += CursorSequence(left, row);
    for (int col = left; col <= right; ++col) {
      Cell c = from.At(col, row);
      if (c.Attr != attr) s += AttributeSequence(c.Attr);
      attr = c.Attr;
      // Control bytes are glyphs in the grid but would be obeyed by the terminal, so a space
      // stands for them.
      s += char(c.Char < 32 || c.Char == 127 ? ' ' : c.Char);
    }
  }
  return s;
}

std::string ScreenSequence(const LocalScreen& from) {
  return CellsSequence(from, 1, 1, LocalScreen::kColumns, from.Rows()) + AttributeSequence(from.Attribute()) +
         CursorSequence(from.CursorColumn(), from.CursorRow());
}

void LocalVideo::Scroll(bool up, int left, int top, int right, int bottom) {
  if (direct_) {
    up ? screen_.ScrollUp(left, top, right, bottom) : screen_.ScrollDown(left, top, right, bottom);
    Present();
    return;
  }
  int col = screen_.CursorColumn(), row = screen_.CursorRow();
  std::uint8_t attr = screen_.Attribute();
  std::string seq;
  if (left <= 1 && right >= LocalScreen::kColumns) {
    // Whole rows: the terminal scrolls a region; the new line takes attribute 07h.
    seq = "\x1b[0m\x1b[" + Decimal(top) + ";" + Decimal(bottom) + "r";
    // A line feed scrolls only from the region's bottom row and a reverse index only from its top
    // row, hence the cursor move before each.
    seq += up ? CursorSequence(1, bottom) + "\n" : CursorSequence(1, top) + "\x1bM";
    // Resetting the region also sends the cursor home, so the saved position has to come after it.
    seq += "\x1b[r";
  } else {
    // Part of the width: no terminal can scroll that, so repaint it.
    LocalScreen after = screen_;
    // Done on a copy, because Emit will make the same change to screen_ when it feeds the
    // sequence.
    up ? after.ScrollUp(left, top, right, bottom) : after.ScrollDown(left, top, right, bottom);
    seq = CellsSequence(after, left, top, right, bottom);
  }
  seq += AttributeSequence(attr) + CursorSequence(col, row);
  Emit(seq);
}

void LocalVideo::LocalScrollUp(int left, int top, int right, int bottom) {
  Scroll(true, left, top, right, bottom);
}

void LocalVideo::LocalScrollDown(int left, int top, int right, int bottom) {
  Scroll(false, left, top, right, bottom);
}

void LocalVideo::WriteLocalText(std::string_view text, int column, int row, std::uint8_t attr) {
  if (direct_) {
    screen_.WriteText(text, column, row, attr);
    Present();
    return;
  }
  LocalScreen after = screen_;
  after.WriteText(text, column, row, attr);
  // Column 79 is the last one written: five characters from column 78 give last = 79, so two are
  // sent. Empty text makes last smaller than column and nothing is sent.
  int last = std::min(LocalScreen::kColumns - 1, column + int(text.size()) - 1);
  if (last < column || row < 1 || row > screen_.Rows()) return;
  int col = screen_.CursorColumn(), cursorRow = screen_.CursorRow();
  Emit(CellsSequence(after, column, row, last, row) + AttributeSequence(screen_.Attribute()) +
       CursorSequence(col, cursorRow));
}

void LocalVideo::SetCursorStyle(CursorStyle style) {
  static constexpr const char* kStyles[] = {"\x1b[0 q", "\x1b[2 q", "\x1b[4 q"};
  writer_.Write(kStyles[int(style)]);
  writer_.Flush();
  // The restorer stays registered only while the style differs from the terminal's own.
  if (style == CursorStyle::Default)
    UnregisterRestorer(RestoreCursorStyle);
  else
    RegisterRestorer(RestoreCursorStyle);
}

void LocalVideo::SetMouseReporting(bool on) {
  writer_.Write(on ? "\x1b[?1000h\x1b[?1006h" : "\x1b[?1006l\x1b[?1000l");
  writer_.Flush();
  on ? RegisterRestorer(StopMouseReports) : UnregisterRestorer(StopMouseReports);
}

// Sends the cells that differ from what the terminal shows, then places the
// terminal's cursor where the grid's is.
void LocalVideo::Present() {
  const int rows = screen_.Rows(), cols = LocalScreen::kColumns;
  if (!shownValid_) {
    shown_.assign(std::size_t(rows) * std::size_t(cols), Cell{0, 0xFF});  // differs from every cell
    shownValid_ = true;
    shownCursor_ = -1;
  }
  int atCol = 0, atRow = 0, attr = -1;
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      Cell c = screen_.At(col, row);
      Cell& was = shown_[std::size_t((row - 1) * cols + col - 1)];
      if (c == was) continue;
      if (col != atCol || row != atRow) writer_.Write(CursorSequence(col, row));
      if (c.Attr != attr) writer_.Write(AttributeSequence(c.Attr));
      attr = c.Attr;
      writer_.WriteCell(c.Char);
      was = c;
      atCol = col + 1, atRow = row;
      if (col == cols) atCol = 0;  // the terminal's wrap is not to be trusted
    }
  }
  int cursor = (screen_.CursorRow() - 1) * cols + screen_.CursorColumn() - 1;
  if (atRow != 0 || cursor != shownCursor_) writer_.Write(CursorSequence(screen_.CursorColumn(), screen_.CursorRow()));
  shownCursor_ = cursor;
}

void LocalVideo::Repaint() {
  shownValid_ = false;
  if (direct_) {
    Present();
  } else {
    int col = screen_.CursorColumn(), row = screen_.CursorRow();
    Emit(CellsSequence(screen_, 1, 1, LocalScreen::kColumns, screen_.Rows()) +
         AttributeSequence(screen_.Attribute()) + CursorSequence(col, row));
  }
  writer_.Flush();
}

}  // namespace dv
