/*
 * Shows the caller's three tag lines and the seven tag modes on one page, where a tag can be
 * erased or retyped and a mode chosen. TagPage edits the caller's record directly through a
 * reference and keeps a copy from entry for the undo. Run draws the page and loops over single
 * keys, passing each to a step that changes the record and repaints just its own rows. Leave then
 * settles which tag the mode starts from, asks whether to keep the changes, and writes the record
 * or puts the copy back.
 */
#include "dialogues/tag_editor.h"

#include <array>

#include "buffer/editor_command.h"
#include "common/string_numbers.h"
#include "common/text.h"
#include "dialogues/editor_tags.h"
#include "session/record_lock_wait.h"
#include "terminal/prompts.h"

namespace dv {

namespace {

constexpr char kEscape = 27;
constexpr int kModeCount = 7;
constexpr int kFirstModeRow = 10;
constexpr int kModeNameWidth = 40;
// Indexed by tag number, so slot 0 is a filler.
constexpr std::array<const char*, 4> kNumberWords = {"", "one:", "two:", "three:"};

// Tag line k has its heading on row 3k - 2 and its text on row 3k - 1; mode m
// is on row m + 10, its name padded to 40 columns and the marker after it.
int TextRow(int k) { return 3 * k - 1; }
// Mode 0 is on row 10 and mode 6 on row 16.
int ModeRow(int m) { return m + kFirstModeRow; }

class TagPage {
 public:
  TagPage(const ScreenParts& screen, CallerRecord& caller, const std::string& stateDir)
      : screen_(screen),
        out_(screen.Out()),
        caller_(caller),
        rec_(caller.Record),
        saved_(caller.Record),
        stateDir_(stateDir) {}

  void Run();

 private:
  std::string ModeName(int m) {
    return screen_.Strings.GetStringPadded(StringNumber(kStringTagModes + m), kModeNameWidth);
  }
  void Draw();
  void Erase(char key);
  void ChooseMode();
  void Modify();
  void SetLastTagForMode();
  void Leave();

