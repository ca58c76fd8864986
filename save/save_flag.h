#pragma once
// The save flag a last line gives the host, and when a save happens.
namespace dv {

// What the caller's last line told the host: /SY, /SN or neither. Its number
// ("-1", "1", "0") is written only into the result files.
enum class SaveFlag : int {
  SaveNo = -1,   // a last line /SN (or /ESN)
  NotGiven = 0,  // no /SY or /SN: nothing to tell the host
  SaveYes = 1,   // a last line /SY (or /ESY); no personal tag line
};

// The final save on the way out (progress on the terminal), or the save
// command while editing goes on (progress on the status line).
enum class SaveMoment { Final, WhileEditing };

}  // namespace dv
