/*
 * Keeps a small table of descriptor states so that changes to flags and terminal modes can be
 * undone. KeepLineState has to run before a change, as it records what it finds; RestoreLineStates
 * works from the newest entry back and leaves the table as it is, while ReleaseLineState restores
 * one entry and closes the gap.
 */
#include "platform/line_state.h"

#include <fcntl.h>
#include <termios.h>

#include "platform/exit.h"

namespace dv {

namespace {
struct Kept {
  int Fd;
  int Flags;
  bool HasModes;
  termios Modes;
};
constexpr int kMaxKept = 4;
Kept g_kept[kMaxKept];
volatile int g_keptCount = 0;

void Restore(const Kept& k) {
  if (k.HasModes) ::tcsetattr(k.Fd, TCSANOW, &k.Modes);
  ::fcntl(k.Fd, F_SETFL, k.Flags);
}
}  // namespace

void RestoreLineStates() {
  for (int i = g_keptCount - 1; i >= 0; --i) Restore(g_kept[i]);
}

void ReleaseLineState(int fd) {
  int n = g_keptCount;
  for (int i = 0; i < n; ++i) {
    if (g_kept[i].Fd != fd) continue;
    Restore(g_kept[i]);
    for (int j = i; j + 1 < n; ++j) g_kept[j] = g_kept[j + 1];
    g_keptCount = n - 1;
    return;
  }
}

void KeepLineState(int fd, bool modes) {
  for (int i = 0; i < g_keptCount; ++i) {
    Kept& k = g_kept[i];
    if (k.Fd != fd) continue;
    // Modes asked for after the flags were kept are added to the same entry; the flags first saved
    // stay.
    if (modes && !k.HasModes) k.HasModes = ::tcgetattr(fd, &k.Modes) == 0;
    return;
  }
  if (g_keptCount >= kMaxKept) return;
  Kept& k = g_kept[g_keptCount];
  k.Fd = fd;
  k.Flags = ::fcntl(fd, F_GETFL);
  k.HasModes = modes && ::tcgetattr(fd, &k.Modes) == 0;
  if (k.Flags < 0) return;
  // Counted only once the entry is filled in, because a signal handler may walk the table at any
  // moment.
  g_keptCount = g_keptCount + 1;
  RegisterRestorer(RestoreLineStates);
}

bool MakeNonBlocking(int fd) {
  // Must come first, or the saved flags would already include O_NONBLOCK.
  KeepLineState(fd, false);
  int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace dv
