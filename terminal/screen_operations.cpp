// The screen operations of the output stream: each flushes the text written
// before it, then either sends its escape sequence (Terminal mode) or acts on
// the local video device (LocalDirect mode).
#include <algorithm>

#include "common/text.h"
#include "terminal/output_stream.h"

namespace dv {

namespace {
const std::string kEsc = "\x1b";
}

std::string CursorSequence(int column, int row) {
  return kEsc + "[" + Decimal(row) + ";" + Decimal(column) + "H";
}

std::string TerseCursorSequence(int column, int row) {
  return column == 1 ? kEsc + "[" + Decimal(row) + "H" : CursorSequence(column, row);
}

namespace {
std::string CsiCount(int n, char final) { return kEsc + "[" + (n == 1 ? "" : Decimal(n)) + final; }
}  // namespace

std::string InsertCharsSequence(int n) { return CsiCount(n, '@'); }
std::string DeleteCharsSequence(int n) { return CsiCount(n, 'P'); }

// Delete lines where rows leave and insert as many where the rows below
// the block (the status and message lines) must come back to: no scroll
// region is set, so none is left behind. The cursor ends at the first row
// let in.
std::string ScrollRowsSequence(int top, int bottom, int n) {
  int away = n > 0 ? top : bottom + 1 + n, back = n > 0 ? bottom + 1 - n : top;
  int count = n > 0 ? n : -n;
  return CursorSequence(1, away) + CsiCount(count, 'M') + CursorSequence(1, back) + CsiCount(count, 'L');
}

std::string ShortMoveSequence(int fromColumn, int fromRow, int column, int row, bool terse) {
  std::string best = terse ? TerseCursorSequence(column, row) : CursorSequence(column, row);
  auto consider = [&best](std::string s) {
    if (s.size() < best.size()) best = std::move(s);
  };
  if (row == fromRow && column == fromColumn) return {};
  if (row == fromRow && column < fromColumn) {
    consider(std::string(std::size_t(fromColumn - column), '\b'));
    consider(CsiCount(fromColumn - column, 'D'));
  }
  if (row == fromRow && column > fromColumn) consider(CsiCount(column - fromColumn, 'C'));
  if (row == fromRow + 1 && column == 1) consider("\r\n");
  return best;
}

std::string OutputStream::MoveSequence(int column, int row) const {
  const bool terse = terseForms_ && abilities_.MovesText;
  if (abilities_.MovesText && cursorKnown_) return ShortMoveSequence(trackedColumn_, trackedRow_, column, row, terse);
  return terse ? TerseCursorSequence(column, row) : CursorSequence(column, row);
}

std::size_t OutputStream::ColourCost(char ch) const {
  if (passColourCodes_) return 2;
  return AttributeSequence(colours_[std::uint8_t(ch)]).size();
}

void OutputStream::SetAbilities(TerminalAbilities abilities) {
  abilities_ = mode_ == OutputMode::Terminal ? abilities : TerminalAbilities{};
}

void OutputStream::ScrollRows(int top, int bottom, int n) {
  RunFilter();
  if (n == 0 || !abilities_.MovesText) return;
  Send(ScrollRowsSequence(top, bottom, n));
  trackedColumn_ = 1;
  trackedRow_ = n > 0 ? bottom + 1 - n : top;
  cursorKnown_ = true;
}

void OutputStream::InsertChars(int n) {
  RunFilter();
  if (n > 0 && abilities_.MovesText) Send(InsertCharsSequence(n));
}

void OutputStream::DeleteChars(int n) {
  RunFilter();
  if (n > 0 && abilities_.MovesText) Send(DeleteCharsSequence(n));
}

void OutputStream::ClearToEndOfScreen() {
  RunFilter();
  if (abilities_.MovesText) Send(kEsc + "[J");
}

bool OutputStream::CursorIsAt(int column, int row) {
  RunFilter();
  return cursorKnown_ && trackedColumn_ == column && trackedRow_ == row;
}

void OutputStream::SetColour(char ch) {
  if (reverseActive_) ReverseOff();
  Write(std::string{char(kColourCode), ch});
  screenColour_ = ch;
}

void OutputStream::MoveCursor(int column, int row) {
  RunFilter();
  if (mode_ == OutputMode::LocalDirect)
    direct_->MoveCursor(column, row);
  else
    Send(MoveSequence(column, row));
  trackedColumn_ = column;
  trackedRow_ = row;
  cursorKnown_ = true;
}

void OutputStream::ClearScreen() {
  RunFilter();
  MoveCursor(1, 1);
  if (mode_ == OutputMode::LocalDirect)
    direct_->ClearScreen();
  else
    Send(kEsc + "[2J");
}

void OutputStream::ClearToEndOfLine() {
  RunFilter();
  if (mode_ == OutputMode::LocalDirect)
    direct_->ClearToEndOfLine();
  else
    Send(kEsc + "[K");
}

// By no columns nothing is sent: a terminal takes CUB 0 as CUB 1.
void OutputStream::MoveCursorLeft(int n) {
  RunFilter();
  if (n <= 0) return;
  trackedColumn_ = trackedColumn_ > n ? trackedColumn_ - n : 1;
  if (mode_ == OutputMode::LocalDirect)
    direct_->MoveCursor(trackedColumn_, trackedRow_);
  else
    Send(kEsc + "[" + Decimal(n) + "D");
}

void OutputStream::ReverseOn() {
  reverseActive_ = true;
  attributeKnown_ = false;  // reverse video on top of it; ReverseOff sends the whole change
  RunFilter();
  if (mode_ == OutputMode::LocalDirect)
    SwapDirectColours();
  else
    Send(kEsc + "[7m");
}

void OutputStream::ReverseOff() {
  reverseActive_ = false;
  RunFilter();
  if (mode_ == OutputMode::LocalDirect) {
    SwapDirectColours();
  } else {
    Send(kEsc + "[0m");
    ApplyColour(lastColourChar_);
  }
}

// The old foreground becomes the background through (f * 16) & 0xFF, so a
// bright foreground sets the blink bit; a second swap undoes the first.
void OutputStream::SwapDirectColours() {
  std::swap(foreground_, background_);
  textAttribute_ = std::uint8_t((foreground_ & 0x0F) | ((background_ * 16) & 0xFF));
  direct_->SetAttribute(textAttribute_);
}

int OutputStream::CurrentColumn() {
  Flush();
  return trackedColumn_;
}

int OutputStream::CurrentRow() {
  Flush();
  return trackedRow_;
}

void OutputStream::WriteCentred(std::string_view s) {
  int width = CentredWidth(s, true);
  Write(std::string(std::size_t(std::max(1, 40 - width / 2)), ' '));
  Write(s);
  NewLine();
}

void OutputStream::ShowControlChar(std::uint8_t code) {
  ReverseOn();
  Write(char(code + 64));
  ReverseOff();
}

void OutputStream::WriteVisible(char ch) {
  auto code = static_cast<unsigned char>(ch);
  if (code < 32)
    ShowControlChar(code);
  else
    Write(ch);
}

void OutputStream::WriteVisible(std::string_view text) {
  for (char ch : text) WriteVisible(ch);
}

}  // namespace dv
