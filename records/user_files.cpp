#include "records/user_files.h"

#include <cerrno>
#include <tuple>
#include <utility>

#include "platform/file_lock.h"
#include "platform/files.h"
#include "records/user_index.h"

namespace dv {

namespace {
constexpr const char* kIndex1Name = "INDEX1.TAG";
constexpr const char* kIndex2Name = "INDEX2.TAG";
constexpr const char* kUsersName = "USER.TAG";

// Reads the whole file into `out`. ENOENT when it does not exist, another
// errno when it exists but cannot be read (it must then not be replaced).
int ReadIfExists(const std::string& path, std::string& out) {
  out.clear();
  auto real = FindExisting(path);
  if (!real) return ENOENT;
  errno = 0;
  auto bytes = ReadFileBytes(*real);
  if (!bytes) return errno ? errno : EIO;
  out = std::move(*bytes);
  return 0;
}

RecordFileStatus ReadExisting(const std::string& path, std::string& out, bool& missing) {
  int err = ReadIfExists(path, out);
  missing = err == ENOENT;
  if (missing) err = 0;
  return {err, err ? path : std::string()};
}

RecordFileStatus LoadImage(const std::string& dir, UserFileImage& f) {
  bool index1Missing, index2Missing, usersMissing;
  for (auto [name, bytes, missing] : {std::tuple{kIndex1Name, &f.Index1, &index1Missing},
                                      std::tuple{kIndex2Name, &f.Index2, &index2Missing},
                                      std::tuple{kUsersName, &f.Users, &usersMissing}}) {
    RecordFileStatus st = ReadExisting(dir + name, *bytes, *missing);
    if (!st.Ok()) return st;
  }
  if (index1Missing) MakeIndexFiles(f);
  return {};
}

// USER.TAG first, the index that refers to it after.
RecordFileStatus StoreImage(const std::string& dir, const UserFileImage& f) {
  for (auto [changed, name, bytes] : {std::tuple{f.UsersChanged, kUsersName, &f.Users},
                                      std::tuple{f.Index2Changed, kIndex2Name, &f.Index2},
                                      std::tuple{f.Index1Changed, kIndex1Name, &f.Index1}}) {
    if (!changed) continue;
    if (int err = ReplaceFile(dir + name, *bytes)) return {err, dir + name};
  }
  return {};
}

// Finds or makes the caller's record in the image; `store`: write what
// changed. Without it a caller that needs a new record is left to a later
// write, and so is one found only in the changed image.
RecordFileStatus Locate(const std::string& recordsDir, std::string_view name, std::uint16_t number,
                        CallerRecord& out, bool store) {
  UserFileImage files;
  RecordFileStatus st = LoadImage(recordsDir, files);
  if (!st.Ok()) return st;
  std::optional<std::uint16_t> number16 = LocateUserRecord(files, name, number);
  const bool changed = files.UsersChanged || files.Index1Changed || files.Index2Changed;
  if (store) {
    st = StoreImage(recordsDir, files);
    if (!st.Ok()) return st;
  } else if (changed) {
    number16.reset();
    out.LocateLater = true;
    out.LocateNumber = number;
  }
  if (!number16) {
    out.Record.RecordName = std::string(name.substr(0, kRecordNameCapacity));
    return {};
  }
  out.UserRecordNumber = number16;
  out.Record = DecodeUserRecord(
      std::string_view(files.Users).substr(std::size_t(*number16) * kUserRecordSize, kUserRecordSize));
  return {};
}
}  // namespace

RecordFileStatus FindUserRecord(const std::string& recordsDir, std::string_view name,
                                std::uint16_t number, CallerRecord& out, const LockWait& wait) {
  out = CallerRecord{};
  FileLock lock(recordsDir + kUserLockName, wait);
  if (lock.Held()) return Locate(recordsDir, name, number, out, true);
  if (lock.Error() != ETIMEDOUT) return {lock.Error(), recordsDir + kUserLockName};
  // Busy: the files are replaced whole, so reading them unlocked is safe.
  RecordFileStatus st = Locate(recordsDir, name, number, out, false);
  return st.Ok() ? RecordFileStatus{ETIMEDOUT, recordsDir + kUserLockName} : st;
}

CallerRecord ReadFirstUserRecord(const std::string& recordsDir) {
  CallerRecord caller;
  caller.UserRecordNumber = 0;
  std::string bytes;
  if (ReadIfExists(recordsDir + kUsersName, bytes) == 0 && bytes.size() >= kUserRecordSize)
    caller.Record = DecodeUserRecord(bytes);
  return caller;
}

RecordFileStatus WriteUserRecord(const std::string& recordsDir, CallerRecord& caller,
                                 const LockWait& wait) {
  if (!caller.UserRecordNumber && !caller.LocateLater) return {};
  FileLock lock(recordsDir + kUserLockName, wait);
  if (!lock.Held()) return {lock.Error(), recordsDir + kUserLockName};
  if (caller.LocateLater) {
    CallerRecord found;
    RecordFileStatus st = Locate(recordsDir, caller.Record.RecordName, caller.LocateNumber, found, true);
    if (!st.Ok()) return st;
    caller.LocateLater = false;
    caller.UserRecordNumber = found.UserRecordNumber;
    if (!caller.UserRecordNumber) return {};
  }
  std::string path = recordsDir + kUsersName;
  std::string users;
  bool missing;
  RecordFileStatus st = ReadExisting(path, users, missing);
  if (!st.Ok()) return st;
  std::size_t at = std::size_t(*caller.UserRecordNumber) * kUserRecordSize;
  std::string record = EncodeUserRecord(caller.Record);
  // An unchanged record is not written again: the file would come out the same.
  if (users.size() >= at + kUserRecordSize && users.compare(at, kUserRecordSize, record) == 0) return {};
  // Nor is an empty record past the end of the file: it reads back as zeros.
  if (users.size() <= at && record.find_first_not_of('\0') == std::string::npos) return {};
  if (users.size() < at + kUserRecordSize) users.resize(at + kUserRecordSize, '\0');
  users.replace(at, kUserRecordSize, record);
  if (int err = ReplaceFile(path, users)) return {err, path};
  return {};
}

}  // namespace dv
