#include "terminal/telnet.h"

#include <cctype>
#include <utility>

namespace dv {

namespace {
constexpr std::uint8_t kIac = 255, kDont = 254, kDo = 253, kWont = 252, kWill = 251, kSb = 250,
                       kSe = 240;
constexpr std::uint8_t kBinary = 0, kEcho = 1, kSga = 3, kTtype = 24, kNaws = 31;
constexpr std::uint8_t kIs = 0, kSend = 1;  // TERMINAL-TYPE subcommands
constexpr std::size_t kLongestSub = 64;  // longer subnegotiations are cut (a name is at most 40)

bool WeOffer(std::uint8_t option) { return option == kEcho || option == kSga || option == kBinary; }
bool WeWant(std::uint8_t option) {
  return option == kSga || option == kBinary || option == kNaws || option == kTtype;
}

std::string Command(std::uint8_t verb, std::uint8_t option) {
  return std::string{char(kIac), char(verb), char(option)};
}
}  // namespace

Telnet::Telnet() {
  for (std::uint8_t o : {kEcho, kSga, kBinary}) us_[o] = Side::Asked;
  for (std::uint8_t o : {kSga, kBinary, kNaws, kTtype}) him_[o] = Side::Asked;
}

std::string Telnet::Greeting() {
  return Command(kWill, kEcho) + Command(kWill, kSga) + Command(kDo, kSga) +
         Command(kWill, kBinary) + Command(kDo, kBinary) + Command(kDo, kNaws) + Command(kDo, kTtype);
}

std::string Telnet::Escape(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    out += c;
    if (std::uint8_t(c) == kIac) out += c;
  }
  return out;
}

void Telnet::Decode(std::string_view raw, std::string& data, std::string& replies) {
  for (char ch : raw) {
    std::uint8_t c = std::uint8_t(ch);
    switch (state_) {
      case State::Data:
        if (c == kIac) state_ = State::Command;
        else data += ch;
        break;
      case State::Command:
        AfterIac(c, data);
        break;
      case State::Option:
        Negotiate(verb_, c, replies);
        state_ = State::Data;
        break;
      case State::Sub:
        if (c == kIac) state_ = State::SubCommand;
        else if (sub_.size() < kLongestSub) sub_ += ch;
        break;
      case State::SubCommand:
        if (c == kIac) {
          if (sub_.size() < kLongestSub) sub_ += ch;
          state_ = State::Sub;
        } else {
          // IAC SE ends it; any other command ends it too and is read as one.
          EndSubnegotiation();
          state_ = State::Data;
          if (c != kSe) AfterIac(c, data);
        }
        break;
    }
  }
}

void Telnet::AfterIac(std::uint8_t c, std::string& data) {
  state_ = State::Data;
  if (c == kIac) {
    data += char(c);  // IAC IAC: one data byte 255
  } else if (c >= kWill) {
    verb_ = c;
    state_ = State::Option;
  } else if (c == kSb) {
    sub_.clear();
    state_ = State::Sub;
  }
  // any other command (NOP, GA, AYT ...) has no effect here
}

bool Telnet::WindowSizeAwaited() const { return him_[kNaws] != Side::No && !rows_; }

bool Telnet::TerminalTypeSettled() const { return terminalType_ || him_[kTtype] == Side::No; }

void Telnet::EndSubnegotiation() {
  if (sub_.size() >= 2 && std::uint8_t(sub_[0]) == kTtype && std::uint8_t(sub_[1]) == kIs) {
    // A name is letters, digits and a few marks (RFC 1010); anything else is not kept.
    std::string name;
    for (char c : sub_.substr(2))
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '/' || c == '+') name += c;
    if (!terminalType_) terminalType_ = name;
    return;
  }
  if (sub_.size() < 5 || std::uint8_t(sub_[0]) != kNaws) return;
  int columns = std::uint8_t(sub_[1]) * 256 + std::uint8_t(sub_[2]);
  int rows = std::uint8_t(sub_[3]) * 256 + std::uint8_t(sub_[4]);
  if (columns > 0) columns_ = columns;  // 0: the client does not know
  if (rows > 0) rows_ = rows;
}

// RFC 1143 in short: a request we made is settled by the answer without a
// reply; a change the peer starts is agreed to or refused.
void Telnet::Negotiate(std::uint8_t verb, std::uint8_t option, std::string& replies) {
  bool him = verb == kWill || verb == kWont;
  bool on = verb == kWill || verb == kDo;
  Side& side = him ? him_[option] : us_[option];
  bool wanted = him ? WeWant(option) : WeOffer(option);
  if (on) {
    if (side == Side::Yes) return;
    if (side == Side::Asked || wanted) {
      if (side == Side::No) Reply(him ? kDo : kWill, option, replies);
      side = Side::Yes;
      // The terminal's name is asked for once, as soon as the peer agrees to tell it.
      if (him && option == kTtype && !std::exchange(nameAsked_, true))
        replies += std::string{char(kIac), char(kSb), char(kTtype), char(kSend), char(kIac), char(kSe)};
    } else {
      Reply(him ? kDont : kWont, option, replies);
    }
  } else {
    if (side == Side::Yes) Reply(him ? kDont : kWont, option, replies);
    side = Side::No;
  }
}

void Telnet::Reply(std::uint8_t verb, std::uint8_t option, std::string& replies) {
  std::size_t key = std::size_t(verb - kWill) * 256 + option;
  if (sent_.test(key)) return;
  sent_.set(key);
  replies += Command(verb, option);
}

}  // namespace dv
