/*
 * Checks how TagContextOf gathers the facts for tag lines from one RunConfig: its settings, host
 * form, door data and home directory, with the caller's answer passed separately as the second
 * argument.
 */
#include <gtest/gtest.h>

#include "dialogues/editor_tags.h"

namespace dv {
namespace {

TEST(DialoguesEditorTags, TheRunsFactsMakeTheTagContext) {
  RunConfig run({}, "/bbs/dv/");
  run.Set.BBSTAG = true;
  run.Set.DIVIDER = "DIV.TXT";
  run.Set.NOPERSON = "NOPERS.TXT";
  run.Set.NOTAG = "NOTAG.TXT";
  run.Set.BBSDISABLE = 2;
  run.Form = HostFormOf(1);
  run.Door.MessageDestination = "All";
  run.Door.EditorFlags = 1;
  TagContext ctx = TagContextOf(run, false);
  EXPECT_TRUE(ctx.Form.tagLineMarks);
  EXPECT_TRUE(ctx.BbsOff);
  EXPECT_EQ(ctx.Divider, "DIV.TXT");
  EXPECT_EQ(ctx.NoPersonList, "NOPERS.TXT");
  EXPECT_EQ(ctx.NoTagList, "NOTAG.TXT");
  EXPECT_EQ(ctx.BbsDisable, 2);
  EXPECT_EQ(ctx.HomeDir, "/bbs/dv/");
  EXPECT_EQ(ctx.Destination, "All");
  EXPECT_EQ(ctx.EditorFlags, 1);
}

// The personal tag is off when the settings say so or the caller said N.
TEST(DialoguesEditorTags, PersonalTagOffBySettingOrAnswer) {
  struct Case {
    bool tagSetting, answeredNo, off;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  // Each case builds its own RunConfig, so a TAG value cannot carry over to the next. TAG set to
  // true turns the personal tag off, and an answer of N does so even while TAG is false.
  for (const Case& c : cases) {
    RunConfig run({}, "/bbs/dv/");
    run.Set.TAG = c.tagSetting;
    EXPECT_EQ(TagContextOf(run, c.answeredNo).PersonalOff, c.off) << c.tagSetting << c.answeredNo;
  }
}

}  // namespace
}  // namespace dv
