#pragma once
// The caller's line, whatever carries it: a serial device, the descriptor the
// host passed us, or the standard streams when they are the caller's (no
// device of their own, LOCAL off). It owns what the line does to its bytes
// (the codec), the output queue, the stall limit and the watch for a hang-up.
//
// Output is queued and written as the line takes it, never waiting: a flush
// writes what fits now, and every later flush or look at the line's input
// writes more. A caller who stops reading never holds up the editor (nor the
// operator's console). What waits is bounded: beyond kQueueBound the waiting
// screen updates are dropped, and once the line takes bytes again the
// caller's screen is painted whole from the grid of what it should show, so
// no text is lost. A caller who reads nothing for the stall limit, or who has
// hung up, ends the line: from then on nothing more goes to the caller, and
// the handler set for that case runs once. The caller's bytes are read as a
// source of the merged input.
//
// A caller on a line of their own has a screen apart from the local one:
// every byte sent is then also copied to the local screen and fed to the
// grid of what the caller was sent. On the standard streams the line is the
// local screen's writer itself.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/unique_fd.h"
#include "terminal/byte_source.h"
#include "terminal/line_codec.h"
#include "terminal/local_screen.h"
#include "terminal/modem_line.h"
#include "terminal/output_device.h"

namespace dv {

// The descriptors a line reads and writes: one for both ways (a device the
// line owns and closes), or two it only borrows (the standard streams).
struct LineDescriptors {
  UniqueFd Owned;
  int In = -1, Out = -1;
  static LineDescriptors Own(UniqueFd fd) {
    int n = fd.Get();
    return LineDescriptors{std::move(fd), n, n};
  }
  static LineDescriptors Borrow(int in, int out) { return LineDescriptors{UniqueFd(), in, out}; }
};

class CallerLine final : public ScreenWriter, public ByteSource {
 public:
  // The most output kept for a caller who does not read (beyond it, one
  // repaint replaces it), and how often a waiting line is tried again.
  static constexpr std::size_t kQueueBound = std::size_t{64} * 1024;
  static constexpr int kRetryMs = 20;

  // `status` answers for the line's input descriptor (carrier, hang-up).
  CallerLine(LineDescriptors fds, LineCodec codec, std::unique_ptr<LineStatus> status);
  ~CallerLine() override;
  CallerLine(const CallerLine&) = delete;
  CallerLine& operator=(const CallerLine&) = delete;

  // Where every byte sent is copied; null: nowhere.
  void SetLocalCopy(OutputDevice* local) { local_ = local; }
  // The screen every byte sent is also fed to: the caller's screen as the
  // caller's terminal shows it (the local one may hold local-only text).
  void SetSentScreen(LocalScreen* sent) { sent_ = sent; }
  // The grid the caller's screen is painted from when waiting output had to
  // be dropped; without one, nothing is ever dropped.
  void SetRepaintScreen(const LocalScreen* screen) { repaintFrom_ = screen; }
  // `stallMs` < 0: wait for a slow caller as long as it takes.
  void SetStallLimit(int stallMs, std::function<void()> onStall);
  void SetHangUpHandler(std::function<void()> onHangUp) { onHangUp_ = std::move(onHangUp); }

  void Write(std::string_view bytes) override;
  void WriteCell(std::uint8_t ch) override;
  // The local copy first; then what the line takes now.
  void Flush() override;
  // Everything waiting goes out, however long the caller takes (up to the
  // stall limit): the last output of a run.
  void FlushAll();
  // Output is waiting for the caller to read.
  bool Waiting() const { return !dead_ && (repaintDue_ || !pending_.empty()); }
  // Bytes waiting for the caller (never much above kQueueBound with a repaint screen).
  std::size_t Held() const { return pending_.size(); }
  // Protocol bytes, sent as they are (not copied to the local screen).
  void SendRaw(std::string_view bytes);

  int Descriptor() const override { return in_; }
  bool IsLocal() const override { return false; }
  Status ReadReady(std::string& out) override;
  int LookAgainMs() const override { return Waiting() ? kRetryMs : -1; }
  // How many bytes the next read takes from a socket, looked at without
  // taking them: up to and including the first byte that may begin a key
  // (a control byte, or telnet's IAC), and after such a byte one at a time,
  // so that what the caller typed after the key that ends the run stays in
  // the socket for the host. A burst of text still comes in one read.
  static std::size_t ReadSizeFor(std::string_view waiting, bool afterKeyStart);

  const LineCodec& Codec() const { return codec_; }
  void EndStartUp() { codec_.EndStartUp(); }

 private:
  void Queue(std::string_view encoded);
  void Hold(std::string_view bytes);
  // Writes what the line takes now; ends the line when it has hung up, or
  // when nothing went for the stall limit.
  void Drain();
  // The line closed for good; End runs `handler` too, once.
  void Close();
  void End(std::function<void()>& handler);

  UniqueFd owned_;
  int in_, out_;
  LineCodec codec_;
  ModemLine modem_;
  OutputDevice* local_ = nullptr;
  LocalScreen* sent_ = nullptr;
  const LocalScreen* repaintFrom_ = nullptr;
  std::string pending_;
  bool repaintDue_ = false;           // dropped output: paint the screen whole next
  std::int64_t lastProgressMs_ = 0;   // when a byte last went (or output began to wait)
  int stallMs_ = -1;
  std::function<void()> onStall_, onHangUp_;
  bool dead_ = false;
  bool socket_ = false;         // the input can be looked at before it is read
  bool afterKeyStart_ = false;  // the last byte read may have begun a key
};

}  // namespace dv
