/*
 * Checks the twelve-hour text ClockText makes from a count of seconds since midnight.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"

namespace dv {
namespace {

TEST(ClockText, TwelveHourDial) {
  struct Case {
    // 309 is hour 0, shown as 12 AM; minutes and seconds are padded to two digits, the hour is
    // not.
    int seconds;
    const char* text;
  } cases[] = {{5 * 60 + 9, "12:05:09 AM"}, {0, "12:00:00 AM"}, {12 * 3600, "12:00:00 PM"},
               {12 * 3600 + 30 * 60, "12:30:00 PM"}, {86399, "11:59:59 PM"}, {15 * 3600 + 7 * 60 + 9, "3:07:09 PM"}};
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text);
}

}  // namespace
}  // namespace dv
