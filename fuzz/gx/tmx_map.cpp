// Tile maps (TMX) from downloaded packages, with their tilesets and layer data.
#include "FuzzFile.h"

#include "gx/GxAutoreleasePool.h"
#include "gx/GxTMXMapInfo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = writeFuzzFile(".tmx", data, size);
  gx::GxTMXMapInfo::formatWithTMXFile(path.c_str());
  gx::GxPoolManager::sharedPoolManager()->pop();
  return 0;
}
