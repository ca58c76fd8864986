// Replays bytes into the editor's own local screen model, for the redraw study.
//
//   local_screen_replay PREFIX TODAY PROPOSAL...
//
// Feeds PREFIX then TODAY (the editor's update) into one model, PREFIX then
// each PROPOSAL into fresh ones, and prints "same" or "different" for each
// proposal: every cell (character and attribute) and the cursor must match.
// Built by bench/redraw_study.py against build/release/libdarividi_core.a.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "terminal/local_screen.h"

namespace {

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

dv::LocalScreen Replayed(const std::string& prefix, const std::string& update) {
  dv::LocalScreen screen(25);
  screen.Feed(prefix);
  screen.Feed(update);
  return screen;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: local_screen_replay PREFIX TODAY PROPOSAL...\n";
    return 2;
  }
  const std::string prefix = ReadFile(argv[1]);
  const dv::LocalScreen today = Replayed(prefix, ReadFile(argv[2]));
  for (int i = 3; i < argc; ++i) {
    const dv::LocalScreen proposed = Replayed(prefix, ReadFile(argv[i]));
    const bool same = proposed.Bytes() == today.Bytes() && proposed.CursorColumn() == today.CursorColumn() &&
                      proposed.CursorRow() == today.CursorRow();
    std::cout << (same ? "same" : "different") << "\n";
  }
  return 0;
}
