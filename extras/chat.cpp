#include "extras/chat.h"

#include <array>
#include <string>

#include "common/string_numbers.h"
#include "common/text.h"
#include "platform/console.h"
#include "screen/held_screens.h"

namespace dv {

namespace {
constexpr std::uint8_t kEsc = 27, kF10 = 68, kDel = 127;
constexpr std::uint8_t kCtrlW = 23, kCtrlX = 24;
constexpr std::size_t kRowCapacity = 81;
constexpr int kMaxRows = 50;
constexpr const char* kRubOut = "\b \b";

// After the heading: the operator at a console with no caller on a line
// (LOCAL Y, no device) chats with nobody, and is told so.
std::string NoCallerNote(const Terminal& t) {
  return t.Options().CallerDeviceActive() ? std::string() : std::string(" no caller");
}

// One side's place: the screen row and column its next character goes to.
struct Side {
  int Row, Col;
  char Colour;
};

class SplitScreen {
 public:
  SplitScreen(Terminal& t, int cols, int rows)
      : out_(t.Output()), in_(t.Input()), note_(NoCallerNote(t)), cols_(cols), midRow_(rows / 2),
        callerLastRow_(rows - 2), op_{2, 1, '2'}, caller_{midRow_ + 1, 1, '1'} {}

  void Run(std::string_view title);

 private:
  void Activate(Side& side);
  // The operator's key; false ends the chat.
  bool OperatorKey(std::uint8_t key);
  void CallerKey(std::uint8_t key);
  void Edit(Side& side, std::uint8_t key);
  void Type(Side& side, char c);
  void Wrap(Side& side);
  void EraseWord(Side& side);
  void NewLine(Side& side);
  void Scroll(int from, int to, int count, int clearFrom, int clearTo);
  void DrawRow(int row);
  std::string& Text(const Side& side) { return rows_[std::size_t(side.Row)]; }

