#pragma once
// The drop file: how the host tells the editor who the caller is and what the
// message is, by the SETUP setting:
//   0  no drop file: the message file name, the home directory, user 1, level 1;
//   1  CHAIN.TXT in the current directory, else in the home directory;
//   2  EDITOR.INF in the current directory;
//   3  the command-line switches H (handle, "#n" gives the user number) and N;
//   4  DOOR32.SYS, which also says where the caller's line is;
//   5  DOOR.SYS;
//   6  MSGINF alone (door_files.h); with 4 and 5 it gives the title and
//      destination when it is there.
// Other values read nothing. Then the caller's record is found (records/user_files.h).
#include <optional>
#include <string>
#include <vector>

#include "bbs/door_files.h"
#include "bbs/door_info.h"
#include "common/switches.h"
#include "records/user_files.h"

namespace dv {

// The settings and start-up values the drop file needs; the start-up fills it.
struct DropFileOptions {
  int SETUP = 0;
  bool LOCAL = false;                   // a local logon counts as the operator
  std::string SettingsName = "DEFAULT"; // base name of the settings file in use
  std::string ConfigDirectory;          // HomeDir + "CONFIG/"
  std::string HomeDir;                  // ends with "/"
  std::string StateDir;                 // where the record files are; "" for HomeDir
  std::string CurrentDir;               // where the host leaves its files; "" for the process's
  std::string MessageFileName;          // parameter 1
  Arguments Args;                       // the command line, for H and N
  LockWait UserLock;                    // how long the record files' lock is waited for
};

// DoorInfo from the source SETUP names and where the drop file puts the
// caller's line, or, when the drop file is missing or refuses the call, the
// lines that say so.
struct DoorInfoReading {
  std::optional<DoorInfo> Door;
  std::vector<std::string> ErrorLines;
  DropFileLine Line;
};
DoorInfoReading ReadDoorInfo(const DropFileOptions& options);
// The Door of a reading; its error lines end the run (exit code 1) when there is none.
DoorInfo RequireDoorInfo(DoorInfoReading reading);

struct DropFileResult {
  DoorInfo Door;
  CallerRecord Caller;
  bool RecordBusy = false;  // another node held the record files: nothing written yet
};

// The caller's record for `door` (its user number may be filled in): record 0
// of USER.TAG for SETUP 0, else FindUserRecord(UserRealName, UserNumber), where
// a user number of 0 becomes NameNumber(UserRealName). Record files that
// cannot be read or written end the run (exit code 1); a lock on them held
// past the wait ends nothing: RecordBusy.
DropFileResult FindCallerRecord(const DropFileOptions& options, DoorInfo door);

// RequireDoorInfo(ReadDoorInfo), then FindCallerRecord. Runs before the screen
// exists, so its ends write to standard output.
DropFileResult ReadDropFile(const DropFileOptions& options);

}  // namespace dv
