#include "common/switches.h"

#include "common/text.h"

namespace dv {

namespace {
bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Index of the last parameter that is the switch `name`, or -1.
long FindSwitchIndex(const Arguments& args, std::string_view name) {
  long found = -1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view a = args[i];
    if (a.size() < 2 || (a[0] != '/' && a[0] != '-')) continue;
    a.remove_prefix(1);
    if (BeginsWithNoCase(a, name) && a.size() > name.size() && a[name.size()] == ':') found = long(i);
  }
  return found;
}
}  // namespace

bool IsSwitch(std::string_view param) {
  if (param.size() < 3 || (param[0] != '/' && param[0] != '-')) return false;
  std::size_t i = 1;
  bool letter = false;
  while (i < param.size() && IsNameChar(param[i])) {
    if (!(param[i] >= '0' && param[i] <= '9')) letter = true;
    ++i;
  }
  return letter && i > 1 && i < param.size() && param[i] == ':';
}

std::string FindSwitch(const Arguments& args, std::string_view name) {
  long i = FindSwitchIndex(args, name);
  return i < 0 ? std::string() : args[std::size_t(i)].substr(name.size() + 2);
}

std::string FindQuotedSwitch(const Arguments& args, std::string_view name) {
  long i = FindSwitchIndex(args, name);
  if (i < 0) return {};
  std::string value = args[std::size_t(i)].substr(name.size() + 2);
  if (value.empty() || value.front() != '"') return value;
  if (value.size() == 1 || value.back() != '"') {
    for (std::size_t j = std::size_t(i) + 1; j < args.size(); ++j) {
      value += ' ';
      value += args[j];
      if (args[j].find('"') != std::string::npos) break;
    }
  }
  return value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
}

std::vector<std::string> Positionals(const Arguments& args) {
  std::vector<std::string> out;
  for (const auto& a : args)
    if (!IsSwitch(a)) out.push_back(a);
  return out;
}

}  // namespace dv
