/*
 * Tells switches from positional parameters and extracts switch values, the last switch of a name
 * winning. FindQuotedSwitch and the second Positionals both ask QuotedSwitchEnd how far a quoted
 * value runs, so they agree on which parameters belong to it. Names are compared without regard to
 * case, while values are returned with their case unchanged.
 */
#include "common/switches.h"

#include "common/text.h"

namespace dv {

namespace {
bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsSwitchNamed(std::string_view a, std::string_view name) {
  if (a.size() < 2 || (a[0] != '/' && a[0] != '-')) return false;
  a.remove_prefix(1);
  // The colon must follow the name directly, so "/HX:1" does not pass for the switch "H".
  return BeginsWithNoCase(a, name) && a.size() > name.size() && a[name.size()] == ':';
}

// Index of the last parameter that is the switch `name`, or -1.
long FindSwitchIndex(const Arguments& args, std::string_view name) {
  long found = -1;
  for (std::size_t i = 0; i < args.size(); ++i)
    if (IsSwitchNamed(args[i], name)) found = long(i);
  return found;
}

// Index one past the last parameter that belongs to the switch at `i`: a value
// that opens a double quote without closing it runs on up to and including the
// next parameter holding a double quote (or to the last parameter).
std::size_t QuotedSwitchEnd(const Arguments& args, std::size_t i, std::size_t nameSize) {
  // The 2 stands for the leading "/" or "-" and the colon. Callers pass only parameters that
  // IsSwitchNamed accepted, so the offset is at most the parameter's length, and "/H:" gives an
  // empty value.
  std::string_view value = std::string_view(args[i]).substr(nameSize + 2);
  if (value.empty() || value.front() != '"') return i + 1;
  // A lone quote is first and last character at once; the size test makes it count as opened but
  // not closed.
  if (value.size() > 1 && value.back() == '"') return i + 1;
  std::size_t j = i + 1;
  while (j < args.size() && args[j].find('"') == std::string::npos) ++j;
  // The parameter with the closing quote belongs to the value, hence j + 1. Without one, j already
  // equals the number of parameters.
  return j < args.size() ? j + 1 : j;
}
}  // namespace

bool IsLoneRequest(const Arguments& args, char letter) {
  if (args.size() != 1) return false;
  std::string p = UpperTrim(args[0]);
  return p.size() == 2 && (p[0] == '-' || p[0] == '/') && p[1] == UpperChar(letter);
}

bool IsSwitch(std::string_view param) {
  if (param.size() < 3 || (param[0] != '/' && param[0] != '-')) return false;
  std::size_t i = 1;
  bool letter = false;
  while (i < param.size() && IsNameChar(param[i])) {
    // One character that is not a digit is enough, so "-5:3" stays a positional while "/A5:3" is a
    // switch.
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
  std::size_t end = QuotedSwitchEnd(args, std::size_t(i), name.size());
  // Each break between parameters becomes one blank: "/H:\"Blue" followed by "Fox\"" gives "\"Blue
  // Fox\"", and dropping the first and last character leaves "Blue Fox".
  for (std::size_t j = std::size_t(i) + 1; j < end; ++j) {
    value += ' ';
    value += args[j];
  }
  return value.size() >= 2 ? value.substr(1, value.size() - 2) : std::string();
}

std::vector<std::string> Positionals(const Arguments& args) {
  std::vector<std::string> out;
  for (const auto& a : args)
    if (!IsSwitch(a)) out.push_back(a);
  return out;
}

std::vector<std::string> Positionals(const Arguments& args,
                                     std::initializer_list<std::string_view> quotedSwitches) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < args.size()) {
    std::size_t next = i + 1;
    for (std::string_view name : quotedSwitches)
      if (IsSwitchNamed(args[i], name)) next = QuotedSwitchEnd(args, i, name.size());
    if (!IsSwitch(args[i])) out.push_back(args[i]);
    // Steps over the continuation parameters, so they are never tested as switches or positionals
    // themselves.
    i = next;
  }
  return out;
}

}  // namespace dv
