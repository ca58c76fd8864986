/*
 * Maps a host kind to its stored line form; kind 0 keeps the struct's defaults, and an unlisted
 * kind only loses colour codes.
 */
#include "save/host_form.h"

namespace dv {

HostForm HostFormOf(int bbsKind) {
  HostForm form;
  switch (bbsKind) {
    case 0: break;
    case 1:
    case 3:
      form.softEndMarked = true;
      form.tagLineMarks = true;
      break;
    case 2:
      form.colourCodes = ColourCodeStyle::Number;
      form.softEndByte = char(141);
      break;
    default: form.colourCodes = ColourCodeStyle::None; break;
  }
  return form;
}

}  // namespace dv
