#pragma once
// What a caller's line does to the bytes on it, both ways: the telnet
// protocol when the host says the line speaks it, Enter folded to one CR, and
// UTF-8 against the PC character set when the caller's terminal speaks UTF-8.
// Without telnet and UTF-8 the bytes pass unchanged, apart from the fold.
//
// The caller's character set is fixed by the host, or found out (Auto): the
// line opens with a question to the terminal, one two-byte UTF-8 character
// written at the top left and then a cursor position report asked for (ECMA-48
// DSR 6). A terminal that answers one column on counts that character as one:
// it speaks UTF-8; two columns on, it shows each byte: a one-byte set. Until
// an answer comes, and without one, the line is CP437. The answer is taken
// out of the input wherever it comes, and never reaches the keys. A line
// found one-byte (or unanswered) on which the caller types a well-formed
// UTF-8 multi-byte character speaks UTF-8 from that character on, both ways.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/enter_fold.h"
#include "terminal/key_decoder.h"
#include "terminal/telnet.h"

namespace dv {

enum class LineCharset { Cp437, Utf8, Auto };

// The character set a host's setting names: "utf8" (or "utf-8"), "cp437",
// and Auto for "auto", an empty value and anything else.
LineCharset CharsetNamed(std::string_view value);

class LineCodec {
 public:
  LineCodec(bool telnet, LineCharset charset);
  LineCodec(bool telnet, bool utf8) : LineCodec(telnet, utf8 ? LineCharset::Utf8 : LineCharset::Cp437) {}

  bool Telnet() const { return telnet_.has_value(); }
  // Whether the caller's terminal speaks UTF-8, as known now.
  bool Utf8() const { return utf8_; }
  // What to send when the line opens, once: the telnet option requests and
  // the question for the character set.
  std::string Greeting() const;
  // Answers the start-up waits for: the character set's, the telnet
  // terminal type's, and the telnet window size while the client has not
  // refused it (with `windowSize`).
  bool AwaitingAnswers(bool windowSize) const;
  // The start-up's wait for the answers is over; till then reads of the line
  // are best taken whole while the character set's answer is awaited.
  void EndStartUp() { startUp_ = false; }
  bool WantsWholeReads() const { return probing_ && startUp_; }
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
  // Takes the answer to the character-set question out of `data`.
  void TakeProbeAnswer(std::string& data);

  std::optional<class Telnet> telnet_;
  EnterFold fold_;
  bool utf8_;
  bool probing_;  // the question asked, its answer not yet seen
  bool startUp_ = true;
  bool mayTurnUtf8_;
  KeyDecoder utf8Keys_;
};

}  // namespace dv
