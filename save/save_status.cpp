#include "save/save_status.h"

#include <cerrno>
#include <cstring>

#include "common/text.h"

namespace dv {

SaveStatus FileFailure(int err, std::string_view what, const std::string& path) {
  return {err, ColourCode('6') + std::string(what) + " " + path + " (" + std::strerror(err) +
                   ")" + ColourCode('0')};
}

SaveStatus NotRegularFile(std::string_view what, const std::string& path) {
  return {EINVAL, ColourCode('6') + std::string(what) + " " + path + " is not a regular file" + ColourCode('0')};
}

}  // namespace dv
