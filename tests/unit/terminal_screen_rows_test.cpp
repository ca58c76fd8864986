// A new screen height during the run (the caller's setup menu): the local
// grid and the direct-video picture follow it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "terminal/terminal.h"

namespace dv {
namespace {

TEST(ScreenRowsTest, GridKeepsRemainingRowsAndCursor) {
  LocalScreen screen(25);
  screen.WriteText("top", 1, 1, 7);
  screen.WriteText("low", 1, 25, 7);
  screen.MoveTo(5, 25);
  screen.Resize(10);
  EXPECT_EQ(screen.Rows(), 10);
  EXPECT_EQ(screen.ReadText(1, 1).substr(0, 3), "top");
  EXPECT_EQ(screen.CursorRow(), 10);
  screen.Resize(50);
  EXPECT_EQ(screen.ReadText(1, 25).substr(0, 3), "   ");  // the cut rows come back blank
  screen.Feed("\x1b[50;1Hend\r\n");                       // scrolls at the new bottom
  EXPECT_EQ(screen.ReadText(1, 49).substr(0, 3), "end");
}

TEST(ScreenRowsTest, DirectVideoShowsATallerScreen) {
  int fds[2];
  ASSERT_EQ(::pipe2(fds, O_NONBLOCK), 0);
  TerminalOptions options;
  options.DirectVideo = true;
  TerminalIo io;
  io.console = false;
  io.outFd = fds[1];
  io.utf8 = false;
  Terminal t(options, [](int) { return std::string(); }, {}, std::move(io));
  t.Output().Write("x");
  t.Output().Flush();
  t.SetScreenRows(43);
  EXPECT_EQ(t.Options().ScreenRows, 43);
  t.Output().MoveCursor(1, 40);
  t.Output().Write("row forty");
  t.Output().Flush();
  EXPECT_EQ(t.Screen().ReadText(1, 40).substr(0, 9), "row forty");
  char buf[65536];
  std::string sent;
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) sent.append(buf, std::size_t(n));
  EXPECT_NE(sent.find("\x1b[40;1H"), std::string::npos);
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace
}  // namespace dv
