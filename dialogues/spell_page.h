#pragma once
// The spell checker's own page: its heading rows, the number of the line
// being examined (row 3, column 7, after string 113), and the writing of
// message text onto it.
#include <string>
#include <string_view>

#include "buffer/line_record.h"
#include "config/string_file.h"
#include "terminal/output_stream.h"

namespace dv {

inline constexpr int kWordRow = 4;     // first row of the dialogue for one word
inline constexpr int kChoiceRow = 7;   // the choice prompt
inline constexpr int kAnswerRow = 8;   // first row below the prompt

void DrawSpellPage(OutputStream& out, StringFile& strings);

// What the last word's dialogue left on the page below the line number, so
// that the next one sends only what differs: the labels and the choice
// prompt stay, the word's row and the line's row are brought up to date
// from their first difference, and only the rows below the prompt that
// hold something are cleared. A fresh page holds nothing (Shown false).
struct DialogueRows {
  bool Shown = false;   // rows kWordRow..kChoiceRow hold the labels and the prompt
  LineRecord WordRow;   // row kWordRow, "Word :" included
  LineRecord LineRow;   // row kWordRow + 2, the line in context
  int LastRow = 0;      // the last row below the prompt holding something
};
// The number of the line being examined, whole; and only the digits that
// differ from `shown` (the digits on the screen, "" when none are), which then
// become it: a pass over a long message sends a byte or two a line.
void ShowLineNumber(OutputStream& out, int lineNumber);
void ShowLineNumber(OutputStream& out, int lineNumber, std::string& shown);

// Message text as the editing window shows it (OutputStream::WriteVisible) in
// the text's own colours, a colour code before the first
// character and before each one whose colour differs from the one before.
void WriteVisible(OutputStream& out, std::string_view text, std::string_view colours);

// Clears the rows from kAnswerRow to `last`, below which the page is blank:
// on a terminal that moves text with one clear to the screen's end, else
// each row from column 1 to its end.
void ClearRowsBelowPrompt(OutputStream& out, int last);

}  // namespace dv
