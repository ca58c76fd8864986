#include "terminal/prompts.h"

#include "common/text.h"

namespace dv {

namespace {
constexpr std::uint8_t kBackspace = 8, kDelete = 127, kCtrlU = 21, kCtrlX = 24, kCtrlZ = 26;
constexpr std::string_view kRubOut = "\b \b";
}  // namespace

AllowedKeys KeySet(std::string_view keys) {
  AllowedKeys set;
  for (unsigned char c : keys) set.set(c);
  return set;
}

void ReadLine(Terminal& t, std::string& text, int maxLength) {
  text.clear();
  for (;;) {
    t.SetMouseClicked(false);
    std::uint8_t b = t.GetKey(false);
    if (t.MouseClicked()) continue;
    if (t.TakeRestOfKeyPress(b)) continue;  // a cursor key types nothing
    if (b == '\r') break;
    if ((b >= 32 && b <= 126) || b >= 128) {
      // A full line ignores the key without an echo, so screen and text stay equal.
      if (int(text.size()) < maxLength) {
        text += char(b);
        t.Output().Write(char(b));
      }
    } else if ((b == kBackspace || b == kDelete) && !text.empty()) {
      t.Output().Write(kRubOut);
      text.pop_back();
    } else if (b == kCtrlX || b == kCtrlU) {
      for (; !text.empty(); text.pop_back()) t.Output().Write(kRubOut);
    }
  }
  t.Output().NewLine();
}

void ReadRawLine(Terminal& t, std::string& text) {
  if (t.Hooks().ShowMessage) t.Hooks().ShowMessage(ColourCode('0'));
  text.clear();
  while (text.size() < 80) {
    std::uint8_t b = t.GetKey(false);
    if (b == kCtrlZ) break;
    if (b == kBackspace) {
      if (!text.empty()) {
        text.pop_back();
        t.Output().Write(kRubOut);
      }
      continue;
    }
    text += char(b);
    t.Output().WriteVisible(char(b));
  }
}

std::uint8_t ReadChoice(Terminal& t, const AllowedKeys& allowed) {
  for (;;) {
    std::uint8_t b = t.GetKey(false);
    if (t.MouseClicked()) {
      t.SetMouseClicked(false);
      ButtonReport r = t.WaitForRelease();
      b = t.Video().LocalCharAt(r.Column, r.Row);
    } else if (t.TakeRestOfKeyPress(b)) {
      continue;  // a cursor or function key is no answer: its bytes are not letters
    }
    // The test sees upper-cased keys, so `allowed` must list letters as capitals.
    b = std::uint8_t(UpperChar(char(b)));
    if (allowed.test(b)) return b;
  }
}

std::uint8_t ReadChoiceEcho(Terminal& t, const AllowedKeys& allowed) {
  std::uint8_t b = ReadChoice(t, allowed);
  if (b >= 32 && b <= 127) t.Output().Write(char(b));
  return b;
}

bool AnswerYesNo(Terminal& t) {
  t.Output().SetColour('1');
  std::uint8_t b = ReadChoiceEcho(t, KeySet("\rNY"));
  if (b == 'N') {
    t.Output().Write("o");
    return false;
  }
  t.Output().Write(b == 'Y' ? "es" : "Yes");
  return true;
}

bool AskYesNo(Terminal& t) {
  bool yes = AnswerYesNo(t);
  t.Output().NewLine();
  return yes;
}

void ShowPauseMark(Terminal& t) {
  t.Output().Write(ColourCode('3') + "[PAUSE]");
  t.Output().MoveCursorLeft(7);
}

void Pause(Terminal& t) {
  ShowPauseMark(t);
  std::uint8_t b = t.GetKey(false);
  if (t.MouseClicked()) {
    t.SetMouseClicked(false);
    t.WaitForRelease();
  } else {
    t.TakeRestOfKeyPress(b);  // an arrow goes on the pause, not into the text after it
  }
  t.Output().ClearToEndOfLine();
}

}  // namespace dv
