/*
 * Gathers the settings, drop file values and tag answer that a save needs into one TagContext.
 */
#include "dialogues/editor_tags.h"

#include <cstdlib>

namespace dv {

TagContext TagContextOf(const RunConfig& run, bool personalTagOff) {
  const Settings& s = run.Set;
  TagContext ctx;
  ctx.Form = run.Form;
  ctx.PersonalOff = s.TAG || personalTagOff;
  ctx.BbsOff = s.BBSTAG;
  ctx.Divider = s.DIVIDER;
  ctx.NoPersonList = s.NOPERSON;
  ctx.NoTagList = s.NOTAG;
  ctx.BbsDisable = s.BBSDISABLE;
  ctx.HomeDir = run.HomeDir;
  ctx.Destination = run.Door.MessageDestination;
  ctx.EditorFlags = run.Door.EditorFlags;
  return ctx;
}

// An n of zero or less gives 0, so no remainder is taken by zero.
int RandomNumberBelow(int n) { return n > 0 ? std::rand() % n : 0; }

}  // namespace dv
