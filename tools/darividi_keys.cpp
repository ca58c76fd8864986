// darividi-keys: writes DARIVIDI.KEY, the names of the keys that play the
// operator's keyboard macros, from a text list, and lists one back.
#include <iostream>

#include "extras/key_names.h"

int main(int argc, char** argv) { return dv::RunKeyNamesTool({argv + 1, argv + argc}, std::cout, std::cerr); }
