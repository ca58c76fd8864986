#include "save/message_load.h"

#include <algorithm>
#include <cstdint>

#include "common/fatal.h"
#include "common/text.h"
#include "save/file_line.h"
#include "save/file_ops.h"
#include "save/text_line_reader.h"

namespace dv {

namespace {

constexpr int kBarWidth = 20;
// A message file line is read whole: hosts commonly keep a paragraph on one
// line. The bound only keeps a file without line ends from filling the
// memory; no buffer (4000 lines of 79 characters) holds more, and a longer
// line goes on in the tail.
constexpr std::size_t kMessageLineLimit = std::size_t(1) << 20;

// The colour in force where a tail begins inside a line, in the host's form.
std::string ColourPrefix(char colour, int bbsKind) {
  if (colour == '0') return {};
  if (bbsKind == 0 || bbsKind == 1 || bbsKind == 3) return {kColourCode, colour};
  if (bbsKind == 2) return {kColourCode, char(colour - 48)};
  return {};
}

}  // namespace

MessageTail TailOf(std::string rest) {
  MessageTail tail;
  auto ctrlZ = rest.find('\x1a');
  if (ctrlZ != std::string::npos) {
    if (rest.find_first_not_of('\x1a', ctrlZ) != std::string::npos) tail.AfterEnd = rest.substr(ctrlZ);
    rest.resize(ctrlZ);  // a final Ctrl-Z ends the text
  }
  if (!rest.empty() && rest.back() != '\n') rest += "\r\n";
  tail.Text = std::move(rest);
  return tail;
}

int ReadMessageFile(MessageBuffer& buffer, MessageFileUi& ui, const std::string& name,
                    int firstLine, int bbsKind, MessageTail* tail) {
  OpenedFile file = OpenForReading(name);
  if (file.result != 0) return file.result;
  const std::int64_t bytesPerBlock = file.size / kBarWidth;
  if (bytesPerBlock > 0) {
    ui.Write("\x03" "2Loading File \x03" "3: \x03" "0" + Copies(char(176), kBarWidth));
    ui.MoveCursorLeft(kBarWidth);
  }
  ui.SetColour('1');
  TextLineReader reader(file.fd.Get(), kMessageLineLimit, TextLineReader::Overlong::KeepRest);
  std::string line, rest;  // rest: the file from where the buffer ran out
  std::int64_t bytesRead = 0;
  int blocksDrawn = 0;
  int next = std::max(firstLine, 1);
  auto room = [&] { return buffer.LastLine < buffer.MaxLines() - 2; };  // two lines stay free
  while (room() && reader.Next(line)) {
    ui.FillInputQueue();
    bytesRead += std::int64_t(line.size()) + 1;
    if (bytesPerBlock > 0) {
      std::string blocks;
      for (; blocksDrawn < kBarWidth && blocksDrawn <= bytesRead / bytesPerBlock; ++blocksDrawn)
        blocks += char(219);
      if (!blocks.empty()) ui.Write(blocks);
    }
    std::vector<LoadedLine> pieces = FileLineToRecords(line, buffer.LineWidth, bbsKind);
    std::size_t k = 0;
    for (; k < pieces.size() && room(); ++k) buffer.InsertLine(next++, pieces[k].record);
    if (k < pieces.size()) {
      rest = ColourPrefix(pieces[k].colour, bbsKind) + line.substr(pieces[k].from);
      rest += reader.LineEnd();
      break;
    }
    if (reader.Cut()) {  // the line goes on unread: the last piece runs on into the tail
      LineRecord& last = buffer.Line(next - 1);
      last.HardEnd = false;
      last.EndsInWord = true;
      break;
    }
  }
  if (tail) *tail = TailOf(rest + reader.Rest());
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
                     int firstLine, int bbsKind, MessageTail* tail) {
  int result = ReadMessageFile(buffer, ui, name, firstLine, bbsKind, tail);
  std::string message = LoadFailureMessage(name, result);
  if (!message.empty()) throw Fatal{message, 1};
}

}  // namespace dv
