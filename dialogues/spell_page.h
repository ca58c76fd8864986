#pragma once
// The spell checker's own page: its heading rows, the number of the line
// being examined (row 3, column 7, after string 113), and the writing of
// message text onto it.
#include <string>
#include <string_view>

#include "session/editor.h"

namespace dv {

inline constexpr int kWordRow = 4;     // first row of the dialogue for one word
inline constexpr int kChoiceRow = 7;   // the choice prompt
inline constexpr int kAnswerRow = 8;   // first row below the prompt

void DrawSpellPage(Editor& ed);
// The number of the line being examined, whole; and only the digits that
// differ from `shown` (the digits on the screen, "" when none are), which then
// become it: a pass over a long message sends a byte or two a line.
void ShowLineNumber(Editor& ed, int lineNumber);
void ShowLineNumber(Editor& ed, int lineNumber, std::string& shown);

// Message text as the editing window shows it (OutputStream::WriteVisible) in
// the text's own colours, a colour code before the first
// character and before each one whose colour differs from the one before.
void WriteVisible(OutputStream& out, std::string_view text, std::string_view colours);

// Clears rows first..last from column 1 to the end of each row.
void ClearRows(OutputStream& out, int first, int last);

}  // namespace dv
