#include "tools/sample/tree/SampleScene.h"

#include "gx/testing/PackFixture.h"
#include "tools/sample/tree/SampleEffects.h"

#include <cmath>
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

// Tile rows at the top of the map with no ground, where the hills show.
constexpr int kSkyRows = 6;

// The far hills behind the map: a ridge of two greens against a clear sky,
// drawn whole by the background group's objects.
std::vector<uint8_t> HillsPixels() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kHillsWidth) * kHillsHeight * 4, 0);
  for (int x = 0; x < kHillsWidth; ++x) {
    const double t = x / static_cast<double>(kHillsWidth);
    const int ridge = static_cast<int>(kHillsHeight * (0.45 + 0.25 * std::sin(t * 6.283 * 2) +
                                                       0.1 * std::sin(t * 6.283 * 5 + 1)));
    for (int y = 0; y < kHillsHeight; ++y) {
      uint8_t* pixel = &rgba[(static_cast<size_t>(y) * kHillsWidth + x) * 4];
      if (y < kHillsHeight - ridge) {
        // Sky, lighter towards the horizon.
        pixel[0] = static_cast<uint8_t>(120 + y / 3);
        pixel[1] = static_cast<uint8_t>(170 + y / 4);
        pixel[2] = 235;
      } else {
        const bool near = y > kHillsHeight - ridge / 2;
        pixel[0] = near ? 58 : 96;
        pixel[1] = near ? 104 : 140;
        pixel[2] = near ? 64 : 110;
      }
      pixel[3] = 255;
    }
  }
  return rgba;
}

std::string Property(const char* name, const std::string& value) {
  return "    <property name=\"" + std::string(name) + "\" value=\"" + value + "\"/>\n";
}

// A tile object: its gid, its place in the file's terms (x, bottom edge from
// the top of the map) and its properties.
std::string TileObject(int gid, int x, int y, const std::string& properties) {
  return "  <object gid=\"" + std::to_string(gid) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
         std::to_string(y) + "\">\n   <properties>\n" + properties + "   </properties>\n  </object>\n";
}

// A tile layer's <data>: the cells' GIDs as little-endian 32-bit numbers,
// zlib-compressed and base64-encoded.
std::string LayerData(const std::vector<uint32_t>& gids) {
  std::string bytes;
  for (uint32_t gid : gids) PutLittle32(bytes, gid);
  return "<data encoding=\"base64\" compression=\"zlib\">" + gx::test::base64Of(gx::test::zlibOf(bytes)) +
         "</data>";
}

std::string Layer(const char* name, const std::vector<uint32_t>& gids, int width = kMapWidth,
                  int height = kMapHeight) {
  return "  <layer name=\"" + std::string(name) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\">\n   " + LayerData(gids) + "\n  </layer>\n";
}

// The figures' layer: the walking area over the whole map (sizes in
// points), then the objects.
std::string PersonGroup(const std::string& width, const std::string& height, const std::string& objects) {
  return " <objectgroup name=\"person\">\n"
         "  <properties>\n"
         "   <property name=\"PlayerLayer\" value=\"true\"/>\n"
         "  </properties>\n"
         "  <object name=\"move\" x=\"0\" y=\"0\" width=\"" + width + "\" height=\"" + height + "\">\n"
         "   <properties>\n"
         "    <property name=\"NpcType\" value=\"PlayerRect\"/>\n"
         "   </properties>\n"
         "  </object>\n" + objects + " </objectgroup>\n";
}

// A map's opening (its size in tiles) with the village's tileset.
std::string MapHead(int width, int height) {
  const std::string tile = std::to_string(kTileSize);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<map version=\"1.0\" orientation=\"orthogonal\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\" tilewidth=\"" + tile + "\" tileheight=\"" + tile + "\">\n"
         " <tileset firstgid=\"1\" name=\"village\" tilewidth=\"" + tile + "\" tileheight=\"" + tile + "\">\n"
         "  <image source=\"" + kTilesetImage + "\" width=\"" + std::to_string(kTilesPerRow * kTileSize) +
         "\" height=\"" + std::to_string(kTileRows * kTileSize) + "\"/>\n"
         " </tileset>\n";
}

