#include "terminal/line_codec.h"

#include "common/text.h"
#include "terminal/cp437.h"

namespace dv {

namespace {
// The character-set question: "é" (two bytes in UTF-8) at the top left, the
// cursor position asked for, and the row cleared again.
constexpr std::string_view kProbe = "\x1b[1;1H\xc3\xa9\x1b[6n\x1b[1;1H\x1b[K";
// The column a UTF-8 terminal answers (the one after the character).
constexpr int kUtf8Column = 2;

// Where the first well-formed UTF-8 multi-byte character of `s` begins that
// the PC set has a byte for. Pairs of CP437 bytes are often well formed too
// (the box pieces C4 B3 "─│" read as U+0133), but stand for characters no
// caller of ours types; é, ü or ½ sent as UTF-8 are the caller's terminal's.
std::size_t FirstUtf8Character(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    Utf8Read r = ReadUtf8(s.substr(i));
    if (r.Length > 1 && r.CodePoint && Cp437FromCodePoint(*r.CodePoint)) return i;
  }
  return std::string_view::npos;
}

// The column of a cursor position report ESC [ row ; column R starting at
// s[at], and its length; nullopt when there is none there.
std::optional<std::pair<int, std::size_t>> PositionReport(std::string_view s, std::size_t at) {
  if (s.compare(at, 2, "\x1b[") != 0) return std::nullopt;
  std::size_t i = at + 2;
  int numbers[2] = {0, 0};
  for (int n = 0; n < 2; ++n) {
    std::size_t first = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - first < 5) numbers[n] = numbers[n] * 10 + (s[i++] - '0');
    if (i == first || i >= s.size() || s[i] != (n == 0 ? ';' : 'R')) return std::nullopt;
    ++i;
  }
  return std::pair<int, std::size_t>{numbers[1], i - at};
}
}  // namespace

LineCharset CharsetNamed(std::string_view value) {
  if (EqualsNoCase(value, "utf8") || EqualsNoCase(value, "utf-8")) return LineCharset::Utf8;
  if (EqualsNoCase(value, "cp437")) return LineCharset::Cp437;
  return LineCharset::Auto;
}

LineCodec::LineCodec(bool telnet, LineCharset charset)
    : utf8_(charset == LineCharset::Utf8),
      probing_(charset == LineCharset::Auto),
      mayTurnUtf8_(charset == LineCharset::Auto),
      utf8Keys_(false, true) {
  if (telnet) telnet_.emplace();
}

std::string LineCodec::Greeting() const {
  std::string greeting = telnet_ ? Telnet::Greeting() : std::string();
  if (probing_) greeting += kProbe;
  return greeting;
}

bool LineCodec::AwaitingAnswers(bool windowSize) const {
  if (probing_ || !TerminalTypeSettled()) return true;
  return windowSize && telnet_ && telnet_->WindowSizeAwaited();
}

void LineCodec::TakeProbeAnswer(std::string& data) {
  for (std::size_t at = data.find('\x1b'); at != std::string::npos; at = data.find('\x1b', at + 1)) {
    std::optional<std::pair<int, std::size_t>> report = PositionReport(data, at);
    if (!report) continue;
    probing_ = false;
    utf8_ = report->first == kUtf8Column;
    mayTurnUtf8_ = !utf8_;
    data.erase(at, report->second);
    return;
  }
}

void LineCodec::Decode(std::string_view raw, std::string& keys, std::string& replies) {
  std::string data;
  if (telnet_) telnet_->Decode(raw, data, replies);
  else data.assign(raw);
  if (probing_) TakeProbeAnswer(data);
  std::string folded;
  fold_.Apply(data, folded);
  std::string_view rest = folded;
  if (!utf8_ && mayTurnUtf8_) {
    std::size_t at = FirstUtf8Character(rest);
    keys.append(rest.substr(0, at));
    if (at == std::string_view::npos) return;
    utf8_ = true;  // and so it stays
    mayTurnUtf8_ = false;
    rest.remove_prefix(at);
  }
  if (!utf8_) {
    keys.append(rest);
    return;
  }
  // Characters the PC set lacks are dropped; an incomplete one waits for the rest.
  std::vector<DecodedKey> decoded;
  std::vector<MouseReport> none;
  utf8Keys_.Decode(rest, decoded, none);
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
