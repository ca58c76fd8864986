#pragma once
// The program's version, as the screens, the help's %version%, the settings
// files and "-V" show it. The build reads it from here for the package too.

namespace dv {

inline constexpr char kVersion[] = "2.5A";

}  // namespace dv
