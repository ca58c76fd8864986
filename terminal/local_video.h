#pragma once
// The local screen's device and its direct operations. With DIRECTVIDEO the
// local video device is what the output filter writes to: bytes go into the
// grid by the direct-video rule, and the terminal on standard output is shown
// the grid by sending only the cells that changed. Otherwise the standard
// output is the device (StdoutDevice) and this class only provides the
// operations other code uses on the local screen in every mode: the one-line
// scrolls, local-only text, reading characters back, the bell, the cursor
// style and mouse reporting. None of them reaches a caller on a line of their own.
#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/local_screen.h"
#include "terminal/output_device.h"
#include "terminal/output_stream.h"

namespace dv {

enum class CursorStyle { Default, Block, Underline };

// What paints every cell of the rectangle (inclusive, from 1) as `from` holds
// it, colours included, on a terminal that interprets ECMA-48.
std::string CellsSequence(const LocalScreen& from, int left, int top, int right, int bottom);
// What paints the whole of `from` and leaves the cursor and the colour where
// it has them: a terminal that lost track is shown the screen as it should be.
std::string ScreenSequence(const LocalScreen& from);

class LocalVideo final : public OutputDevice, public DirectScreen {
 public:
  LocalVideo(LocalScreen& screen, ScreenWriter& writer, bool direct);

  // OutputDevice (direct mode): the bytes by the direct-video rule.
  void Write(std::string_view bytes) override;
  void Flush() override;
  // DirectScreen (direct mode).
  void MoveCursor(int column, int row) override;
  void ClearScreen() override;
  void ClearToEndOfLine() override;
  void SetAttribute(std::uint8_t attr) override { screen_.SetAttribute(attr); }

  void LocalScrollUp(int left, int top, int right, int bottom);
  void LocalScrollDown(int left, int top, int right, int bottom);
  void WriteLocalText(std::string_view text, int column, int row, std::uint8_t attr);
  std::uint8_t LocalCharAt(int column, int row) const { return screen_.CharAt(column, row); }
  int LocalCursorRow() const { return screen_.CursorRow(); }
  void Beep();
  void SetCursorStyle(CursorStyle style);
  void SetMouseReporting(bool on);
  // Shows the whole grid again (after a screen file was loaded into it).
  void Repaint();

 private:
  void Scroll(bool up, int left, int top, int right, int bottom);
  void Present();
  // Terminal mode: a sequence for the local terminal that the grid follows too.
  void Emit(std::string_view bytes);

  LocalScreen& screen_;
  ScreenWriter& writer_;
  bool direct_;
  std::vector<Cell> shown_;  // direct mode: what the terminal shows
  bool shownValid_ = false;
  int shownCursor_ = -1;  // cell index of the terminal's cursor as last placed
};

// The standard-output device: the local terminal interprets the stream.
class StdoutDevice final : public OutputDevice {
 public:
  StdoutDevice(LocalScreen& screen, ScreenWriter& writer) : screen_(screen), writer_(writer) {}
  void Write(std::string_view bytes) override {
    screen_.Feed(bytes);
    writer_.Write(bytes);
  }
  void Flush() override { writer_.Flush(); }

 private:
  LocalScreen& screen_;
  ScreenWriter& writer_;
};

}  // namespace dv
