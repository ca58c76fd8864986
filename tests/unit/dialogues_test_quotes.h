#pragma once
// The replied-to message as the host leaves it for quoting.
#include <string>

namespace dv::test {

// A QUOTES.TXT of two header lines and `count` lines "line 1", "line 2", ...
inline std::string QuotesText(int count) {
  std::string text = "header one\r\nheader two\r\n";
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

}  // namespace dv::test
