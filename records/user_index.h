#pragma once
// How a caller's record is found in USER.TAG with a drop file: the caller's
// name picks one of 2047 slots of INDEX1.TAG; the slot holds the first entry of
// a chain in INDEX2.TAG; the chain is searched by user number and its entry
// names the USER.TAG record.
//
//   INDEX1.TAG  8192 bytes: 2048 little-endian 32-bit chain heads; entry 0 unused,
//               0 marks an empty slot.
//   INDEX2.TAG  6-byte records of three little-endian 16-bit fields (ChainEntry);
//               record 0 holds 0, 1, 0 and is never part of a chain.
//   USER.TAG    400-byte UserRecords; record 0 is the one used without a drop file.
//
// This file works on the files' bytes in memory; user_files.h reads and writes
// them under the lock.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/user_record.h"

namespace dv {

inline constexpr std::size_t kIndex1Size = 8192;
inline constexpr std::size_t kChainEntrySize = 6;

// Slot 1..2047 of INDEX1.TAG for a name (16-bit arithmetic on its bytes).
std::uint16_t SlotOf(std::string_view name);
// A user number made from a name, never 0: used when the drop file gives none.
std::uint16_t NameNumber(std::string_view name);

struct ChainEntry {
  std::uint16_t ChainUser = 0;    // the caller's user number
  std::uint16_t ChainNext = 0;    // next INDEX2.TAG record of the chain, 0 at its end
  std::uint16_t ChainRecord = 0;  // the caller's USER.TAG record
};

// The bytes of the three files and which of them changed. Whole records only
// count: a partial record at the end of INDEX2.TAG or USER.TAG is dropped
// when the file grows.
struct UserFileImage {
  std::string Index1;
  std::string Index2;
  std::string Users;
  bool Index1Changed = false;
  bool Index2Changed = false;
  bool UsersChanged = false;

  std::size_t ChainCount() const { return Index2.size() / kChainEntrySize; }
  std::size_t UserCount() const { return Users.size() / kUserRecordSize; }
};

// Fresh index files for a home without them. Records already in USER.TAG are
// kept (they are unreachable, not destroyed); an empty USER.TAG gets its
// all-zero record 0.
void MakeIndexFiles(UserFileImage& files);

// The USER.TAG record number of the caller (name, number), adding a chain
// entry and a record holding the name and zeros when the caller is new.
// nullopt when a new entry's number would not fit the 16-bit fields of
// INDEX2.TAG: then nothing is added, because a wrapped number would point at
// another caller's record.
//
// A reference past the end of its file, or a chain that loops, counts as the
// end of the chain, so damaged files cannot send the search astray.
std::optional<std::uint16_t> LocateUserRecord(UserFileImage& files, std::string_view name,
                                              std::uint16_t number);

}  // namespace dv
