#include "dialogues/quote_selection.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "common/text.h"
#include "platform/files.h"
#include "quote/quote_lines.h"
#include "save/file_ops.h"
#include "save/save_status.h"
#include "save/text_line_reader.h"
#include "terminal/prompts.h"

namespace dv {

namespace {

// Longer than any paragraph a host keeps on one line; the rest is skipped.
constexpr std::size_t kQuoteLineLimit = std::size_t(1) << 20;

// The quotable lines of QUOTES.TXT (a paragraph may be one long line); nullopt
// with `error` set when the file cannot be read.
std::optional<std::vector<std::string>> ReadQuotable(const std::string& name, int& error) {
  OpenedFile file = OpenForReading(name);
  if (file.result != 0) {
    error = ErrnoOfResult(file.result);
    return std::nullopt;
  }
  TextLineReader reader(file.fd.Get(), kQuoteLineLimit);
  std::vector<std::string> lines;
  for (std::string line; reader.Next(line);) lines.push_back(line);
  if (reader.Error() != 0) {
    error = reader.Error();
    return std::nullopt;
  }
  return QuotableLines(lines);
}

// The selection screen as it scrolls: its rows so far and the question
// waiting for its answer on the row below them. A new window size clears the
// screen and writes the last rows that fit above the question again.
class QuoteScreen {
 public:
  explicit QuoteScreen(Terminal& t) : t_(t), out_(t.Output()), shown_(t, [this] { Redraw(); }) {
    out_.ClearScreen();
  }

  void Row(std::string text) {
    out_.Write(text);
    out_.NewLine();
    rows_.push_back(std::move(text));
  }
  void Ask(std::string question) {
    out_.Write(question);
    question_ = std::move(question);
  }
  bool AskYesNo() {
    bool yes = dv::AskYesNo(t_);
    Answered(ColourCode('1') + (yes ? "Yes" : "No"));
    return yes;
  }
  // A typed number of at most 10 characters (empty: the default), kept
  // within low..high.
  long AskNumber(std::string question, long defaultValue, long low, long high) {
    Ask(std::move(question));
    std::string typed;
    ReadLine(t_, typed, 10);
    Answered(typed);
    return QuoteLineNumber(typed, defaultValue, low, high);
  }
  Terminal& T() { return t_; }

 private:
  // The question's row as the answer left it.
  void Answered(std::string_view answer) {
    rows_.push_back(question_ + std::string(answer));
    question_.clear();
  }
  void Redraw() {
    out_.ClearScreen();
    const std::size_t fit = std::size_t(std::max(t_.Options().ScreenRows - 1, 1));
    for (std::size_t n = rows_.size() > fit ? rows_.size() - fit : 0; n < rows_.size(); ++n) {
      out_.Write(rows_[n]);
      out_.NewLine();
    }
    out_.Write(question_);
  }

  Terminal& t_;
  OutputStream& out_;
  std::vector<std::string> rows_;
  std::string question_;
  ShownScreen shown_;
};

// The two prompts for a range: the first line offers range.First, the last
// line always offers the count.
void AskLineRange(QuoteScreen& screen, QuoteRange& range, std::string_view label) {
  auto question = [&](std::string_view which, long offered) {
    return ColourCode('2') + std::string(which) + " line " + std::string(label) + ": " + ColourCode('3') + "[" +
           ColourCode('1') + Decimal(offered) + ColourCode('3') + "] " + ColourCode('1');
  };
  range.First = screen.AskNumber(question("First", range.First), range.First, 1, range.Count);
  range.Last = screen.AskNumber(question("Last", range.Count), range.Count, range.First, range.Count);
}

// Stops at once when a key is waiting after a line; the key is thrown away.
void ListRange(QuoteScreen& screen, const std::vector<std::string>& quotable, const QuoteRange& range) {
  Terminal& t = screen.T();
  const int width = DigitCount(range.Count);
  // With nothing to quote a typed first line may come back as 0.
  const long last = std::min(range.Last, long(quotable.size()));
  for (long n = std::max(range.First, 1L); n <= last; ++n) {
    screen.Row(QuoteListLine(int(n), width, quotable[std::size_t(n - 1)]));
    t.Input().FillInputQueue();
    if (t.Input().KeyAvailable()) {
      t.GetKey(false);
      return;
    }
  }
}

// The room is counted in message lines: a long quoted line takes several.
void CutToRoom(QuoteScreen& screen, const std::vector<std::string>& quotable, std::string_view prefix,
               QuoteRange& range, long maxLines) {
  const long end = std::min(range.Last, long(quotable.size()));
  long used = 0, last = std::max(range.First, 1L) - 1;
  while (last < end) {
    used += long(QuoteOutLines(prefix, quotable[std::size_t(last)]).size());
    if (used > maxLines) break;
    ++last;
  }
  if (last >= end) return;
  screen.Row("You may only quote " + Decimal(std::max(last - range.First + 1, 0L)) + " lines.");
  range.Last = last;
  screen.Row("Last line adjusted accordingly.");
}

bool Confirm(QuoteScreen& screen, const QuoteRange& range, std::string& prefix) {
  screen.Row("");
  screen.Ask(ColourCode('5') + "Quote lines " + ColourCode('1') + Decimal(range.First) + ColourCode('3') + "-" +
             ColourCode('1') + Decimal(range.Last) + ColourCode('5') + "? ");
  if (prefix.empty()) prefix = kDefaultQuotePrefix;
  return screen.AskYesNo();
}

}  // namespace

std::string QuotesOutContents(const std::vector<std::string>& quotable, std::string_view prefix,
                              long first, long last) {
  std::vector<std::string> lines;
  for (long n = std::max(first, 1L); n <= last && n <= long(quotable.size()); ++n) {
    for (std::string& piece : QuoteOutLines(prefix, quotable[std::size_t(n - 1)]))
      lines.push_back(std::move(piece));
  }
  return JoinDosLines(lines);
}

QuoteOutcome QuoteFromFile(Terminal& t, std::string& prefix, const std::string& outName,
                           long maxLines, const std::string& inName) {
  QuoteScreen screen(t);
  int error = 0;
  std::optional<std::vector<std::string>> quotable = ReadQuotable(inName, error);
  if (!quotable) return {false, FileFailure(error, "Cannot read", inName).message};
  QuoteRange range;
  range.Count = long(quotable->size());
  range.Last = range.Count;

  screen.Row(ColourCode('2') + "There are " + ColourCode('1') + Decimal(range.Count) + ColourCode('2') +
             " lines available for quoting.");
  screen.Row("");
  screen.Ask(ColourCode('5') + "Would you like to see them with line numbers? ");
  if (screen.AskYesNo()) {
    screen.Row("");
    AskLineRange(screen, range, "to list");
    ListRange(screen, *quotable, range);
  }
  screen.Row("");
  AskLineRange(screen, range, "to quote");
  CutToRoom(screen, *quotable, prefix.empty() ? kDefaultQuotePrefix : prefix, range, maxLines);
  if (!Confirm(screen, range, prefix)) return {};
  int err = ReplaceFile(outName, QuotesOutContents(*quotable, prefix, range.First, range.Last));
  if (err != 0) return {false, FileFailure(err, "Cannot write", outName).message};
  return {true, {}};
}

}  // namespace dv
