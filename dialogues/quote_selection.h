#pragma once
// The quote selection screen: how many lines QUOTES.TXT offers, an optional
// numbered listing, the range to quote and its confirmation, and the
// intermediate file QUOTES.OUT that holds the chosen lines with their prefix.
#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal.h"

namespace dv {

inline constexpr const char* kQuotesFile = "QUOTES.TXT";
inline constexpr const char* kQuotesOutFile = "QUOTES.OUT";

// One quoting action's range. Line numbers count quotable lines from 1;
// Last may be below First (an empty range) only when there is nothing to quote.
struct QuoteRange {
  long First = 1;
  long Last = 0;
  long Count = 0;  // the quotable lines of QUOTES.TXT
};

struct QuoteOutcome {
  bool Written = false;  // the caller confirmed and the out file holds the range
  std::string Failure;   // a quote file could not be read or written (status line text)
};

// Runs the selection on a cleared screen. `maxLines` is the room left in the
// message; a longer range is cut to it after a notice. An empty `prefix` is
// set to "^C0>" for the rest of the run. QUOTES.TXT is only read.
QuoteOutcome QuoteFromFile(Terminal& t, std::string& prefix, const std::string& outName,
                           long maxLines, const std::string& inName = kQuotesFile);

// The contents of QUOTES.OUT for lines first..last of `quotable`: one DOS text
// line per quoted line, prefix first.
std::string QuotesOutContents(const std::vector<std::string>& quotable, std::string_view prefix,
                              long first, long last);

}  // namespace dv
