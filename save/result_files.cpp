/*
 * Hands the save flag and the title to the host in the one file its RESULT setting asks for.
 * WriteResultFiles decides whether there is anything to tell, a builder makes the whole contents
 * in memory, and Replace passes them to ReplaceFile in one call. Other settings touch no file.
 */
#include "save/result_files.h"

#include <cerrno>
#include <cstdint>

#include "common/text.h"
#include "platform/files.h"
#include "save/file_ops.h"

namespace dv {

namespace {

SaveStatus Replace(const std::string& path, const std::string& contents, FileSeam& seam) {
  int err = ReplaceFile(path, contents, seam);
  return err ? FileFailure(err, "Cannot write", path) : SaveStatus{};
}

// The number the host reads for the flag: -1, 0 or 1.
int FlagNumber(SaveFlag saveFlag) { return static_cast<int>(saveFlag); }

}  // namespace

std::string ResultEdContents(SaveFlag saveFlag, std::string_view title) {
  return Decimal(FlagNumber(saveFlag)) + "\r\n" + Cut(title, kResultTitleMax) + "\r\n";
}

std::string FeditRecord(SaveFlag saveFlag, std::string_view title) {
  std::string record(kFeditRecordSize, '\0');
  std::string cut = Cut(title, kResultTitleMax);
  record[0] = char(cut.size());
  // Equal lengths are swapped, so the record keeps its size: an 80-character title fills bytes 1
  // to 80 and byte 81 stays 0.
  record.replace(1, cut.size(), cut);
  // The 16-bit step keeps the sign: SaveNo, -1, becomes 0xFFFF and is stored as FF FF; SaveYes is
  // stored as 01 00.
  auto flag = static_cast<std::uint16_t>(static_cast<std::int16_t>(FlagNumber(saveFlag)));
  record[82] = char(flag & 0xFF);
  record[83] = char(flag >> 8);
  return record;
}

SaveStatus WriteResultFiles(SaveFlag saveFlag, std::string_view title, int resultSetting,
                            bool titleChanged, const std::string& directory, FileSeam& seam) {
  const bool tell = saveFlag != SaveFlag::NotGiven || titleChanged;
  if (resultSetting == 1) {
    std::string path = directory + "RESULT.ED";
    if (tell) return Replace(path, ResultEdContents(saveFlag, title), seam);
    // A stale RESULT.ED would hand the host an old flag and title.
    int result = EraseFile(path);
    if (result != 0 && result != kDosFileNotFound) return FileFailure(ErrnoOfResult(result), "Cannot delete", path);
  } else if (resultSetting == 2 && tell) {
    return Replace(directory + "FEDIT.INF", FeditRecord(saveFlag, title), seam);
  }
  return {};
}

}  // namespace dv
