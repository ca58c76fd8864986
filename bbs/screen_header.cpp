#include "bbs/screen_header.h"

#include <cstdlib>

#include "common/text.h"
#include "platform/files.h"

namespace dv {

namespace {
// Line k (1-based) is the k-th row above the cursor; 0 (the cursor's own row)
// and anything above the top row read as empty.
class ScreenLines {
 public:
  explicit ScreenLines(const std::vector<std::string>& rows) : rows_(rows) {}
  std::size_t Count() const { return rows_.size(); }
  std::string operator()(std::size_t k) const {
    return k >= 1 && k <= rows_.size() ? rows_[rows_.size() - k] : std::string();
  }

 private:
  const std::vector<std::string>& rows_;
};

std::string Drop(std::string_view s, std::size_t n) {
  return n < s.size() ? std::string(s.substr(n)) : std::string();
}

// Cuts at the last `x` at position 2 or later; without one nothing is left.
std::string CutFromLast(std::string_view s, char x) {
  auto at = s.rfind(x);
  return at == std::string_view::npos || at == 0 ? std::string() : std::string(s.substr(0, at));
}

bool IsDestinationLine(std::string_view line) {
  for (std::string_view p : {"E-mail", "Post", "Multi", "File", "[", "<"})
    if (BeginsWith(line, p)) return true;
  return false;
}

void KindOne(const ScreenLines& line, DoorInfo& door) {
  std::string title, destination;
  for (std::size_t k = line.Count(); k >= 1; --k) {  // top down: the row nearest the cursor wins
    std::string l = line(k);
    if (BeginsWith(l, "Title")) title = l;
    if (IsDestinationLine(l)) destination = l;
  }
  if (BeginsWith(destination, "<"))
    destination = "E-mailing " + Drop(CutFromLast(destination, '>'), 1);
  if (title.empty()) title = line(1);
  if (BeginsWith(title, "Title")) title = Drop(title, 7);
  if (BeginsWith(destination, "E-mail")) {
    destination = Drop(destination, 10);
  } else if (BeginsWith(destination, "Multi")) {
    destination = "Multi-Mail";
  } else if (BeginsWith(destination, "Post")) {
    destination = CutFromLast(Drop(destination, 8), '?');
  } else if (BeginsWith(destination, "File")) {
    destination = Drop(destination, 10);
    title = "Text File";
  } else if (BeginsWith(destination, "[")) {
    destination = Drop(CutFromLast(destination, ']'), 1);
    auto open = destination.find('[');
    if (open != std::string::npos) destination.erase(0, open + 1);
  } else {
    destination = "Message Base";
  }
  door.MessageTitle = Cut(title, kHeaderTextCapacity);
  door.MessageDestination = Cut(destination, kHeaderTextCapacity);
}

// A prompt's answer is on the row below it. For a prompt on the row just
// above the cursor that row is the cursor's own, which is not readable: such
// a prompt is passed over and the value stays as found so far.
void KindTwo(const ScreenLines& line, DoorInfo& door) {
  std::string title = "Can't Tell", destination = "Can't Tell";
  for (std::size_t k = line.Count(); k >= 1; --k) {
    std::string l = line(k);
    if (BeginsWith(l, "Enter message")) {
      if (k > 1) title = Drop(line(k - 1), 1);
    } else if (BeginsWith(l, "To: ")) {
      destination = Drop(l, 4);
    } else if (BeginsWith(l, "Enter user") || BeginsWith(l, "Enter name")) {
      if (k > 1) destination = Drop(line(k - 1), 1);
    }
  }
  door.MessageTitle = Cut(title, kHeaderTextCapacity);
  door.MessageDestination = Cut(destination, kHeaderTextCapacity);
}
}  // namespace

std::vector<std::string> ReadScreenRows(const std::string& path) {
  if (path.empty()) return {};
  auto lines = ReadTextFile(path);
  if (!lines) return {};
  for (auto& l : *lines) l = TrimRight(Cut(l, kScreenColumns));
  return *lines;
}

void HeaderFromScreenRows(int bbsKind, const std::vector<std::string>& rows, DoorInfo& door) {
  ScreenLines lines(rows);
  if (bbsKind == 1) KindOne(lines, door);
  if (bbsKind == 2) KindTwo(lines, door);
}

void ReadHeaderFromScreen(int bbsKind, DoorInfo& door) {
  const char* path = std::getenv("DARIVIDI_SCREEN");
  HeaderFromScreenRows(bbsKind, ReadScreenRows(path ? path : ""), door);
}

}  // namespace dv
