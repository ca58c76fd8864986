/*
 * Checks that a list of scan codes and names compiles into three-byte records, reads back in
 * number order, and is refused whole when a line is bad.
 */
#include <gtest/gtest.h>

#include "extras/key_names.h"
#include "extras/macros.h"

namespace dv {
namespace {

using namespace std::string_literals;

TEST(KeyNames, ListWrittenAsRecordsAndBack) {
  KeyNamesResult r = CompileKeyNames({"# comment", "", "59 F1   # F1", "68\tF10", "2 H2"});
  ASSERT_TRUE(r.Errors.empty());
  // The highest number is 68, so records 0 to 68 are written, 69 of them.
  EXPECT_EQ(r.Bytes.size(), 69u * 3);
  EXPECT_EQ(r.Bytes.substr(59 * 3, 3), "F1\0"s);
  EXPECT_EQ(MacroName(r.Bytes, 68), "F10");
  EXPECT_EQ(MacroName(r.Bytes, 60), "");
  EXPECT_EQ(ListKeyNames(r.Bytes), (std::vector<std::string>{"2 H2", "59 F1", "68 F10"}));
}

TEST(KeyNames, BadLinesAreNamedAndWriteNothing) {
  for (const char* bad : {"59", "256 X", "x1 X", "59 FOUR", "59 A B", "-1 X"}) {
    KeyNamesResult r = CompileKeyNames({"60 OK", bad});
    ASSERT_EQ(r.Errors.size(), 1u) << bad;
    EXPECT_EQ(r.Errors[0].rfind("line 2: ", 0), 0u) << r.Errors[0];
    EXPECT_TRUE(r.Bytes.empty());
  }
  // A number given twice is an error too.
  EXPECT_EQ(CompileKeyNames({"59 A", "59 B"}).Errors.size(), 1u);
}

}  // namespace
}  // namespace dv
