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

// Stops at once when a key is waiting after a line; the key is thrown away.
void ListRange(Terminal& t, const std::vector<std::string>& quotable, const QuoteRange& range) {
  OutputStream& out = t.Output();
  const int width = DigitCount(range.Count);
  // With nothing to quote a typed first line may come back as 0.
  const long last = std::min(range.Last, long(quotable.size()));
  for (long n = std::max(range.First, 1L); n <= last; ++n) {
    out.Write(QuoteListLine(int(n), width, quotable[std::size_t(n - 1)]));
    out.NewLine();
    t.Input().FillInputQueue();
    if (t.Input().KeyAvailable()) {
      t.GetKey(false);
      return;
    }
  }
}

// The room is counted in message lines: a long quoted line takes several.
void CutToRoom(OutputStream& out, const std::vector<std::string>& quotable, std::string_view prefix,
               QuoteRange& range, long maxLines) {
  const long end = std::min(range.Last, long(quotable.size()));
  long used = 0, last = std::max(range.First, 1L) - 1;
  while (last < end) {
    used += long(QuoteOutLines(prefix, quotable[std::size_t(last)]).size());
    if (used > maxLines) break;
    ++last;
  }
  if (last >= end) return;
  out.Write("You may only quote " + Decimal(std::max(last - range.First + 1, 0L)) + " lines.");
  out.NewLine();
  range.Last = last;
  out.Write("Last line adjusted accordingly.");
  out.NewLine();
}

bool Confirm(Terminal& t, const QuoteRange& range, std::string& prefix) {
  OutputStream& out = t.Output();
  out.NewLine();
  out.Write(ColourCode('5') + "Quote lines " + ColourCode('1') + Decimal(range.First) + ColourCode('3') + "-" + ColourCode('1') +
            Decimal(range.Last) + ColourCode('5') + "? ");
  if (prefix.empty()) prefix = kDefaultQuotePrefix;
  return AskYesNo(t);
}

}  // namespace

long ReadLineNumber(Terminal& t, long defaultValue, long low, long high) {
  std::string typed;
  ReadLine(t, typed, 10);
  return QuoteLineNumber(typed, defaultValue, low, high);
}

void AskLineRange(Terminal& t, QuoteRange& range, std::string_view label) {
  OutputStream& out = t.Output();
  out.Write(ColourCode('2') + "First line " + std::string(label) + ": " + ColourCode('3') + "[" + ColourCode('1') +
            Decimal(range.First) + ColourCode('3') + "] " + ColourCode('1'));
  range.First = ReadLineNumber(t, range.First, 1, range.Count);
  out.Write(ColourCode('2') + "Last line " + std::string(label) + ": " + ColourCode('3') + "[" + ColourCode('1') +
            Decimal(range.Count) + ColourCode('3') + "] " + ColourCode('1'));
  range.Last = ReadLineNumber(t, range.Count, range.First, range.Count);
}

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
  OutputStream& out = t.Output();
  out.ClearScreen();
  int error = 0;
  std::optional<std::vector<std::string>> quotable = ReadQuotable(inName, error);
  if (!quotable) return {false, FileFailure(error, "Cannot read", inName).message};
  QuoteRange range;
  range.Count = long(quotable->size());
  range.Last = range.Count;

  out.Write(ColourCode('2') + "There are " + ColourCode('1') + Decimal(range.Count) +
            ColourCode('2') + " lines available for quoting.");
  out.NewLine();
  out.NewLine();
  out.Write(ColourCode('5') + "Would you like to see them with line numbers? ");
  if (AskYesNo(t)) {
    out.NewLine();
    AskLineRange(t, range, "to list");
    ListRange(t, *quotable, range);
  }
  out.NewLine();
  AskLineRange(t, range, "to quote");
  CutToRoom(out, *quotable, prefix.empty() ? kDefaultQuotePrefix : prefix, range, maxLines);
  if (!Confirm(t, range, prefix)) return {};
  int err = ReplaceFile(outName, QuotesOutContents(*quotable, prefix, range.First, range.Last));
  if (err != 0) return {false, FileFailure(err, "Cannot write", outName).message};
  return {true, {}};
}

}  // namespace dv
