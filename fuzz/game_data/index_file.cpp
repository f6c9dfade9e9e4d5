// Id-to-file index files (".hash").
#include "../FuzzFrame.h"
#include "game/data/CAtIndexMng.h"
#include "game/data/ResourceName.h"

#include "fuzz/gx/FuzzFile.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  CAtIndexMng index;
  index.Load(writeFuzzFile(".hash", data, size));
  for (const auto& [id, info] : index.GetIndexMap()) {
    // An entry must repeat the id it is filed under, its name must end inside the fixed array, and
    // that name must pass as a plain file name.
    if (info.id != id || std::strlen(info.name) >= sizeof info.name || !IsPlainFileName(info.name)) __builtin_trap();
  }
  return 0;
}
