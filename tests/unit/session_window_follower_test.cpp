// The screen following a change of the window's size: drawn again at once
// while the edit loop waits for a command, the open dialogue drawn again in
// the middle of its own wait, and at any other moment the change kept for the
// next command wait; the rows a caller prefers win over the command line's.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "records/user_record.h"
#include "screen_test_editor.h"
#include "session/window_follower.h"

namespace dv {
namespace {

constexpr const char* kCleared = "\x1b[2J";

struct SessionWindowFollower : test::EditorScreenTest {
  SessionWindowFollower() { ft.Output(); }
  void Change() { ft.term->Hooks().WindowChanged(); }
  static bool Shows(const std::string& shown, const std::string& text) { return shown.find(text) != std::string::npos; }

  UserRecord pref;
  WindowFollower follower{Parts(), pref, 25};
};

TEST_F(SessionWindowFollower, AChangeRedrawsAtOnceWhileSomethingWaitsForAKeyElseAtTheNextWait) {
  // Between commands: nothing drawn until the edit loop waits again.
  Change();
  EXPECT_EQ(ft.Output(), "");
  follower.CommandWait(true);
  EXPECT_TRUE(Shows(ft.Output(), kCleared));
  follower.CommandWait(true);
  EXPECT_EQ(ft.Output(), "");  // once only

  // While the edit loop waits: at once.
  Change();
  EXPECT_TRUE(Shows(ft.Output(), kCleared));
  follower.CommandWait(false);

  // A dialogue open: its own redraw, over the editor screen as it stands.
  int drawn = 0;
  {
    ShownScreen dialogue(*ft.term, [&] {
      ++drawn;
      ft.term->Output().Write("DIALOGUE");
    });
    Change();
    std::string shown = ft.Output();
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(Shows(shown, "DIALOGUE")) << shown;
    EXPECT_FALSE(Shows(shown, kCleared)) << shown;
  }
  Change();  // closed again: kept for the next wait
  EXPECT_EQ(drawn, 1);
  EXPECT_EQ(ft.Output(), "");
}

TEST_F(SessionWindowFollower, TheCallersRowsWinOverTheCommandLinesWithinWhatTheWindowAllows) {
  if (IsTerminal(1)) GTEST_SKIP() << "standard output is a terminal: its height would bound the rows";
  follower.FitRows();
  EXPECT_EQ(view.ScreenRows, 25);
  pref.PrefRows = 43;
  follower.FitRows();
  EXPECT_EQ(view.ScreenRows, 43);
}

}  // namespace
}  // namespace dv
