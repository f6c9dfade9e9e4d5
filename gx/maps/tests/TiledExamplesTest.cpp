#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/maps/GxTMXMapInfo.h"
#include "gx/maps/GxTMXObjectGroup.h"
#include "gx/maps/GxTMXTilesetInfo.h"
#include "gx/maps/tests/TiledReference.h"
#include "gx/testing/PackFixture.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTextureCache.h"
#include "gx/testing/FileBytes.h"

namespace gx::test {
namespace {

// The examples are copied once for every test of the program.
class TiledExamplesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (tiledIsInstalled()) s_examples = new TiledExamples();
  }
  static void TearDownTestSuite() {
    delete s_examples;
    s_examples = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(s_examples, nullptr) << "Debian's tiled package is missing: run tools/setup.sh";
  }
  void TearDown() override {
    GxTextureCache::purgeSharedTextureCache();
    GxShaderCache::purgeSharedShaderCache();
    GxPoolManager::sharedPoolManager()->pop();
  }
  static std::string file(const std::string& name) { return s_examples->file(name); }

  static TiledExamples* s_examples;
};

TiledExamples* TiledExamplesTest::s_examples = nullptr;

TEST_F(TiledExamplesTest, DrawsTheExamplesAsTheEditorDoes) {
  const struct {
    const char* map;
    std::vector<std::string> hidden;  // object layers: the engine draws no objects
  } cases[] = {
      {"hexagonal-mini.tmx", {}},  // rows staggered, tiles offset and taller than their cells
      {"sewers.tmx", {}},          // a colour key, a half-transparent layer
      {"perspective_walls.tmx", {}},  // an external tileset whose tiles are offset
      {"desert.tmx", {}},             // margin and spacing
      {"rpg/island.tmx", {"Objects"}},
      {"orthogonal-outside.tmx", {"Objects"}},
      {"isometric_grass_and_water.tmx", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    const Picture reference = rasterize(file(c.map), c.hidden);
    ASSERT_FALSE(reference.rgba.empty());
    const Picture drawn = drawMap(file(c.map), reference.width, reference.height);
    EXPECT_TRUE(drawn.mapSize.equals(GxSize(reference.width, reference.height)));
    EXPECT_LT(meanDifference(reference, drawn), 0.5);
    EXPECT_EQ(differingPixels(reference, drawn), 0u);
  }
}

// Cells as the editor writes them: little-endian GIDs, zlib, base64.
std::string base64Cells(const std::vector<uint32_t>& gids) {
  std::string bytes;
  for (uint32_t gid : gids)
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(gid >> shift);
  return base64Of(zlibOf(bytes));
}

std::string layer(const std::string& name, int width, int height, const std::vector<uint32_t>& gids,
                  const std::string& attributes = "") {
  return " <layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\"" + attributes +
         ">\n  <data encoding=\"base64\" compression=\"zlib\">" + base64Cells(gids) +
         "</data>\n </layer>\n";
}

// The map with its layers' CSV data written as base64, as the editor saves it
// when told to.
std::string withBase64Data(std::string tmx) {
  const std::string csv = "<data encoding=\"csv\">";
  for (size_t start; (start = tmx.find(csv)) != std::string::npos;) {
    const size_t end = tmx.find("</data>", start);
    if (end == std::string::npos) break;
    std::vector<uint32_t> gids;
    std::istringstream cells(tmx.substr(start + csv.size(), end - start - csv.size()));
    for (std::string cell; std::getline(cells, cell, ',');)
      gids.push_back(static_cast<uint32_t>(std::stoul(cell)));
    tmx.replace(start, end - start,
                "<data encoding=\"base64\" compression=\"zlib\">" + base64Cells(gids));
  }
  return tmx;
}

// The example of hexagonal turns: each cell mirrored and turned by 60° or
// 120°. The editor smooths the pixels of turned tiles where the engine takes
// the nearest: the engine's picture matches the editor's nearest-pixel one but
// for a few pixels on the turned tiles' edges, and differs from its smoothed
// one along edges only.
TEST_F(TiledExamplesTest, TurnsHexagonalTilesAsTheEditorDoes) {
  const std::string tmx = s_examples->write(
      "hexagonal_turns.tmx", withBase64Data(FileBytes(file("test_hexagonal_tile_60x60x30.tmx"))));
  const Picture nearest = rasterize(tmx, {}, false);
  const Picture smoothed = rasterize(tmx);
  ASSERT_FALSE(nearest.rgba.empty());
  const Picture drawn = drawMap(tmx, nearest.width, nearest.height);
  EXPECT_TRUE(drawn.mapSize.equals(GxSize(nearest.width, nearest.height)));
  EXPECT_LE(differingPixels(nearest, drawn), 8u);
  EXPECT_LT(meanDifference(smoothed, drawn), 0.5);
}

// Maps the examples lack, drawn by both: hexagonal maps staggered by columns
// or by even rows, layers moved by pixel offsets or tinted, animated tiles
// (drawn as their first frame), nested groups of layers that move, fade, tint
// or hide them.
TEST_F(TiledExamplesTest, DrawsWrittenMapsAsTheEditorDoes) {
  std::vector<uint32_t> cells;
  for (uint32_t i = 0; i < 6 * 5; ++i) cells.push_back(1 + (i * 7) % 20);  // the 20 tiles of hexmini.png
  // hexmini.png has transparent pixels, tmw_desert_spacing.png none: the
  // editor fades a tinted layer by the tint's alpha only over an image with
  // transparent pixels (it darkens the tiles of the other instead).
  const auto hexTileset = [](int firstGid) {
    return " <tileset firstgid=\"" + std::to_string(firstGid) +
           "\" name=\"hex mini\" tilewidth=\"18\" tileheight=\"18\">\n"
           "  <tileoffset x=\"0\" y=\"1\"/>\n  <image source=\"hexmini.png\" width=\"106\" "
           "height=\"72\"/>\n </tileset>\n";
  };
  const auto hexMap = [&](const std::string& stagger) {
    return "<map version=\"1.0\" orientation=\"hexagonal\" width=\"6\" height=\"5\" "
           "tilewidth=\"14\" tileheight=\"12\" " + stagger + ">\n" + hexTileset(1) +
           layer("ground", 6, 5, cells) + "</map>\n";
  };
  // The desert tileset with the given tiles' elements, and the hexagonal one
  // from GID 101.
  const auto desertMap = [&](const std::string& tiles, const std::string& layers) {
    return "<map version=\"1.0\" orientation=\"orthogonal\" width=\"6\" height=\"5\" "
           "tilewidth=\"32\" tileheight=\"32\">\n <tileset firstgid=\"1\" name=\"Desert\" "
           "tilewidth=\"32\" tileheight=\"32\" spacing=\"1\" margin=\"1\">\n  <image "
           "source=\"tmw_desert_spacing.png\" width=\"265\" height=\"199\"/>\n" + tiles +
           " </tileset>\n" + hexTileset(101) + layers + "</map>\n";
  };
  // Every third cell tile 30, every other one of those mirrored.
  std::vector<uint32_t> sparse = cells;
  for (uint32_t i = 0; i < sparse.size(); i += 3) sparse[i] = 30 | (i % 2 ? kGxTMXTileHorizontalFlag : 0);
  std::vector<uint32_t> hexCells = sparse;
  for (uint32_t& gid : hexCells) gid = (gid & kGxTMXTileFlipMask) | (101 + (gid & kGxTMXTileNumberMask) % 20);
  const struct {
    const char* what;
    std::string tmx;
    float x, y;  // where the map's origin lies in the editor's picture, from its bottom left
  } cases[] = {
      {"columns staggered, odd", hexMap("hexsidelength=\"6\" staggeraxis=\"x\" staggerindex=\"odd\""), 0, 0},
      {"columns staggered, even", hexMap("hexsidelength=\"4\" staggeraxis=\"x\" staggerindex=\"even\""), 0, 0},
      {"rows staggered, even", hexMap("hexsidelength=\"6\" staggeraxis=\"y\" staggerindex=\"even\""), 0, 0},
      {"layer offsets",
       desertMap("", layer("low", 6, 5, cells, " offsetx=\"-5\" offsety=\"9\"") +
                         layer("high", 6, 5, std::vector<uint32_t>(30, 30),
                               " offsetx=\"12\" offsety=\"-7\" opacity=\"0.6\"")),
       5, 9},
      {"layer tints",
       desertMap("", layer("low", 6, 5, sparse, " tintcolor=\"#ff8040\"") +
                         layer("high", 6, 5, hexCells, " tintcolor=\"#80a0c0ff\" opacity=\"0.6\"")),
       0, 0},
      {"animated tiles",
       desertMap("  <tile id=\"29\"><animation><frame tileid=\"3\" duration=\"100\"/>"
                 "<frame tileid=\"5\" duration=\"100\"/></animation></tile>\n",
                 layer("ground", 6, 5, sparse)),
       0, 0},
      {"group layers",
       desertMap("", layer("ground", 6, 5, cells) +
                         " <group name=\"outer\" offsetx=\"6\" offsety=\"-4\" opacity=\"0.8\" "
                         "tintcolor=\"#c0e0ff\">\n" +
                         layer("path", 6, 5, sparse, " offsetx=\"3\" offsety=\"2\" opacity=\"0.75\"") +
                         " <group name=\"inner\" offsetx=\"-9\" offsety=\"5\" opacity=\"0.5\" "
                         "tintcolor=\"#ff8040\">\n" +
                         layer("hexes", 6, 5, hexCells, " tintcolor=\"#80ffffff\"") +
                         " </group>\n <group name=\"hidden\" visible=\"0\"><group name=\"deeper\">\n" +
                         layer("cover", 6, 5, std::vector<uint32_t>(30, 30)) +
                         " </group></group>\n </group>\n"),
       3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string tmx = s_examples->write("written.tmx", c.tmx);
    const Picture reference = rasterize(tmx);
    ASSERT_FALSE(reference.rgba.empty());
    const Picture drawn = drawMap(tmx, reference.width, reference.height, c.x, c.y);
    if (c.x == 0 && c.y == 0) {
      EXPECT_TRUE(drawn.mapSize.equals(GxSize(reference.width, reference.height)));
    }
    EXPECT_LT(meanDifference(reference, drawn), 0.5);
    EXPECT_EQ(differingPixels(reference, drawn), 0u);
  }
}

// What the engine does not draw is refused with one line naming the file and
// the reason.
TEST_F(TiledExamplesTest, RefusesWhatItCannotDrawWithOneLine) {
  const struct {
    const char* map;
    const char* reason;
  } cases[] = {
      {"test_hexagonal_tile_60x60x30.tmx", "layer data encoding is not read (only base64): csv"},
      {"isometric_staggered_grass_and_water.tmx", "orientation is not drawn: staggered"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    testing::internal::CaptureStdout();
    EXPECT_EQ(GxTMXTiledMap::create(file(c.map).c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Gx: TMX " + file(c.map) + ": " + c.reason + "\n");
  }
}

std::string textOf(GxDictionary* object, const char* key) {
  auto* value = dynamic_cast<GxString*>(object->objectForKey(key));
  return value ? value->getCString() : "(none)";
}

// The game's maps (sticker-knight's sandboxes): object groups only, over a
// tileset of single images no tile layer draws, many objects made from
// templates.
TEST_F(TiledExamplesTest, ReadsTheObjectsOfMapsWithoutTileLayers) {
  GxTMXMapInfo* map = GxTMXMapInfo::formatWithTMXFile(file("sticker-knight/map/sandbox.tmx").c_str());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getLayers()->count(), 0u);
  ASSERT_EQ(map->getObjectGroups()->count(), 9u);
  unsigned objects = 0;
  GxDictionary* tile = nullptr;
  GxDictionary* hero = nullptr;
  GxDictionary* block = nullptr;
  for (GxObject* item : *map->getObjectGroups()) {
    for (GxObject* entry : *static_cast<GxTMXObjectGroup*>(item)->getObjects()) {
      auto* object = static_cast<GxDictionary*>(entry);
      ++objects;
      if (textOf(object, "x") == "-16") tile = object;  // at -16.2424
      if (textOf(object, "name") == "hero") hero = object;
      if (textOf(object, "x") == "594") block = object;
    }
  }
  EXPECT_EQ(objects, 114u);
  // A tile object: its y is its bottom edge, 1440 − 452 from the bottom
  // (whole numbers).
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(textOf(tile, "gid"), "7");
  EXPECT_EQ(textOf(tile, "y"), "988");
  // From templates: the hero's tile and size, the block's properties.
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(textOf(hero, "gid"), "22");
  EXPECT_EQ(textOf(hero, "width"), "128");
  EXPECT_EQ(textOf(hero, "y"), "461");  // 1440 − 979
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(textOf(block, "bodyType"), "dynamic");
  EXPECT_EQ(textOf(block, "density"), "2");
  // The tiled map keeps them; it draws no layer.
  GxTMXTiledMap* tiled = GxTMXTiledMap::create(file("sticker-knight/map/sandbox2.tmx").c_str());
  ASSERT_NE(tiled, nullptr);
  EXPECT_EQ(tiled->getChildrenCount(), 0u);
  EXPECT_EQ(tiled->getObjectGroups()->count(), 8u);
}

}  // namespace
}  // namespace gx::test
