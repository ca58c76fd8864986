#pragma once
// The editor screen fixture as a dialogue sees it: a few keys bound the way
// the dialogues read them (Enter, Backspace, Ctrl-Z to leave a field, Ctrl-C
// before a colour character, the arrows), a message put in the buffer, and a model of the caller's terminal
// fed with every byte sent, to read its rows back.
#include <initializer_list>
#include <string>

#include "buffer/editor_command.h"
#include "caller_screen_model.h"
#include "screen_test_editor.h"
#include "terminal/key_table.h"

namespace dv::test {

inline constexpr const char* kLeaveKey = "\x1a";
inline constexpr const char* kLeftKey = "\x1b[D";

inline KeyBindingTable DialogueKeys() {
  auto bind = [](EditorCommand c, std::string seq) { return KeyBinding{std::uint8_t(c), std::move(seq)}; };
  KeyBindingTable t;
  t.Entries = {bind(EditorCommand::Enter, "\r"), bind(EditorCommand::Backspace, "\b"),
               bind(EditorCommand::ExitMenu, kLeaveKey), bind(EditorCommand::CursorLeft, kLeftKey),
               bind(EditorCommand::CursorRight, "\x1b[C"), bind(EditorCommand::ColourPrefix, "\x03")};
  t.EscapedKeys = t.Header.EscapedKeys = "\x1b";
  return t;
}

struct DialogueScreenTest : EditorScreenTest, CallerScreenModel {
  explicit DialogueScreenTest(TerminalOptions options = {}) : EditorScreenTest(options) {
    ft.term->SetKeyTable(&keys);
  }
  KeyBindingTable keys = DialogueKeys();

  // The message lines (plain text), the cursor at the top, on the screen;
  // `sent` starts after it.
  void Message(std::initializer_list<std::string> text) {
    int n = 0;
    for (const std::string& line : text) b.Line(++n).Assign(line, "");
    b.LastLine = n;
    b.MoveCursorTo(1, 1);
    screen.FullRedraw();
    Sent();
    sent.clear();
  }
  std::string Text(int line) const { return std::string(b.Line(line).Text()); }
  // Every byte sent so far, also fed to the model of the caller's terminal.
  const std::string& Sent() { return Take(ft.Output()); }
  // A row of what the caller's terminal shows now, without the blanks after it.
  std::string Row(int row) {
    Sent();
    return ShownRow(row);
  }
  std::string StatusRow() { return Row(lines.StatusRow()); }
};

}  // namespace dv::test
