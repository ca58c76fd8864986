#include "dialogues/editor_tags.h"

#include <cstdlib>

namespace dv {

TagContext TagContextOf(const Editor& ed) {
  const Settings& s = ed.Run.Set;
  TagContext ctx;
  ctx.Form = ed.Run.Form;
  ctx.PersonalOff = s.TAG || ed.PersonalTagOff;
  ctx.BbsOff = s.BBSTAG;
  ctx.Divider = s.DIVIDER;
  ctx.NoPersonList = s.NOPERSON;
  ctx.NoTagList = s.NOTAG;
  ctx.BbsDisable = s.BBSDISABLE;
  ctx.HomeDir = ed.Run.HomeDir;
  ctx.Destination = ed.Run.Door.MessageDestination;
  ctx.EditorFlags = ed.Run.Door.EditorFlags;
  return ctx;
}

int RandomNumberBelow(int n) { return n > 0 ? std::rand() % n : 0; }

}  // namespace dv
