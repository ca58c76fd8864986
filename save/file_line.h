#pragma once
// One line of a message file as the line records it becomes.
#include <cstddef>
#include <string_view>
#include <vector>

#include "buffer/line_record.h"

namespace dv {

// A record made from a file line, and where its text begins in that line, so
// that the part of a file the buffer has no room for can be kept byte for byte.
struct LoadedLine {
  LineRecord record;
  std::size_t from = 0;  // offset in the file line
  char colour = '0';     // the colour in force at `from`
};

// A line with more visible characters than lineWidth is split the way typing
// wraps it: at the last blank that lets the piece fit (the blank becomes the
// soft end), or, inside a word longer than the line, at the margin with a
// soft end inside the word. Every piece but the last ends soft; the last keeps
// the file line's end. With host kind 2, byte 141 ends a soft line inside the
// file line and a colour code carries the colour's number (byte 0..9) instead
// of its character. The work is linear in the length of the line.
std::vector<LoadedLine> FileLineToRecords(std::string_view fileLine, int lineWidth, int bbsKind);

}  // namespace dv
