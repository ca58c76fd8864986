#pragma once
// The one output stream. Every character the editor shows passes through it:
// text is gathered in a 128-byte buffer and handed to the filter, which takes
// out the inline bytes (colour code ^C + character, form feed, the centring
// marker byte 2 at column 1), keeps the tracked cursor position, and writes
// the rest to the device. The screen operations flush the buffer first, so
// text written before them is on the device before their effect.
//
// In Terminal mode each operation is an escape sequence on the device; in
// LocalDirect mode it acts on the local video device instead.
#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/abilities.h"
#include "terminal/colour.h"
#include "terminal/output_device.h"

namespace dv {

enum class OutputMode { LocalDirect, Terminal };

// What the output layer needs of the local video device in LocalDirect mode.
class DirectScreen {
 public:
  virtual ~DirectScreen() = default;
  virtual void MoveCursor(int column, int row) = 0;
  virtual void ClearScreen() = 0;
  virtual void ClearToEndOfLine() = 0;
  virtual void SetAttribute(std::uint8_t attr) = 0;
};

// Columns a centred text takes: each ^C counts -1 and its colour character +1,
// so a colour code takes none; with `backspaces`, each byte 8 counts -1 too.
int CentredWidth(std::string_view s, bool backspaces);

// The cursor to (column, row), both from 1 (ECMA-48 CUP); the terse form
// leaves out a column of 1, which the terminal takes as its default.
std::string CursorSequence(int column, int row);
std::string TerseCursorSequence(int column, int row);
// Insert or delete n characters at the cursor (ICH, DCH; ECMA-48).
std::string InsertCharsSequence(int n);
std::string DeleteCharsSequence(int n);
// What moves rows top..bottom by n (up when n > 0, down when n < 0) and
// leaves the rows below them where they were: delete lines, insert lines.
// The cursor ends in column 1 of the first row let in.
std::string ScrollRowsSequence(int top, int bottom, int n);
// The shortest bytes that take a cursor known to stand at (fromColumn,
// fromRow) to (column, row) on a terminal that moves text: nothing, back
// spaces, CUF or CUB, CR LF to the next row's start, else CUP (terse with
// `terse`).
std::string ShortMoveSequence(int fromColumn, int fromRow, int column, int row, bool terse = false);

class OutputStream {
 public:
  // `direct` must be given in LocalDirect mode.
  OutputStream(OutputDevice& device, OutputMode mode, bool passColourCodes,
               const ColourMap& colours, DirectScreen* direct = nullptr);
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;

  void Write(std::string_view text);
  void Write(char ch) { Write(std::string_view(&ch, 1)); }
  void Flush();

  void SetColour(char ch);
  void MoveCursor(int column, int row);
  void ClearScreen();
  void ClearToEndOfLine();
  void MoveCursorLeft(int n);
  void ReverseOn();
  void ReverseOff();
  int CurrentColumn();
  int CurrentRow();
  // The operations of a terminal that moves text (TerminalAbilities): rows
  // top..bottom scrolled by n (up when n > 0), the rows let in blank in the
  // colour in force; n characters inserted or deleted at the cursor; the
  // screen cleared from the cursor to its end.
  void ScrollRows(int top, int bottom, int n);
  void InsertChars(int n);
  void DeleteChars(int n);
  void ClearToEndOfScreen();
  // True when the terminal's cursor is known to stand at (column, row): not
  // after a character written in the last column (the terminal keeps it
  // there until the next one, where the tracked position has wrapped), nor
  // after bytes this stream did not send (ForgetCursor, which forgets the
  // attribute the terminal shows as well).
  bool CursorIsAt(int column, int row);
  // The bytes a whole change to colour `ch` sends on this terminal.
  std::size_t ColourCost(char ch) const;
  void ForgetCursor() { cursorKnown_ = attributeKnown_ = false; }
  // Terse forms, on a terminal that moves text: a colour change sends only
  // what differs from the attribute the terminal is known to show
  // (AttributeChange), a cursor position leaves out a column of 1. Off, every
  // change is whole and every position full, as the editing window sends them.
  void SetTerseForms(bool on) { terseForms_ = on; }
  // Blanks to centre `s` on the 80 columns (at least one), `s`, CR LF.
  void WriteCentred(std::string_view s);
  void NewLine() { Write("\r\n"); }
  // A byte below 32 shown in reverse video as the letter byte + 64.
  void ShowControlChar(std::uint8_t code);
  // Text as the editing window shows it: control bytes through
  // ShowControlChar, so nothing in the text acts on either terminal.
  void WriteVisible(char ch);
  void WriteVisible(std::string_view text);

  OutputMode Mode() const { return mode_; }
  // What the terminal can do beyond ANSI; nothing in LocalDirect mode.
  const TerminalAbilities& Abilities() const { return abilities_; }
  void SetAbilities(TerminalAbilities abilities);
  // The colour now in force on the screen: the last colour code applied,
  // whether through SetColour or inside a written text (a status text that
  // ends in ^C0 leaves colour '0' in force). The window update relies on it
  // to leave out colour changes, so it must never name a colour the terminal
  // is not in.
  char ScreenColour() const { return screenColour_; }
  bool ReverseActive() const { return reverseActive_; }

 private:
  enum class FilterState { Plain, ColourNext, Centring };
  void RunFilter();
  void FilterByte(std::uint8_t b, std::string& pending);
  void Track(std::uint8_t b);
  void ApplyColour(char ch);
  void WriteCentredLine();
  void SwapDirectColours();
  void Send(std::string_view bytes) { device_->Write(bytes); }
  std::string MoveSequence(int column, int row) const;

  OutputDevice* device_;
  OutputMode mode_;
  bool passColourCodes_;
  ColourMap colours_;
  DirectScreen* direct_;

  static constexpr std::size_t kBufferSize = 128;
  std::string buffer_;
  FilterState state_ = FilterState::Plain;
  std::string centreBuffer_;  // at most 255 bytes
  bool filterBusy_ = false;

  int trackedColumn_ = 1;  // 1 .. 80
  int trackedRow_ = 1;     // not limited to the screen height
  bool cursorKnown_ = false;
  TerminalAbilities abilities_;
  bool terseForms_ = false;
  bool attributeKnown_ = false;       // the terminal shows sentAttribute_
  std::uint8_t sentAttribute_ = 0;
  int foreground_ = 7, background_ = 0;
  std::uint8_t textAttribute_ = kPlainAttribute;
  char lastColourChar_ = '0';
  char screenColour_ = '0';
  bool reverseActive_ = false;
  bool blockReverse_ = false;  // reverse video sent for kBlockColour to a host that takes colour codes
};

}  // namespace dv
