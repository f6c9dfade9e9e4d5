/*
 * Checks that TMX maps load into layer nodes with the right tile positions, flips, depth, tilesets
 * and pixels. Most tests build the map text in memory, write it beside a small four-colour tileset
 * image in a temporary folder, load it through GxTMXTiledMap, and read back the quads in each
 * layer's atlas. One test drives a layer directly with an atlas of fixed size, and the last draws
 * a real frame and samples its pixels. The fixture must write the image before a map is loaded,
 * and the autorelease pool is popped at the end of each test.
 */
#include "gx/maps/GxTMXTiledMap.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/maps/GxTMXLayer.h"
#include "gx/maps/GxTMXLayerInfo.h"
#include "gx/maps/GxTMXMapInfo.h"
#include "gx/maps/GxTMXTilesetInfo.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/CappedAtlas.h"
#include "gx/testing/GLFixture.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/PackFixture.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gx::test {
namespace {

// Flag bits that are OR-ed into a gid, as in 4 | H, so one 32-bit cell carries both the tile
// number and its orientation.
constexpr uint32_t H = kGxTMXTileHorizontalFlag;
constexpr uint32_t V = kGxTMXTileVerticalFlag;
constexpr uint32_t D = kGxTMXTileDiagonalFlag;

// Builds one layer element whose cells are packed as zlib-compressed base64. The extra text goes
// straight after the height attribute's closing quote, so it must start with a space, as in "
// visible=\"0\"".
std::string layerElement(const std::string& name, int width, int height,
                         const std::vector<uint32_t>& gids, const std::string& extra = "") {
  std::string bytes;
  // Each gid becomes four bytes, lowest first: gid 6 gives 06 00 00 00. The flag bits therefore
  // end up in the fourth byte.
  for (uint32_t gid : gids)
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(gid >> shift);
  return "<layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\"" + extra + "><data encoding=\"base64\" compression=\"zlib\">" +
         base64Of(zlibOf(bytes)) + "</data></layer>\n";
}

// Colours of the tileset image: tile i (from 1) has colour i.
const std::vector<std::vector<unsigned char>> kTileColours = {
    {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};

class TMXTiledMapTest : public GLFixture {
 protected:
  void SetUp() override {
    GLFixture::SetUp();
    writeTileset(16);
  }
  // The pool is popped before the base teardown, so the nodes it releases go while the GL fixture
  // is still standing.
  void TearDown() override {
    GxPoolManager::sharedPoolManager()->pop();
    GLFixture::TearDown();
  }

  // A 2 × 2 tileset image of tiles of the given side.
  void writeTileset(unsigned side) {
    // The image is 2·side pixels square at 4 bytes each, hence side · side · 16: 4096 bytes for
    // side 16.
    Bytes pixels(side * side * 16);
    for (unsigned y = 0; y < side * 2; ++y)
      for (unsigned x = 0; x < side * 2; ++x) {
        // Integer division picks the tile under the pixel. With side 16, pixel (20, 5) gives 0 · 2
        // + 1, colour 1, and pixel (3, 18) gives 1 · 2 + 0, colour 2.
        const auto& colour = kTileColours[(y / side) * 2 + x / side];
        std::copy(colour.begin(), colour.end(), pixels.begin() + (y * side * 2 + x) * 4);
      }
    const Bytes png = pngFile(side * 2, side * 2, pixels);
    m_folder.write("tiles.png", std::string(png.begin(), png.end()));
  }

  // Wraps the layer elements in a map with a single tileset starting at gid 1. Each call
  // overwrites map.tmx in the same folder, and the image is found by its bare name beside it.
  GxTMXTiledMap* load(const std::string& body, const std::string& orientation, int width,
                      int height, int tileWidth, int tileHeight) {
    const std::string tmx =
        "<map orientation=\"" + orientation + "\" width=\"" + std::to_string(width) +
        "\" height=\"" + std::to_string(height) + "\" tilewidth=\"" + std::to_string(tileWidth) +
        "\" tileheight=\"" + std::to_string(tileHeight) + "\">\n" +
        "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"" + std::to_string(tileWidth) +
        "\" tileheight=\"" + std::to_string(tileHeight) + "\"><image source=\"tiles.png\"/>" +
        "</tileset>\n" + body + "</map>\n";
    return GxTMXTiledMap::create(m_folder.write("map.tmx", tmx).c_str());
  }

  // Layers are found by tag, which counts from 0 over the layers that got a node. The cast is
  // unchecked, so the tag must belong to a layer.
  static GxTMXLayer* layer(GxTMXTiledMap* map, int tag) {
    return static_cast<GxTMXLayer*>(map->getChildByTag(tag));
  }
  // The slot is the place in the atlas, not the cell number. With tiles only in cells 0 and 95,
  // the tile of cell 95 is in slot 1.
  static const gxQuad& quad(GxTMXLayer* layer, unsigned slot) {
    return layer->getTextureAtlas()->getQuads()[slot];
  }

  TempFolder m_folder;
};

TEST_F(TMXTiledMapTest, PlacesTilesByOrientation) {
  const struct {
    const char* orientation;
    int tileWidth, tileHeight;
    GxPoint first, last;
  } cases[] = {
      {"orthogonal", 32, 32, {0, 288}, {288, 0}},
      {"isometric", 64, 32, {288, 288}, {288, 0}},
      {"hexagonal", 32, 32, {0, 288}, {216, -16}},  // odd columns sit half a tile lower
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    // Only the two opposite corners of the 10 × 10 grid are filled, cells 0 and 99, so the atlas
    // must hold two quads and skip the 98 empty cells.
    std::vector<uint32_t> gids(100, 0);
    gids[0] = 1;
    gids[99] = 2;
    GxTMXTiledMap* map = load(layerElement("ground", 10, 10, gids), c.orientation, 10, 10,
                              c.tileWidth, c.tileHeight);
    ASSERT_NE(map, nullptr);
    GxTMXLayer* ground = layer(map, 0);
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->positionAt({0, 0}).equals(c.first));
    EXPECT_TRUE(ground->positionAt({9, 9}).equals(c.last));
    ASSERT_EQ(ground->getTextureAtlas()->getTotalQuads(), 2u);
    EXPECT_FLOAT_EQ(quad(ground, 0).bl.x, c.first.x);
    EXPECT_FLOAT_EQ(quad(ground, 0).bl.y, c.first.y);
    // The right edge of the last tile is checked against its left edge plus the tile width, which
    // also proves the quad's size.
    EXPECT_FLOAT_EQ(quad(ground, 1).tr.x, c.last.x + c.tileWidth);
    EXPECT_EQ(ground->getAtlasIndexArray(), (std::vector<uint32_t>{0, 99}));
    EXPECT_TRUE(ground->getContentSize().equals(GxSize(10.0f * c.tileWidth, 10.0f * c.tileHeight)));
    EXPECT_TRUE(map->getContentSize().equals(ground->getContentSize()));
  }
}

// The quad's corners keep their names when a tile turns, so bl is followed to its new place.
// Turning (0, 0) a quarter clockwise about (8, 8) takes it to (0, 16), while the texture
// coordinates reveal only mirroring.
TEST_F(TMXTiledMapTest, FlipFlagsTurnAndMirrorTiles) {
  // Where the sprite's own bottom-left corner lands for a 16 × 16 tile at
  // (0, 0), and which way its texture runs.
  const struct {
    uint32_t flags;
    GxPoint bottomLeft;
    bool mirrored, upsideDown;
  } cases[] = {
      {0, {0, 0}, false, false},
      {H, {0, 0}, true, false},
      {V, {0, 0}, false, true},
      {H | D, {0, 16}, false, false},  // a quarter turn clockwise about the centre
      {V | D, {16, 0}, false, false},  // three quarters
      {H | V | D, {0, 16}, true, false},
      {D, {16, 0}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    GxTMXTiledMap* map =
        load(layerElement("l", 1, 1, {1 | c.flags}), "orthogonal", 1, 1, 16, 16);
    ASSERT_NE(map, nullptr);
    const gxQuad& tile = quad(layer(map, 0), 0);
    EXPECT_NEAR(tile.bl.x, c.bottomLeft.x, 1e-3);
    EXPECT_NEAR(tile.bl.y, c.bottomLeft.y, 1e-3);
    EXPECT_EQ(tile.bl.u > tile.br.u, c.mirrored);
    // Texture v grows downwards in the image, so an upright tile has a larger v at its bottom than
    // at its top.
    EXPECT_EQ(tile.bl.v < tile.tl.v, c.upsideDown);
  }
}

// The hidden middle layer uses up neither a tag nor a z order: "c" follows "a" directly as 1.
TEST_F(TMXTiledMapTest, InvisibleLayersMakeNoNode) {
  const std::vector<uint32_t> gids = {1, 2, 3, 4};
  GxTMXTiledMap* map = load(layerElement("a", 2, 2, gids) +
                                layerElement("b", 2, 2, gids, " visible=\"0\"") +
                                layerElement("c", 2, 2, gids, " opacity=\"0.5\""),
                            "orthogonal", 2, 2, 16, 16);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->getChildrenCount(), 2u);
  EXPECT_EQ(layer(map, 0)->getLayerName(), "a");
  EXPECT_EQ(layer(map, 1)->getLayerName(), "c");
  EXPECT_EQ(layer(map, 1)->getZOrder(), 1);
  // Half opacity is 255 · 0.5 = 127.5, cut down to 127.
  EXPECT_EQ(quad(layer(map, 1), 0).bl.colour.a, 127);
}

// A layer of nothing but zero gids and a layer with no data element both still make a node, with
// no tileset but with an atlas that can be asked for its count.
TEST_F(TMXTiledMapTest, LayerWithoutTilesIsEmpty) {
  GxTMXTiledMap* map = load(layerElement("empty", 3, 3, std::vector<uint32_t>(9, 0)) +
                                "<layer name=\"nodata\" width=\"3\" height=\"3\"/>\n",
                            "orthogonal", 3, 3, 16, 16);
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->getChildrenCount(), 2u);
  for (int tag : {0, 1}) {
    EXPECT_EQ(layer(map, tag)->getTileSet(), nullptr);
    EXPECT_EQ(layer(map, tag)->getTextureAtlas()->getTotalQuads(), 0u);
  }
}

