// Turning input bytes into editor commands through the key-binding table.
// Nothing here knows any terminal's sequences: a multi-byte key is recognised
// only because the table lists it.
#include <cctype>

#include "terminal/terminal.h"

namespace dv {

namespace {
constexpr std::uint8_t kNoCommand = 0;
constexpr std::uint8_t kTypeChar = 1;
constexpr std::uint8_t kMouseGoto = 55;
}  // namespace

KeyMatch Terminal::MatchKeySequence(std::string_view s) const {
  KeyMatch m;
  int matches = 0;
  if (table_) {
    for (const KeyBinding& e : table_->Entries) {
      if (e.Sequence.size() < s.size() || e.Sequence.compare(0, s.size(), s) != 0) continue;
      ++matches;
      m.IsPrefix = true;
      if (e.Sequence.size() == s.size()) {
        m.Command = e.Command;  // a later exact entry overrides an earlier one
        m.Exact = true;
      }
    }
  }
  if (pointer_ && mouseClicked_) {
    m.IsPrefix = true;
    m.Command = kMouseGoto;
    matches = 1;
  }
  if (!m.IsPrefix && s.size() == 1) {
    m.Command = kTypeChar;
    m.Unique = true;
  } else {
    m.Unique = matches == 1;
  }
  return m;
}

// One step of collecting a key press: reads a byte (with the time-out after a
// lead byte of EscapedKeys) and matches. Sets `done` through the result's
// Unique, widened to a time-out that ends on an exactly bound sequence.
KeyMatch Terminal::CollectKey(std::string& seq, std::uint8_t& last, bool& firstLocal) {
  const std::string& escaped = table_ ? table_->EscapedKeys : std::string();
  if (!seq.empty() && escaped.find(seq[0]) != std::string::npos) {
    // After a time-out that left an unbound prefix the rest may be long in
    // coming: wait for it asleep rather than in 1 ms passes.
    last = ReadKeyByte(keyArrived_ ? Wait::Timed : Wait::UntimedQuiet);
    if (keyArrived_) seq += char(last);
    KeyMatch m = MatchKeySequence(seq);
    // The time-out takes a sequence that is exactly bound, NoCommand included.
    if (!keyArrived_ && m.Exact) m.Unique = true;
    return m;
  }
  last = GetKey(false);
  if (seq.empty()) firstLocal = lastKeyLocal_;
  seq += char(last);
  return MatchKeySequence(seq);
}

CommandKey Terminal::ReadCommand() {
  std::string seq;
  std::uint8_t last = 0;
  bool firstLocal = false;
  keyArrived_ = true;
  for (;;) {
    KeyMatch m = CollectKey(seq, last, firstLocal);
    if (!m.IsPrefix) {
      // Only the operator's own keys play macros: a caller could send 0 + scan.
      if (seq.size() >= 2 && seq[0] == '\0' && options_.Macros && firstLocal &&
          options_.LocalOnlyActive() && hooks_.PlayMacro)
        hooks_.PlayMacro(std::uint8_t(seq[1]));
      seq.clear();
      keyArrived_ = true;
    }
    if (m.Unique) return CommandKey{m.Command, last};
  }
}

std::uint8_t Terminal::ReadCommandKey() {
  std::string seq;
  std::uint8_t last = 0;
  bool firstLocal = false;
  keyArrived_ = true;
  for (;;) {
    KeyMatch m = CollectKey(seq, last, firstLocal);
    bool wasSingle = seq.size() == 1;
    if (!m.IsPrefix) {
      seq.clear();
      keyArrived_ = true;
    }
    if (!m.Unique) continue;
    seq.clear();
    keyArrived_ = true;
    if (m.Command > kTypeChar) return m.Command;
    if (!m.IsPrefix && wasSingle && (last == 'Q' || last == 'q')) return kTypeChar;
  }
}

bool Terminal::TakeRestOfKeyPress(std::uint8_t first) {
  if (mouseClicked_) return false;
  if (first == 0) {
    if (!input_.KeyAvailable()) return false;
    ReadKeyByte(Wait::UntimedQuiet);
    return true;
  }
  const std::string& escaped = table_ ? table_->EscapedKeys : std::string();
  if (escaped.find(char(first)) == std::string::npos) return false;
  std::string seq(1, char(first));
  std::uint8_t last = first;
  bool firstLocal = false;
  keyArrived_ = true;
  for (;;) {
    KeyMatch m = CollectKey(seq, last, firstLocal);
    if (!keyArrived_ || m.Unique || !m.IsPrefix) break;
  }
  keyArrived_ = true;
  return seq.size() > 1;
}

bool Terminal::CheckPauseAbort() {
  if (!input_.KeyAvailable()) return false;
  std::uint8_t key = input_.ReadInputByte();
  // A cursor key is dropped whole: its letters must not reach whoever reads next.
  if (TakeRestOfKeyPress(key)) return false;
  int b = std::toupper(key);
  if (b == 'P' || b == 19) {
    TakeRestOfKeyPress(ReadKeyByte(Wait::UntimedQuiet));
    return false;
  }
  return b == ' ';
}

}  // namespace dv
