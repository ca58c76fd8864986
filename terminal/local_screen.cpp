/*
 * Keeps a text screen as one array of cells, row after row, with the cursor an index into it, so
 * column and row are worked out when asked for. Calls that take a column and row count from 1 and
 * bound them before touching the array. DirectWrite moves the cursor itself and may leave it one
 * past the last cell, an index that the cursor readers, the clears and CellAt allow for.
 */
#include "terminal/local_screen.h"

#include <algorithm>

namespace dv {

LocalScreen::LocalScreen(int rows, ColourMap passedColours)
    : rows_(std::max(1, rows)),
      cells_(std::size_t(rows_) * kColumns),
      regionBottom_(rows_),
      passedColours_(passedColours) {}

void LocalScreen::Resize(int rows) {
  rows_ = std::max(1, rows);
  cells_.resize(std::size_t(rows_) * kColumns, Cell{' ', kPlainAttribute});
  pos_ = std::min(pos_, int(cells_.size()) - 1);
  wrapPending_ = false;
  regionTop_ = 1;
  regionBottom_ = rows_;
}

Cell LocalScreen::At(int column, int row) const {
  if (column < 1 || column > kColumns || row < 1 || row > rows_) return Cell{};
  return cells_[std::size_t((row - 1) * kColumns + column - 1)];
}

Cell* LocalScreen::CellAt(int index) {
  if (index < 0 || index >= int(cells_.size())) return nullptr;
  return &cells_[std::size_t(index)];
}

// With 25 rows a cursor at 2000, just past the end, reads as 1999: column 80, row 25.
int LocalScreen::CursorColumn() const { return std::min(pos_, int(cells_.size()) - 1) % kColumns + 1; }
int LocalScreen::CursorRow() const { return std::min(pos_, int(cells_.size()) - 1) / kColumns + 1; }

void LocalScreen::MoveTo(int column, int row) {
  column = std::clamp(column, 1, kColumns);
  row = std::clamp(row, 1, rows_);
  pos_ = (row - 1) * kColumns + column - 1;
  wrapPending_ = false;
}

void LocalScreen::Clear() {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', attr_});
}

void LocalScreen::ClearToEndOfRow() {
  int end = std::min((pos_ / kColumns + 1) * kColumns, int(cells_.size()));
  for (int i = pos_; i < end; ++i) cells_[std::size_t(i)] = Cell{' ', attr_};
}

void LocalScreen::ClearToEnd() {
  for (std::size_t i = std::size_t(std::max(pos_, 0)); i < cells_.size(); ++i) cells_[i] = Cell{' ', attr_};
}

void LocalScreen::ScrollUp(int left, int top, int right, int bottom) {
  left = std::max(left, 1), top = std::max(top, 1);
  right = std::min(right, kColumns), bottom = std::min(bottom, rows_);
  // Top to bottom, so that each row is copied from the one below before that one is overwritten;
  // ScrollDown runs the other way for the same reason.
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col)
      cells_[std::size_t((row - 1) * kColumns + col - 1)] =
          row < bottom ? At(col, row + 1) : Cell{' ', kPlainAttribute};
}

void LocalScreen::ScrollDown(int left, int top, int right, int bottom) {
  left = std::max(left, 1), top = std::max(top, 1);
  right = std::min(right, kColumns), bottom = std::min(bottom, rows_);
  for (int row = bottom; row >= top; --row)
    for (int col = left; col <= right; ++col)
      cells_[std::size_t((row - 1) * kColumns + col - 1)] =
          row > top ? At(col, row - 1) : Cell{' ', kPlainAttribute};
}

void LocalScreen::WriteText(std::string_view text, int column, int row, std::uint8_t attr) {
  if (row < 1 || row > rows_) return;
  for (unsigned char ch : text) {
    if (column >= kColumns) break;
    // Columns left of the screen are skipped but still counted: text given at column -1 shows from
    // its third character.
    if (column >= 1) cells_[std::size_t((row - 1) * kColumns + column - 1)] = Cell{ch, attr};
    ++column;
  }
}

std::string LocalScreen::ReadText(int column, int row) const {
  std::string s;
  for (int col = std::max(column, 1); col <= kColumns; ++col) s += char(At(col, row).Char);
  return s;
}

std::string LocalScreen::Bytes() const {
  std::string s;
  s.reserve(cells_.size() * 2);
  for (const Cell& c : cells_) {
    s += char(c.Char);
    s += char(c.Attr);
  }
  return s;
}

void LocalScreen::LoadBytes(std::string_view bytes) {
  // Cells for which there is no full pair of bytes keep what they had.
  for (std::size_t i = 0; i < cells_.size() && 2 * i + 1 < bytes.size(); ++i)
    cells_[i] = Cell{std::uint8_t(bytes[2 * i]), std::uint8_t(bytes[2 * i + 1])};
}

void LocalScreen::DirectWrite(std::string_view bytes, const std::function<void()>& beep) {
  const int size = int(cells_.size());
  for (unsigned char b : bytes) {
    switch (b) {
      case 0: break;
      case 7: if (beep) beep(); break;
      case 8: pos_ = std::max(0, pos_ - 1); break;
      case 9:
        for (int i = 0; i < 8; ++i)
          if (Cell* c = CellAt(pos_ + i)) *c = Cell{' ', attr_};
        pos_ = std::min(size, pos_ + 8);
        break;
      case 10:
        pos_ += kColumns;
        // With 25 rows, a cursor at 1930 goes to 2010 and back to 1930 with one scroll; from 2000
        // it goes to 2080 and takes two scrolls to reach 1920.
        while (pos_ >= size) {
          pos_ -= kColumns;
          ScrollUp(1, 1, kColumns, rows_);
        }
        break;
      case 13: pos_ -= pos_ % kColumns; break;
      default:
        if (Cell* c = CellAt(pos_)) *c = Cell{b, attr_};
        // After the last cell the cursor rests at size, where CellAt gives null, so further
        // characters are dropped until a control byte or another call moves it.
        pos_ = std::min(size, pos_ + 1);
    }
  }
}

}  // namespace dv
