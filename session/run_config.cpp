#include "session/run_config.h"

#include "config/config_context.h"
#include "platform/confined_path.h"

namespace dv {

RunConfig::RunConfig(Arguments args, std::string homeDir)
    : Args(std::move(args)),
      HomeDir(std::move(homeDir)),
      ConfigDirectory(ConfigDirectoryOf(HomeDir)),
      DictDir(HomeDir + "DICT/"),
      WorkDir(CurrentDirectory()) {}

}  // namespace dv
