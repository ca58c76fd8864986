/*
 * Builds failure statuses with a ready-coloured message; the literals are split after \x03 because
 * the hex escape would otherwise swallow the colour digit.
 */
#include "save/save_status.h"

#include <cerrno>
#include <cstring>

namespace dv {

SaveStatus FileFailure(int err, std::string_view what, const std::string& path) {
  return {err, "\x03" "6" + std::string(what) + " " + path + " (" + std::strerror(err) +
                   ")\x03" "0"};
}

SaveStatus NotRegularFile(std::string_view what, const std::string& path) {
  return {EINVAL, "\x03" "6" + std::string(what) + " " + path + " is not a regular file\x03" "0"};
}

}  // namespace dv
