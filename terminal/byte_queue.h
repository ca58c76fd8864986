#pragma once
// A ring of 1024 input bytes: empty when head = tail, full when tail + 1 =
// head (mod 1024), so it holds at most 1023. Every byte remembers whether it
// came from the local keyboard or from the caller: keyboard macros and the
// hot keys act only on local keys.
#include <array>
#include <cstdint>

namespace dv {

struct InputByte {
  std::uint8_t Value = 0;
  bool Local = false;
};

class ByteQueue {
 public:
  static constexpr int kCapacity = 1024;

  bool Empty() const { return head_ == tail_; }
  bool Full() const { return (tail_ + 1) % kCapacity == head_; }
  int Size() const { return (tail_ - head_ + kCapacity) % kCapacity; }
  void Clear() { head_ = tail_ = 0; }
  // The caller checks Full() first.
  void Store(InputByte b) {
    data_[tail_] = b;
    tail_ = (tail_ + 1) % kCapacity;
  }
  // The caller checks Empty() first.
  InputByte Take() {
    InputByte b = data_[head_];
    head_ = (head_ + 1) % kCapacity;
    return b;
  }

 private:
  std::array<InputByte, kCapacity> data_{};
  int head_ = 0, tail_ = 0;
};

}  // namespace dv
