#pragma once
// Buffers written as text for the editing tests: one string per line, a
// trailing '~' marks a soft line end (the paragraph goes on), a trailing '+'
// a soft end inside a word (the next line goes on without a blank).
#include <string>
#include <vector>

#include "buffer/message_buffer.h"

namespace dv::test {

inline void Load(MessageBuffer& b, const std::vector<std::string>& lines) {
  b.ClearAll();
  int n = 0;
  for (std::string text : lines) {
    ++n;
    char end = text.empty() ? '\0' : text.back();
    bool soft = end == '~' || end == '+';
    if (soft) text.pop_back();
    b.Line(n).Assign(text, "");
    b.Line(n).HardEnd = !soft;
    b.Line(n).EndsInWord = end == '+';
  }
  b.LastLine = n;
  b.RecountLastLine();
}

inline std::vector<std::string> Dump(const MessageBuffer& b) {
  std::vector<std::string> out;
  for (int n = 1; n <= b.LastLine; ++n) {
    std::string text(b.Line(n).Text());
    if (!b.Line(n).HardEnd) text += b.Line(n).EndsInWord ? '+' : '~';
    out.push_back(text);
  }
  return out;
}

using Lines = std::vector<std::string>;

// Load with the narrow margin the wrap tests use (LineWidth 10).
inline void LoadNarrow(MessageBuffer& b, const Lines& lines) {
  b.LineWidth = 10;
  Load(b, lines);
}

}  // namespace dv::test
