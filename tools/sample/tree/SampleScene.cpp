#include "tools/sample/tree/SampleScene.h"

#include "gx/testing/PackFixture.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace sample;

namespace {

// Tiles of the tileset picture, four to a row: grass, dark grass, road,
// water, stone, flowers, sand, wall.
constexpr uint8_t kTileColours[8][3] = {{86, 150, 70},  {70, 128, 58},  {170, 140, 96}, {60, 110, 180},
                                        {130, 130, 136}, {190, 90, 130}, {214, 196, 140}, {110, 80, 60}};
constexpr int kTilesPerRow = 4;
constexpr int kTileRows = 2;

// Each tile a solid colour with a darker rim and a lighter dot, so that the
// grid shows on screen.
std::vector<uint8_t> TilesetPixels() {
  const int width = kTilesPerRow * kTileSize;
  const int height = kTileRows * kTileSize;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* colour = kTileColours[(y / kTileSize) * kTilesPerRow + x / kTileSize];
      const int tx = x % kTileSize;
      const int ty = y % kTileSize;
      const bool rim = tx == 0 || ty == 0 || tx == kTileSize - 1 || ty == kTileSize - 1;
      const bool dot = tx / 4 == 3 && ty / 4 == 3;
      uint8_t* pixel = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c) {
        const int value = rim ? colour[c] * 3 / 4 : dot ? (colour[c] + 255) / 2 : colour[c];
        pixel[c] = static_cast<uint8_t>(value);
      }
      pixel[3] = 255;
    }
  }
  return rgba;
}

// A tile layer's <data>: the cells' GIDs as little-endian 32-bit numbers,
// zlib-compressed and base64-encoded.
std::string LayerData(const std::vector<uint32_t>& gids) {
  std::string bytes;
  for (uint32_t gid : gids) PutLittle32(bytes, gid);
  return "<data encoding=\"base64\" compression=\"zlib\">" + gx::test::base64Of(gx::test::zlibOf(bytes)) +
         "</data>";
}

std::string Layer(const char* name, const std::vector<uint32_t>& gids) {
  return "  <layer name=\"" + std::string(name) + "\" width=\"" + std::to_string(kMapWidth) + "\" height=\"" +
         std::to_string(kMapHeight) + "\">\n   " + LayerData(gids) + "\n  </layer>\n";
}

std::string MapText() {
  // Ground: grass with darker patches; the road layer: a road across the map
  // and a pond, empty elsewhere.
  std::vector<uint32_t> ground(kMapWidth * kMapHeight), road(kMapWidth * kMapHeight);
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) {
      const int cell = y * kMapWidth + x;
      ground[cell] = (x * 7 + y * 3) % 11 == 0 ? 2 : 1;
      if (y == 9 || y == 10) road[cell] = 3;
      else if (x >= 22 && x <= 26 && y >= 3 && y <= 6) road[cell] = 4;
      else if (x == 5 && y < 9) road[cell] = 5;
      else if ((x * 5 + y * 13) % 17 == 0) road[cell] = 6;
    }
  }
  const std::string size = std::to_string(kMapWidth * kTileSize);
  const std::string height = std::to_string(kMapHeight * kTileSize);
  const std::string tile = std::to_string(kTileSize);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<map version=\"1.0\" orientation=\"orthogonal\" width=\"" + std::to_string(kMapWidth) +
         "\" height=\"" + std::to_string(kMapHeight) + "\" tilewidth=\"" + tile + "\" tileheight=\"" + tile +
         "\">\n"
         " <tileset firstgid=\"1\" name=\"village\" tilewidth=\"" + tile + "\" tileheight=\"" + tile + "\">\n"
         "  <image source=\"" + kTilesetImage + "\" width=\"" + std::to_string(kTilesPerRow * kTileSize) +
         "\" height=\"" + std::to_string(kTileRows * kTileSize) + "\"/>\n"
         " </tileset>\n" +
         Layer("ground", ground) + Layer("road", road) +
         " <objectgroup name=\"person\">\n"
         "  <properties>\n"
         "   <property name=\"PlayerLayer\" value=\"true\"/>\n"
         "  </properties>\n"
         "  <object name=\"move\" x=\"0\" y=\"0\" width=\"" + size + "\" height=\"" + height + "\">\n"
         "   <properties>\n"
         "    <property name=\"NpcType\" value=\"PlayerRect\"/>\n"
         "   </properties>\n"
         "  </object>\n"
         " </objectgroup>\n"
         "</map>\n";
}

}  // namespace

void WriteSampleScene(CSampleWriter& out) {
  const std::string folder = kSceneFolder;
  out.Write(folder + "scene_cfg.xml", PropertyList({{"1", kMapFile}}));
  out.Write(folder + kMapFile, MapText());
  out.WritePicture(folder + kTilesetImage, kTilesPerRow * kTileSize, kTileRows * kTileSize, TilesetPixels());
}
