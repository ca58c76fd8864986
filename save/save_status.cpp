/*
 * Builds failed statuses, each pairing an errno with one coloured line; err must not be 0, or the
 * status would read as Ok.
 */
#include "save/save_status.h"

#include <cerrno>
#include <cstring>

#include "common/text.h"

namespace dv {

SaveStatus FileFailure(int err, std::string_view what, const std::string& path) {
  return {err, Coloured('6', std::string(what) + " " + path + " (" + std::strerror(err) + ")")};
}

SaveStatus NotRegularFile(std::string_view what, const std::string& path) {
  return {EINVAL, Coloured('6', std::string(what) + " " + path + " is not a regular file")};
}

}  // namespace dv
