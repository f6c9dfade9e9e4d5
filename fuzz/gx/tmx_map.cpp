// Tile maps (TMX) from downloaded packages, with their tilesets and layer
// data, read and built into layers of quads. Maps may use the small tileset
// image "orlyx-fuzz-tiles.png", the tileset file "orlyx-fuzz-tiles.tsx" and
// the object template "orlyx-fuzz-hero.tx" (written next to the map).
#include "../FuzzFrame.h"
#include "FuzzFile.h"
#include "FuzzTiles.h"

#include "gx/maps/GxTMXTiledMap.h"
#include "gx/platform/linux/GxGLSurface.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void writeText(const char* path, const char* text) {
  if (FILE* file = std::fopen(path, "wb")) {
    std::fputs(text, file);
    std::fclose(file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("LP_NUM_THREADS", "0", 0);  // llvmpipe draws in this thread
  if (!gx::GxGLSurface::open({32, 32, false, "fuzz"})) std::abort();
  if (FILE* file = std::fopen("/tmp/orlyx-fuzz-tiles.png", "wb")) {
    std::fwrite(kFuzzTilesPng, 1, sizeof kFuzzTilesPng, file);
    std::fclose(file);
  }
  writeText("/tmp/orlyx-fuzz-tiles.tsx",
            "<tileset name=\"t\" tilewidth=\"1\" tileheight=\"1\"><tileoffset x=\"1\" y=\"-1\"/>"
            "<image source=\"orlyx-fuzz-tiles.png\" trans=\"ff00ff\"/></tileset>");
  writeText("/tmp/orlyx-fuzz-hero.tx",
            "<template><tileset firstgid=\"1\" source=\"orlyx-fuzz-tiles.tsx\"/>"
            "<object name=\"hero\" gid=\"2\" width=\"1\" height=\"1\"><properties>"
            "<property name=\"p\" value=\"v\"/></properties></object></template>");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  const std::string& path = writeFuzzFile(".tmx", data, size);
  gx::GxTMXTiledMap::create(path.c_str());
  return 0;
}
