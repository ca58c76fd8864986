// Long random command sequences on buffers of random width and size (down to
// one line, often full) must keep the buffer's invariants after every command
// and must never lose a character that was typed and not deleted.
#include <gtest/gtest.h>

#include <random>

#include "buffer/dispatcher.h"
#include "buffer_test_host.h"
#include "screen/window_view.h"

namespace dv {
namespace {

using C = EditorCommand;

// Counts within columns from..to, both included, cut down to the text, so a column past the end
// counts as nothing. Colour code bytes and other control bytes count as characters.
int NonBlanks(const LineRecord& r, int from = 1, int to = LineRecord::kCapacity) {
  int n = 0;
  for (int col = std::max(from, 1); col <= std::min(to, r.Length()); ++col) n += r.CharAt(col) != ' ';
  return n;
}

// Goes through every line up to MaxLines, not just to LastLine, so text left beyond LastLine is
// counted too.
int NonBlanks(const MessageBuffer& b) {
  int n = 0;
  for (int line = 1; line <= b.MaxLines(); ++line) n += NonBlanks(b.Line(line));
  return n;
}

bool NonBlankAt(const LineRecord& r, int col) { return NonBlanks(r, col, col) == 1; }

// The window commands act on a view of the buffer, as the screen's host does.
class WindowedHost : public test::ScriptHost {
 public:
  explicit WindowedHost(MessageBuffer& b) : b_(b) {}
  // Moves the cursor for real where ScriptHost only records the call. The dv:: is needed because
  // this method hides the free function of the same name.
  void MoveByWindow(EditorCommand command, ScreenPoint click) override {
    dv::MoveByWindow(view, b_, command, click);
  }
  WindowView view;

 private:
  MessageBuffer& b_;
};

class RandomSession {
 public:
  // Pick draws from rng_, so rng_ must be seeded before the buffer's size is chosen. That rests on
  // the order in which the members are declared, not on this list.
  explicit RandomSession(unsigned seed) : rng_(seed), b_(Pick(1, 60)), host_(b_), ctx_{b_, host_, {}} {
    // One session in four gets a width of 1 to 6, where nearly every word has to be cut.
    b_.LineWidth = Pick(1, 4) == 1 ? Pick(1, 6) : Pick(7, 79);
    b_.TabWidth = Pick(1, 8);
    view().ScreenRows = Pick(10, 60);
    view().SetLayout(Pick(0, 4));
    ctx_.Options.MciChars.set('%');
    ctx_.Options.ColourChars.set('4');
    if (Pick(0, 2) == 0) FillUp();
  }

