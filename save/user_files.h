#pragma once
// The caller's record files in the home directory (INDEX1.TAG, INDEX2.TAG,
// USER.TAG): finding or creating a caller's record at start-up and writing it
// back on the way out.
//
// Several editor instances may share one home directory. Every read-modify-write
// of these files happens under the FileLock on USER.LCK in the same directory,
// and each file is replaced whole (write-then-rename), so a reader sees either
// the old or the new file. A new caller's USER.TAG record is written before the
// INDEX2.TAG entry naming it, and that before the INDEX1.TAG head naming the
// entry: a run stopped half-way leaves at most an unreferenced record behind.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "save/user_record.h"

namespace dv {

inline constexpr const char* kUserLockName = "USER.LCK";

// The record in memory and where it goes back to.
struct CallerRecord {
  UserRecord Record;
  // USER.TAG record number for the write-back; none when the record is kept
  // only for this run (the index files have no room for another caller).
  std::optional<std::uint16_t> UserRecordNumber;
};

struct RecordFileStatus {
  int Errno = 0;     // 0 on success
  std::string Path;  // the file that failed
  bool Ok() const { return Errno == 0; }
};

// Makes the index files when INDEX1.TAG is missing, then finds or creates the
// record of the caller (name, number) and reads it. The name selects the slot
// only; the chain is searched by number.
RecordFileStatus FindUserRecord(const std::string& homeDir, std::string_view name,
                                std::uint16_t number, CallerRecord& out);

// The record used without a drop file: record 0 of USER.TAG. A missing or
// unreadable USER.TAG leaves it all zero; it goes back to record 0 either way.
CallerRecord ReadFirstUserRecord(const std::string& homeDir);

// Writes the record back at its number (zero records fill any gap, and a
// missing USER.TAG is made). Nothing is written without a number. The caller
// decides what a failure means; the way out goes on.
RecordFileStatus WriteUserRecord(const std::string& homeDir, const CallerRecord& caller);

}  // namespace dv
