#pragma once
// Compiling a settings definition file (<name>.DEF) into its .SET image, and
// loading the image at start-up.
#include <string>
#include <string_view>

#include "config/config_context.h"
#include "config/definition_reader.h"
#include "config/settings.h"

namespace dv {

// The record a .DEF text gives: the defaults, then every recognised line in
// file order. Messages and the trace go to the console; a fatal definition
// error ends the program through it.
Settings CompileSettingsText(DefinitionFile& file, const NotationOutput& out);

// <name>.DEF -> <name>.SET in the configuration directory, replaced whole.
void CompileSettings(const ConfigContext& ctx, std::string_view name);

// The settings of <name>.SET, compiled first when the .DEF is newer (or the
// .SET is missing or shorter than a whole record). Without either file the
// program ends with exit code 1.
Settings LoadSettings(const ConfigContext& ctx, std::string_view name);

}  // namespace dv
