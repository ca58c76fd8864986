#pragma once
// The wait for the record files' lock once the run is on screen: the input
// is still taken in meanwhile, so a caller who hangs up ends the run at once.
#include "platform/file_lock.h"
#include "records/user_files.h"
#include "terminal/terminal.h"

namespace dv {

inline LockWait RecordLockWait(Terminal& t) {
  return {kUserLockWaitMs, [&t] { t.Input().FillInputQueue(); }};
}

}  // namespace dv
