#pragma once
// The local keyboard read one key at a time before the terminal layer exists
// (the compile-all run, the pause of a configuration notice). When standard
// input is a terminal it is raw for the one key only (no echo, no line
// editing) and left in the modes it had afterwards.

namespace dv {

// One byte from standard input, waiting for it; -1 at end of file or error.
int ReadLocalKey();
// Waits for one key press, taking all the bytes of a multi-byte key with it.
void WaitForLocalKeyPress();

}  // namespace dv
