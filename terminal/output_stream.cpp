#include "terminal/output_stream.h"

#include <algorithm>
#include <utility>

#include "common/text.h"

namespace dv {

namespace {
constexpr std::uint8_t kCentreMarker = 2;
constexpr std::uint8_t kFormFeed = 12;
constexpr int kScreenWidth = 80;
constexpr std::size_t kCentreLimit = 255;
}  // namespace

// For ^C, '1', "Hi" the sum is -1 + 1 + 1 + 1 = 2.
int CentredWidth(std::string_view s, bool backspaces) {
  int n = 0;
  for (char c : s) n += (c == kColourCode || (backspaces && c == 8)) ? -1 : 1;
  return n;
}

OutputStream::OutputStream(OutputDevice& device, OutputMode mode, bool passColourCodes,
                           const ColourMap& colours, DirectScreen* direct)
    : device_(&device), mode_(mode), passColourCodes_(passColourCodes), colours_(colours),
      direct_(direct) {
  buffer_.reserve(kBufferSize);
}

void OutputStream::Write(std::string_view text) {
  while (!text.empty()) {
    std::size_t room = kBufferSize - buffer_.size();
    buffer_.append(text.substr(0, room));
    text.remove_prefix(std::min(room, text.size()));
    if (buffer_.size() == kBufferSize) RunFilter();
    // While the filter is busy RunFilter returns at once and empties nothing; without this return
    // a full buffer would leave no room and the loop would not end.
    if (filterBusy_) return;  // a nested write while the device ends the program
  }
  RunFilter();
}

void OutputStream::Flush() {
  RunFilter();
  if (!filterBusy_) device_->Flush();
}

void OutputStream::RunFilter() {
  if (filterBusy_ || buffer_.empty()) return;
  filterBusy_ = true;
  // Taken out before filtering, so a nested write lands in a fresh buffer and not in the bytes
  // being read.
  std::string bytes = std::exchange(buffer_, {});
  buffer_.reserve(kBufferSize);
  std::string pending;
  for (unsigned char b : bytes) FilterByte(b, pending);
  Send(pending);
  filterBusy_ = false;
}

void OutputStream::FilterByte(std::uint8_t b, std::string& pending) {
  switch (state_) {
    case FilterState::Plain:
      if (b == kColourCode) {
        state_ = FilterState::ColourNext;
      } else if (b == kFormFeed) {
        // The clear would wipe this text anyway, so it is not sent.
        pending.clear();
        filterBusy_ = false;  // ClearScreen flushes: the rest of this chunk is already taken
        ClearScreen();
        filterBusy_ = true;
      } else if (b == kCentreMarker && trackedColumn_ == 1) {
        state_ = FilterState::Centring;
      } else {
        pending += char(b);
        Track(b);
      }
      return;
    case FilterState::ColourNext:
      Send(std::exchange(pending, {}));
      ApplyColour(char(b));
      state_ = FilterState::Plain;
      return;
    case FilterState::Centring:
      if (b == '\r') {
        Send(std::exchange(pending, {}));
        WriteCentredLine();
        state_ = FilterState::Plain;
        // Nothing sent here passes through Track: the column was 1 when centring began, and the CR
        // makes that true again.
        Send("\r");
        centreBuffer_.clear();
      } else if (centreBuffer_.size() < kCentreLimit) {
        centreBuffer_ += char(b);
      }
      return;
  }
}

void OutputStream::Track(std::uint8_t b) {
  if (b == '\r') {
    trackedColumn_ = 1;
  } else if (b == '\n') {
    ++trackedRow_;
  } else if (b == 8) {
    trackedColumn_ = std::max(1, trackedColumn_ - 1);
  } else {
    // A bell, a tab or DEL counts a column here, but no terminal moves by
    // one for it; after the last column the terminal waits there.
    if (b < 32 || b == 127) cursorKnown_ = false;
    if (b == 27) attributeKnown_ = false;  // an escape sequence in the text may set one
    if (++trackedColumn_ > kScreenWidth) {
      trackedColumn_ = 1;
      ++trackedRow_;
      cursorKnown_ = false;
    }
  }
}

void OutputStream::WriteCentredLine() {
  // ^C, '1', "Hello" has width 5, so pad is 40 - 5 / 2 = 38; from width 80 up there is no padding.
  int pad = 40 - CentredWidth(centreBuffer_, false) / 2;
  if (pad >= 1) Send(std::string(std::size_t(pad), ' '));
  std::string run;
  for (std::size_t i = 0; i < centreBuffer_.size(); ++i) {
    if (centreBuffer_[i] != kColourCode) {
      run += centreBuffer_[i];
      continue;
    }
    Send(std::exchange(run, {}));
    if (i + 1 < centreBuffer_.size()) ApplyColour(centreBuffer_[++i]);
  }
  Send(run);
}

void OutputStream::ApplyColour(char ch) {
  lastColourChar_ = ch;
  screenColour_ = ch;
  if (mode_ == OutputMode::Terminal && passColourCodes_) {
    // The host knows the text's colour codes only: a marked block is shown
    // in reverse video, ended before the next code.
    if (ch == kBlockColour) {
      blockReverse_ = true;
      Send("\x1b[7m");
      return;
    }
    if (std::exchange(blockReverse_, false)) Send("\x1b[0m");
    Send(std::string{char(kColourCode), ch});
    return;
  }
  std::uint8_t attr = colours_[std::uint8_t(ch)];
  foreground_ = attr & 0x0F;
  background_ = (attr & 0x70) >> 4;
  if (mode_ == OutputMode::LocalDirect) {
    textAttribute_ = attr;
    direct_->SetAttribute(attr);
  } else {
    const bool terse = terseForms_ && abilities_.MovesText && attributeKnown_;
    Send(terse ? AttributeChange(sentAttribute_, attr) : AttributeSequence(attr));
    sentAttribute_ = attr;
    attributeKnown_ = true;
  }
}

}  // namespace dv
