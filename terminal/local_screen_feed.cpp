// How a local terminal shows the bytes this program sends it: text, CR, LF,
// BS, TAB, and the control sequences of the output layer (ECMA-48 CUP, ED,
// EL, CUB, CUF, SGR, DECSTBM, RI, and for terminals that move text ICH, DCH, IL
// and DL). Sequences the grid has no use for (cursor
// style, mouse reporting) are consumed without effect.
#include <algorithm>

#include "terminal/local_screen.h"

namespace dv {

namespace {
constexpr char kEsc = 27;

// Splits the parameter text at semicolons; an empty field counts as 0, so "" gives {0} and ";5"
// gives {0, 5}. There is thus always a first element, which RunControl relies on when it reads
// p[0]. The cap at 9999 keeps a long run of digits from overflowing the int.
std::vector<int> Params(std::string_view s) {
  std::vector<int> out{0};
  for (char c : s) {
    if (c == ';')
      out.push_back(0);
    else if (c >= '0' && c <= '9')
      out.back() = std::min(out.back() * 10 + (c - '0'), 9999);
  }
  return out;
}

// A missing parameter and an explicit 0 both take the fallback.
int Arg(const std::vector<int>& p, std::size_t i, int fallback) {
  return i < p.size() && p[i] > 0 ? p[i] : fallback;
}
}  // namespace

// The state and the collected parameters live in members, so a sequence may be split between two
// calls at any byte.
void LocalScreen::Feed(std::string_view bytes) {
  for (unsigned char b : bytes) {
    switch (state_) {
      case FeedState::Escape:
        if (b == '[') {
          state_ = FeedState::Csi;
          csi_.clear();
          continue;
        }
        state_ = FeedState::Text;
        if (b == 'M') {  // reverse index
          wrapPending_ = false;
          if (CursorRow() == regionTop_) ScrollDown(1, regionTop_, kColumns, regionBottom_);
          else pos_ -= kColumns;
        }
        continue;
      case FeedState::Csi:
        if (b >= 0x40 && b <= 0x7E) {
          state_ = FeedState::Text;
          bool priv = !csi_.empty() && (csi_[0] == '?' || csi_[0] == '>');
          // A space before the final byte marks another family of sequences, such as the cursor
          // style "0 q"; it is dropped here so that its final letter is not run as a plain
          // control.
          bool intermediate = csi_.find(' ') != std::string::npos;
          if (!intermediate) RunControl(char(b), Params(csi_), priv);
        } else if (csi_.size() < 32) {
          csi_ += char(b);
        }
        continue;
      case FeedState::ColourNext:
        // The byte after a 3 is a colour index whatever its value, even one that would otherwise
        // be Escape or a line end.
        state_ = FeedState::Text;
        attr_ = baseAttr_ = passedColours_[b];
        reverse_ = false;
        continue;
      case FeedState::Text:
        break;
    }
    switch (b) {
      case kEsc: state_ = FeedState::Escape; break;
      case 3: state_ = FeedState::ColourNext; break;
      case 13: pos_ -= pos_ % kColumns; wrapPending_ = false; break;
      case 10: wrapPending_ = false; LineFeed(); break;
      case 8:
        if (wrapPending_) wrapPending_ = false;
        else if (pos_ % kColumns > 0) --pos_;
        break;
      case 9: {
        int col = pos_ % kColumns;
        // Moves to the next multiple of eight without touching cells: offset 3 goes to 8, and
        // offset 75 stops at 79, the last column.
        pos_ += std::min(kColumns - 1, (col / 8 + 1) * 8) - col;
        break;
      }
      default:
        if (b >= 32 && b != 127) PutChar(b);
    }
  }
}

// A character in column 80 leaves the cursor there with the wrap pending, and only the next
// printed character moves to a new row. A full row followed by CR and LF therefore advances one
// row, not two.
void LocalScreen::PutChar(std::uint8_t ch) {
  if (wrapPending_) {
    wrapPending_ = false;
    pos_ -= pos_ % kColumns;
    LineFeed();
  }
  if (Cell* c = CellAt(pos_)) *c = Cell{ch, attr_};
  if (pos_ % kColumns == kColumns - 1)
    wrapPending_ = true;
  else
    ++pos_;
}

void LocalScreen::LineFeed() {
  // Only the region's bottom row scrolls; on the last screen row below a region the cursor simply
  // stays.
  if (CursorRow() == regionBottom_)
    ScrollUp(1, regionTop_, kColumns, regionBottom_);
  else if (CursorRow() < rows_)
    pos_ += kColumns;
}

void LocalScreen::RunControl(char final, const std::vector<int>& p, bool privateMarker) {
  if (privateMarker) return;
  switch (final) {
    case 'H': case 'f': MoveTo(Arg(p, 1, 1), Arg(p, 0, 1)); break;
    case 'J':
      if (p[0] == 2) Clear();
      else if (p[0] == 0) ClearToEnd();
      break;
    case 'K':
      if (p[0] == 0) ClearToEndOfRow();
      break;
    case 'D': MoveTo(std::max(1, CursorColumn() - Arg(p, 0, 1)), CursorRow()); break;
    case 'C': MoveTo(std::min(kColumns, CursorColumn() + Arg(p, 0, 1)), CursorRow()); break;
    case 'm': SelectGraphics(p); break;
    case '@': ShiftRow(Arg(p, 0, 1)); break;
    case 'P': ShiftRow(-Arg(p, 0, 1)); break;
    case 'L': case 'M': {
      // Lines inserted or deleted at the cursor's row inside the scroll
      // region; the cursor goes to the row's first column.
      int row = CursorRow();
      if (row < regionTop_ || row > regionBottom_) break;
      for (int i = std::min(Arg(p, 0, 1), regionBottom_ - row + 1); i > 0; --i)
        final == 'L' ? ScrollDown(1, row, kColumns, regionBottom_) : ScrollUp(1, row, kColumns, regionBottom_);
      MoveTo(1, row);
      break;
    }
    case 'r':
      regionTop_ = std::clamp(Arg(p, 0, 1), 1, rows_);
      regionBottom_ = std::clamp(Arg(p, 1, rows_), regionTop_, rows_);
      MoveTo(1, 1);
      break;
    default: break;
  }
}

// Characters from the cursor to the row's end move right by n (inserted
// blanks) or left by -n (blanks come in at the end), in the current attribute.
void LocalScreen::ShiftRow(int n) {
  wrapPending_ = false;
  if (pos_ >= int(cells_.size())) return;
  auto row = cells_.begin() + (pos_ - pos_ % kColumns);
  auto at = cells_.begin() + pos_, end = row + kColumns;
  const Cell blank{' ', attr_};
  if (n > 0) {
    n = std::min<int>(n, int(end - at));
    std::move_backward(at, end - n, end);
    std::fill(at, at + n, blank);
  } else {
    n = std::min<int>(-n, int(end - at));
    std::move(at + n, end, at);
    std::fill(end - n, end, blank);
  }
}

void LocalScreen::SelectGraphics(const std::vector<int>& params) {
  for (int p : params) {
    // Colours collect in baseAttr_ without the reversal, so a colour set while reverse is on still
    // lands in its proper half. The swap is made once at the end: base 1Fh reversed gives 71h,
    // losing the bright and blink bits.
    if (p == 0) baseAttr_ = kPlainAttribute, reverse_ = false;
    else if (p == 1) baseAttr_ |= 0x08;
    else if (p == 5) baseAttr_ |= 0x80;
    else if (p == 7) reverse_ = true;
    else if (p >= 30 && p <= 37) baseAttr_ = std::uint8_t((baseAttr_ & 0xF8) | kAnsiColourOrder[p - 30]);
    else if (p >= 40 && p <= 47) baseAttr_ = std::uint8_t((baseAttr_ & 0x8F) | (kAnsiColourOrder[p - 40] << 4));
  }
  // The ANSI and PC orders are each other's inverse, so the table serves both ways.
  attr_ = reverse_ ? std::uint8_t(((baseAttr_ & 0x07) << 4) | ((baseAttr_ >> 4) & 0x07)) : baseAttr_;
}

}  // namespace dv
