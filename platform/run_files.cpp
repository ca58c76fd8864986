/*
 * Holds the names of files to delete at exit in fixed slots, each with a flag that says whether it
 * is in use. KeepRunFile fills a slot and registers RemoveRunFiles, which unlinks what is still
 * flagged; ForgetRunFile only clears the flag. An empty or overlong name, or one that finds the
 * slots full, is not recorded.
 */
#include "platform/run_files.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "platform/exit.h"

namespace dv {

namespace {
constexpr int kMaxRunFiles = 8;
char g_names[kMaxRunFiles][kMaxRunFileName];
volatile sig_atomic_t g_used[kMaxRunFiles];

bool Same(int i, std::string_view path) {
  return g_used[i] && std::strlen(g_names[i]) == path.size() && path.compare(g_names[i]) == 0;
}

void RemoveRunFiles() {
  for (int i = 0; i < kMaxRunFiles; ++i) {
    if (!g_used[i]) continue;
    g_used[i] = 0;
    ::unlink(g_names[i]);
  }
}
}  // namespace

void KeepRunFile(std::string_view path) {
  if (path.empty() || path.size() >= std::size_t(kMaxRunFileName)) return;
  for (int i = 0; i < kMaxRunFiles; ++i)
    if (Same(i, path)) return;
  for (int i = 0; i < kMaxRunFiles; ++i) {
    if (g_used[i]) continue;
    path.copy(g_names[i], path.size());
    g_names[i][path.size()] = '\0';
    // Raised after the name and its terminator are in place, since the restorer unlinks whatever a
    // raised flag points to.
    g_used[i] = 1;
    RegisterRestorer(RemoveRunFiles);
    return;
  }
}

void ForgetRunFile(std::string_view path) {
  for (int i = 0; i < kMaxRunFiles; ++i)
    if (Same(i, path)) g_used[i] = 0;
}

}  // namespace dv
