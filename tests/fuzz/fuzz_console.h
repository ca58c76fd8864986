#pragma once
// The console the fuzz targets give the readers: it swallows the text and
// turns the program's end (a fatal definition error) into an exception.
#include "config/config_console.h"

namespace dv::fuzz {

struct Ended {};

class NullConsole final : public ConfigConsole {
 public:
  void Write(std::string_view) override {}
  void Pause() override {}
  [[noreturn]] void End(int) override { throw Ended{}; }
};

}  // namespace dv::fuzz
