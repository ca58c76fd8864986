#pragma once
// Text that comes from the host (title, destination, names) can hold whatever a
// caller typed into it on the host, terminal control sequences included. It is
// kept unchanged (it goes back to the host in the result file) and made
// harmless only on its way to a screen.
#include <string>
#include <string_view>

namespace dv {

// Every control byte (0 to 31 and 127) but the colour code (byte 3) becomes a
// blank, so the text keeps its length and its colour codes still take effect.
// Bytes 128 to 255 are characters of the PC set and stay; the local output
// device translates them for the terminal.
std::string HostTextForScreen(std::string_view text);

}  // namespace dv
