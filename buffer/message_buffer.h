#pragma once
// The message being edited: line records 0..MaxLines reached through a table
// of references, with the cursor, window and block positions every editing
// routine shares.
//
// Invariants: lines 1..MaxLines always exist; no line after LastLine holds
// text; line 0 is the scratch record, empty between commands. Inserting or
// deleting a line only rotates references: no text is copied and nothing is
// allocated after construction.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "buffer/line_record.h"

namespace dv {

inline constexpr int kMaxLinesLimit = 4000;

class MessageBuffer {
 public:
  explicit MessageBuffer(int maxLines = 3999);
  MessageBuffer(const MessageBuffer&) = delete;
  MessageBuffer& operator=(const MessageBuffer&) = delete;

  int MaxLines() const { return maxLines_; }
  // Line n, 0..MaxLines. Asking for any other line is a programming error.
  LineRecord& Line(int n);
  const LineRecord& Line(int n) const;
  LineRecord& Scratch() { return Line(0); }

  int LineLength(int n) const { return Line(n).Length(); }
  char CharAt(int n, int col) const { return Line(n).CharAt(col); }

  // Puts a piece at col of line n, inserting or overwriting by InsertMode;
  // a shorter line is first padded with spaces in the colour of its last
  // character (CurColour when it is empty).
  void InsertPiece(const Piece& piece, int n, int col);
  void InsertPieceInto(const Piece& piece, LineRecord& r, int col) const;
  void DeleteChars(int n, int col, int count) { Line(n).Erase(col, count); }
  void TrimTrailingSpaces(int n);

  // Inserts a copy of r as line a; refused when a > MaxLines or the buffer is
  // full (LastLine == MaxLines). Returns whether the line went in.
  bool InsertLine(int a, const LineRecord& r);
  // Removes line n; the lines below move up, the last line becomes empty.
  void DeleteLine(int n);
  bool Full() const { return LastLine >= maxLines_; }
  // Empties every line and resets LastLine.
  void ClearAll();
  // LastLine := the last non-empty line.
  void RecountLastLine();

  // Window geometry for a header layout 0..4 (other values only recompute
  // WindowHeight and BottomLine).
  void SetLayout(int layout);

  // --- shared positions (1-based) -------------------------------------
  int LastLine = 0;
  int CurLine = 1;
  int CurCol = 1;
  int TopLine = 1;
  int BottomLine = 0;
  int WindowTopRow = 5;
  int WindowBottomRow = 23;
  int WindowHeight = 18;
  int ScreenRows = 25;
  int ScreenLayout = 0;
  int LineWidth = 79;
  char CurColour = '0';
  bool InsertMode = true;
  int TabWidth = 5;
  int PageOverlap = 3;
  int BlockBegin = 0;
  int BlockEnd = 0;
  bool MouseClicked = false;
  int MouseCol = 0;
  int MouseRow = 0;

 private:
  int maxLines_;
  std::vector<LineRecord> records_;
  std::vector<std::uint16_t> lines_;  // line number -> index into records_
};

// Stored form of a line: text with embedded colour codes (byte 3 and a colour
// character), a leading byte 2 for a centred line (held in the buffer as the
// prefix "/C:") and a trailing byte 1 for a soft end.
struct StoredLine {
  LineRecord record;
  std::string rest;  // what did not fit within the line width
};
StoredLine TextToLine(std::string_view text, int lineWidth);

// How colour codes are written into stored text, by host kind: 0, 1 and 3 as
// ^C and the colour character, 2 as byte 3 and the colour's number, any other
// kind not at all.
std::string LineToText(const LineRecord& r, int bbsKind);

}  // namespace dv
