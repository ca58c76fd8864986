#pragma once
// The telnet protocol (RFC 854) on a caller's line: commands and
// subnegotiations are taken out of the input, option requests answered, and
// the window size (NAWS, RFC 1073) and the terminal's name (TERMINAL-TYPE,
// RFC 1091: asked for once the peer agrees, the first name it gives kept).
//
// What we ask for at the start: WILL ECHO, WILL SUPPRESS-GO-AHEAD, DO
// SUPPRESS-GO-AHEAD, WILL BINARY, DO BINARY, DO NAWS, DO TERMINAL-TYPE. The peer's agreement is
// taken silently; an option it offers or asks for outside that list is refused.
// Every answer (verb and option) is sent at most once, so a peer that keeps
// asking cannot draw us into a negotiation loop.
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dv {

class Telnet {
 public:
  Telnet();

  // Our option requests, sent once when the line opens.
  static std::string Greeting();
  // Appends the data bytes of `raw` to `data` and any answers to `replies`.
  // A command cut by the end of a read is finished by the next one.
  void Decode(std::string_view raw, std::string& data, std::string& replies);
  // Doubles every byte 255 so that it is data, not a command.
  static std::string Escape(std::string_view bytes);

  // The peer's window height and width from its last size report, when it gave them.
  std::optional<int> WindowRows() const { return rows_; }
  std::optional<int> WindowColumns() const { return columns_; }
  // A size report is still to come: the client has not refused NAWS and has
  // sent none yet.
  bool WindowSizeAwaited() const;
  // The name the peer's terminal goes by ("XTERM", "ANSI" ...), once it told it.
  const std::optional<std::string>& TerminalType() const { return terminalType_; }
  // The peer has named its terminal or refused to: nothing more will come.
  bool TerminalTypeSettled() const;

 private:
  enum class State { Data, Command, Option, Sub, SubCommand };
  enum class Side { No, Asked, Yes };
  void Negotiate(std::uint8_t verb, std::uint8_t option, std::string& replies);
  void Reply(std::uint8_t verb, std::uint8_t option, std::string& replies);
  void AfterIac(std::uint8_t c, std::string& data);
  void EndSubnegotiation();

  State state_ = State::Data;
  std::uint8_t verb_ = 0;
  std::string sub_;
  std::array<Side, 256> us_{}, him_{};  // our options, the peer's options
  std::bitset<4 * 256> sent_;          // answers given, by verb and option
  std::optional<int> rows_;
  std::optional<int> columns_;
  std::optional<std::string> terminalType_;
  bool nameAsked_ = false;  // the terminal-name request goes out once a call
};

}  // namespace dv
