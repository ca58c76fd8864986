#include "buffer/replace_text.h"

#include <optional>
#include <vector>

#include "buffer/line_editing.h"

namespace dv {

namespace {

// The whole editing state a replacement may change. Taken only when the
// buffer is close enough to full that a replacement could be refused part
// way; far from full every typed character has a line to wrap into.
class BufferSnapshot {
 public:
  explicit BufferSnapshot(const MessageBuffer& b)
      : lastLine_(b.LastLine), curLine_(b.CurLine), curCol_(b.CurCol),
        blockBegin_(b.BlockBegin), blockEnd_(b.BlockEnd), colour_(b.CurColour) {
    for (int n = 1; n <= b.LastLine; ++n) lines_.push_back(b.Line(n));
  }

  void Restore(MessageBuffer& b) const {
    b.ClearAll();
    for (std::size_t i = 0; i < lines_.size(); ++i) b.Line(int(i) + 1) = lines_[i];
    b.LastLine = lastLine_;
    b.CurLine = curLine_;
    b.CurCol = curCol_;
    b.BlockBegin = blockBegin_;
    b.BlockEnd = blockEnd_;
    b.CurColour = colour_;
  }

 private:
  std::vector<LineRecord> lines_;
  int lastLine_, curLine_, curCol_, blockBegin_, blockEnd_;
  char colour_;
};

// Each typed character makes at most one new line; with that many lines free
// after the last one in use (and the cursor on a line in use) none can be
// refused.
bool CannotBeRefused(const MessageBuffer& b, int typed) {
  return b.CurLine <= b.LastLine && b.LastLine + typed < b.MaxLines();
}

}  // namespace

bool ReplaceAtCursor(MessageBuffer& b, int matchLength, const LineRecord& replacement) {
  std::optional<BufferSnapshot> undo;
  if (!CannotBeRefused(b, replacement.Length())) undo.emplace(b);
  const bool insertMode = b.InsertMode;
  b.InsertMode = true;
  for (int i = 0; i < matchLength; ++i) DeleteChar(b);
  bool done = true;
  for (int col = 1; col <= replacement.Length() && done; ++col) {
    b.CurColour = replacement.ColourAt(col);
    done = TypeCharacter(b, replacement.CharAt(col), false) == EditStatus::Done;
  }
  b.InsertMode = insertMode;
  if (!done && undo) undo->Restore(b);
  return done;
}

}  // namespace dv
