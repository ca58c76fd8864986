#include <gtest/gtest.h>

#include "run/version.h"

namespace dv {
namespace {

// Only a lone -V, /V (any case) or --version asks for the version; anything
// beside it makes it a message file name, as with the compile-all run's -F.
TEST(RunVersion, Request) {
  struct Case {
    Arguments args;
    bool version;
  } cases[] = {
      {{"-V"}, true},       {{"/v"}, true},         {{"-v  "}, true},    {{"--version"}, true},
      {{"-V", "79"}, false}, {{"MSG.TXT", "-V"}, false}, {{"-VV"}, false}, {{"V"}, false},
      {{"--VERSION"}, false}, {{}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsVersionRequest(c.args), c.version) << (c.args.empty() ? "" : c.args[0]);
}

TEST(RunVersion, NamesTheVersionAndTheHome) {
  EXPECT_EQ(VersionText("/opt/darividi/"),
            "DARIVidi 2.5A\nHome directory: /opt/darividi/\n");
}

}  // namespace
}  // namespace dv
