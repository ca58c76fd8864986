#include "terminal/input_queue.h"

#include <algorithm>

namespace dv {

void InputQueues::AddSource(ByteSource& source) { sources_.push_back(Slot{&source, {}}); }

void InputQueues::RemoveSource(ByteSource& source) {
  std::erase_if(sources_, [&](const Slot& s) { return s.Source == &source; });
}

std::vector<int> InputQueues::Descriptors() const {
  std::vector<int> fds;
  for (const Slot& s : sources_)
    if (s.Source->Descriptor() >= 0) fds.push_back(s.Source->Descriptor());
  return fds;
}

int InputQueues::LookAgainMs() const {
  int soonest = -1;
  for (const Slot& s : sources_) soonest = SoonerOf(soonest, s.Source->LookAgainMs());
  return soonest;
}

namespace {
// Moves bytes from the front of `bytes` into `queue` while it has room; true
// when any moved.
bool MoveInto(ByteQueue& queue, std::string& bytes, bool local) {
  std::size_t n = 0;
  while (n < bytes.size() && !queue.Full()) queue.Store({std::uint8_t(bytes[n++]), local});
  bytes.erase(0, n);
  return n > 0;
}
}  // namespace

void InputQueues::MoveStuffed() { MoveInto(input_, stuffed_, true); }

// Local bytes go to the keyboard queue while the hook is installed. Returns
// whether any byte moved.
bool InputQueues::MovePending(Slot& slot) {
  bool local = slot.Source->IsLocal();
  return MoveInto(local && hooked_ ? keyboard_ : input_, slot.Pending, local);
}

bool InputQueues::ReadSlot(std::size_t i) {
  Slot& slot = sources_[i];
  if (!slot.Pending.empty() || slot.Source->ReadReady(slot.Pending) == ByteSource::Status::Open) return true;
  ByteSource& gone = *slot.Source;
  sources_.erase(sources_.begin() + std::ptrdiff_t(i));
  if (onHangUp_) onHangUp_(gone);
  return false;
}

bool InputQueues::PollInput() {
  MoveStuffed();
  if (!stuffed_.empty()) return true;
  bool found = false;
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (!ReadSlot(i)) return false;  // the list changed: look again
    if (MovePending(sources_[i])) found = true;
  }
  return !found;
}

void InputQueues::PollCallerInput() {
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (sources_[i].Source->IsLocal()) continue;
    if (!ReadSlot(i)) return;
    MovePending(sources_[i]);
  }
}

// Reads until the queue holds something or no source has anything: never
// more than the key reader needs next, so what a caller types after the key
// that ends the run stays on the line for the host.
void InputQueues::FillInputQueue() { PollUntilHolding(input_); }

void InputQueues::PollUntilHolding(const ByteQueue& queue) {
  while (queue.Empty() && !input_.Full())
    if (PollInput()) return;
}

bool InputQueues::KeyAvailable() {
  FillInputQueue();
  return !input_.Empty();
}

void InputQueues::WaitForInput() { clock_.WaitReadable(Descriptors(), LookAgainMs()); }

InputByte InputQueues::ReadInput() {
  while (!KeyAvailable()) WaitForInput();
  return input_.Take();
}

void InputQueues::StuffInput(std::string_view text) {
  stuffed_.append(text);
  MoveStuffed();
}

std::size_t InputQueues::StuffRoom() const {
  std::size_t free = std::size_t(ByteQueue::kCapacity - 1 - input_.Size());
  // Both sizes are unsigned: without the comparison, 3 free places less 5 waiting bytes would wrap
  // to a huge number.
  return free > stuffed_.size() ? free - stuffed_.size() : 0;
}

void InputQueues::StuffLocalKey(std::uint8_t character, std::uint8_t scanCode) {
  std::string key(1, char(character));
  if (character == 0) key += char(scanCode);
  // stuffed_ feeds only input_, so a hooked key must be stored in keyboard_ directly.
  if (hooked_) {
    for (char c : key)
      if (!keyboard_.Full()) keyboard_.Store({std::uint8_t(c), true});
  } else {
    StuffInput(key);
  }
}

void InputQueues::InstallKeyboardHook() {
  if (hooked_) return;
  hooked_ = true;
  // Only the queues are emptied; bytes in stuffed_ or a slot's Pending survive and are queued
  // later.
  keyboard_.Clear();
  input_.Clear();
}

void InputQueues::RemoveKeyboardHook() { hooked_ = false; }

bool InputQueues::KeyboardKeyAvailable() {
  PollUntilHolding(keyboard_);
  return !keyboard_.Empty();
}

std::uint8_t InputQueues::ReadKeyboardByte() {
  while (!KeyboardKeyAvailable()) WaitForInput();
  return keyboard_.Take().Value;
}

}  // namespace dv
