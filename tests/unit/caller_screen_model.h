#pragma once
// What a fixture's caller has been sent and sees: every byte, and a model of
// the caller's terminal fed with them, to read its rows back.
#include <string>

#include "common/text.h"
#include "terminal/local_screen.h"

namespace dv::test {

struct CallerScreenModel {
  LocalScreen shown{25};
  std::string sent;

  // Takes the bytes sent since the last call; returns every byte so far.
  const std::string& Take(const std::string& more) {
    shown.Feed(more);
    sent += more;
    return sent;
  }
  // A row the caller's terminal shows, without the blanks after it.
  std::string ShownRow(int row) const { return TrimRight(shown.ReadText(1, row)); }
};

}  // namespace dv::test