TEST_F(TMXTiledMapTest, AutomaticVertexZFollowsTheRows) {
  std::vector<uint32_t> gids(100, 0);
  gids[0] = 1;   // row 0
  gids[95] = 1;  // row 9
  const std::string properties =
      "<properties><property name=\"gx_vertexz\" value=\"automatic\"/>"
      "<property name=\"gx_alpha_func\" value=\"0.5\"/></properties>";
  std::string element = layerElement("l", 10, 10, gids);
  // The properties go in before the data element, so they are children of the layer and not of the
  // map.
  element.insert(element.find("<data"), properties);
  GxTMXTiledMap* map = load(element, "orthogonal", 10, 10, 16, 16);
  ASSERT_NE(map, nullptr);
  GxTMXLayer* tiles = layer(map, 0);
  // The expected depth is the row minus the 10 rows of the map: 0 - 10 = -10 at the top and 9 - 10
  // = -1 at the bottom, so lower rows come nearer.
  EXPECT_FLOAT_EQ(quad(tiles, 0).bl.z, -10);
  EXPECT_FLOAT_EQ(quad(tiles, 1).bl.z, -1);
  EXPECT_EQ(tiles->getShaderProgram(),
            GxShaderCache::sharedShaderCache()->programForKey(
                kGxShader_PositionTextureColorAlphaTest));
  ASSERT_NE(tiles->propertyNamed("gx_alpha_func"), nullptr);

  // A number in place of "automatic" gives the tile that fixed depth, whatever its row.
  element = layerElement("l", 1, 1, {1});
  element.insert(element.find("<data"),
                 "<properties><property name=\"gx_vertexz\" value=\"5\"/></properties>");
  map = load(element, "orthogonal", 1, 1, 16, 16);
  EXPECT_FLOAT_EQ(quad(layer(map, 0), 0).bl.z, 5);
}

