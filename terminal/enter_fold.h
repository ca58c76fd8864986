#pragma once
// Enter from a caller: telnet clients, and terminals behind a plain socket,
// send it as CR NUL or CR LF. The byte after a CR is dropped when it is NUL or
// LF, also when it comes in a later read, so that Enter is one CR and the NUL
// never starts a PC key with the byte after it.
#include <string>
#include <string_view>

namespace dv {

class EnterFold {
 public:
  void Apply(std::string_view in, std::string& out) {
    for (char c : in) {
      bool drop = afterCr_ && (c == '\0' || c == '\n');
      afterCr_ = c == '\r';
      if (!drop) out += c;
    }
  }

 private:
  bool afterCr_ = false;
};

}  // namespace dv
