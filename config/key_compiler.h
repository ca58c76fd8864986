#pragma once
// Compiling a key-binding definition file (<name>.KEY) into its .KBD file.
// Headings ":<command name>:" open a block of key lines, one sequence each,
// ended by an empty line; parameter lines set the header.
#include <cstdint>
#include <string_view>

#include "config/config_context.h"
#include "config/definition_reader.h"
#include "terminal/key_table.h"

namespace dv {

// The BindingWorkList holds at most this many bindings; later ones are dropped
// with a message.
inline constexpr std::size_t kMaxBindings = 1000;

// The command whose name (strings 0 to 62) equals the upper-cased name; 0 when
// none does.
std::uint8_t LookupCommandName(std::string_view name, StringFile& strings);

// The table a .KEY text gives. Messages and the trace go to the console; an
// over-long sequence ends the program through it (exit code 1).
KeyBindingTable CompileKeyText(DefinitionFile& file, StringFile& strings, const NotationOutput& out);

// <name>.KEY -> <name>.KBD in the configuration directory, replaced whole.
void CompileKeyBindings(const ConfigContext& ctx, std::string_view name);

}  // namespace dv
