/*
 * Stands in for the screen and keyboard so that tests can see what a command asked of its host. A
 * test fills keys beforehand and reads calls afterwards, in the order the calls came. The position
 * display is the one piece of screen state kept, so a command that reads it back sees its own
 * change.
 */
#pragma once
// An EditorHost for the command tests: keys come from a script, and every
// call is recorded by name.
#include <deque>
#include <string>
#include <vector>

#include "buffer/editor_host.h"

namespace dv::test {

class ScriptHost : public EditorHost {
 public:
  std::deque<char> keys;
  std::vector<std::string> calls;
  bool positionOn = false;

  char ReadKeyUntimed() override {
    calls.push_back("ReadKey");
    // An exhausted script gives 0 instead of blocking, and the attempt is still in the record.
    if (keys.empty()) return 0;
    char k = keys.front();
    keys.pop_front();
    return k;
  }
  void Bell() override { calls.push_back("Bell"); }
  void FullRedraw() override { calls.push_back("FullRedraw"); }
  void DrawInfoLine() override { calls.push_back("DrawInfoLine"); }
  void CursorShape(CursorKind k) override {
    calls.push_back(k == CursorKind::Block ? "Block" : "Underline");
  }
  bool PositionDisplayOn() const override { return positionOn; }
  void SetPositionDisplay(bool on) override {
    positionOn = on;
    calls.push_back(on ? "PositionOn" : "PositionOff");
  }
  void ShowBlock() override { calls.push_back("ShowBlock"); }
  void MoveByWindow(EditorCommand command, ScreenPoint click) override {
    // Command number, then column before row: a click at column 12, row 5 ends in "@12:5".
    calls.push_back("Window" + std::to_string(int(command)) + "@" + std::to_string(click.Column) + ":" +
                    std::to_string(click.Row));
  }
  void CycleLayout() override { calls.push_back("CycleLayout"); }
  void SignalHost(int event) override { calls.push_back("Signal" + std::to_string(event)); }
  void Help() override { calls.push_back("Help"); }
  void Quote() override { calls.push_back("Quote"); }
};

}  // namespace dv::test
