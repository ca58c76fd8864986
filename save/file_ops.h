#pragma once
// The small file services the message file needs, reporting failures as the
// DOS result numbers the rest of the editor expects (platform/files.h names
// them): 0 done, 2 file not found,
// 3 path not found (the directory part does not exist, or the name cannot be a
// file name), 5 access denied (no permission), and kNotPlainFile for a
// directory, FIFO, device or socket, which no message file can be.
// Existing files are found without regard to case.
#include <cstdint>
#include <string>

#include "platform/unique_fd.h"

namespace dv {

// True when the file can be opened for reading (it is opened and closed again).
bool FileExists(const std::string& name);
// Deletes the file; 0 when done, else its DOS result. Never fails otherwise.
int EraseFile(const std::string& name);
// The errno a DOS result of EraseFile stands for, to describe it.
int ErrnoOfResult(int result);
// Size in bytes; 0 when the file cannot be opened.
std::int64_t FileSizeOf(const std::string& name);

inline constexpr int kNotPlainFile = 0x100;

struct OpenedFile {
  UniqueFd fd;         // valid only when result is 0
  int result = 0;      // DOS result of the open
  std::int64_t size = 0;
};
// Opens an existing regular file for reading (anything else: kNotPlainFile).
OpenedFile OpenForReading(const std::string& name);

}  // namespace dv
