#include "spell/word_lists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/text.h"
#include "platform/file_faults.h"
#include "platform/files.h"

namespace dv {

std::string PersonalListName(bool personalDict, long userNumber) {
  if (!personalDict) return std::string(kSharedListName);
  std::string name = "U";
  name += Decimal(userNumber);
  return Cut(name, 8);
}

std::string WordListPath(const std::string& dictDir, std::string_view listName) {
  return dictDir + std::string(listName) + ".DIC";
}

WordList::WordList(const std::string& dictDir, std::string_view listName) {
  auto lines = ReadTextFile(WordListPath(dictDir, listName));
  if (!lines) return;
  for (const auto& line : *lines) words_.insert(UpperTrim(line));
}

bool WordList::Contains(std::string_view word) const { return words_.count(UpperTrim(word)) > 0; }

void WordList::Add(std::string_view word) { words_.insert(UpperTrim(word)); }

bool WordListContains(const std::string& dictDir, std::string_view listName,
                      std::string_view word) {
  return WordList(dictDir, listName).Contains(word);
}

namespace {

// What must precede an appended line so that it reads as a line of its own:
// a list written by hand may lack its last line end, and a DOS one may end in
// Ctrl-Z, after which readers see nothing (so the Ctrl-Z is cut off).
// `size` is the length before the Ctrl-Zs, `cut` how many there were.
int PrepareForAppend(int fd, std::string& prefix, off_t& size, int& cut) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return errno;
  size = st.st_size;
  char last = '\n';
  while (size > 0) {
    if (sys::ReadAt(fd, &last, 1, size - 1) != 1) return errno ? errno : EIO;
    if (last != '\x1a') break;
    --size;
    ++cut;
    last = '\n';
  }
  if (cut > 0 && ::ftruncate(fd, size) != 0) return errno;
  if (last != '\n') prefix = "\r\n";
  return 0;
}

}  // namespace

int AddToWordList(const std::string& dictDir, std::string_view listName, std::string_view word) {
  std::string path = WordListPath(dictDir, listName);
  path = FindExisting(path).value_or(path);
  int fd = sys::Open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  std::optional<gid_t> group = SharedGroupOf(DirectoryOf(path));
  if (fd < 0 && errno == EACCES && group) {
    // A list another node made under a narrow umask: the shared directory
    // lets it be replaced whole, with the word, by one the group can write.
    auto bytes = ReadFileBytes(path);
    if (!bytes) return EACCES;
    std::string text = bytes->substr(0, bytes->find('\x1a'));
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    return ReplaceFile(path, text + std::string(word) + "\r\n");
  }
  if (fd < 0) return errno;
  if (group) ShareWithGroup(fd, *group);
  std::string line;
  off_t size = 0;
  int cut = 0;
  int err = PrepareForAppend(fd, line, size, cut);
  line += std::string(word) + "\r\n";
  if (err == 0) err = WriteAll(FileSeam::Real(), fd, line);
  // A failed append leaves the list as it was, Ctrl-Zs and all.
  if (err != 0 && ::ftruncate(fd, size) == 0) WriteAll(FileSeam::Real(), fd, std::string(std::size_t(cut), '\x1a'));
  if (sys::Close(fd) != 0 && err == 0) err = errno;
  return err;
}

void DeleteWordList(const std::string& dictDir, std::string_view listName) {
  if (auto path = FindExisting(WordListPath(dictDir, listName))) ::unlink(path->c_str());
}

}  // namespace dv
