#pragma once
// What a caller's line does to the bytes on it, both ways: the telnet
// protocol when the host says the line speaks it, Enter folded to one CR, and
// UTF-8 against the PC character set when the caller's terminal speaks UTF-8.
// Without telnet and UTF-8 the bytes pass unchanged, apart from the fold.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/enter_fold.h"
#include "terminal/key_decoder.h"
#include "terminal/telnet.h"

namespace dv {

class LineCodec {
 public:
  LineCodec(bool telnet, bool utf8);

  bool Telnet() const { return telnet_.has_value(); }
  // What to send when the line opens (the telnet option requests).
  std::string Greeting() const;
  // Bytes read from the line: the caller's keys (CP437) are appended to
  // `keys`, protocol answers for the line to `replies`.
  void Decode(std::string_view raw, std::string& keys, std::string& replies);
  // CP437 output as it goes on the line.
  std::string Encode(std::string_view bytes) const;
  // One screen cell's character as it goes on the line (Cp437CellText).
  std::string EncodeCell(std::uint8_t ch) const;
  // The caller's window height and width, when the protocol has told them.
  std::optional<int> WindowRows() const;
  std::optional<int> WindowColumns() const;
  // The name the caller's terminal announced over telnet, once it did; and
  // whether it has answered at all (named one or refused).
  std::optional<std::string> TerminalType() const;
  bool TerminalTypeSettled() const;

 private:
  std::optional<class Telnet> telnet_;
  EnterFold fold_;
  bool utf8_;
  KeyDecoder utf8Keys_;
};

}  // namespace dv
