#pragma once
// Loading the key bindings in use, with the fallback to DEFAULT.
#include <optional>
#include <string>
#include <string_view>

#include "config/config_context.h"
#include "terminal/key_table.h"

namespace dv {

// Makes `table` hold <name>.KBD, compiling it first when its .KEY is newer.
// A file that is missing, or damaged and not rebuildable from its .KEY, gives
// a notice (its line, strings 125 to 127, a pause) and DEFAULT is loaded
// instead; when DEFAULT itself cannot be had the program ends with exit code 1.
// The table is only replaced by a complete file that gives a way out: a file
// without any key bound to an exit command is refused like a damaged one.
void LoadKeyBindings(const ConfigContext& ctx, std::string_view name, KeyBindingTable& table);

// Whether some key sequence reaches one of the exit commands (49 to 52),
// that is, an entry bound to one is not overridden by a later entry.
bool HasExitKey(const KeyBindingTable& table);

// The header of a .KBD file (the setup menu's list); nullopt when the file is
// missing or shorter than a header.
std::optional<KeyFileHeader> ReadKeyFileHeader(const std::string& path);

}  // namespace dv
