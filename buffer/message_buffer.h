#pragma once
// The message being edited, in two parts: the text (MessageText: line records
// 0..MaxLines and LastLine) and the cursor with the block marks (CursorMarks),
// joined in MessageBuffer with the typing state the editing routines share.
// Which lines the window shows is the screen's (screen/window_view.h).
//
// Invariants: lines 1..MaxLines always exist; no line after LastLine holds
// text; line 0 is the scratch record, empty between commands. Inserting or
// deleting a line only rotates references: no text is copied and nothing is
// allocated after construction. A record is made when a line first takes it
// for a change (LineRecords), so lines never used cost no memory.
#include <cstdint>
#include <vector>

#include "buffer/line_record.h"
#include "buffer/line_records.h"

namespace dv {

inline constexpr int kMaxLinesLimit = 4000;

// The text: lines 0..MaxLines reached through a table of references.
class MessageText {
 public:
  explicit MessageText(int maxLines = 3999);
  MessageText(const MessageText&) = delete;
  MessageText& operator=(const MessageText&) = delete;

  int MaxLines() const { return maxLines_; }
  // Line n, 0..MaxLines. Asking for any other line is a programming error.
  LineRecord& Line(int n);
  const LineRecord& Line(int n) const;
  LineRecord& Scratch() { return Line(0); }

  int LineLength(int n) const { return Line(n).Length(); }
  char CharAt(int n, int col) const { return Line(n).CharAt(col); }

  void DeleteChars(int n, int col, int count) { Line(n).Erase(col, count); }
  void TrimTrailingSpaces(int n);
  // Line n - 1 no longer goes on into the line after it (lines were put in or
  // taken out there): a word cut at its end is continued nowhere now, so the
  // cut becomes a word gap rather than gluing onto whatever follows.
  void SeparateAt(int n);

  bool Full() const { return LastLine >= maxLines_; }
  // Empties every line and resets LastLine.
  void ClearAll();
  // Whether a line of blanks alone holds text.
  enum class Blanks { AreText, AreNot };
  // The last line holding text, from the lines themselves (0: none). The
  // save takes it with Blanks::AreNot: trailing lines of blanks are not written.
  int LastLineWithText(Blanks blanks = Blanks::AreText) const;
  // LastLine := the last line holding text.
  void RecountLastLine() { LastLine = LastLineWithText(); }

  int LastLine = 0;

  // For the undo history: which record holds line n (0..MaxLines), whether
  // a record may have changed since ForgetChanges or the construction (it
  // was reached through the changing Line), and what it held then. A line
  // whose record is the same and has not been reached so holds what it held:
  // no need to compare it. The first reach keeps a copy of the record as it
  // was, so only the records a command reaches are ever copied.
  std::uint16_t RecordOf(int n) const { return lines_[std::size_t(n)]; }
  bool MayHaveChanged(std::uint16_t record) const { return touched_[record] != 0; }
  const LineRecord& RecordAsItWas(std::uint16_t record) const {
    return MayHaveChanged(record) ? before_[record] : records_[record];
  }
  // Those records, each once.
  const std::vector<std::uint16_t>& RecordsThatMayHaveChanged() const { return touchedList_; }
  void ForgetChanges() const;

 protected:
  // The empty record after LastLine moves to place a; a..LastLine shift down.
  void OpenLineAt(int a);
  // Line n leaves; the lines below move up and the last line is emptied.
  void CloseLineAt(int n);

 private:
  int maxLines_;
  LineRecords records_;
  LineRecords before_;  // per record reached since ForgetChanges: what it held then
  std::vector<std::uint16_t> lines_;  // line number -> index into records_
  mutable std::vector<std::uint8_t> touched_;        // per record: reached through the changing Line
  mutable std::vector<std::uint16_t> touchedList_;   // those records (room for all reserved at the start)
};

// The cursor and the block marks, lines and columns from 1 (a mark of 0 is
// unset). Only buffer/ writes them; everything else moves the cursor with
// MessageBuffer::MoveCursorTo and sets the marks with SetBlock.
struct CursorMarks {
  int CurLine = 1;
  int CurCol = 1;
  int BlockBegin = 0;
  int BlockEnd = 0;

  void SetBlock(int begin, int end) {
    BlockBegin = begin;
    BlockEnd = end;
  }
};

class MessageBuffer : public MessageText, public CursorMarks {
 public:
  explicit MessageBuffer(int maxLines = 3999) : MessageText(maxLines) {}

  // Puts a piece at col of line n, inserting or overwriting by InsertMode;
  // a shorter line is first padded with spaces in the colour of its last
  // character (CurColour when it is empty).
  void InsertPiece(const Piece& piece, int n, int col);
  void InsertPieceInto(const Piece& piece, LineRecord& r, int col) const;

  // Inserts a copy of r as line a; refused when a > MaxLines or the buffer is
  // full (LastLine == MaxLines). Returns whether the line went in. The block
  // marks move with their lines.
  bool InsertLine(int a, const LineRecord& r);
  // Removes line n; the lines below move up, the last line becomes empty.
  void DeleteLine(int n);

  // Where a column may lie: anywhere from 1 (the cursor may stand past a
  // line's text; typing there pads the line), or no further than just after
  // the line's text.
  enum class Columns { Free, WithinText };
  // The one clamp: the cursor to line, col, kept on lines 1..MaxLines and
  // columns from 1 (with Columns::WithinText up to just after that line's
  // text). True when the line had to move up (it was past the last line).
  bool MoveCursorTo(int line, int col, Columns columns = Columns::Free);
  bool MoveCursorToLine(int line) { return MoveCursorTo(line, CurCol); }
  // The cursor back onto the lines and columns it may take: a command may
  // leave it one line past the last.
  bool ClampCursor() { return MoveCursorTo(CurLine, CurCol); }

  // LastLine, or the cursor's line when text was put on it past LastLine
  // (typing does; the edit loop takes it in before the next command).
  int LastLineInUse() const;
  void TakeInCursorLine() { LastLine = LastLineInUse(); }

  // The typing state.
  int LineWidth = 79;
  char CurColour = '0';
  bool InsertMode = true;
  int TabWidth = 5;
};

}  // namespace dv
