#pragma once
// A caller on a line of their own (a serial device, or the descriptor the
// host passed us): every byte sent to the caller is copied to the local
// screen, and the caller's bytes are read as a source of the merged input.
//
// The line is non-blocking. Output is queued and written without loss,
// waiting for room when the caller reads slowly; a caller who reads nothing
// for the stall limit, or who has hung up, ends the line: from then on bytes
// go to the local screen only, and the handler set for that case runs once.
#include <functional>
#include <optional>
#include <string>

#include "platform/unique_fd.h"
#include "terminal/byte_source.h"
#include "terminal/line_codec.h"
#include "terminal/local_screen.h"
#include "terminal/output_device.h"

namespace dv {

class CallerLine final : public OutputDevice, public ByteSource {
 public:
  // `modemLines`: the device reports carrier detect (a serial port that
  // watches its modem lines); otherwise the caller is there while the other
  // side keeps the line open.
  CallerLine(UniqueFd fd, LineCodec codec, bool modemLines);
  ~CallerLine() override;
  CallerLine(const CallerLine&) = delete;
  CallerLine& operator=(const CallerLine&) = delete;

  // Where every byte sent is copied; null: nowhere.
  void SetLocalCopy(OutputDevice* local) { local_ = local; }
  // The screen every byte sent is also fed to: the caller's screen as the
  // caller's terminal shows it (the local one may hold local-only text).
  void SetSentScreen(LocalScreen* sent) { sent_ = sent; }
  // `stallMs` < 0: wait for a slow caller as long as it takes.
  void SetStallLimit(int stallMs, std::function<void()> onStall);
  void SetHangUpHandler(std::function<void()> onHangUp) { onHangUp_ = std::move(onHangUp); }

  void Write(std::string_view bytes) override;
  // The local screen first, so it never waits for the caller.
  void Flush() override;
  // Protocol bytes, sent as they are (not copied to the local screen).
  void SendRaw(std::string_view bytes);

  int Descriptor() const override { return fd_.Get(); }
  bool IsLocal() const override { return false; }
  Status ReadReady(std::string& out) override;

  const LineCodec& Codec() const { return codec_; }

 private:
  bool CarrierPresent() const;
  void End(std::function<void()>& handler);

  UniqueFd fd_;
  LineCodec codec_;
  bool modemLines_;
  OutputDevice* local_ = nullptr;
  LocalScreen* sent_ = nullptr;
  std::string pending_;
  int stallMs_ = -1;
  std::function<void()> onStall_, onHangUp_;
  bool dead_ = false;
};

}  // namespace dv