// The second map: darker grass with a road down its middle, the village's
// tileset, and the walking area over the whole map.
// A field of the second map's size, its ground tile by tile.
template <class Tile>
std::string FieldMapText(Tile tile) {
  std::vector<uint32_t> ground(kSecondMapWidth * kSecondMapHeight);
  for (int y = 0; y < kSecondMapHeight; ++y) {
    for (int x = 0; x < kSecondMapWidth; ++x) ground[y * kSecondMapWidth + x] = tile(x, y);
  }
  return MapHead(kSecondMapWidth, kSecondMapHeight) + Layer("ground", ground, kSecondMapWidth, kSecondMapHeight) +
         PersonGroup(std::to_string(kSecondMapWidth * kTileSize), std::to_string(kSecondMapHeight * kTileSize), "") +
         "</map>\n";
}

// Grass with flowers, a road down the middle.
std::string SecondMapText() {
  return FieldMapText([](int x, int y) -> uint32_t {
    const bool road = x == kSecondMapWidth / 2 || x == kSecondMapWidth / 2 + 1;
    return road ? 3 : (x * 5 + y * 7) % 6 == 0 ? 1 : 2;
  });
}

// The forest: dark grass strewn with rocks, a path winding through.
std::string ForestMapText() {
  return FieldMapText([](int x, int y) -> uint32_t {
    if (x == kSecondMapWidth / 3 + (y / 5) % 2) return 3;
    return (x * 7 + y * 11) % 9 == 0 ? 5 : 2;
  });
}

// The old road: sand, a stone road from corner to corner.
std::string OldRoadMapText() {
  return FieldMapText([](int x, int y) -> uint32_t {
    const int d = x - y * kSecondMapWidth / kSecondMapHeight;
    return d >= -1 && d <= 1 ? 5 : (x * 3 + y * 5) % 7 == 0 ? 1 : 7;
  });
}

// The ferry: grass on both banks of a river, sand along it and a landing.
std::string FerryMapText() {
  return FieldMapText([](int x, int y) -> uint32_t {
    const int river = kSecondMapHeight / 2;
    if (y >= river - 2 && y <= river + 1) return x >= 16 && x <= 19 && y == river - 2 ? 8 : 4;
    if (y == river - 3 || y == river + 2) return 7;
    return (x * 5 + y * 3) % 8 == 0 ? 6 : 1;
  });
}

// A figure's object: x at its tile's left edge (the scene stands it in the
// middle), y at its foot measured from the top of the map.
std::string FigureObject(const SMapFigure& figure) {
  std::string properties = Property("NpcType", figure.m_pKind) + Property("name", figure.m_pName) +
                           Property("NpcID", std::to_string(figure.m_nRefreshID));
  if (figure.m_nShape != 0) properties += Property("ShapeId", std::to_string(figure.m_nShape));
  if (figure.m_nSearch != 0) properties += Property("Search_Length", std::to_string(figure.m_nSearch));
  if (figure.m_nChase != 0) properties += Property("Search_ChaseLength", std::to_string(figure.m_nChase));
  if (*figure.m_pTalk != '\0') properties += Property("TalkDefault", figure.m_pTalk);
  return TileObject(1, figure.m_nX - kTileSize / 2, kMapHeight * kTileSize - figure.m_nY, properties);
}

