#include "terminal/line_codec.h"

#include "terminal/cp437.h"

namespace dv {

LineCodec::LineCodec(bool telnet, bool utf8) : utf8_(utf8), utf8Keys_(false, true) {
  if (telnet) telnet_.emplace();
}

std::string LineCodec::Greeting() const { return telnet_ ? Telnet::Greeting() : std::string(); }

void LineCodec::Decode(std::string_view raw, std::string& keys, std::string& replies) {
  std::string data;
  if (telnet_) {
    telnet_->Decode(raw, data, replies);
    raw = data;
  }
  std::string folded;
  fold_.Apply(raw, utf8_ ? folded : keys);
  if (!utf8_) return;
  // Characters the PC set lacks are dropped; an incomplete one waits for the rest.
  std::vector<DecodedKey> decoded;
  std::vector<MouseReport> none;
  utf8Keys_.Decode(folded, decoded, none);
  for (const DecodedKey& k : decoded) keys += k.Bytes;
}

std::string LineCodec::Encode(std::string_view bytes) const {
  std::string out = utf8_ ? Cp437ToUtf8(bytes) : std::string(bytes);
  return telnet_ ? Telnet::Escape(out) : out;
}

std::string LineCodec::EncodeCell(std::uint8_t ch) const {
  std::string out = Cp437CellText(ch, utf8_);
  return telnet_ ? Telnet::Escape(out) : out;
}

std::optional<int> LineCodec::WindowRows() const {
  return telnet_ ? telnet_->WindowRows() : std::nullopt;
}

std::optional<int> LineCodec::WindowColumns() const {
  return telnet_ ? telnet_->WindowColumns() : std::nullopt;
}

std::optional<std::string> LineCodec::TerminalType() const {
  return telnet_ ? telnet_->TerminalType() : std::nullopt;
}

bool LineCodec::TerminalTypeSettled() const { return !telnet_ || telnet_->TerminalTypeSettled(); }

}  // namespace dv
