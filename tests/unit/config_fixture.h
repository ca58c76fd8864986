#pragma once
// Shared by the configuration tests: a console that records what is written
// and turns the program's end into an exception, and a scratch home.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/fatal.h"
#include "config/config_console.h"
#include "config/string_file.h"
#include "platform/files.h"
#include "temp_dir.h"

namespace dv::test {

class RecordingConsole : public ConfigConsole {
 public:
  std::string out;
  int pauses = 0;
  void Write(std::string_view text) override { out += text; }
  void Pause() override { ++pauses; }

  // Runs `fn` and returns the exit code of the Fatal it threw, its last line
  // shown here as the way out shows it; fails the test when `fn` returned
  // normally or meant its message for anywhere but this console.
  template <class Fn>
  int EndCodeOf(Fn&& fn) {
    try {
      fn();
    } catch (const Fatal& e) {
      EXPECT_EQ(e.Where, Fatal::Show::OnConsole);
      Line(e.Message);
      return e.Code;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
  }

  // What was written, split at the line ends.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = out.find("\r\n", start)) != std::string::npos) {
      lines.push_back(out.substr(start, end - start));
      start = end + 2;
    }
    if (start < out.size()) lines.push_back(out.substr(start));
    return lines;
  }
};

// The repository root (for the shipped data).
inline std::string SourceDir() {
  if (const char* env = std::getenv("DV_SOURCE")) return std::string(env) + "/";
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string() + "/";
}

// A home directory with CONFIG/ in a fresh temporary directory.
class ScratchHome {
 public:
  ScratchHome() : home_(dir_.Path()) { std::filesystem::create_directory(home_ + "CONFIG"); }

  const std::string& Home() const { return home_; }
  std::string Config() const { return home_ + "CONFIG/"; }

  // Writes a file relative to the home and gives it the modification time
  // `seconds` after the epoch, so tests order files without sleeping.
  void Write(const std::string& name, std::string_view bytes, long seconds = 1000) {
    ASSERT_EQ(ReplaceFile(home_ + name, bytes), 0);
    SetTime(name, seconds);
  }
  void SetTime(const std::string& name, long seconds) {
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (home_ + name).c_str(), times, 0), 0);
  }
  std::string Read(const std::string& name) const {
    return ReadFileBytes(home_ + name).value_or("<missing>");
  }
  bool Exists(const std::string& name) const { return PathExists(home_ + name); }

 private:
  TempDir dir_;
  const std::string& home_;
};

// A string file whose command names (0 to 62) are "CMD0".."CMD62" except a few
// real ones the tests use, and whose other lines name their number.
inline std::string TestStringText() {
  std::string text;
  for (int n = 0; n < 147; ++n) {
    std::string s = "S" + std::to_string(n);
    if (n == 3) s = "CURSORUP";
    if (n == 4) s = "CURSORDOWN";
    if (n == 51) s = "EXITMENU";
    if (n < 63 && s[0] == 'S') s = "CMD" + std::to_string(n);
    text += s + "\r\n";
  }
  return text;
}

}  // namespace dv::test
