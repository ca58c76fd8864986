#pragma once
// The caller's record files (INDEX1.TAG, INDEX2.TAG, USER.TAG) in the
// directory `recordsDir` every function here takes: the state directory the
// nodes write (platform/home.h). Finding or creating a caller's record at
// start-up and writing it back on the way out.
//
// Several editor instances may share that directory. Every read-modify-write
// of these files happens under the FileLock on USER.LCK in the same directory,
// and each file is replaced whole (write-then-rename), so a reader sees either
// the old or the new file. A new caller's USER.TAG record is written before the
// INDEX2.TAG entry naming it, and that before the INDEX1.TAG head naming the
// entry: a run stopped half-way leaves at most an unreferenced record behind.
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_lock.h"
#include "records/user_record.h"

namespace dv {

inline constexpr const char* kUserLockName = "USER.LCK";

// The record in memory and where it goes back to.
struct CallerRecord {
  UserRecord Record;
  // USER.TAG record number for the write-back; none when the record is kept
  // only for this run (the index files have no room for another caller).
  std::optional<std::uint16_t> UserRecordNumber;
  // The record files were held by another node past the wait at start-up and
  // the caller needed a new record: it is found or made at the next write.
  bool LocateLater = false;
  std::uint16_t LocateNumber = 0;
};

struct RecordFileStatus {
  int Errno = 0;     // 0 on success
  std::string Path;  // the file that failed
  bool Ok() const { return Errno == 0; }
  // USER.LCK stayed held by another node for the whole wait: nothing was
  // written, the run goes on and the next write tries again.
  bool Busy() const { return Errno == ETIMEDOUT; }
};

// How long the record files' lock is waited for while a caller is on line,
// and what the operator is told when it stays held.
inline constexpr int kUserLockWaitMs = 3000;
inline constexpr const char* kRecordBusyNotice =
    "USER.LCK is held by another node: the caller's record is not updated yet.";

// Makes the index files when INDEX1.TAG is missing, then finds or creates the
// record of the caller (name, number) and reads it. The name selects the slot
// only; the chain is searched by number. When the lock stays busy (Busy()) the
// files are read without it and nothing is written: a caller already known
// gets the record, a new one a blank record for this run (LocateLater).
RecordFileStatus FindUserRecord(const std::string& recordsDir, std::string_view name,
                                std::uint16_t number, CallerRecord& out,
                                const LockWait& wait = {});

// The record used without a drop file: record 0 of USER.TAG. A missing or
// unreadable USER.TAG leaves it all zero; it goes back to record 0 either way.
CallerRecord ReadFirstUserRecord(const std::string& recordsDir);

// Writes the record back at its number (zero records fill any gap, and a
// missing USER.TAG is made). Nothing is written without a number; a record
// to be located later is located first. The caller decides what a failure
// means; the way out goes on.
RecordFileStatus WriteUserRecord(const std::string& recordsDir, CallerRecord& caller,
                                 const LockWait& wait = {});

}  // namespace dv
