#include <gtest/gtest.h>

#include "common/switches.h"

namespace dv {
namespace {

// The positionals (message file, width, rows, lines) are counted without the
// parameters that a quoted H or N value runs on into.
TEST(CommonSwitches, PositionalsLeaveOutQuotedContinuations) {
  using V = std::vector<std::string>;
  struct Case {
    Arguments args;
    V positionals;
  } cases[] = {
      {{"MSG.TXT", "/H:\"Blue", "Fox #7\"", "79", "25", "200"}, {"MSG.TXT", "79", "25", "200"}},
      {{"-h:\"Blue", "Fox", "#7\"", "MSG.TXT", "79"}, {"MSG.TXT", "79"}},
      {{"/N:\"John Smith\"", "MSG.TXT", "79"}, {"MSG.TXT", "79"}},      // closed in one parameter
      {{"/H:Blue", "Fox", "MSG.TXT"}, {"Fox", "MSG.TXT"}},              // unquoted: no continuation
      {{"/H:\"Blue", "Fox", "MSG.TXT"}, {}},                            // never closed: runs to the end
      {{"/H:\"", "Blue\"", "MSG.TXT"}, {"MSG.TXT"}},                    // a lone quote opens
      {{"/H:\"Blue", "Fox\"", "/N:\"J", "S\"", "M.TXT", "70"}, {"M.TXT", "70"}},
      {{"/SET:\"odd", "MSG.TXT"}, {"MSG.TXT"}},                         // only H and N run on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Positionals(c.args, {"H", "N"}), c.positionals) << c.args[0];
  }
  // The value and the positionals agree on where the switch ends.
  Arguments args{"/H:\"Blue", "Fox #7\"", "MSG.TXT"};
  EXPECT_EQ(FindQuotedSwitch(args, "H"), "Blue Fox #7");
  EXPECT_EQ(Positionals(args), (V{"Fox #7\"", "MSG.TXT"}));  // the plain form does not know
}

}  // namespace
}  // namespace dv
