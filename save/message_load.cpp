#include "save/message_load.h"

#include <algorithm>
#include <cstdint>

#include "common/fatal.h"
#include "common/text.h"
#include "save/file_ops.h"
#include "save/text_line_reader.h"

namespace dv {

namespace {

constexpr char kSoftEndKind2 = char(141);
constexpr int kBarWidth = 20;
// A message file line is read whole: hosts commonly keep a paragraph on one
// line, and a line cut short here would lose its end on the next save. The
// bound only keeps a file without line ends from filling the memory; no
// buffer (4000 lines of 79 characters, each with a colour code) holds more.
constexpr std::size_t kMessageLineLimit = std::size_t(1) << 20;

// Host kind 2 writes a colour as byte 3 and the colour's number; the buffer
// holds colours as characters '0'..'9'.
std::string ColourNumbersToCharacters(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] != kColourCode) continue;
    auto selector = static_cast<unsigned char>(out[i + 1]);
    if (selector <= 9) out[i + 1] = char('0' + selector);
    ++i;
  }
  return out;
}

void AppendRecords(std::string_view text, int lineWidth, std::vector<LineRecord>& out) {
  StoredLine s = TextToLine(text, lineWidth);
  const bool hardEnd = s.record.HardEnd;
  while (!s.rest.empty()) {
    s.record.HardEnd = false;
    out.push_back(s.record);
    // The continuation starts with the colour the cut-off text was in; the
    // code also keeps a byte 2 at its start from reading as a centring mark.
    std::string rest{kColourCode, s.record.LastColour()};
    rest += s.rest;
    s = TextToLine(rest, lineWidth);
  }
  s.record.HardEnd = hardEnd;
  out.push_back(s.record);
}

}  // namespace

std::vector<LineRecord> FileLineToRecords(std::string_view fileLine, int lineWidth, int bbsKind) {
  std::vector<LineRecord> out;
  lineWidth = std::max(lineWidth, 1);
  if (bbsKind != 2) {
    AppendRecords(fileLine, lineWidth, out);
    return out;
  }
  for (;;) {
    auto end = fileLine.find(kSoftEndKind2);
    AppendRecords(ColourNumbersToCharacters(fileLine.substr(0, end)), lineWidth, out);
    if (end == std::string_view::npos) break;
    out.back().HardEnd = false;
    fileLine.remove_prefix(end + 1);
    if (fileLine.empty()) break;  // the last message line ended soft
  }
  return out;
}

int ReadMessageFile(MessageBuffer& buffer, MessageFileUi& ui, const std::string& name,
                    int firstLine, int bbsKind) {
  OpenedFile file = OpenForReading(name);
  if (file.result != 0) return file.result;
  const std::int64_t bytesPerBlock = file.size / kBarWidth;
  if (bytesPerBlock > 0) {
    ui.Write("\x03" "2Loading File \x03" "3: \x03" "0" + Copies(char(176), kBarWidth));
    ui.MoveCursorLeft(kBarWidth);
  }
  ui.SetColour('1');
  TextLineReader reader(file.fd.Get(), kMessageLineLimit);
  std::string line;
  std::int64_t bytesRead = 0;
  int blocksDrawn = 0;
  int next = std::max(firstLine, 1);
  bool room = true;
  while (room && buffer.LastLine < buffer.MaxLines() - 2 && !reader.AtEnd()) {
    ui.FillInputQueue();
    reader.Next(line);
    bytesRead += std::int64_t(line.size()) + 1;
    if (bytesPerBlock > 0) {
      std::string blocks;
      for (; blocksDrawn < kBarWidth && blocksDrawn <= bytesRead / bytesPerBlock; ++blocksDrawn)
        blocks += char(219);
      if (!blocks.empty()) ui.Write(blocks);
    }
    for (const LineRecord& r : FileLineToRecords(line, buffer.LineWidth, bbsKind)) {
      room = buffer.InsertLine(next, r);
      if (!room) break;
      ++next;
    }
  }
  ui.SetColour('0');
  return 0;
}

std::string LoadFailureMessage(const std::string& name, int result) {
  if (result == 3) return name + " is not a valid filename, Check the command line!";
  if (result == 5)
    return "Unable to read from \"" + name + "\".\r\n" +
           "Access was denied by DOS.  Check your command line to make\r\n" +
           "sure %1 is the first parameter.";
  return {};
}

void LoadMessageFile(MessageBuffer& buffer, MessageFileUi& ui, const std::string& name,
                     int firstLine, int bbsKind) {
  int result = ReadMessageFile(buffer, ui, name, firstLine, bbsKind);
  std::string message = LoadFailureMessage(name, result);
  if (!message.empty()) throw Fatal{message, 1};
}

}  // namespace dv
