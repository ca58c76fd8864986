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
constexpr char kEsc = 27;
// Longer than any sequence a terminal sends for a key; a run of parameter
// bytes beyond it is not a key and is not waited for.
constexpr std::size_t kLongestSequence = 32;

// Whether `seq` is an escape sequence begun and not yet ended (ECMA-48 5.4):
// a control sequence ESC [ with parameter bytes (0x30-0x3F) and intermediate
// bytes (0x20-0x2F) so far, or an SS3 ESC O with no more than parameters
// (ESC O 2 P) yet. An Escape in front (Alt with the key, ESC ESC [ A) is part
// of it.
bool UnfinishedSequence(std::string_view seq) {
  if (seq.size() < 2 || seq[0] != kEsc || seq.size() >= kLongestSequence) return false;
  if (seq[1] == kEsc) return seq.size() == 2 || UnfinishedSequence(seq.substr(1));
  if (seq[1] != '[' && seq[1] != 'O') return false;
  for (unsigned char c : seq.substr(2))
    if (c < 0x20 || c > 0x3F) return false;
  return true;
}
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
// lead byte of EscapedKeys) and matches. The press is decided when the result
// is Unique, widened to a time-out that ends on an exactly bound sequence.
KeyMatch Terminal::CollectKey(KeyPress& press) {
  std::string& seq = press.Sequence;
  const std::string& escaped = table_ ? table_->EscapedKeys : std::string();
  if (!seq.empty() && escaped.find(seq[0]) != std::string::npos) {
    // After a time-out that left an unbound prefix the rest may be long in
    // coming: wait for it asleep rather than in 1 ms passes.
    press.Last = ReadKeyByte(keyArrived_ ? Wait::Timed : Wait::UntimedQuiet);
    if (keyArrived_) seq += char(press.Last);
    KeyMatch m = MatchKeySequence(seq);
    // The time-out takes a sequence that is exactly bound, NoCommand included.
    if (!keyArrived_ && m.Exact) m.Unique = true;
    return WholeSequence(press, m);
  }
  press.Last = GetKey(false);
  if (seq.empty()) press.FirstLocal = lastKeyLocal_;
  seq += char(press.Last);
  KeyMatch m = MatchKeySequence(seq);
  // An escaped lead byte waits the escape time for the rest of its sequence
  // even when only one binding begins with it (a key file with a single
  // cursor key); when nothing comes in that time it is decided as before.
  if (seq.size() == 1 && escaped.find(seq[0]) != std::string::npos && m.Unique && !m.Exact) m.Unique = false;
  return WholeSequence(press, m);
}

// An escape sequence is taken whole. One that only a longer binding begins
// is not decided inside its parameters (ESC [ 5 ; of ESC [ 5 ; 5 ~ alone),
// and one that no binding names is read up to its final byte and dropped
// (a modified key, ESC [ 1 ; 2 A): none of its bytes types text.
KeyMatch Terminal::WholeSequence(KeyPress& press, KeyMatch m) {
  if (!UnfinishedSequence(press.Sequence)) return m;
  if (m.IsPrefix) {
    if (m.Unique && !m.Exact) m.Unique = false;
    return m;
  }
  while (keyArrived_ && UnfinishedSequence(press.Sequence)) {
    std::uint8_t b = ReadKeyByte(Wait::Timed);
    if (keyArrived_) {
      press.Last = b;
      press.Sequence += char(b);
    }
  }
  return m;
}

void Terminal::StartKeyPress(KeyPress& press) {
  press.Sequence.clear();
  keyArrived_ = true;
}

CommandKey Terminal::ReadCommand() {
  KeyPress press;
  StartKeyPress(press);
  for (;;) {
    KeyMatch m = CollectKey(press);
    if (!m.IsPrefix) {
      // Only the operator's own keys play macros: a caller could send 0 + scan.
      const std::string& seq = press.Sequence;
      const bool dropped = seq.size() >= 2 && !m.Unique;
      if (seq.size() >= 2 && seq[0] == '\0' && options_.Macros && press.FirstLocal &&
          options_.LocalOnlyActive() && hooks_.PlayMacro)
        hooks_.PlayMacro(std::uint8_t(seq[1]));
      StartKeyPress(press);
      // A sequence no binding names is gone whole; when nothing else waits,
      // the caller hears of a key that does nothing, so that the edit loop
      // draws what the keys typed ahead of it changed before waiting on.
      if (dropped && !input_.KeyAvailable()) return CommandKey{kNoCommand, press.Last};
    }
    if (m.Unique) return CommandKey{m.Command, press.Last};
  }
}

std::uint8_t Terminal::ReadCommandKey() {
  KeyPress press;
  StartKeyPress(press);
  for (;;) {
    KeyMatch m = CollectKey(press);
    if (!m.IsPrefix || m.Unique) StartKeyPress(press);
    if (!m.Unique) continue;
    if (m.Command > kTypeChar) return m.Command;
    // Decided without being a prefix: a single unbound byte, typed text.
    if (!m.IsPrefix && (press.Last == 'Q' || press.Last == 'q')) return kTypeChar;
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
  KeyPress press{std::string(1, char(first)), first};
  keyArrived_ = true;
  for (;;) {
    KeyMatch m = CollectKey(press);
    if (!keyArrived_ || m.Unique || !m.IsPrefix) break;
  }
  keyArrived_ = true;
  return press.Sequence.size() > 1;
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