  OutputStream& out_;
  InputQueues& in_;
  std::string note_;
  int cols_, midRow_, callerLastRow_;
  Side op_, caller_;
  Side* active_ = &op_;
  std::array<std::string, kMaxRows + 1> rows_{};  // the text of each screen row
};

void SplitScreen::Run(std::string_view title) {
  out_.ClearScreen();
  in_.InstallKeyboardHook();
  out_.SetColour('7');
  out_.Write("Chat mode:" + note_);
  out_.MoveCursor(1, midRow_ - 1);
  out_.SetColour('3');
  std::string half(std::size_t(std::max(0, (cols_ - int(title.size())) / 2)), '=');
  out_.Write(half + ColourCode('4') + std::string(title) + ColourCode('3') + half);
  out_.NewLine();
  out_.SetColour(op_.Colour);
  out_.MoveCursor(op_.Col, op_.Row);
  for (bool going = true; going;) {
    out_.Flush();
    if (in_.KeyboardKeyAvailable())
      going = OperatorKey(in_.ReadKeyboardByte());
    else if (in_.KeyAvailable())
      CallerKey(in_.ReadInputByte());
    else
      in_.WaitForInput();
  }
  in_.RemoveKeyboardHook();
}

void SplitScreen::Activate(Side& side) {
  if (active_ == &side) return;
  active_ = &side;
  out_.MoveCursor(side.Col, side.Row);
  out_.SetColour(side.Colour);
}

bool SplitScreen::OperatorKey(std::uint8_t key) {
  Activate(op_);
  if (key == kEsc) return false;
  if (key == 0) return in_.ReadKeyboardByte() != kF10;  // other extended keys do nothing
  Edit(op_, key);
  return true;
}

// The caller cannot end the chat: Esc and extended keys are ignored.
void SplitScreen::CallerKey(std::uint8_t key) {
  Activate(caller_);
  if (key != 255) Edit(caller_, key);
}

void SplitScreen::Edit(Side& side, std::uint8_t key) {
  if (key == kDel) key = '\b';  // what terminals send for Backspace
  std::string& text = Text(side);
  if (key >= 32) {
    Type(side, char(key));
  } else if (key == kCtrlX) {
    text.clear();
    out_.MoveCursor(1, side.Row);
    out_.ClearToEndOfLine();
    side.Col = 1;
  } else if (key == kCtrlW) {
    EraseWord(side);
  } else if (key == '\r') {
    NewLine(side);
  } else if (key == '\b' && side.Col > 1) {
    side.Col -= 1;
    out_.Write(kRubOut);
    text.erase(std::size_t(side.Col - 1), 1);
  }
}

void SplitScreen::Type(Side& side, char c) {
  std::string& text = Text(side);
  if (text.size() < kRowCapacity) text += c;
  out_.Write(c);
  side.Col += 1;
  if (side.Col >= cols_) Wrap(side);
}

// The last word moves to the next row; a row without a space moves nothing.
void SplitScreen::Wrap(Side& side) {
  std::string& text = Text(side);
  std::string word;
  if (std::size_t space = text.rfind(' '); space != std::string::npos) {
    word = text.substr(space + 1);
    out_.MoveCursorLeft(int(word.size()));
    out_.ClearToEndOfLine();
    text.erase(space + 1);
  }
  out_.NewLine();
  NewLine(side);
  Text(side) = word;
  out_.Write(word);
  side.Col = int(word.size()) + 1;
}

void SplitScreen::EraseWord(Side& side) {
  std::string& text = Text(side);
  int k = side.Col;
  while (k - 1 > 0 && text[std::size_t(k - 2)] != ' ') {
    out_.Write(kRubOut);
    k -= 1;
  }
  text.resize(std::size_t(k - 1));
  side.Col = k;
}

// When a half is full its last four rows move to its top and typing goes on
// below them.
void SplitScreen::NewLine(Side& side) {
  side.Row += 1;
  side.Col = 1;
  if (&side == &op_ && side.Row > midRow_ - 2) {
    Scroll(midRow_ - 5, 1, 4, 5, midRow_ - 2);
    side.Row = 5;
  } else if (&side == &caller_ && side.Row > callerLastRow_) {
    Scroll(callerLastRow_ - 3, midRow_, 4, midRow_ + 4, callerLastRow_);
    side.Row = midRow_ + 4;
  }
  out_.MoveCursor(side.Col, side.Row);
}

void SplitScreen::Scroll(int from, int to, int count, int clearFrom, int clearTo) {
  for (int i = 0; i < count; ++i) {
    const int source = from + i, row = to + i;
    rows_[std::size_t(row)] = rows_[std::size_t(source)];
    DrawRow(row);
  }
  for (int row = clearFrom; row <= clearTo; ++row) {
    rows_[std::size_t(row)].clear();
    DrawRow(row);
  }
}

void SplitScreen::DrawRow(int row) {
  out_.MoveCursor(1, row);
  out_.Write(rows_[std::size_t(row)]);
  out_.ClearToEndOfLine();
}
}  // namespace

void SplitChat(Terminal& t, std::string_view title, int cols, int rows) {
  SplitScreen(t, cols, std::min(rows, kMaxRows)).Run(title);
}

void LineChat(Terminal& t) {
  OutputStream& out = t.Output();
  InputQueues& in = t.Input();
  out.ClearScreen();
  out.Write(ColourCode('7') + "Chat Mode:" + NoCallerNote(t));
  out.NewLine();
  out.SetColour('0');
  for (;;) {
    out.Flush();
    std::uint8_t b = in.ReadInputByte();
    if (b == '\r') {
      out.NewLine();
    } else if (b == '\b' || b == kDel) {
      out.Write(kRubOut);
    } else if (b == 0) {
      if (in.ReadInputByte() == kF10) return;
    } else if (b == kEsc) {
      // A lone Escape ends the chat; a terminal's cursor key (ESC and two
      // more bytes) does nothing.
      std::uint8_t next = t.GetKey(true);
      if (!t.KeyArrived() || next == 0) return;
      in.ReadInputByte();
    } else if (b != '\n') {
      out.Write(char(b));
    }
  }
}

// Both screens come back as the chat found them, which is the editor screen
// in full, or a dialogue that was waiting for a key when the chat key came.
void EnterChat(const ScreenParts& p, int chatMode) {
  int rows = p.View.ScreenRows;
  int localRows = IsTerminal(1) ? WindowRows(1).value_or(25) : 25;
  if (localRows < 27 && rows > 24) rows = 24;
  HeldScreens screens(p.T(), p.Screen, nullptr);
  if (chatMode != 0)
    LineChat(p.T());
  else
    SplitChat(p.T(), p.GetString(kStringChatTitle), p.B().LineWidth, rows);
  screens.Restore();
}

}  // namespace dv
