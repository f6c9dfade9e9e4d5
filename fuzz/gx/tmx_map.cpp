// Tile maps (TMX) from downloaded packages, with their tilesets and layer
// data, read and built into layers of quads. Maps may use the small tileset
// image "orlyx-fuzz-tiles.png" (written next to the map) for their tiles.
#include "../FuzzFrame.h"
#include "FuzzFile.h"
#include "FuzzTiles.h"

#include "gx/maps/GxTMXTiledMap.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);  // llvmpipe draws in this thread
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  if (FILE* file = std::fopen("/tmp/orlyx-fuzz-tiles.png", "wb")) {
    std::fwrite(kFuzzTilesPng, 1, sizeof kFuzzTilesPng, file);
    std::fclose(file);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  const std::string& path = writeFuzzFile(".tmx", data, size);
  gx::GxTMXTiledMap::create(path.c_str());
  return 0;
}
