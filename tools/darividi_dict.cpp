// darividi-dict: builds the spell checker's dictionary from a word list, and
// checks or suggests against a built one (see spell/README.md).
#include <iostream>

#include "spell/dictionary_tool.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return dv::RunDictionaryTool({argv + 1, argv + argc}, std::cin, std::cout, std::cerr);
}
