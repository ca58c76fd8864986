#pragma once
// The run's facts: what the command line, the home, the settings and the
// host's drop file say about this run. The configuration start-up
// (run/config_load.h) fills it once; from then on every part of the run reads
// it through a const reference (Editor::Run) and nothing changes it.
#include <string>
#include <vector>

#include "bbs/door_info.h"
#include "common/switches.h"
#include "config/settings.h"
#include "save/host_form.h"

namespace dv {

struct RunConfig {
  RunConfig(Arguments args, std::string homeDir);

  Arguments Args;
  std::string HomeDir;          // ends with "/"
  std::string ConfigDirectory;  // HomeDir + "CONFIG/"
  std::string DictDir;          // HomeDir + "DICT/" or the DICTDIR setting
  std::string StateDir;         // where the nodes write: HomeDir, or its STATE/ (platform/home.h)
  // The compiled .SET and .KBD files: StateDir + "CONFIG/" when the state
  // lies apart from the home, else empty (beside their sources).
  std::string CompiledDirectory;
  // The callers' word lists: StateDir + "DICT/", or the DICTDIR setting.
  std::string WordListDir;
  // The node's current directory at the start, ending with "/" (empty when
  // it cannot be read: names stay relative): the files of this run alone
  // (SCREEN.nnn, IGNORE.DIC) lie here, not in the home several nodes share.
  std::string WorkDir;
  std::string SettingsName = "DEFAULT";
  std::string MessageFileName;
  bool MessageFileExisted = false;
  Settings Set;
  HostForm Form;  // how the host keeps its lines, from the BBS setting
  // The caller and the message as the host describes them; the title the
  // caller may change is the running editor's (Editor::Title).
  DoorInfo Door;
  std::vector<std::string> StartScreen;  // the host's screen rows we were started over
  int RowsAsked = 0;                     // ROWS of the command line, rounded; 0: the window's
  std::string LocalNotice;               // for the operator, once the screen is up
};

}  // namespace dv
