/*
 * Recognises a lone version request and builds the two-line answer, which RunProgram prints before
 * it makes an editor.
 */
#include "run/version.h"

#include "common/version.h"

namespace dv {

bool IsVersionRequest(const Arguments& args) {
  return IsLoneRequest(args, 'V') || (args.size() == 1 && args[0] == "--version");
}

std::string VersionText(const std::string& homeDir) {
  return std::string("DARIVidi ") + kVersion + "\nHome directory: " + homeDir + "\n";
}

}  // namespace dv