  const ScreenParts& screen_;
  OutputStream& out_;
  CallerRecord& caller_;
  UserRecord& rec_;
  UserRecord saved_;  // the record as it was on entry, for the undo
  const std::string& stateDir_;  // where the record files are written
  // Set by an erase, a stored text or a different mode; while it is false, Leave neither asks nor
  // writes.
  bool changed_ = false;
};

void TagPage::Draw() {
  out_.ClearScreen();
  // A tag takes three lines, so the three fill rows 1 to 9 and the first mode lands on row 10.
  // Another line here would shift the page away from the rows TextRow and ModeRow give.
  for (int k = 1; k <= 3; ++k) {
    out_.Write(ColourCode('5') + "Tagline number " + ColourCode('2') + kNumberWords[std::size_t(k)]);
    out_.NewLine();
    out_.SetColour('0');
    if (rec_.TagLines[std::size_t(k)].empty())
      out_.Write(screen_.GetString(kStringTagEmpty));
    else
      screen_.Status.ShowLiteral(rec_.TagLines[std::size_t(k)]);
    out_.NewLine();
    out_.NewLine();
  }
  for (int m = 0; m < kModeCount; ++m) {
    out_.SetColour(m == rec_.TagMode ? '4' : '1');
    out_.Write(ModeName(m));
    out_.SetColour('0');
    if (m == rec_.TagMode) out_.Write(screen_.GetString(kStringTagInUse));
    out_.NewLine();
  }
}

// Expects '1' to '3', which Run has checked: '2' is tag 2, with its text on row 5. The record
// changes at once, and a no in Leave brings the text back.
void TagPage::Erase(char key) {
  int k = key - '0';
  rec_.TagLines[std::size_t(k)].clear();
  screen_.Status.ShowMessage(ColourCode('5') + "Tagline " + ColourCode('1') + key + ColourCode('5') + " erased");
  out_.MoveCursor(1, TextRow(k));
  out_.ClearToEndOfLine();
  out_.Write(screen_.GetString(kStringTagEmpty));
  out_.NewLine();
  changed_ = true;
  screen_.Status.ClearMessageAfterKey();
}

// The highlight moves with the cursor keys; Enter takes the mode under it,
// the exit-menu key puts the highlight back on the mode in use.
void TagPage::ChooseMode() {
  // A stored mode of 7 or more has no row, so the highlight starts on mode 0; the record keeps its
  // value until Enter.
  const int current = rec_.TagMode < kModeCount ? rec_.TagMode : 0;
  int r = current;
  for (;;) {
    out_.MoveCursor(1, ModeRow(r));
    auto command = EditorCommand(screen_.T().ReadCommandKey());
    out_.SetColour('1');
    if (command == EditorCommand::CursorUp || command == EditorCommand::CursorDown ||
        command == EditorCommand::MouseGoto) {
      out_.MoveCursor(1, ModeRow(r));
      out_.Write(ModeName(r));
      // Adding the count first keeps the remainder from going negative: from mode 0, (0 + 7 - 1) %
      // 7 gives 6.
      if (command == EditorCommand::CursorUp) r = (r + kModeCount - 1) % kModeCount;
      if (command == EditorCommand::CursorDown) r = (r + 1) % kModeCount;
      if (command == EditorCommand::MouseGoto) screen_.T().SetMouseClicked(false);
      out_.MoveCursor(1, ModeRow(r));
      out_.SetColour('4');
      out_.Write(ModeName(r));
    } else if (command == EditorCommand::Enter) {
      if (r != rec_.TagMode) changed_ = true;
      // The marker stays on its row while the highlight moves, so it is cleared at `current`, not
      // at `r`.
      out_.MoveCursor(kModeNameWidth, ModeRow(current));
      out_.ClearToEndOfLine();
      // Choosing the skip again keeps the mode it returns to: remembering 6
      // there would skip every tag from then on.
      if (r == 6 && rec_.TagMode != 6) rec_.LastTagUsed = rec_.TagMode;
      rec_.TagMode = std::uint8_t(r);
      out_.MoveCursor(1, ModeRow(r));
      out_.Write(ColourCode('4') + ModeName(r) + ColourCode('0') + screen_.GetString(kStringTagInUse));
      out_.NewLine();
      return;
    } else if (command == EditorCommand::ExitMenu) {
      if (r != current) {
        out_.Write(ColourCode('0') + ModeName(r));
        out_.NewLine();
        out_.MoveCursor(1, ModeRow(current));
        out_.Write(ColourCode('4') + ModeName(current) + ColourCode('0'));
        out_.NewLine();
      }
      return;
    }
  }
}

void TagPage::Modify() {
  screen_.Status.ShowStatus(screen_.GetString(kStringTypeNewTag));
  std::string text;
  ReadRawLine(screen_.T(), text);
  screen_.Status.ShowMessage(ColourCode('0'));
  screen_.Status.ShowLiteral(text);
  screen_.Status.ShowStatus(screen_.GetString(kStringAskKeepTagAs));
  char key = char(ReadChoiceEcho(screen_.T(), KeySet("123Q")));
  if (key == 'Q') {
    screen_.Status.ShowMessage(ColourCode('2') + "Nothing Saved...");
    screen_.Status.ClearMessageAfterKey();
    return;
  }
  int k = key - '0';
  // Set only past the Q answer, which leaves the record as it was.
  changed_ = true;
  out_.MoveCursor(1, TextRow(k));
  screen_.Status.ShowLiteral(text);
  out_.ClearToEndOfLine();
  rec_.TagLines[std::size_t(k)] = Cut(text, kTagLineCapacity);
  screen_.Status.ShowMessage(ColourCode('0'));
}

// Where rotation and the random pick start from under the new mode.
void TagPage::SetLastTagForMode() {
  auto filled = [this](int k) { return !rec_.TagLines[std::size_t(k)].empty(); };
  // An empty pick falls back to the highest filled tag: with tags 1 and 2 filled, a pick of 3
  // becomes 2.
  if (rec_.TagMode == 5) {
    int k = 1 + RandomNumberBelow(3);
    if (!filled(k))
      for (int j = 3; j >= 1; --j)
        if (filled(j)) {
          k = j;
          break;
        }
    rec_.LastTagUsed = std::uint8_t(k);
  } else if (rec_.TagMode == 4) {
    rec_.LastTagUsed = 1;
    for (int j = 1; j <= 3; ++j)
      if (filled(j)) {
        rec_.LastTagUsed = std::uint8_t(j);
        break;
      }
  } else if (rec_.TagMode <= 3) {
    // Mode 6 matches no branch, so the value ChooseMode stored for the return stays.
    rec_.LastTagUsed = rec_.TagMode;
  }
  // True only when all three tags are empty, since the searches above would have found a filled
  // one; a random pick of 3 then becomes 1.
  if ((rec_.TagMode == 4 || rec_.TagMode == 5) && !filled(rec_.LastTagUsed)) rec_.LastTagUsed = 1;
}

void TagPage::Leave() {
  if (changed_) {
    // Comes before the write, so that the saved record holds the new starting tag.
    SetLastTagForMode();
    screen_.Status.ShowStatus(screen_.GetString(kStringAskSaveTags));
    if (AskYesNo(screen_.T())) {
      // A record that cannot be written now stays in memory: the way out
      // tries again, and the caller's message is not put at risk for it.
      RecordFileStatus st = WriteUserRecord(stateDir_, caller_, RecordLockWait(screen_.T()));
      screen_.Status.ShowStatus(st.Ok()     ? ColourCode('5') + "Saved."
                             : st.Busy() ? ColourCode('2') + std::string(kRecordBusyNotice) + ColourCode('0')
                                         : ColourCode('2') + "Could not write " + st.Path + ColourCode('0'));
    } else {
      screen_.Status.ShowStatus(ColourCode('2') + "Not Saved.");
      // Assigns through the reference into the caller's record, which also undoes the starting tag
      // set above.
      rec_ = saved_;
    }
  }
  screen_.Status.ClearStatusAfterKey();
}

void TagPage::Run() {
  Draw();
  // Shared by `ask` and the resize redraw, which shows the latest question again. Declared before
  // onResize, so it outlives the callback that refers to it.
  std::string question;  // on the status line
  auto ask = [this, &question](int string) {
    question = screen_.GetString(string);
    screen_.Status.ShowStatus(question);
  };
  ShownScreen onResize(screen_.T(), [this, &question] {
    Draw();
    screen_.Status.ShowStatus(question);
  });
  for (;;) {
    ask(kStringTagEditorKeys);
    char key = char(ReadChoiceEcho(screen_.T(), KeySet("\x1b" "CEMQ")));
    if (key == 'E') {
      ask(kStringAskEraseTag);
      // The answer replaces the first key, so Q or Escape here leaves the whole page, while A
      // matches nothing below and returns to the key prompt.
      key = char(ReadChoiceEcho(screen_.T(), KeySet("\x1b" "123AQ")));
      if (key >= '1' && key <= '3') Erase(key);
    }
    if (key == 'Q' || key == kEscape) break;
    if (key == 'C') ChooseMode();
    if (key == 'M') Modify();
  }
  Leave();
}

}  // namespace

void EditTagLines(const ScreenParts& screen, CallerRecord& caller, const std::string& stateDir) {
  TagPage(screen, caller, stateDir).Run();
}

}  // namespace dv
