#pragma once
// The small file that hands the save flag and the title back to the host:
// RESULT.ED (RESULT setting 1) or FEDIT.INF (RESULT setting 2), in the
// directory the host started us in. Both are replaced as a whole, never left
// half written.
#include <string>
#include <string_view>

#include "platform/files.h"
#include "save/message_file_ui.h"
#include "save/save_flag.h"

namespace dv {

inline constexpr int kResultTitleMax = 80;
inline constexpr std::size_t kFeditRecordSize = 84;

// RESULT.ED: the save flag's number in decimal and the title (first 80
// characters, colour codes as stored), each line ended by CR LF.
std::string ResultEdContents(SaveFlag saveFlag, std::string_view title);
// FEDIT.INF: one 84-byte record: the title's length (0..80), the title and a
// byte 0 within 81 bytes (zeros after it), the save flag's number as 16-bit
// little-endian at offset 82.
std::string FeditRecord(SaveFlag saveFlag, std::string_view title);

// Called after a successful save. Writes the result file when a save flag
// was given (SaveYes or SaveNo) or the title was changed; otherwise RESULT.ED
// is deleted (a missing one is fine) and FEDIT.INF is left as it is. `directory` is "" for
// the current directory, else a path ending with "/". A failure leaves the
// old file as it was and is returned with its message; it is not shown here.
SaveStatus WriteResultFiles(SaveFlag saveFlag, std::string_view title, int resultSetting,
                            bool titleChanged, const std::string& directory = "",
                            FileSeam& seam = FileSeam::Real());

}  // namespace dv
