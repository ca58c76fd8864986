#pragma once
// The caller's setup menu: layout, rows, typing mode, escape wait, key file,
// reply requests, tag question. Each choice changes the caller's record (which
// the way out writes back) and, where it can, the running editor at once: the
// screen's layout and height, the typing mode and the cursor's shape (with
// the CURSOR setting), the terminal's escape wait, the key bindings.
#include <string>

#include "buffer/editor_host.h"
#include "config/config_context.h"
#include "records/user_record.h"
#include "session/run_config.h"
#include "session/screen_parts.h"
#include "terminal/key_table.h"

namespace dv {

// What the menu changes besides the screen pieces.
struct SetupTargets {
  UserRecord& Pref;           // the caller's preferences
  std::string& BindingsName;  // the key file in force
  KeyBindingTable& Keys;      // its bindings, read again through Config when another file is chosen
  const ConfigContext& Config;
  EditorHost& Host;           // gives the cursor its shape for the typing mode
};

// Reads the escape wait, the CURSOR and LOCAL settings, the caller's level
// and the rows asked for from `run`.
void SetupMenu(const ScreenParts& screen, const RunConfig& run, const SetupTargets& targets);

}  // namespace dv
