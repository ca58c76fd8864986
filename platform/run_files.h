#pragma once
// Files that belong to one run only (the saved screens, the ignore list, the
// batch file of a command macro): each is named here while it exists, and
// every way out of the program, signals included, removes those still named.
//
// Like the restorer registry of exit.h this is plain static storage, since a
// signal handler has no other way to reach it. Names must be absolute (the
// current directory may not be the one they were made in) and shorter than
// kMaxRunFileName.
#include <string_view>

namespace dv {

inline constexpr int kMaxRunFileName = 1024;

void KeepRunFile(std::string_view path);
// The file was removed by its owner, or is no longer this run's to remove.
void ForgetRunFile(std::string_view path);

}  // namespace dv
