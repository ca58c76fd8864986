#pragma once
// The console the fuzz targets give the readers: it swallows the text. A
// fatal definition error arrives as a dv::Fatal.
#include "common/fatal.h"
#include "config/config_console.h"

namespace dv::fuzz {

class NullConsole final : public ConfigConsole {
 public:
  void Write(std::string_view) override {}
  void Pause() override {}
};

}  // namespace dv::fuzz
