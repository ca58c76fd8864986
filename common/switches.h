#pragma once
// Command-line switches "/NAME:value" or "-NAME:value", the name in any case.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

using Arguments = std::vector<std::string>;  // the parameters, without the program name

// True when the parameter is a switch: "/" or "-", a name, ":" and a value.
// "-F" alone and "-5" are not switches.
bool IsSwitch(std::string_view param);

// True when the one and only parameter reads "-" or "/" and this letter, in
// any case, trailing blanks ignored: the requests that replace a whole run.
bool IsLoneRequest(const Arguments& args, char letter);

// Value of the last switch with this name; empty when there is none.
std::string FindSwitch(const Arguments& args, std::string_view name);

// As FindSwitch; a value that opens a double quote without closing it takes the
// following parameters up to the one holding the closing quote, and loses its quotes.
std::string FindQuotedSwitch(const Arguments& args, std::string_view name);

// The parameters that are not switches, in order (message file, width, rows, lines).
std::vector<std::string> Positionals(const Arguments& args);

// As above, but the parameters that continue a quoted value of one of the named
// switches (read the way FindQuotedSwitch reads them) are part of that switch,
// not positionals: with "/H:\"Blue" "Fox\"" the "Fox\"" is no positional.
std::vector<std::string> Positionals(const Arguments& args,
                                     std::initializer_list<std::string_view> quotedSwitches);

}  // namespace dv