std::string MapText() {
  std::string figures;
  for (const SMapFigure& figure : kMapFigures) figures += FigureObject(figure);
  // Ground: grass with darker patches; the road layer: a road across the map
  // and a pond, empty elsewhere.
  std::vector<uint32_t> ground(kMapWidth * kMapHeight), road(kMapWidth * kMapHeight);
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) {
      const int cell = y * kMapWidth + x;
      // The top rows are left open for the hills behind.
      if (y < kSkyRows) continue;
      ground[cell] = (x * 7 + y * 3) % 11 == 0 ? 2 : 1;
      if (y == 9 || y == 10) road[cell] = 3;
      else if (x >= 22 && x <= 26 && y >= 6 && y <= 7) road[cell] = 4;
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
         " </tileset>\n"
         " <tileset firstgid=\"" + std::to_string(kHillsGid) + "\" name=\"hills\" tilewidth=\"" +
         std::to_string(kHillsWidth) + "\" tileheight=\"" + std::to_string(kHillsHeight) + "\">\n"
         "  <image source=\"" + kHillsImage + "\" width=\"" + std::to_string(kHillsWidth) + "\" height=\"" +
         std::to_string(kHillsHeight) + "\"/>\n"
         " </tileset>\n" +
         Layer("ground", ground) + Layer("road", road) +
         // The hills scroll at half the ground's speed, above the pond's row.
         " <objectgroup name=\"back\">\n"
         "  <properties>\n" + Property("Back", "0.5") + "  </properties>\n" +
         TileObject(kHillsGid, 0, kHillsHeight, "") + TileObject(kHillsGid, kHillsWidth, kHillsHeight, "") +
         " </objectgroup>\n" +
         PersonGroup(size, height,
                     TileObject(1, 20 * kTileSize, 14 * kTileSize,
                                Property("NpcType", "Effect") + Property("NpcID", std::to_string(kGlowEffect))) +
                         TileObject(1, 8 * kTileSize, 12 * kTileSize,
                                    Property("NpcType", "Corpse") + Property("NpcID", "1")) +
                         figures) +
         "</map>\n";
}

// The bandit camp of the mission: a palisade across the top rows, sand with
// stones below, the walking area over the sand along the whole map and the
// stage's exit (a transfer point of kind 3) at the right of the second area.
std::string MissionMapText() {
  std::vector<uint32_t> ground(kMissionMapWidth * kMissionMapHeight);
  for (int y = 0; y < kMissionMapHeight; ++y) {
    for (int x = 0; x < kMissionMapWidth; ++x) {
      ground[y * kMissionMapWidth + x] = y < kPalisadeRows ? 8 : (x * 7 + y * 5) % 13 == 0 ? 5 : 7;
    }
  }
  const std::string exit = Property("NpcType", "Npc") + Property("name", "出口") +
                           Property("NpcID", std::to_string(kMissionExitShape)) +
                           Property("ChuanSongMen", std::to_string(kExitTransferKind));
  const std::string walk = "  <object name=\"move\" x=\"0\" y=\"" + std::to_string(kPalisadeRows * kTileSize) +
                           "\" width=\"" + std::to_string(kMissionMapWidth * kTileSize) + "\" height=\"" +
                           std::to_string((kMissionMapHeight - kPalisadeRows) * kTileSize) +
                           "\">\n   <properties>\n" + Property("NpcType", "PlayerRect") + "   </properties>\n  </object>\n";
  return MapHead(kMissionMapWidth, kMissionMapHeight) + Layer("ground", ground, kMissionMapWidth, kMissionMapHeight) +
         " <objectgroup name=\"person\">\n"
         "  <properties>\n" + Property("PlayerLayer", "true") + "  </properties>\n" + walk +
         TileObject(1, kMissionExitX - kTileSize / 2, kMissionMapHeight * kTileSize - kMissionExitY, exit) +
         " </objectgroup>\n"
         "</map>\n";
}

}  // namespace

static_assert(kMissionMap == 3, "the scene table's key of the mission map");

void WriteSampleScene(CSampleWriter& out) {
  const std::string folder = kSceneFolder;
  out.Write(folder + "scene_cfg.xml",
            PropertyList({{"1", kMapFile}, {"2", kSecondMapFile}, {"3", kMissionMapFile}, {"4", kForestMapFile},
                          {"5", kOldRoadMapFile}, {"6", kFerryMapFile}}));
  out.Write(folder + kMapFile, MapText());
  out.Write(folder + kSecondMapFile, SecondMapText());
  out.Write(folder + kForestMapFile, ForestMapText());
  out.Write(folder + kOldRoadMapFile, OldRoadMapText());
  out.Write(folder + kFerryMapFile, FerryMapText());
  out.Write(folder + kMissionMapFile, MissionMapText());
  out.WritePicture(folder + kTilesetImage, kTilesPerRow * kTileSize, kTileRows * kTileSize, TilesetPixels());
  out.WritePicture(folder + kHillsImage, kHillsWidth, kHillsHeight, HillsPixels());
}
