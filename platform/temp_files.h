#pragma once
// Our temporary files (".dv-" and six characters, beside the file they will
// replace). While one is being written the writing process holds an fcntl
// write lock on it and its name is in a fixed table, so that
//   - a signal that ends the process removes it (the table is read inside the
//     signal handler: plain character arrays, unlink only), and
//   - a later start in that directory can tell one left behind by a process
//     that was killed outright (no lock held) from one being written now.
#include <string>

namespace dv {

inline constexpr char kTempPrefix[] = ".dv-";

// A locked, registered temporary file in `dir` ("" or ending with "/").
class TempFile {
 public:
  explicit TempFile(const std::string& dir);
  ~TempFile();  // closes it and removes it unless Keep() was called
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // The descriptor, -1 when it could not be made (Error() tells why).
  int Fd() const { return fd_; }
  int Error() const { return error_; }
  const std::string& Path() const { return path_; }
  // Closes the descriptor (releasing the lock); returns 0 or errno.
  int Close();
  // The file has been renamed into place: nothing to remove any more.
  void Keep();

 private:
  std::string path_;
  int fd_ = -1;
  int error_ = 0;
  int slot_ = -1;      // its entry in the table, -1 when the table was full
  bool owned_ = false;  // removed on destruction
};

// Removes every registered temporary file (async-signal-safe).
void RemoveTempFiles();

// Removes the temporary files of our pattern in `dir` that no process holds
// locked; returns how many were removed.
int RemoveStaleTempFiles(const std::string& dir);

}  // namespace dv
