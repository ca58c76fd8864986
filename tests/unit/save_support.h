#pragma once
// Shared by the message file tests: a scratch directory, a recording screen,
// a buffer filled from plain texts, and a file seam that fails on request.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "buffer/message_buffer.h"
#include "platform/files.h"
#include "save/message_file_ui.h"
#include "save/stored_line.h"
#include "temp_dir.h"

namespace dv::testing {

// The unit tests' scratch directory (its Path() ends with "/"). A test may
// leave it read-only, so its owner's rights come back before it is removed.
class TempDir : public test::TempDir {
 public:
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(Path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  }
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  return ReadFileBytes(path).value_or("<missing>");
}

// Records every screen call as one readable event; Terminal() is what was
// written at the cursor, in order.
class RecordingUi : public MessageFileUi {
 public:
  void Write(std::string_view t) override {
    Add("write:" + std::string(t));
    terminal_ += t;
  }
  void ShowStatus(std::string_view t) override { Add("status:" + std::string(t)); }
  void SetColour(char c) override { Add(std::string("colour:") + c); }
  void ClearToEndOfLine() override { Add("eol"); }
  void MoveCursorLeft(int n) override { Add("left:" + std::to_string(n)); }
  void NewLine() override {
    Add("nl");
    terminal_ += "\n";
  }
  void FillInputQueue() override { ++fills; }

  std::vector<std::string> events;
  int fills = 0;
  const std::string& Terminal() const { return terminal_; }

 private:
  void Add(std::string e) { events.push_back(std::move(e)); }
  std::string terminal_;
};

// Lines given as stored text (colour codes, byte 2, a trailing ^A for a soft end).
inline void Fill(MessageBuffer& b, const std::vector<std::string>& lines) {
  b.ClearAll();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    StoredLine s = TextToLine(lines[i], b.LineWidth);
    b.Line(int(i) + 1) = s.record;
  }
  b.RecountLastLine();
}

// Fails call number failAt (1-based, counting every Write, Fsync and Rename)
// with `err`; writes go out in small pieces so that a message takes many calls.
class FailingSeam : public FileSeam {
 public:
  explicit FailingSeam(int failAt, int err = ENOSPC) : failAt_(failAt), err_(err) {}
  long Write(int fd, const char* data, std::size_t size) override {
    if (Fails()) return -1;
    return FileSeam::Write(fd, data, std::min<std::size_t>(size, 7));
  }
  int Fsync(int fd) override { return Fails() ? -1 : FileSeam::Fsync(fd); }
  int Rename(const char* from, const char* to) override {
    return Fails() ? -1 : FileSeam::Rename(from, to);
  }
  int calls = 0;

 private:
  bool Fails() {
    if (++calls != failAt_) return false;
    errno = err_;
    return true;
  }
  int failAt_;
  int err_;
};

inline std::vector<std::string> DirectoryEntries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace dv::testing
