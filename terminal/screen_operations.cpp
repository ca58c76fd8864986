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

void OutputStream::SetColour(char ch) {
  if (reverseActive_) ReverseOff();
  Write(std::string{char(kColourCode), ch});
  screenColour_ = ch;
}

void OutputStream::MoveCursor(int column, int row) {
  RunFilter();
  trackedColumn_ = column;
  trackedRow_ = row;
  if (mode_ == OutputMode::LocalDirect)
    direct_->MoveCursor(column, row);
  else
    Send(CursorSequence(column, row));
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
