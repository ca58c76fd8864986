/*
 * Derives the run's directories from the home; members are initialised in declaration order, so
 * HomeDir and StateDir must stay declared before the paths built from them.
 */
#include "session/run_config.h"

#include "config/config_context.h"
#include "platform/confined_path.h"
#include "platform/home.h"

namespace dv {

RunConfig::RunConfig(Arguments args, std::string homeDir)
    : Args(std::move(args)),
      HomeDir(std::move(homeDir)),
      ConfigDirectory(ConfigDirectoryOf(HomeDir)),
      DictDir(HomeDir + "DICT/"),
      StateDir(StateDirOf(HomeDir)),
      CompiledDirectory(StateDir == HomeDir ? std::string() : StateDir + "CONFIG/"),
      WordListDir(StateDir + "DICT/"),
      WorkDir(CurrentDirectory()) {}

}  // namespace dv
