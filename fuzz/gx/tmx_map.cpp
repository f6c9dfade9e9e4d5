// Tile maps (TMX) from downloaded packages, with their tilesets and layer
// data, read and built into layers of quads. Maps may use the small tileset
// image "orlyx-fuzz-tiles.png" (written next to the map) for their tiles.
#include "../FuzzFrame.h"
#include "FuzzFile.h"

#include "gx/maps/GxTMXTiledMap.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A 2 × 2 PNG.
const unsigned char kTiles[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
    0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xdf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x5a, 0xca, 0x09, 0xf9, 0xef, 0xae,
    0x6a, 0xa1, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);  // llvmpipe draws in this thread
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  if (FILE* file = std::fopen("/tmp/orlyx-fuzz-tiles.png", "wb")) {
    std::fwrite(kTiles, 1, sizeof kTiles, file);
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