// The first set starts at gid 1 and the second at 5. Layer "a" holds gid 2 and "b" holds gid 6,
// and each has an empty cell, which must not sway the choice.
TEST_F(TMXTiledMapTest, EachLayerTakesTheTilesetOfItsTiles) {
  const std::string tmx =
      "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"16\" "
      "tileheight=\"16\">\n"
      "<properties><property name=\"music\" value=\"1\"/></properties>\n"
      "<tileset firstgid=\"1\" name=\"first\" tilewidth=\"16\" tileheight=\"16\">"
      "<image source=\"tiles.png\"/></tileset>\n"
      "<tileset firstgid=\"5\" name=\"second\" tilewidth=\"16\" tileheight=\"16\">"
      "<image source=\"tiles.png\"/></tileset>\n" +
      layerElement("a", 2, 1, {0, 2}) + layerElement("b", 2, 1, {6, 0}) +
      "<objectgroup name=\"exits\"><object name=\"door\" x=\"1\" y=\"2\"/></objectgroup>\n"
      "</map>\n";
  GxTMXTiledMap* map = GxTMXTiledMap::create(m_folder.write("two.tmx", tmx).c_str());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(layer(map, 0)->getTileSet()->m_sName, "first");
  EXPECT_EQ(layer(map, 1)->getTileSet()->m_sName, "second");
  // Tile 6 is the second tile of the second set: (16, 0) in its image.
  EXPECT_FLOAT_EQ(quad(layer(map, 1), 0).bl.u, 0.5f);
  EXPECT_EQ(map->getObjectGroups()->count(), 1u);
  EXPECT_NE(map->getProperties()->objectForKey("music"), nullptr);
  EXPECT_EQ(map->getMapOrientation(), kGxTMXOrientationOrtho);
  EXPECT_TRUE(map->getMapSize().equals(GxSize(2, 1)));
}

