"""A caller who stops reading (the line's buffers full) never holds up the
operator's console: the operator's typing shows at once, what waits for the
caller stays bounded, and when the caller reads again their screen is the
console's. Both kinds of line a caller has of their own: a socket pair (a
passed descriptor) and a pty pair (a serial line)."""
import time
import unittest

from caller_line import CallerRun

REDRAW = "\x11L"  # Ctrl-Q L: the whole screen again


def window_text(s):
    return "".join(s.row(n) for n in range(5, 24))


class StalledCaller(unittest.TestCase):
    def test_the_console_never_waits_and_the_caller_gets_the_screen_back(self):
        for line in ("fd", "serial"):
            with self.subTest(line=line), CallerRun(line, settings={"WARNTIME": 0}) as run:
                run.send(REDRAW * 400)  # 800 bytes of redraws; the caller reads no more
                run.local.settle(0.3)    # the console has shown them all
                slow = []
                for n in range(1, 101):
                    start = time.time()
                    run.local.send("q")
                    while window_text(run.local).count("q") < min(n, 79):
                        run.local.pump(0.01)
                        if time.time() - start > 0.2:
                            slow.append(n)
                            break
                self.assertEqual(slow, [])
                run.settle(0.5)  # the caller reads again
                # The same screen, but for the operator's own notice beside the status.
                caller, local = run.caller.screen.display, run.local.screen.display
                self.assertEqual(caller[:-1], local[:-1])
                self.assertTrue(local[-1].startswith(caller[-1].rstrip()))
                self.assertEqual((run.caller.screen.cursor.x, run.caller.screen.cursor.y),
                                 (run.local.screen.cursor.x, run.local.screen.cursor.y))
                run.send("\x0bX")
                self.assertEqual(run.wait_exit(), 0)
                self.assertEqual(run.read("MSG.TXT").count(b"q"), 100)


if __name__ == "__main__":
    unittest.main()
