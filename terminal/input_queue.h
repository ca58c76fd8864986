#pragma once
// The merged input of the local keyboard and the caller. Every reader takes
// its bytes from InputQueue; polling moves what the sources have ready into
// it. While the keyboard hook is installed (split-screen chat), local bytes go
// to KeyboardQueue instead, so the operator's keys are told from the caller's.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "terminal/byte_queue.h"
#include "terminal/byte_source.h"

namespace dv {

class InputQueues {
 public:
  explicit InputQueues(Clock& clock) : clock_(clock) {}
  InputQueues(const InputQueues&) = delete;
  InputQueues& operator=(const InputQueues&) = delete;

  // Sources stay owned by the caller. `onHangUp` runs when one has gone for
  // good; it may end the program, and otherwise the source is dropped.
  void AddSource(ByteSource& source);
  void RemoveSource(ByteSource& source);
  void SetHangUpHandler(std::function<void(ByteSource&)> onHangUp) { onHangUp_ = std::move(onHangUp); }

  // One pass over every source; true when nothing more was found.
  bool PollInput();
  void FillInputQueue();
  // One pass over the caller's sources alone (the local keyboard is lent to
  // another program meanwhile): their bytes wait in the queue, a hang-up is
  // acted on.
  void PollCallerInput();
  bool KeyAvailable();
  // The oldest byte, sleeping until there is one.
  std::uint8_t ReadInputByte() { return ReadInput().Value; }
  InputByte ReadInput();
  // Appends text as if the operator had typed it, behind what is waiting and
  // ahead of anything newer. What does not fit now is held and follows as
  // room is made, so a long keyboard macro is never cut or mixed.
  void StuffInput(std::string_view text);
  // Bytes StuffInput can still take at once: the queue's free places less
  // the stuffed bytes still waiting for one.
  std::size_t StuffRoom() const;
  // A keystroke as the BIOS keyboard would give it back: the character, and
  // after a character 0 its scan code.
  void StuffLocalKey(std::uint8_t character, std::uint8_t scanCode);

  void InstallKeyboardHook();
  void RemoveKeyboardHook();
  bool KeyboardKeyAvailable();
  std::uint8_t ReadKeyboardByte();
  // Sleeps until some source may have input (nothing is read).
  void WaitForInput();

  // Descriptors to sleep on while waiting for input, and how long at most
  // (-1: no limit) before the sources must be looked at again anyway.
  std::vector<int> Descriptors() const;
  int LookAgainMs() const;
  const ByteQueue& Queue() const { return input_; }

 private:
  struct Slot {
    ByteSource* Source;
    std::string Pending;  // read from the source, not yet queued
  };
  void MoveStuffed();
  bool MovePending(Slot& slot);
  // Reads what `sources_[i]` has ready into its slot; false when it hung up
  // (it is then dropped and the handler has run).
  bool ReadSlot(std::size_t i);
  // Polls until `queue` holds something, the input queue is full or no
  // source has anything: never more than the next key needs, so what a
  // caller types after the key that ends the run stays on the line.
  void PollUntilHolding(const ByteQueue& queue);

  Clock& clock_;
  std::vector<Slot> sources_;
  std::string stuffed_;  // stuffed bytes waiting for room, all local
  ByteQueue input_;
  ByteQueue keyboard_;
  bool hooked_ = false;
  std::function<void(ByteSource&)> onHangUp_;
};

}  // namespace dv
