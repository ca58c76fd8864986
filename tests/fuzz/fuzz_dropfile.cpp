// The drop files CHAIN.TXT and EDITOR.INF: any bytes give a caller whose
// fields keep their capacities.
#include <cstdint>
#include <cstdlib>

#include "bbs/drop_file.h"
#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  dv::DropFileOptions options;
  // Byte 0 steers the run: bit 0 picks SETUP 1 or 2, bit 1 LOCAL. A 3 gives SETUP 2 with LOCAL on,
  // so the rest is written as EDITOR.INF.
  options.SETUP = 1 + (data[0] & 1);
  options.LOCAL = data[0] & 2;
  options.CurrentDir = dv::fuzz::ScratchDir();
  options.HomeDir = dv::fuzz::ScratchDir();
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  dv::fuzz::WriteScratch(options.SETUP == 1 ? "CHAIN.TXT" : "EDITOR.INF", bytes);

  dv::DoorInfoReading reading = dv::ReadDoorInfo(options);
  // A caller is required even from an empty file, which a one-byte input produces.
  if (!reading.Door) std::abort();
  const dv::DoorInfo& d = *reading.Door;
  // A field exactly at its capacity passes; one byte more aborts.
  if (d.UserAlias.size() > dv::kAliasCapacity || d.UserRealName.size() > dv::kRealNameCapacity ||
      d.MessageTitle.size() > dv::kHeaderTextCapacity ||
      d.MessageDestination.size() > dv::kHeaderTextCapacity)
    std::abort();
  return 0;
}
