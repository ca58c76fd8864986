#pragma once
// Putting a correction into the message in place of a misspelled word.
//
// The correction goes into the word's own line, always inserted (never
// overwriting what follows, whatever the typing mode), so the characters
// before and after the word stay exactly as they were: "well-knwn" becomes
// "well-known", not "well- known". A line that grows past the margin is
// broken as word wrap breaks it, and the paragraph is then re-wrapped from
// the word's line.
#include <string>
#include <string_view>
#include <vector>

#include "buffer/line_record.h"
#include "buffer/message_buffer.h"

namespace dv {

// `colours` made exactly `length` long: cut, or its last colour repeated
// ('0' when there is none).
std::string FitColours(std::string_view colours, std::size_t length);

// The colours of the `length` characters at 1-based `col` of a line.
std::string ColoursAt(const LineRecord& line, int col, int length);

// Cuts a piece into lines of at most `lineWidth` characters the way word wrap
// does: after the last space at or before the margin (the spaces ending an
// upper line are dropped), or hard at the margin when there is none. Lines
// left empty by the cut are dropped.
std::vector<Piece> BreakIntoLines(Piece text, int lineWidth);

// Replaces the `wordLength` characters at 1-based `col` of line `n` by
// `correction` (its colours fitted to its text first) and re-wraps the
// paragraph from line n. Returns false, changing nothing, when the result
// needs more new lines than the buffer has free.
bool ReplaceWord(MessageBuffer& b, int n, int col, int wordLength, const Piece& correction);

}  // namespace dv