// A tile the layer's atlas cannot grow to take is not drawn and gets no slot:
// the cells of the slots and the atlas stay in step, and a tile's sprite that
// leaves takes its own quad out.
TEST_F(TMXTiledMapTest, ATileTheAtlasCannotTakeGetsNoSlot) {
  const std::string tmx =
      "<map orientation=\"orthogonal\" width=\"4\" height=\"1\" tilewidth=\"16\" "
      "tileheight=\"16\">\n<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" "
      "tileheight=\"16\"><image source=\"tiles.png\"/></tileset>\n" +
      layerElement("l", 4, 1, {1, 2, 3, 4}) + "</map>\n";
  // The map is only parsed here and the layer is made by hand, which leaves a moment to swap in
  // the capped atlas before any tile is placed.
  GxTMXMapInfo* info = GxTMXMapInfo::formatWithTMXFile(m_folder.write("map.tmx", tmx).c_str());
  ASSERT_NE(info, nullptr);
  // Room for 2 quads (4 cells × 0.35 + 1), and never more.
  GxTMXLayer* tiles =
      GxTMXLayer::create(static_cast<GxTMXTilesetInfo*>(info->getTilesets()->objectAtIndex(0)),
                         static_cast<GxTMXLayerInfo*>(info->getLayers()->objectAtIndex(0)), info);
  ASSERT_NE(tiles, nullptr);
  CappedAtlas::install(tiles, 2, 2);
  // Output printed while tiles are refused is captured and dropped, to keep the test log quiet.
  testing::internal::CaptureStdout();
  tiles->setupTiles();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(tiles->getAtlasIndexArray(), (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(tiles->getTextureAtlas()->getTotalQuads(), 2u);
  EXPECT_FLOAT_EQ(quad(tiles, 1).bl.x, 16);

  // A sprite tied by hand to slot 1 takes the part of the tile in cell 1. Removing it must clear
  // three things together: the slot's entry, its quad and the cell's gid.
  GxSprite* second = GxSprite::create();
  second->setBatchNode(tiles);
  second->setAtlasIndex(1);
  tiles->removeChild(second, true);
  EXPECT_EQ(tiles->getAtlasIndexArray(), (std::vector<uint32_t>{0}));
  EXPECT_EQ(tiles->getTextureAtlas()->getTotalQuads(), 1u);
  EXPECT_EQ(tiles->getTiles()[1], 0u);
}

TEST_F(TMXTiledMapTest, UnreadableMapGivesNull) {
  EXPECT_EQ(GxTMXTiledMap::create(m_folder.file("missing.tmx").c_str()), nullptr);
  // A 3 × 3 layer with no data loads elsewhere as an empty one, so here it is the 200 × 200 size
  // that must make loading fail.
  EXPECT_EQ(load("<layer name=\"huge\" width=\"200\" height=\"200\"/>", "orthogonal", 200, 200,
                 16, 16),
            nullptr);
}

// The whole engine: a scene with a 2 × 2 map drawn by the director.
TEST(TMXTiledMapDrawing, DrawsTheTilesOfTheMap) {
  // This test does not use the fixture, so it writes its own image and pops the pool itself. The
  // folder is declared before the stage and so outlives it.
  TempFolder folder;
  GxTestStage stage(64, 64);
  ASSERT_TRUE(stage.isOpen());
  Bytes pixels(32 * 32 * 4);
  for (unsigned y = 0; y < 32; ++y)
    for (unsigned x = 0; x < 32; ++x) {
      const auto& colour = kTileColours[(y / 16) * 2 + x / 16];
      std::copy(colour.begin(), colour.end(), pixels.begin() + (y * 32 + x) * 4);
    }
  const Bytes png = pngFile(32, 32, pixels);
  folder.write("tiles.png", std::string(png.begin(), png.end()));
  const std::string tmx =
      "<map orientation=\"orthogonal\" width=\"2\" height=\"2\" tilewidth=\"16\" "
      "tileheight=\"16\">\n<tileset firstgid=\"1\" name=\"t\" tilewidth=\"16\" "
      "tileheight=\"16\"><image source=\"tiles.png\"/></tileset>\n" +
      layerElement("l", 2, 2, {1, 2, 3, 4 | H}) + "</map>\n";
  GxTMXTiledMap* map = GxTMXTiledMap::create(folder.write("map.tmx", tmx).c_str());
  ASSERT_NE(map, nullptr);
  GxScene* scene = GxScene::create();
  scene->addChild(map);
  stage.director()->runWithScene(scene);
  // Counting starts after the scene is set, so only the frame's own draws count. The four tiles
  // share one atlas and must go out in a single draw.
  GxGL::resetCounts();
  stage.frame();
  EXPECT_EQ(GxGL::draws(), 1u);
  const std::vector<std::uint8_t> frame = stage.pixels();
  const auto at = [&frame](int x, int y) {  // from the top left of the surface
    const std::uint8_t* p = &frame[(y * 64 + x) * 4];
    return std::vector<unsigned char>{p[0], p[1], p[2], p[3]};
  };
  // The map's top row sits 16..32 points up from the bottom edge.
  EXPECT_EQ(at(8, 40), kTileColours[0]);
  // The surface is 64 high and read from the top, so y = 40 is 24 points above the bottom, the
  // middle of the map's top row, and y = 56 is the middle of the lower one.
  EXPECT_EQ(at(24, 40), kTileColours[1]);
  EXPECT_EQ(at(8, 56), kTileColours[2]);
  // Tile 4 is flipped, but being of one colour it must look the same.
  EXPECT_EQ(at(24, 56), kTileColours[3]);
  // This point lies outside the 32 × 32 map and shows the opaque black background.
  EXPECT_EQ(at(40, 8), (std::vector<unsigned char>{0, 0, 0, 255}));
  GxPoolManager::sharedPoolManager()->pop();
}

}  // namespace
}  // namespace gx::test
