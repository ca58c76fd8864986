#pragma once
// The local screen as a PC text screen: 80 columns by Rows() rows, each cell a
// character byte and an attribute byte. It is kept up to date from everything
// shown locally, whatever the device, so that characters can be read back
// (mouse answers, the header reader), saved (SCREEN.nnn) and scrolled.
//
// Two ways to write: Feed interprets the bytes sent to a local terminal the
// way the terminal does (the subset of ECMA-48 this program emits, with the
// deferred wrap of the last column); DirectWrite is the local video device's
// own rule (tabs fill eight cells, no scroll at a row's end, byte 12 is a glyph).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/colour.h"

namespace dv {

struct Cell {
  std::uint8_t Char = ' ';
  std::uint8_t Attr = kPlainAttribute;
  bool operator==(const Cell&) const = default;
};

class LocalScreen {
 public:
  static constexpr int kColumns = 80;

  explicit LocalScreen(int rows, ColourMap passedColours = DefaultColourMap());

  int Rows() const { return rows_; }
  // A new height: rows that remain keep their cells, new ones are blank, the
  // cursor stays on the screen and the scroll region is the whole screen.
  void Resize(int rows);
  // Columns and rows count from 1; cells outside the screen read as blank.
  Cell At(int column, int row) const;
  int CursorColumn() const;
  int CursorRow() const;
  std::uint8_t Attribute() const { return attr_; }
  void SetAttribute(std::uint8_t attr) { attr_ = attr; }

  void Feed(std::string_view bytes);
  // `beep` runs for each bell byte.
  void DirectWrite(std::string_view bytes, const std::function<void()>& beep);

  void MoveTo(int column, int row);
  void Clear();             // every cell blank in the current attribute
  void ClearToEndOfRow();   // from the cursor, current attribute
  void ClearToEnd();        // from the cursor to the last row's end, current attribute
  // One line up or down inside the rectangle (inclusive, 1-based); the new
  // line is blank in attribute 07h.
  void ScrollUp(int left, int top, int right, int bottom);
  void ScrollDown(int left, int top, int right, int bottom);

  // Straight into the cells from (column, row), never past column 79.
  void WriteText(std::string_view text, int column, int row, std::uint8_t attr);
  std::string ReadText(int column, int row) const;  // to column 80
  std::uint8_t CharAt(int column, int row) const { return At(column, row).Char; }

  // Character and attribute of every cell, row after row (the screen files).
  std::string Bytes() const;
  void LoadBytes(std::string_view bytes);

 private:
  Cell* CellAt(int index);
  void PutChar(std::uint8_t ch);
  void LineFeed();
  void ShiftRow(int n);
  void RunControl(char final, const std::vector<int>& params, bool privateMarker);
  void SelectGraphics(const std::vector<int>& params);

  int rows_;
  std::vector<Cell> cells_;
  int pos_ = 0;  // cell index of the cursor, 0 .. rows * 80
  bool wrapPending_ = false;
  std::uint8_t attr_ = kPlainAttribute;
  std::uint8_t baseAttr_ = kPlainAttribute;  // colours before reverse video
  bool reverse_ = false;
  int regionTop_ = 1, regionBottom_;
  ColourMap passedColours_;
  enum class FeedState { Text, Escape, Csi, ColourNext } state_ = FeedState::Text;
  std::string csi_;
};

}  // namespace dv
