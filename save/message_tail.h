#pragma once
// The part of a message file the editor does not show: what the buffer had no
// room for, and what followed a Ctrl-Z inside the file. A save writes it back
// byte for byte, so it never shortens what the writer could not see.
#include <cstddef>
#include <string>

namespace dv {

struct MessageTail {
  // The rest of the message text from where the buffer ran out, ending with a
  // line end. A save writes it right after the edited lines.
  std::string Text;
  // From a Ctrl-Z inside the file on (the Ctrl-Z included), when anything but
  // more Ctrl-Z bytes follows it. A save writes it after the tag lines, so a
  // host that stops reading at the Ctrl-Z still sees them.
  std::string AfterEnd;

  bool Empty() const { return Text.empty() && AfterEnd.empty(); }
  std::size_t Size() const { return Text.size() + AfterEnd.size(); }
};

// The bytes of a file from where loading stopped, as a tail.
MessageTail TailOf(std::string rest);

}  // namespace dv