  // Runs one command and compares the count of non-blank characters with a forecast. Wrapping and
  // joining lines may move text and change blanks, but must not change that count.
  void Step(int step) {
    C command = PickCommand();
    char ch = PickChar();
    std::string what = "step " + std::to_string(step) + " command " + std::to_string(int(command));
    int before = NonBlanks(b_);
    // Must come before the command runs: it looks at the character under the cursor, queues the
    // key the host will hand out and sets the click.
    int expected = Expected(command, ch, before);
    EditStatus status = DispatchCommand(ctx_, command, ch, click_);
    EdgeOfLoop();
    int after = NonBlanks(b_);
    // A refused command must leave the text as it was, whatever was forecast.
    if (status == EditStatus::Refused) expected = before;
    if (expected < 0) {
      ASSERT_LE(after, before) << what;  // a deleting command: nothing may appear
    } else {
      ASSERT_EQ(after, expected) << what;
    }
    CheckInvariants(what);
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // Gives each line a random length from 0 to the full width, about a quarter of it blanks, and
  // declares all lines used, so that typing soon runs out of room.
  void FillUp() {
    for (int n = 1; n <= b_.MaxLines(); ++n) {
      int len = Pick(0, b_.LineWidth);
      std::string text;
      for (int i = 0; i < len; ++i) text += Pick(0, 3) ? char('a' + Pick(0, 25)) : ' ';
      b_.Line(n).Assign(text, "");
    }
    b_.LastLine = b_.MaxLines();
  }

  // Somewhat more than half of the commands type a character. Backspace and Enter stand in the
  // list twice and so come up twice as often as the others.
  C PickCommand() {
    static constexpr C kCommands[] = {
        C::CursorUp, C::CursorDown, C::CursorLeft, C::CursorRight, C::WordLeft, C::WordRight,
        C::WindowTop, C::WindowBottom, C::LineStart, C::LineEnd, C::TextTop, C::TextEnd,
        C::PageUp, C::PageDown, C::Backspace, C::DeleteChar, C::DeleteCurrentLine,
        C::DeleteToLineStart, C::DeleteToLineEnd, C::DeleteWordLeft, C::DeleteWordRight,
        C::QuoteNextKey, C::Tab, C::InsertLineAbove, C::InsertLineBelow, C::Enter, C::CentreLine,
        C::ToggleInsert, C::MarkBlockBegin, C::MarkBlockEnd, C::MouseGoto, C::ColourPrefix,
        C::TypeBackspaceChar, C::TypeColourCode, C::Backspace, C::Enter};
    if (Pick(0, 99) < 55) return C::TypeChar;
    return kCommands[Pick(0, int(std::size(kCommands)) - 1)];
  }

  // Of ten characters about three are blanks, one is a control byte from 1 to 31 and six are
  // letters.
  char PickChar() {
    int r = Pick(0, 9);
    return r < 3 ? ' ' : r == 9 ? char(Pick(1, 31)) : char('a' + Pick(0, 25));
  }

  // Non-blank count after the command, or -1 for commands that delete text
  // by more than one character.
  int Expected(C command, char& ch, int before) {
    const LineRecord& line = b_.Line(std::clamp(b_.CurLine, 1, b_.MaxLines()));
    int col = std::max(b_.CurCol, 1);
    switch (command) {
      case C::QuoteNextKey:
        // The key is chosen here so that the forecast and the command see the same one.
        host_.keys = {PickChar()};
        return Typed(host_.keys.front(), false, line, col, before);
      case C::TypeBackspaceChar: return Typed('\b', false, line, col, before);
      case C::TypeChar: return Typed(ch, false, line, col, before);
      case C::TypeColourCode: return Typed(ch, true, line, col, before);
      case C::ColourPrefix:
        host_.keys = {Pick(0, 1) ? '%' : '4'};
        // '%' is typed with a code byte before it; '4' only changes the colour and adds nothing.
        return host_.keys.front() == '%' ? Typed('%', true, line, col, before) : before;
      case C::Backspace:
        // At column 1 a backspace can only join two lines, which takes no character away.
        if (col == 1) return before;
        return before - NonBlankAt(line, col - 1);
      case C::DeleteChar: return before - NonBlankAt(line, col);
      case C::CentreLine:
        // Centring adds the three characters "/C:" if they fit: with a width of 10 a line of 6
        // gains them and a line of 7 does not.
        return before + (!line.Empty() && line.Length() < b_.LineWidth - 3 ? 3 : 0);
      case C::MouseGoto:
        click_ = {Pick(1, 80), Pick(1, view().ScreenRows)};
        return before;
      case C::DeleteCurrentLine: case C::DeleteToLineStart: case C::DeleteToLineEnd:
      case C::DeleteWordLeft: case C::DeleteWordRight:
        return -1;
      default: return before;
    }
  }

  // A colour code is one more byte before the character. Inserting loses nothing; overwriting
  // loses what stood in the one or two columns written. Typing 'x' with a code over "ab" gains 2
  // and loses 2, so the count stays.
  int Typed(char ch, bool withCode, const LineRecord& line, int col, int before) {
    int gained = (ch != ' ') + (withCode ? 1 : 0);
    int lost = b_.InsertMode ? 0 : NonBlankAt(line, col) + (withCode ? NonBlankAt(line, col + 1) : 0);
    return before + gained - lost;
  }

  // What the edit loop does around each command: the cursor back inside the
  // buffer and the window kept around the cursor.
  void EdgeOfLoop() {
    b_.ClampCursor();
    view().KeepInView(b_.CurLine, b_.MaxLines(), WindowView::Landing::FourthRow);
  }
  WindowView& view() { return host_.view; }

  void CheckInvariants(const std::string& what) {
    ASSERT_TRUE(b_.Scratch().Empty()) << what;
    ASSERT_GE(b_.LastLine, 0) << what;
    ASSERT_LE(b_.LastLine, b_.MaxLines()) << what;
    for (int n = 1; n <= b_.MaxLines(); ++n) {
      const LineRecord& r = b_.Line(n);
      ASSERT_LE(r.Length(), b_.LineWidth) << what << " line " << n;
      // Empty lines up to LastLine are allowed; text after it is not.
      ASSERT_TRUE(n <= b_.LastLine || r.Empty()) << what << " text after LastLine at " << n;
    }
    // The last line has no line after it to flow on to, so its end must stay hard.
    ASSERT_TRUE(b_.Line(b_.MaxLines()).HardEnd) << what;
    ASSERT_GE(b_.CurCol, 1) << what;
    // One column past the margin is the place after a full line.
    ASSERT_LE(b_.CurCol, b_.LineWidth + 1) << what;
    // A mark of 0 is one that is not set.
    for (int mark : {b_.BlockBegin, b_.BlockEnd}) {
      ASSERT_GE(mark, 0) << what;
      ASSERT_LE(mark, b_.MaxLines()) << what;
    }
  }

  // Must stay the first member, since the buffer's size is drawn from it; the host and the context
  // in turn refer to the buffer.
  std::mt19937 rng_;
  MessageBuffer b_;
  WindowedHost host_;
  ScreenPoint click_;
  EditContext ctx_;
};

TEST(EngineProperty, RandomCommandsKeepInvariantsAndText) {
  // Fixed seeds, so a failure comes back with the same seed and step when the same standard
  // library is used.
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomSession run(seed);
    for (int step = 0; step < 2000; ++step) {
      run.Step(step);
      // A failed ASSERT only leaves Step, so the session has to be ended here.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace dv
