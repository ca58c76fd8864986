#pragma once
// The local keyboard read one key at a time before the terminal layer exists
// (the compile-all run). Standard input is put into raw mode at the first read
// when it is a terminal, and put back on every way out.

namespace dv {

// One byte from standard input, waiting for it; -1 at end of file or error.
int ReadLocalKey();

}  // namespace dv
