#include "save/message_load.h"

#include <algorithm>
#include <cstdint>

#include "common/fatal.h"
#include "common/text.h"
#include "platform/files.h"
#include "save/file_ops.h"
#include "save/stored_line.h"
#include "save/text_line_reader.h"

namespace dv {

namespace {

constexpr int kBarWidth = 20;
// A message file line is read whole: hosts commonly keep a paragraph on one
// line. The bound only keeps a file without line ends from filling the
// memory; no buffer (4000 lines of 79 characters) holds more, and a longer
// line goes on in the tail.
constexpr std::size_t kMessageLineLimit = std::size_t(1) << 20;

// The loading bar: 20 light-shade cells drawn over with full blocks as the
// bytes are read, for files of 20 bytes or more.
class LoadingBar {
 public:
  LoadingBar(MessageFileUi& ui, std::int64_t fileSize) : ui_(ui), bytesPerBlock_(fileSize / kBarWidth) {
    if (bytesPerBlock_ <= 0) return;
    ui_.Write(ColourCode('2') + "Loading File " + Coloured('3', ": ") + Copies(char(176), kBarWidth));
    ui_.MoveCursorLeft(kBarWidth);
  }
  void Read(std::size_t lineBytes) {
    bytesRead_ += std::int64_t(lineBytes) + 1;
    if (bytesPerBlock_ <= 0) return;
    std::string blocks;
    for (; drawn_ < kBarWidth && drawn_ <= bytesRead_ / bytesPerBlock_; ++drawn_) blocks += char(219);
    if (!blocks.empty()) ui_.Write(blocks);
  }

 private:
  MessageFileUi& ui_;
  std::int64_t bytesPerBlock_;
  std::int64_t bytesRead_ = 0;
  int drawn_ = 0;
};

// The start of a file line that holds enough for `records` lines of the
// buffer and the start of the one after them: each line takes at most
// lineWidth characters and the blank it wraps at; colour codes and soft-end
// bytes take none. So a paragraph of a million characters kept on one line
// is taken apart only as far as the buffer can show it.
std::string_view EnoughFor(std::string_view line, int records, int lineWidth, const HostForm& form) {
  std::size_t visible = (std::size_t(records) + 1) * std::size_t(std::max(lineWidth, 1) + 1) + 1;
  std::size_t at = 0;
  for (std::size_t seen = 0; at < line.size() && seen < visible; ++at) {
    if (line[at] == kColourCode)
      ++at;  // the colour character
    else if (line[at] != form.softEndByte || !form.softEndByte)
      ++seen;
  }
  return line.substr(0, std::min(at, line.size()));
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
                    int firstLine, const HostForm& form, MessageTail* tail) {
  OpenedFile file = OpenForReading(name);
  if (file.result != 0) return file.result;
  LoadingBar bar(ui, file.size);
  ui.SetColour('1');
  TextLineReader reader(file.fd.Get(), kMessageLineLimit, TextLineReader::Overlong::KeepRest);
  std::string line, rest;  // rest: the file from where the buffer ran out
  int next = std::max(firstLine, 1);
  buffer.SeparateAt(next);  // inserted lines come between a cut word's halves
  auto room = [&] { return buffer.LastLine < buffer.MaxLines() - 2; };  // two lines stay free
  while (room() && reader.Next(line)) {
    ui.FillInputQueue();
    bar.Read(line.size());
    const int left = buffer.MaxLines() - 2 - buffer.LastLine;
    std::vector<LoadedLine> pieces = FileLineToRecords(EnoughFor(line, left, buffer.LineWidth, form),
                                                       buffer.LineWidth, form);
    std::size_t k = 0;
    for (; k < pieces.size() && room(); ++k) buffer.InsertLine(next++, pieces[k].record);
    if (k < pieces.size()) {
      // The colour in force there goes first ('0' is what every line starts in).
      rest = pieces[k].colour == '0' ? std::string() : ColourCodeFor(pieces[k].colour, form);
      rest.reserve(rest.size() + line.size() - pieces[k].from + reader.LineEnd().size() + 2);
      rest.append(line, pieces[k].from);
      rest += reader.LineEnd();
      std::string().swap(line);
      break;
    }
    if (reader.Cut()) {  // the line goes on unread: the last piece runs on into the tail
      LineRecord& last = buffer.Line(next - 1);
      last.HardEnd = false;
      last.EndsInWord = true;
      break;
    }
  }
  rest += reader.Rest();
  if (tail) *tail = TailOf(std::move(rest));
  ui.SetColour('0');
  return 0;
}

std::string LoadFailureMessage(const std::string& name, int result) {
  if (result == kDosPathNotFound) return name + " is not a valid filename, Check the command line!";
  if (result == kDosAccessDenied)
    return "Unable to read from \"" + name + "\".\r\n" +
           "Access was denied by DOS.  Check your command line to make\r\n" +
           "sure " + name + " is the first parameter.";
  if (result == kNotPlainFile)
    return "Unable to read from \"" + name + "\": it is a directory, a FIFO or a device,\r\n" +
           "not a message file. Check the command line.";
  return {};
}

void LoadMessageFile(MessageBuffer& buffer, MessageFileUi& ui, const std::string& name,
                     int firstLine, const HostForm& form, MessageTail* tail) {
  int result = ReadMessageFile(buffer, ui, name, firstLine, form, tail);
  std::string message = LoadFailureMessage(name, result);
  if (!message.empty()) throw Fatal{message, 1};
}

}  // namespace dv
