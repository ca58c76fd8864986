#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/fatal.h"
#include "dialogues/spell_failure.h"
#include "platform/files.h"
#include "platform/temp_files.h"
#include "run/config_load.h"
#include "run/editor_session.h"
#include "run/run.h"

namespace dv {

int HexToInt(std::string_view text) {
  int value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else throw Fatal{"Hex Error!", 1};
    value = (value * 16 + digit) & 0xFFFF;
  }
  return value;
}

namespace {
// The host's hook table cannot be written into from another process here; the
// address is still read and checked, and the host reaches the emergency exit
// with SIGTERM or SIGHUP instead.
void ReadHostHook() {
  const char* fp = std::getenv("ZIRK_FP");
  if (!fp || !*fp) return;
  std::string_view v(fp);
  HexToInt(v.substr(0, 4));
  if (v.size() > 5) HexToInt(v.substr(5, 4));
}

// Temporary files a run killed outright (kill -9, a power cut) left beside the
// files it was replacing; one that another node is writing now is locked.
// Each directory is looked through once, however many of these names it has.
void RemoveLeftovers(const Editor& ed) {
  std::vector<std::string> seen;
  for (std::string dir : {DirectoryOf(ed.Run.MessageFileName), ed.Run.HomeDir, ed.Run.ConfigDirectory,
                          ed.Run.DictDir, ed.Run.StateDir, ed.Run.CompiledDirectory, ed.Run.WordListDir}) {
    if (dir.empty()) dir = "./";
    if (std::find(seen.begin(), seen.end(), dir) != seen.end()) continue;
    RemoveStaleTempFiles(dir);
    seen.push_back(std::move(dir));
  }
}
}  // namespace

bool StartUp(RunConfig& run, Editor& ed) {
  ReadHostHook();
  if (!ConfigLoad(run, ed)) return false;
  RemoveLeftovers(ed);
  ed.SpellUnavailable = CheckDictionaryAtStart(ed.Strings, ed.Run.DictDir);
  ed.T().Input().FillInputQueue();
  ed.Out().ClearScreen();
  return true;
}

}  // namespace dv
