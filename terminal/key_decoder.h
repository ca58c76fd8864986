#pragma once
// Turns what a local terminal sends for a key into what a PC keyboard would
// deliver: an extended key is byte 0 and its scan code (arrows 72/80/75/77,
// F1 59, Alt+letter its letter's key code ...), Esc alone is 27, Backspace 8,
// and UTF-8 characters become their CP437 bytes. A lone Esc is told from the
// start of a sequence by what arrives in the same read.
//
// Mouse reports (SGR form, ESC [ < b ; x ; y M/m) are taken out of the
// stream and never become keys.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// BIOS shift-state bits a key carries (1 right Shift, 2 left Shift, 4 Ctrl,
// 8 Alt). A terminal reports held modifiers only with some keys: the cursor
// and function keys in their modified form (ESC [ 1 ; m X and ESC [ n ; m ~)
// and Alt+key (ESC and the key; with a control byte also Ctrl). Shift counts
// as both Shift keys, as the side cannot be told.
struct DecodedKey {
  std::string Bytes;
  int Modifiers = 0;
  // Alt known only from the ESC in front of the key: a terminal sends the
  // same for Alt+Ctrl+X as for Esc followed by Ctrl-X, so such a key stands
  // for a combination of Alt alone.
  bool AltPrefix = false;
};

struct MouseReport {
  int Button = 0;  // 0 left, 1 middle, 2 right
  bool Pressed = false;
  int Column = 1, Row = 1;
};

class KeyDecoder {
 public:
  // `pcKeys`: translate key sequences (only where the local keyboard is the
  // operator's); `utf8`: the terminal sends UTF-8.
  KeyDecoder(bool pcKeys, bool utf8) : pcKeys_(pcKeys), utf8_(utf8) {}

  // One read's worth of bytes. An incomplete sequence at the end is kept for
  // the next read, except a lone Esc.
  void Decode(std::string_view chunk, std::vector<DecodedKey>& keys, std::vector<MouseReport>& mice);

 private:
  // Length of the sequence at the start of `s`, 0 when incomplete.
  std::size_t DecodeEscape(std::string_view s, std::vector<DecodedKey>& keys,
                           std::vector<MouseReport>& mice);
  std::size_t DecodeUtf8(std::string_view s, std::vector<DecodedKey>& keys);

  bool pcKeys_;
  bool utf8_;
  std::string carry_;
};

}  // namespace dv
