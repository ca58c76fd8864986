// The telnet side of a caller's line: any bytes from a client, cut into reads
// anywhere, give the same keys and answers as one read; answers are whole
// option commands or the terminal-name request, each given at most once;
// escaped output reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "terminal/line_codec.h"
#include "terminal/telnet.h"

namespace {

struct Result {
  std::string Keys, Replies;
};

// Reads of the sizes the cut bytes ask for (1 to 16 each).
Result Decode(std::string_view in, std::string_view cuts, bool utf8) {
  dv::LineCodec codec(true, utf8);
  Result r;
  std::size_t i = 0, c = 0;
  while (i < in.size()) {
    std::size_t n = cuts.empty() ? in.size() : 1 + std::uint8_t(cuts[c++ % cuts.size()]) % 16;
    codec.Decode(in.substr(i, n), r.Keys, r.Replies);
    i += n;
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  std::string_view all(reinterpret_cast<const char*>(data), size);
  std::size_t cutsLength = std::uint8_t(all[0]) % 8;
  bool utf8 = std::uint8_t(all[0]) & 0x80;
  std::string_view cuts = all.substr(1, std::min(cutsLength, size - 1));
  std::string_view in = all.substr(1 + cuts.size());

  Result whole = Decode(in, {}, utf8), pieces = Decode(in, cuts, utf8);
  if (whole.Keys != pieces.Keys || whole.Replies != pieces.Replies) std::abort();

  // Answers are whole option commands, each given at most once, and the
  // request for the terminal's name (IAC SB TERMINAL-TYPE SEND IAC SE) once.
  const std::string& replies = whole.Replies;
  const std::string nameRequest("\xff\xfa\x18\x01\xff\xf0", 6);
  std::set<std::pair<char, char>> given;
  bool nameAsked = false;
  for (std::size_t i = 0; i < replies.size();) {
    if (replies.compare(i, nameRequest.size(), nameRequest) == 0) {
      if (std::exchange(nameAsked, true)) std::abort();
      i += nameRequest.size();
      continue;
    }
    if (i + 3 > replies.size()) std::abort();
    std::uint8_t verb = std::uint8_t(replies[i + 1]);
    if (std::uint8_t(replies[i]) != 255 || verb < 251) std::abort();
    if (!given.insert({replies[i + 1], replies[i + 2]}).second) std::abort();
    i += 3;
  }

  dv::Telnet back;
  std::string echoed, none;
  back.Decode(dv::Telnet::Escape(in), echoed, none);
  if (echoed != in || !none.empty()) std::abort();
  return 0;
}
