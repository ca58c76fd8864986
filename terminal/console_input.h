#pragma once
// The local keyboard on a descriptor (standard input): bytes decoded into PC
// keys where the operator's local features are active, the operator's hot-key
// combinations taken out of the stream, and the terminal's mouse reports kept
// as pointer state.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "terminal/byte_source.h"
#include "terminal/hot_keys.h"
#include "terminal/key_decoder.h"
#include "terminal/modem_line.h"
#include "terminal/pointer.h"

namespace dv {

class ConsoleInput final : public ByteSource, public PointerSource {
 public:
  // `local`: the operator sits here (a caller device is active, or LOCAL):
  // PC key translation and hot keys. `utf8`: the keyboard sends UTF-8.
  ConsoleInput(int fd, bool local, bool utf8);

  // Shift masks (BIOS bits) of the chat and shell hot keys; 0 = none.
  void SetHotKeys(int chatMask, int shellMask);

  // The hot key pressed since the last call (the first, when several were).
  HotKey TakeHotKey() { return std::exchange(hotKey_, HotKey::None); }

  int Descriptor() const override { return fd_; }
  bool IsLocal() const override { return local_; }
  Status ReadReady(std::string& out) override;
  // The bytes typed, as they are, for a program the console is lent to.
  Status ReadRaw(std::string& out);

  ButtonReport ButtonPresses(int button) override;
  ButtonReport ButtonReleases(int button) override;
  ButtonReport PointerStatus() override;

 private:
  void Deliver(const DecodedKey& key, std::string& out);
  void Record(const MouseReport& m);

  int fd_;
  bool local_;
  ModemLine line_;
  KeyDecoder decoder_;
  int chatMask_ = 0, shellMask_ = 0;
  HotKey hotKey_ = HotKey::None;
  std::array<ButtonReport, 3> presses_{}, releases_{};
  ButtonReport status_{};
};

}  // namespace dv
