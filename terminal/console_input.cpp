#include "terminal/console_input.h"

#include <optional>
#include <vector>

namespace dv {

namespace {
constexpr int kButtonBit[3] = {1, 4, 2};  // left, middle, right as the BIOS counts them
constexpr int kAltOnly = 8;                // the BIOS Alt bit
}

ConsoleInput::ConsoleInput(int fd, bool local, bool utf8)
    : fd_(fd), local_(local), line_(fd, SystemLineStatus(fd, false)), decoder_(local, utf8) {}

void ConsoleInput::SetHotKeys(int chatMask, int shellMask) {
  chatMask_ = chatMask;
  shellMask_ = shellMask;
}

ByteSource::Status ConsoleInput::ReadRaw(std::string& out) {
  char buf[512];
  std::optional<std::size_t> n = line_.Read(buf, sizeof buf);
  if (!n) return Status::HungUp;  // end of file, EIO of a hung-up terminal
  out.append(buf, *n);
  return Status::Open;
}

ByteSource::Status ConsoleInput::ReadReady(std::string& out) {
  std::string raw;
  if (ReadRaw(raw) == Status::HungUp) return Status::HungUp;
  if (raw.empty()) return Status::Open;
  std::vector<DecodedKey> keys;
  std::vector<MouseReport> mice;
  decoder_.Decode(raw, keys, mice);
  for (const DecodedKey& k : keys) Deliver(k, out);
  for (const MouseReport& m : mice) Record(m);
  return Status::Open;
}

// A key carrying every modifier of a hot key's mask is that hot key, not a
// key. A key whose Alt is only an ESC in front of it stands for Alt alone.
void ConsoleInput::Deliver(const DecodedKey& key, std::string& out) {
  if (local_ && key.Modifiers) {
    auto carries = [&](int mask) { return MeetsMask(key.Modifiers, mask) && (!key.AltPrefix || mask == kAltOnly); };
    HotKey hot = ChooseHotKey(carries(chatMask_), chatMask_, carries(shellMask_), shellMask_);
    if (hot != HotKey::None) {
      if (hotKey_ == HotKey::None) hotKey_ = hot;
      return;
    }
  }
  out += key.Bytes;
}

void ConsoleInput::Record(const MouseReport& m) {
  if (m.Button < 0 || m.Button > 2) return;
  ButtonReport& r = m.Pressed ? presses_[m.Button] : releases_[m.Button];
  ++r.Count;
  r.Column = m.Column;
  r.Row = m.Row;
  if (m.Pressed)
    status_.State |= kButtonBit[m.Button];
  else
    status_.State &= ~kButtonBit[m.Button];
  status_.Column = m.Column;
  status_.Row = m.Row;
}

ButtonReport ConsoleInput::ButtonPresses(int button) {
  ButtonReport r = std::exchange(presses_[std::size_t(button % 3)], ButtonReport{});
  r.State = status_.State;
  return r;
}

ButtonReport ConsoleInput::ButtonReleases(int button) {
  ButtonReport r = std::exchange(releases_[std::size_t(button % 3)], ButtonReport{});
  r.State = status_.State;
  return r;
}

ButtonReport ConsoleInput::PointerStatus() { return status_; }

}  // namespace dv
