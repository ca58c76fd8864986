#include "screen/held_screens.h"

namespace dv {

HeldScreens::HeldScreens(Terminal& t, EditorScreen& editor, ScreenFiles* files)
    : t_(t), editor_(editor), files_(files) {
  OutputStream& out = t.Output();
  out.Flush();
  column_ = out.CurrentColumn();
  row_ = out.CurrentRow();
  colour_ = out.ScreenColour();
  reverse_ = out.ReverseActive();
  caller_ = t.CallerScreen();
  if (files_)
    files_->SaveScreenToFile();
  else
    local_ = t.Screen().Bytes();
}

// The caller's screen first: when it can only be drawn again as the editor
// screen (through the stream, on both), the local one is put back after it.
void HeldScreens::Restore() {
  if (!t_.ShowCallerScreen(caller_) && t_.Options().CallerDeviceActive()) editor_.FullRedraw();
  if (files_) {
    files_->RestoreScreenFromFile();
  } else {
    t_.Screen().LoadBytes(local_);
    t_.Video().Repaint();
  }
  OutputStream& out = t_.Output();
  out.SetColour(colour_);
  if (reverse_) out.ReverseOn();
  out.MoveCursor(column_, row_);
  out.Flush();
}

}  // namespace dv
