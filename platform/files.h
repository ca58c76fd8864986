#pragma once
// Files the way the editor expects them on a POSIX system: DOS-style names from
// configuration values and typed names, existing files found without regard to
// case, DOS text files (CR LF, bare LF and a final Ctrl-Z accepted), listings
// in name order, and whole-file replacement that never leaves a half-written file.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// "\" becomes "/" and a drive prefix "X:" is dropped.
std::string DosPath(std::string_view path);

// The path of an existing entry: the exact name first, else the one entry of
// that directory whose name matches without regard to case. nullopt if none.
std::optional<std::string> FindExisting(const std::string& path);

// Whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Splits a DOS text file into lines: CR LF or a bare LF end a line, a final
// Ctrl-Z (and anything after it) is dropped, a last line without an end counts.
std::vector<std::string> SplitTextLines(std::string_view bytes);
std::optional<std::vector<std::string>> ReadTextFile(const std::string& path);

// Joins lines with CR LF after each.
std::string JoinDosLines(const std::vector<std::string>& lines);

// The system calls whole-file replacement makes, behind one seam so tests can
// fail the n-th call and check that nothing is lost.
class FileSeam {
 public:
  virtual ~FileSeam() = default;
  virtual long Write(int fd, const char* data, std::size_t size);
  virtual int Fsync(int fd);
  virtual int Rename(const char* from, const char* to);
  static FileSeam& Real();
};

// Writes all of data to fd through the seam; 0 or the errno (ENOSPC for a
// write that wrote nothing).
int WriteAll(FileSeam& seam, int fd, std::string_view data);

// Replaces `path` by `data`: writes a temporary file in the same directory,
// flushes it and renames it over the old one, keeping the old file's owner,
// group and permission bits (new files get 0666 less the umask). A symbolic
// link is kept and the file it names replaced. With InPlace::Allowed, when the
// directory takes no temporary file or the owner cannot be kept, an existing
// file is rewritten in place instead (only for a file no other process reads
// while it is written: the message file; see RewriteInPlace). Returns 0 or the
// errno of the failing call; on failure the old file holds its old bytes (an
// in-place rewrite that could not put them back says ENOTRECOVERABLE) and no
// temporary is left.
enum class InPlace { Never, Allowed };
int ReplaceFile(const std::string& path, std::string_view data, FileSeam& seam = FileSeam::Real(),
                InPlace inPlace = InPlace::Never);

// A directory several node accounts share is group-writable; the files the
// editor makes there are for every node, so they take the group's read and
// write bits and the directory's group, whatever the umask of the node that
// made them. The group of `dir` when it is group-writable, else nullopt.
std::optional<gid_t> SharedGroupOf(const std::string& dir);
// Gives an open file of ours the group's read and write bits and `group`
// (each as far as the system allows: a group the account is not in stays).
void ShareWithGroup(int fd, gid_t group);

bool PathExists(const std::string& path);
bool IsDirectory(const std::string& path);
// True when the path names something that is neither a regular file nor a
// directory (a FIFO, a device, a socket), through links: opening one can
// block for good or reach hardware, so typed names never open them.
bool IsSpecialFile(const std::string& path);
// True when we may append to `path`: it exists, is no directory and is
// writable to us, or it is missing and its directory lets us make it.
// Nothing is opened or made.
bool CanAppendTo(const std::string& path);
// Modification time in nanoseconds; nullopt when the file is missing.
std::optional<std::int64_t> ModificationTime(const std::string& path);

// Case-insensitive wildcard match of a name against a pattern with * and ?.
bool WildcardMatch(std::string_view pattern, std::string_view name);
// Names of the ordinary files in `dir` matching `pattern`, in name order
// compared without regard to case.
std::vector<std::string> ListFiles(const std::string& dir, std::string_view pattern);

// Directory part of a path including the final "/" ("" for a bare name).
std::string DirectoryOf(std::string_view path);
std::string BaseName(std::string_view path);

// The DOS result numbers a file failure is reported with (the message file's
// services and their callers keep them); other values pass through.
inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosAccessDenied = 5;
int DosErrorOf(int err);

}  // namespace dv
