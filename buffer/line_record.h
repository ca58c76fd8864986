#pragma once
// One message line: its characters, one colour character per character, and
// whether the line ends a paragraph.
//
// Invariant: Text and Colours always have the same length, at most kCapacity.
// The record has fixed storage, so copying or changing a line never allocates.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dv {

class LineRecord {
 public:
  static constexpr int kCapacity = 81;

  std::string_view Text() const { return {text_.data(), length_}; }
  std::string_view Colours() const { return {colours_.data(), length_}; }
  int Length() const { return length_; }
  bool Empty() const { return length_ == 0; }

  // 1-based; a column outside the text gives byte 0 (a definite value for
  // callers that look past the end of a line).
  char CharAt(int col) const { return col >= 1 && col <= length_ ? text_[col - 1] : '\0'; }
  char ColourAt(int col) const { return col >= 1 && col <= length_ ? colours_[col - 1] : '0'; }
  char LastChar() const { return length_ ? text_[length_ - 1] : '\0'; }
  char LastColour() const { return length_ ? colours_[length_ - 1] : '0'; }

  bool HardEnd = true;  // false: a soft end made by word wrap, the paragraph goes on
  // With a soft end: the end falls inside a word (one longer than the line was
  // cut), so the next line goes on without a blank. Always false with a hard end.
  bool EndsInWord = false;

  // Ends the paragraph here.
  void EndHard() {
    HardEnd = true;
    EndsInWord = false;
  }
  // Takes over the way another line ends (the tail of a split, a line pulled up).
  void TakeEndOf(const LineRecord& o) {
    HardEnd = o.HardEnd;
    EndsInWord = o.EndsInWord;
  }

  // Text and Colours become empty, HardEnd true.
  void Clear();
  // Replaces the contents; colours shorter than text are filled with '0'; cut at kCapacity.
  void Assign(std::string_view text, std::string_view colours);
  void SetChar(int col, char ch, char colour);
  // Appends at the end, cut at kCapacity.
  void Append(std::string_view text, std::string_view colours);
  // Inserts at 1-based col (col may be Length()+1), excess beyond kCapacity lost.
  void Insert(int col, std::string_view text, std::string_view colours);
  // Deletes count characters at col; nothing beyond the end.
  void Erase(int col, int count);
  // Keeps the first n characters.
  void Truncate(int n);

  bool SameContent(const LineRecord& o) const {
    return Text() == o.Text() && Colours() == o.Colours();
  }

 private:
  std::array<char, kCapacity> text_{};
  std::array<char, kCapacity> colours_{};
  std::uint8_t length_ = 0;
};

// A Text/Colours pair to insert into a line.
struct Piece {
  std::string text;
  std::string colours;
};

Piece MakePiece(char ch, char colour);

// The mark in front of a centred line's text (the stored form has a byte 2
// in its place); IsCentred takes it in any case.
inline constexpr std::string_view kCentredMark = "/C:";
bool IsCentred(std::string_view text);

// Whether column p of a and column q of b hold the same character in the same colour.
inline bool SameCell(const LineRecord& a, int p, const LineRecord& b, int q) {
  return a.CharAt(p) == b.CharAt(q) && a.ColourAt(p) == b.ColourAt(q);
}

// Comparison for the incremental redraw: the first column (1-based) at which
// the two records differ, and how many columns differ.
int FirstDifference(const LineRecord& a, const LineRecord& b);
int DifferenceCount(const LineRecord& a, const LineRecord& b);

}  // namespace dv
