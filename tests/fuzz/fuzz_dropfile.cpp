// The drop files CHAIN.TXT, EDITOR.INF, DOOR32.SYS, DOOR.SYS and MSGINF: any
// bytes give a caller whose fields keep their capacities, or a refusal.
#include <cstdint>
#include <cstdlib>

#include "bbs/drop_file.h"
#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  dv::DropFileOptions options;
  static constexpr struct { int setup; const char* name; } kFiles[] = {
      {1, "CHAIN.TXT"}, {2, "EDITOR.INF"}, {4, "DOOR32.SYS"}, {5, "DOOR.SYS"}, {6, "MSGINF"}};
  const auto& file = kFiles[(data[0] & 0x7f) % 5];
  options.SETUP = file.setup;
  options.LOCAL = data[0] & 0x80;
  options.CurrentDir = dv::fuzz::ScratchDir();
  options.HomeDir = dv::fuzz::ScratchDir();
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  dv::fuzz::WriteScratch(file.name, bytes);

  dv::DoorInfoReading reading = dv::ReadDoorInfo(options);
  if (!reading.Door) {
    if (reading.ErrorLines.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const dv::DoorInfo& d = *reading.Door;
  if (d.UserAlias.size() > dv::kAliasCapacity || d.UserRealName.size() > dv::kRealNameCapacity ||
      d.MessageTitle.size() > dv::kHeaderTextCapacity ||
      d.MessageDestination.size() > dv::kHeaderTextCapacity)
    std::abort();
  return 0;
}
