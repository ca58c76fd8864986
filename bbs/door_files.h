#pragma once
// The drop files of hosts that write DOOR32.SYS (SETUP 4), DOOR.SYS (SETUP 5)
// and MSGINF, the message's details (SETUP 6, and beside 4 and 5). Each is
// found in the current directory, else in the home, whatever the case of its
// name; the files are the host's and are only read.
#include <optional>
#include <string>

#include "bbs/door_info.h"
#include "bbs/drop_lines.h"

namespace dv {

// Where a drop file says the caller is, for the call, whatever the settings
// say: on the settings' own line, at the local console, or on a descriptor
// inherited from the host (a telnet socket or a serial line, used as found).
struct DropFileLine {
  enum class Where { AsSettingsSay, Console, Descriptor };
  Where Kind = Where::AsSettingsSay;
  std::string Handle;    // the descriptor's number as the drop file wrote it
  bool Telnet = false;   // the descriptor carries telnet
  std::string DropFile;  // the file that named it, for the message when it is unusable
};

struct DoorFileReading {
  std::optional<DoorInfo> Door;  // nullopt: the drop file is missing
  DropFileLine Line;
  std::string Refusal;  // not empty: the call cannot be served (one line saying why)
};

// The directories searched, in order.
struct DropFileDirs {
  std::string Current, Home;
};

// The lines of the drop file `name` of the first directory that has it.
std::optional<DropLines> FindDropFile(const DropFileDirs& dirs, const std::string& name);

DoorFileReading ReadDoor32Sys(const DropFileDirs& dirs, bool localIsOperator);
DoorFileReading ReadDoorSys(const DropFileDirs& dirs, bool localIsOperator);
// MSGINF alone: the caller named by its first line.
DoorFileReading ReadMsgInfAlone(const DropFileDirs& dirs);
// The title and destination from MSGINF, when there is one.
void TakeMessageFromMsgInf(const DropFileDirs& dirs, DoorInfo& door);

// The local-logon rule every drop file shares: with LOCAL on, a caller at the
// console is the operator (user 1, no names, level 255).
void MakeOperator(DoorInfo& door);

}  // namespace dv
