/*
 * Saves of the local screen nest like a stack: each adds a numbered file and a copy in memory, and
 * each restore takes the newest of both away and repaints. depth_ and the size of kept_ rise and
 * fall together, so a restore with nothing saved returns at once.
 */
#include "screen/screen_files.h"

#include <cstdio>

#include "common/text.h"
#include "platform/files.h"
#include "platform/run_files.h"

namespace dv {

std::string ScreenFiles::FileName(int depth) const {
  return dir_ + "SCREEN." + ZeroPadded(depth, 3);
}

void ScreenFiles::SaveScreenToFile() {
  t_.Output().Flush();
  std::string cells = t_.Screen().Bytes();
  depth_ += 1;
  KeepRunFile(FileName(depth_));
  ReplaceFile(FileName(depth_), cells);  // a failure leaves the copy in memory
  kept_.push_back(std::move(cells));
}

void ScreenFiles::RestoreScreenFromFile() {
  if (depth_ == 0) return;
  std::string name = FileName(depth_);
  std::optional<std::string> cells = ReadFileBytes(name);
  std::string fallback = std::move(kept_.back());
  kept_.pop_back();
  std::remove(name.c_str());
  ForgetRunFile(name);
  depth_ -= 1;
  // The file counts only when it has as many bytes as the copy in memory; a missing or shortened
  // file gives way to that copy.
  t_.Screen().LoadBytes(cells && cells->size() == fallback.size() ? *cells : fallback);
  t_.Video().Repaint();
}

void ScreenFiles::ShowStartScreen() {
  SaveScreenToFile();
  LocalScreen& screen = t_.Screen();
  if (StartScreen.empty()) {
    screen.SetAttribute(0x07);
    screen.Clear();
  } else {
    screen.LoadBytes(StartScreen);
  }
  t_.Video().Repaint();
  InputQueues& input = t_.Input();
  input.ReadInputByte();
  input.FillInputQueue();
  while (input.KeyAvailable()) input.ReadInputByte();
  RestoreScreenFromFile();
}

}  // namespace dv
