#pragma once
// A few keys bound the way a dialogue on the editor screen reads them: Enter,
// Backspace, Ctrl-Z for leaving a field (the ExitMenu command) and the arrows.
#include <string>

#include "buffer/editor_command.h"
#include "terminal/key_table.h"

namespace dv::test {

inline constexpr const char* kLeaveKey = "\x1a";
inline constexpr const char* kLeftKey = "\x1b[D";

inline KeyBindingTable DialogueKeys() {
  auto bind = [](EditorCommand c, std::string seq) { return KeyBinding{std::uint8_t(c), std::move(seq)}; };
  KeyBindingTable t;
  t.Entries = {bind(EditorCommand::Enter, "\r"), bind(EditorCommand::Backspace, "\b"),
               bind(EditorCommand::ExitMenu, kLeaveKey), bind(EditorCommand::CursorLeft, kLeftKey),
               bind(EditorCommand::CursorRight, "\x1b[C")};
  t.EscapedKeys = t.Header.EscapedKeys = "\x1b";
  return t;
}

}  // namespace dv::test
