#pragma once
// The local screen kept in numbered files (SCREEN.001, SCREEN.002, ... in the
// node's own directory, as they belong to this run alone) while another
// screen is shown, and the start screen. Each file holds the local screen
// model's bytes: a character and an attribute per cell, row after row; every
// way out of the program removes those still there.
#include <string>
#include <vector>

#include "terminal/terminal.h"

namespace dv {

class ScreenFiles {
 public:
  // `dir` ends with "/" and is absolute.
  ScreenFiles(Terminal& t, std::string dir) : t_(t), dir_(std::move(dir)) {}

  void SaveScreenToFile();
  void RestoreScreenFromFile();
  // The local screen as it was at start-up, until a key; then the editor
  // screen again. The caller's screen is not touched.
  void ShowStartScreen();

  // Cells of the screen the editor found when it started (empty: blank).
  std::string StartScreen;
  int ScreenSaveDepth() const { return depth_; }
  std::string FileName(int depth) const;

 private:
  Terminal& t_;
  std::string dir_;
  int depth_ = 0;
  // The same screens in memory: a file that cannot be written or read back
  // must not cost the operator the editor screen.
  std::vector<std::string> kept_;
};

}  // namespace dv
