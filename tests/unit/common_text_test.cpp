/*
 * Spot checks of the text helpers, and of switch lookup on one argument list that mixes switches
 * with other parameters.
 */
#include <gtest/gtest.h>

#include "common/switches.h"
#include "common/text.h"

namespace dv {
namespace {

TEST(CommonText, LeadingNumber) {
  // A number too large for long stops at LONG_MAX instead of wrapping, and a sign without digits
  // gives 0.
  struct Case { const char* in; long out; } cases[] = {
      {"", 0}, {"abc", 0}, {"12abc", 12}, {"  -7 x", -7}, {"+3", 3}, {"-", 0},
      {"99999999999999999999999", LONG_MAX}};
  for (auto& c : cases) EXPECT_EQ(LeadingNumber(c.in), c.out) << c.in;
}

TEST(CommonText, VisibleLengthSkipsColourCodes) {
  EXPECT_EQ(VisibleLength("\x03" "4Hi\x03" "0!"), 3);
  EXPECT_EQ(VisibleLength("ab\x03"), 2);  // a code cut off at the end takes nothing
  EXPECT_EQ(PadOrCut("abc", 5), "abc  ");
  EXPECT_EQ(PadOrCut("abcdef", 3), "abc");
  EXPECT_EQ(ZeroPadded(7, 3), "007");
  EXPECT_EQ(UpperTrim("/sy  "), "/SY");
}

TEST(CommonSwitches, SwitchesAndPositionals) {
  // The quoted H value spans three parameters. A leading dash alone does not make a switch: -F and
  // -5 are turned down below.
  Arguments args{"MSG.TXT", "-h:\"Blue", "Fox", "#7\"", "/set:Other", "-F", "-5", "/b:0"};
  EXPECT_EQ(FindSwitch(args, "SET"), "Other");
  EXPECT_EQ(FindSwitch(args, "B"), "0");
  EXPECT_EQ(FindSwitch(args, "KEY"), "");
  EXPECT_EQ(FindQuotedSwitch(args, "H"), "Blue Fox #7");
  EXPECT_FALSE(IsSwitch("-F"));
  EXPECT_FALSE(IsSwitch("-5"));
  EXPECT_TRUE(IsSwitch("/SET:x"));
}

}  // namespace
}  // namespace dv
