#pragma once
// The small dialogues every part of the editor uses. They read keys through
// the key reader and echo through the output stream, so the caller and the
// operator see the same dialogue.
#include <bitset>
#include <string>
#include <string_view>

#include "terminal/terminal.h"

namespace dv {

using AllowedKeys = std::bitset<256>;
AllowedKeys KeySet(std::string_view keys);

// Printable bytes (32-126, 128 and above) up to maxLength; Backspace or DEL
// removes one, Ctrl-X or Ctrl-U all; ends with CR, then a line end.
void ReadLine(Terminal& t, std::string& text, int maxLength);
// Up to 80 bytes of any value, control bytes shown in reverse video; ends with
// Ctrl-Z (not stored) or the 80th byte. Starts on a cleared message line.
void ReadRawLine(Terminal& t, std::string& text);
// The upper-cased key, once it is one of `allowed`. A click answers with the
// letter shown where the button is let go.
std::uint8_t ReadChoice(Terminal& t, const AllowedKeys& allowed);
// The same, echoing a printable answer (32-127).
std::uint8_t ReadChoiceEcho(Terminal& t, const AllowedKeys& allowed);
// Enter or Y: "Yes" and true; N: "No" and false; then a line end.
bool AskYesNo(Terminal& t);
// The same without the line end, where what comes next places the cursor.
bool AnswerYesNo(Terminal& t);
// "[PAUSE]" until a key, then the prompt is wiped. The colour stays '3'.
void Pause(Terminal& t);
// The "[PAUSE]" prompt alone, the cursor on its first character.
void ShowPauseMark(Terminal& t);

}  // namespace dv
