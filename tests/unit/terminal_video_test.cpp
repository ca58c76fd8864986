/*
 * Checks both the escape sequences a terminal would receive, read back through a pipe, and the
 * screen grid they should match. Output is flushed before each drain whose bytes are compared.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "terminal/console_writer.h"
#include "terminal/local_video.h"

namespace dv {
namespace {

// What the local terminal receives, through a pipe.
struct Pipe {
  Pipe() {
    int fds[2];
    // Non-blocking, because the write end stays open in this process: Drain's read on an empty
    // pipe must fail and end its loop, not wait forever.
    EXPECT_EQ(::pipe2(fds, O_NONBLOCK), 0);
    readFd = fds[0], writeFd = fds[1];
  }
  ~Pipe() { ::close(readFd), ::close(writeFd); }
  std::string Drain() {
    std::string s;
    char buf[4096];
    for (ssize_t n; (n = ::read(readFd, buf, sizeof buf)) > 0;) s.append(buf, std::size_t(n));
    return s;
  }
  int readFd, writeFd;
};

TEST(LocalVideo, DirectVideoSendsOnlyChangedCells) {
  Pipe pipe;
  LocalScreen screen(25);
  ConsoleWriter writer(pipe.writeFd, false, nullptr);
  LocalVideo video(screen, writer, true);
  OutputStream out(video, OutputMode::LocalDirect, false, DefaultColourMap(), &video);
  out.Write("ab");
  out.Flush();
  pipe.Drain();  // the first presentation paints every cell
  out.MoveCursor(2, 1);
  // The literal is split because "\x031" would parse as one hex escape. MoveCursor takes column
  // then row, so (2, 1) is sent as "1;2H".
  out.Write("\x03" "1X");
  out.Flush();
  EXPECT_EQ(pipe.Drain(), "\x1b[1;2H\x1b[0m\x1b[1;36;40mX\x1b[1;3H");
  out.Flush();
  EXPECT_EQ(pipe.Drain(), "");  // nothing changed, nothing sent
  EXPECT_EQ(screen.CharAt(2, 1), 'X');
}

TEST(LocalVideo, TerminalScrollOfWholeRowsUsesARegion) {
  Pipe pipe;
  LocalScreen screen(25);
  ConsoleWriter writer(pipe.writeFd, false, nullptr);
  LocalVideo video(screen, writer, false);
  StdoutDevice device(screen, writer);
  device.Write("\x1b[3;1Hrow3\x1b[4;1Hrow4\x1b[10;5H");
  video.LocalScrollUp(1, 3, 80, 20);
  writer.Flush();
  std::string sent = pipe.Drain();
  // Margins 3 to 20 confine the scroll: a newline on row 20 lifts those rows by one, then "\x1b[r"
  // restores full-screen margins.
  EXPECT_NE(sent.find("\x1b[3;20r\x1b[20;1H\n\x1b[r"), std::string::npos);
  EXPECT_EQ(screen.ReadText(1, 3).substr(0, 4), "row4");
  EXPECT_EQ(screen.CursorColumn(), 5);
  EXPECT_EQ(screen.CursorRow(), 10);

  video.LocalScrollDown(1, 3, 40, 20);  // part of the width: repainted from the grid
  EXPECT_EQ(screen.ReadText(1, 4).substr(0, 4), "row4");
  EXPECT_EQ(screen.ReadText(1, 3).substr(0, 4), "    ");
}

}  // namespace
}  // namespace dv
