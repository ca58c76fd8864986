/*
 * Blanks control bytes in a copy, comparing unsigned so that bytes from 128 up survive.
 */
#include "bbs/host_text.h"

#include "common/text.h"

namespace dv {

std::string HostTextForScreen(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    unsigned char b = static_cast<unsigned char>(c);
    if ((b < 32 && c != kColourCode) || b == 127) c = ' ';
  }
  return out;
}

}  // namespace dv
