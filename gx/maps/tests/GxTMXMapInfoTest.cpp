/*
 * Feeds small TMX maps, built as strings and written to a temporary folder, to the map reader and
 * checks what comes out: cells, attributes, layer groups, objects, templates, properties and
 * refusals. The text comes mainly from mapFile(), dataElement() and kTileset; parse() writes and
 * reads it, and the fixture's accessors cast the results to their types. Bad input has two
 * outcomes that the tests keep apart: the reader either returns null for the whole map or returns
 * a map in which the damaged cells are empty.
 */
#include "gx/maps/GxTMXMapInfo.h"

#include "gx/base/GxArray.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/maps/GxTMXLayerInfo.h"
#include "gx/maps/GxTMXObjectGroup.h"
#include "gx/maps/GxTMXTilesetInfo.h"
#include "gx/testing/PackFixture.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using gx::GxTMXLayerInfo;
using gx::GxTMXMapInfo;
using gx::GxTMXObjectGroup;
using gx::GxTMXTilesetInfo;

// Short forms of the flip flags, to be OR-ed onto tile numbers in cell lists.
constexpr uint32_t H = gx::kGxTMXTileHorizontalFlag;
constexpr uint32_t V = gx::kGxTMXTileVerticalFlag;
constexpr uint32_t D = gx::kGxTMXTileDiagonalFlag;

// Writes each GID as four bytes, lowest first, whatever the byte order of the machine that runs
// the test: 0x01020304 becomes 04 03 02 01. Base64 layer data in TMX files is laid out this way.
std::string littleEndian(const std::vector<uint32_t>& gids) {
  std::string bytes;
  for (uint32_t gid : gids)
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(gid >> shift);
  return bytes;
}

// A <data> element holding the GIDs in the given compression ("" for none).
std::string dataElement(const std::vector<uint32_t>& gids, const std::string& compression) {
  std::string bytes = littleEndian(gids);
  // Compression comes before base64, since the reader undoes the two in the opposite order. A name
  // other than these two would leave the bytes plain and still be written into the attribute.
  if (compression == "zlib") bytes = gx::test::zlibOf(bytes);
  if (compression == "gzip") bytes = gx::test::gzipOf(bytes);
  const std::string attribute = compression.empty() ? "" : " compression=\"" + compression + "\"";
  // Line breaks and blanks surround the base64 text, so a reader that did not skip them would fail
  // the tests built on this helper.
  return "<data encoding=\"base64\"" + attribute + ">\n   " + gx::test::base64Of(bytes) +
         "\n  </data>";
}

// Wraps a body in a map of 32 × 32 tiles. The default 3 × 2 cells match the six GIDs of kGids; the
// object tests ask for 20 × 15 instead, which makes the map 15 × 32 = 480 pixels high, the number
// their expected y values start from.
std::string mapFile(const std::string& body, const std::string& orientation = "orthogonal",
                    int width = 3, int height = 2) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0\" orientation=\"" +
         orientation + "\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\" tilewidth=\"32\" tileheight=\"32\">\n" + body + "</map>\n";
}

// Takes the GIDs from 1 on, and its image is one of those SetUp() writes. Tests that add another
// tileset start that one at a higher first GID, so the two ranges stay in order.
const std::string kTileset =
    "<tileset firstgid=\"1\" name=\"ground\" tilewidth=\"32\" tileheight=\"32\" spacing=\"2\" "
    "margin=\"1\"><image source=\"ground.png\" width=\"256\" height=\"256\"/></tileset>\n";

// The test framework makes a new fixture for each test, so each gets its own m_folder. Relative
// sources in a map resolve inside that folder, and expected full paths are formed with
// m_folder.file().
class TMXMapInfoTest : public testing::Test {
 protected:
  // The tileset images the maps name: only their presence is checked here.
  void SetUp() override {
    // Two images are called ground.png, so looking in the wrong folder would not show up as a
    // missing file; the external tileset test compares the full path for that reason.
    for (const char* image : {"ground.png", "t.png", "sets/ground.png"}) m_folder.write(image, "");
  }
  // Parsed maps are never released by the tests but left to the autorelease pool, which is popped
  // here. Pointers taken from a map must not be used after the test body.
  void TearDown() override { gx::GxPoolManager::sharedPoolManager()->pop(); }

  // Loops call this repeatedly with the same name, so each call replaces the file of the round
  // before. Another name matters only where a test needs two maps side by side.
  GxTMXMapInfo* parse(const std::string& tmx, const std::string& name = "map.tmx") {
    return GxTMXMapInfo::formatWithTMXFile(m_folder.write(name, tmx).c_str());
  }
  static GxTMXLayerInfo* layer(GxTMXMapInfo* map, unsigned index) {
    // The cast is unchecked, so the caller has to know that the index exists.
    return static_cast<GxTMXLayerInfo*>(map->getLayers()->objectAtIndex(index));
  }
  static GxTMXTilesetInfo* tileset(GxTMXMapInfo* map, unsigned index) {
    return static_cast<GxTMXTilesetInfo*>(map->getTilesets()->objectAtIndex(index));
  }
  static std::vector<uint32_t> tiles(GxTMXLayerInfo* layer) {
    // A layer without a tile array gives an empty list, which keeps it apart from a layer whose
    // cells are all 0.
    if (!layer->m_pTiles) return {};
    return std::vector<uint32_t>(layer->m_pTiles, layer->m_pTiles + layer->cellCount());
  }
  static std::string text(gx::GxDictionary* dictionary, const char* key) {
    auto* value = dynamic_cast<gx::GxString*>(dictionary->objectForKey(key));
    // "(none)" tells a missing value, or one that is not a string, from the empty string that
    // objects store for attributes they were not given.
    return value ? value->getCString() : "(none)";
  }

  TempFolder m_folder;
};

// Six cells for the 3 × 2 map: an unflipped tile, an empty cell, each flip flag alone and the
// three flags together.
const std::vector<uint32_t> kGids = {1, 2 | H, 0, 3 | V, 4 | D, 5 | H | V | D};

TEST_F(TMXMapInfoTest, ReadsTheCellsOfEachEncodingWithTheirFlipFlags) {
  // The same cells have to come out of each form of storage. The empty name leaves the compression
  // attribute out of the data element.
  for (const char* compression : {"", "zlib", "gzip"}) {
    SCOPED_TRACE(compression);
    GxTMXMapInfo* map =
        parse(mapFile(kTileset + "<layer name=\"floor\" width=\"3\" height=\"2\">" +
                      dataElement(kGids, compression) + "</layer>\n"));
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getLayers()->count(), 1u);
    EXPECT_EQ(tiles(layer(map, 0)), kGids);
    EXPECT_EQ(layer(map, 0)->m_sName, "floor");
  }
}

TEST_F(TMXMapInfoTest, ReadsMapAndTilesetAttributes) {
  const struct {
    const char* orientation;
    int expected;
  } cases[] = {
      {"orthogonal", gx::kGxTMXOrientationOrtho},
      {"isometric", gx::kGxTMXOrientationIso},
      {"hexagonal", gx::kGxTMXOrientationHex},
      {"", gx::kGxTMXOrientationOrtho},  // none: left as it starts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    // Unequal sides make a swap of width and height show, which the square tiles could not.
    GxTMXMapInfo* map = parse(mapFile(kTileset, c.orientation, 20, 15));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getOrientation(), c.expected);
    EXPECT_TRUE(map->getMapSize().equals(gx::GxSize(20, 15)));
    EXPECT_TRUE(map->getTileSize().equals(gx::GxSize(32, 32)));
    ASSERT_EQ(map->getTilesets()->count(), 1u);
    GxTMXTilesetInfo* set = tileset(map, 0);
    EXPECT_EQ(set->m_sName, "ground");
    EXPECT_EQ(set->m_uFirstGid, 1u);
    EXPECT_EQ(set->m_uSpacing, 2u);
    EXPECT_EQ(set->m_uMargin, 1u);
    // The source is stored as a full path, resolved from the folder of the map file.
    EXPECT_EQ(set->m_sSourceImage, m_folder.file("ground.png"));
  }
}

// Each layer's data says how it is stored: a plain layer after a compressed
// one is not inflated.
TEST_F(TMXMapInfoTest, PlainLayerAfterCompressedOneKeepsItsCells) {
  GxTMXMapInfo* map = parse(mapFile(
      kTileset + "<layer name=\"a\" width=\"3\" height=\"2\">" + dataElement(kGids, "gzip") +
      "</layer>\n<layer name=\"b\" width=\"3\" height=\"2\">" + dataElement({7, 7, 7, 7, 7, 7}, "") +
      "</layer>\n"));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(tiles(layer(map, 0)), kGids);
  EXPECT_EQ(tiles(layer(map, 1)), (std::vector<uint32_t>{7, 7, 7, 7, 7, 7}));
  // The reader's layer attributes describe the last data element it met. Layer b is plain base64,
  // so the gzip flag set for layer a must be gone.
  EXPECT_EQ(map->getLayerAttribs(), gx::kGxTMXLayerAttribNone | gx::kGxTMXLayerAttribBase64);
}

// Text left by data that decodes to nothing does not run into the next layer.
TEST_F(TMXMapInfoTest, LayerAfterEmptyDataKeepsItsCells) {
  GxTMXMapInfo* map = parse(mapFile(
      "<layer name=\"a\" width=\"3\" height=\"2\"><data encoding=\"base64\">QQ</data></layer>\n"
      "<layer name=\"b\" width=\"3\" height=\"2\">" + dataElement(kGids, "") + "</layer>\n"));
  ASSERT_NE(map, nullptr);
  // The empty list stands for a layer with no tile array at all; an array filled with zeros would
  // give six cells.
  EXPECT_EQ(tiles(layer(map, 0)), std::vector<uint32_t>{});
  EXPECT_EQ(tiles(layer(map, 1)), kGids);
}

TEST_F(TMXMapInfoTest, ReadsLayerVisibilityOpacityAndOffset) {
  // Opacity is a fraction of 255, cut to a whole number and held within the range: 0.5 gives 127
  // from 127.5, 3 gives 255 and −1 gives 0. For visibility "0" hides the layer, while "false"
  // leaves it shown.
  const struct {
    const char* attributes;
    bool visible;
    int opacity;
  } cases[] = {
      {"", true, 255},
      {" opacity=\"0.5\"", true, 127},
      {" opacity=\"0\" visible=\"0\"", false, 0},
      {" opacity=\"3\" visible=\"false\"", true, 255},
      {" opacity=\"-1\"", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    GxTMXMapInfo* map = parse(mapFile("<layer name=\"l\" width=\"3\" height=\"2\" x=\"2\" y=\"-1\" "
                                      "offsetx=\"4.5\" offsety=\"-3\"" +
                                      std::string(c.attributes) + "/>\n"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(layer(map, 0)->m_bVisible, c.visible);
    EXPECT_EQ(layer(map, 0)->m_cOpacity, c.opacity);
    // x and y count in tiles and are kept apart from the pixel offsets, which can hold fractions
    // such as 4.5.
    EXPECT_TRUE(layer(map, 0)->m_tOffset.equals(gx::GxPoint(2, -1)));
    EXPECT_TRUE(layer(map, 0)->m_tPixelOffset.equals(gx::GxPoint(4.5f, -3)));
    EXPECT_EQ(layer(map, 0)->m_pTiles, nullptr);  // no data: an empty layer
  }
}

// Groups of layers are not kept: each layer and object group inside them
// takes their offsets added, opacities and tints multiplied and hiding on.
TEST_F(TMXMapInfoTest, GroupsPassTheirLookOnToTheLayersInThem) {
  GxTMXMapInfo* map = parse(mapFile(
      "<properties><property name=\"music\" value=\"town.mp3\"/></properties>\n" + kTileset +
      "<group name=\"outer\" offsetx=\"10\" offsety=\"-4\" opacity=\"0.5\" tintcolor=\"#ff80ff\">\n"
      " <properties><property name=\"zone\" value=\"town\"/></properties>\n"
      " <layer name=\"a\" width=\"3\" height=\"2\" offsetx=\"1\" offsety=\"2\" opacity=\"0.5\"/>\n"
      " <group name=\"inner\" offsetx=\"0.5\" tintcolor=\"#80ffffff\">\n"
      "  <layer name=\"b\" width=\"3\" height=\"2\" tintcolor=\"#40ffc0\"/>\n"
      "  <objectgroup name=\"o\" x=\"1\" offsetx=\"3\"><object x=\"0\" y=\"0\"/></objectgroup>\n"
      " </group>\n"
      " <group name=\"hidden\" visible=\"0\"><group><layer name=\"c\" width=\"3\" height=\"2\"/>"
      "</group></group>\n"
      "</group>\n"
      "<layer name=\"d\" width=\"3\" height=\"2\"/>\n"));
  ASSERT_NE(map, nullptr);
  // Tint channels multiply as fractions of 255. Layer b combines #ff80ff, #80ffffff and #40ffc0:
  // red 0x40 = 64, green 0x80 = 128, blue 0xc0 = 192 and alpha 128, as the first pair of an
  // eight-digit colour is its alpha. Its offset is 10 + 0.5 across and −4 down. Layer c is hidden
  // by a group two levels up, and layer d shows that nothing carries over once the groups are
  // closed.
  const struct {
    const char* name;
    bool visible;
    int opacity;
    gx::GxPoint offset;
    std::vector<int> tint;  // red, green, blue, alpha
  } cases[] = {
      {"a", true, 63, gx::GxPoint(11, -2), {255, 128, 255, 255}},   // 255 × 0.5 × 0.5
      {"b", true, 127, gx::GxPoint(10.5f, -4), {64, 128, 192, 128}},
      {"c", false, 127, gx::GxPoint(10, -4), {255, 128, 255, 255}},
      {"d", true, 255, gx::GxPoint(0, 0), {255, 255, 255, 255}},  // after the groups
  };
  // The layer list is flat and in file order, however deep a layer was nested, so the index of a
  // case is also the index of its layer.
  ASSERT_EQ(map->getLayers()->count(), 4u);
  for (unsigned i = 0; i < 4; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    GxTMXLayerInfo* info = layer(map, i);
    EXPECT_EQ(info->m_sName, c.name);
    EXPECT_EQ(info->m_bVisible, c.visible);
    EXPECT_EQ(info->m_cOpacity, c.opacity);
    EXPECT_TRUE(info->m_tPixelOffset.equals(c.offset));
    const gx::_gxColor4B& tint = info->m_tTint;
    EXPECT_EQ(std::vector<int>({tint.r, tint.g, tint.b, tint.a}), c.tint);
  }
  ASSERT_EQ(map->getObjectGroups()->count(), 1u);
  auto* group = static_cast<GxTMXObjectGroup*>(map->getObjectGroups()->objectAtIndex(0));
  EXPECT_TRUE(group->getPositionOffset().equals(gx::GxPoint(45.5f, -4)));  // 32 + 3 + 10.5
  auto* object = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(0));
  EXPECT_EQ(text(object, "x"), "45");  // whole numbers: 0 + 45
  // A group's properties are not the map's.
  EXPECT_EQ(text(map->getProperties(), "music"), "town.mp3");
  // The outer group's "zone" would make this 2 if it were stored with the map's properties.
  EXPECT_EQ(map->getProperties()->count(), 1u);
}

TEST_F(TMXMapInfoTest, PlacesObjectsFromTheBottomOfTheMapAndShiftsByTheGroupOffset) {
  GxTMXMapInfo* map = parse(mapFile(
      "<objectgroup name=\"spawns\" x=\"2\" y=\"1\">\n"
      " <properties><property name=\"kind\" value=\"monsters\"/></properties>\n"
      " <object name=\"boss\" type=\"npc\" x=\"10\" y=\"100\" width=\"40\" height=\"50\">\n"
      "  <properties><property name=\"level\" value=\"30\"/></properties>\n"
      " </object>\n"
      " <object x=\"0\" y=\"0\"/>\n"
      "</objectgroup>\n",
      "orthogonal", 20, 15));
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->getObjectGroups()->count(), 1u);
  auto* group = static_cast<GxTMXObjectGroup*>(map->getObjectGroups()->objectAtIndex(0));
  EXPECT_EQ(group->getGroupName(), "spawns");
  // x and y of the group count in tiles: 2 × 32 = 64 and 1 × 32 = 32 pixels.
  EXPECT_TRUE(group->getPositionOffset().equals(gx::GxPoint(64, 32)));
  // Properties directly inside the object group go to the group. Those inside an object go into
  // that object's dictionary, next to its attributes, as "level" does below.
  ASSERT_NE(group->propertyNamed("kind"), nullptr);
  EXPECT_STREQ(group->propertyNamed("kind")->getCString(), "monsters");
  EXPECT_EQ(group->propertyNamed("missing"), nullptr);
  ASSERT_EQ(group->getObjects()->count(), 2u);

  auto* boss = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(0));
  EXPECT_EQ(text(boss, "name"), "boss");
  EXPECT_EQ(text(boss, "type"), "npc");
  EXPECT_EQ(text(boss, "x"), "74");             // 10 + 2 × 32
  EXPECT_EQ(text(boss, "y"), "298");            // 480 − (100 + 32) − 50
  EXPECT_EQ(text(boss, "width"), "40");
  // An attribute that was not given is stored as an empty string and not left out.
  EXPECT_EQ(text(boss, "gid"), "");
  EXPECT_EQ(text(boss, "level"), "30");

  auto* bare = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(1));
  EXPECT_EQ(text(bare, "name"), "");
  EXPECT_EQ(text(bare, "y"), "448");            // 480 − 32 − 0
}

TEST_F(TMXMapInfoTest, ObjectYWithoutGroupOffsetIsItsBottomEdgeFromTheMapBottom) {
  GxTMXMapInfo* map = parse(mapFile(
      "<objectgroup name=\"g\"><object x=\"5\" y=\"100\" height=\"50\"/></objectgroup>\n",
      "orthogonal", 20, 15));
  ASSERT_NE(map, nullptr);
  // The group names no offset at all, and the missing attributes have to count as 0.
  auto* group = static_cast<GxTMXObjectGroup*>(map->getObjectGroups()->objectAtIndex(0));
  auto* object = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(0));
  EXPECT_EQ(text(object, "x"), "5");
  // 480 − 100 − 50 = 330.
  EXPECT_EQ(text(object, "y"), "330");
}

// A tile object's y is its bottom edge already; any other object's is its top
// edge, so its height comes off. Each value and the group's offset count by
// their integer part.
TEST_F(TMXMapInfoTest, PlacesTileObjectsOnTheirYInWholeNumbers) {
  // The group's offset (5.5, 2) counts as (5, 2). Values are cut towards zero before they are
  // added: −16.2424 becomes −16 and −16 + 5 = −11, where cutting the sum −10.7424 would give −10.
  // GID 2147483649 is tile 1 with the horizontal flag, so it has to be read as unsigned and still
  // count as a tile object: 480 − (480 + 2) = −2. "nan" has no leading digits and counts as 0,
  // which gives 480 − (0 + 2) = 478.
  const struct {
    const char* attributes;
    const char* x;
    const char* y;
  } cases[] = {
      {"x=\"10\" y=\"100\" height=\"50\"", "15", "328"},                // 480 − (100 + 2) − 50
      {"gid=\"1\" x=\"10\" y=\"100\" height=\"50\"", "15", "378"},      // 480 − (100 + 2)
      {"gid=\"2147483649\" x=\"0\" y=\"480\" height=\"8\"", "5", "-2"},  // flipped tile 1
      {"gid=\"1\" x=\"-16.2424\" y=\"452.394\" height=\"128\"", "-11", "26"},  // 480 − (452 + 2)
      {"x=\"10.25\" y=\"100.5\" height=\"20.25\"", "15", "358"},    // 480 − (100 + 2) − 20
      {"x=\"1e300\" y=\"nan\"", "6", "478"},                       // the digits before "e": 1
      {"x=\"99999999999\" y=\"-99999999999\"", "2147483647", "2147483647"},  // kept within the int range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    GxTMXMapInfo* map = parse(mapFile(kTileset + "<objectgroup name=\"g\" offsetx=\"5.5\" offsety=\"2\">"
                                      "<object " + std::string(c.attributes) + "/></objectgroup>\n",
                                      "orthogonal", 20, 15));
    ASSERT_NE(map, nullptr);
    auto* group = static_cast<GxTMXObjectGroup*>(map->getObjectGroups()->objectAtIndex(0));
    auto* object = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(0));
    EXPECT_EQ(text(object, "x"), c.x);
    // The last case is limited twice. Its y is first held at −2147483648; then 480 − (−2147483648
    // + 2) = 2147484126 is past the int range again and is held at 2147483647.
    EXPECT_EQ(text(object, "y"), c.y);
  }
}

// An object made from a template takes what it does not give itself from the
// template; the template's tile is renumbered into the map's tileset.
TEST_F(TMXMapInfoTest, ObjectsTakeWhatTheyLackFromTheirTemplate) {
  m_folder.write("sets/rocks.tsx", "<tileset name=\"rocks\" tilewidth=\"16\" tileheight=\"16\">"
                                   "<image source=\"ground.png\"/></tileset>");
  // The template reaches the tileset by climbing out of its own folder, while the map names the
  // same file as sets/rocks.tsx. Both have to come down to one normal path, or the tileset would
  // not be found among the map's.
  m_folder.write("templates/stone.tx",
                 "<template><tileset firstgid=\"1\" source=\"../sets/rocks.tsx\"/>"
                 "<object name=\"stone\" type=\"prop\" gid=\"2\" width=\"16\" height=\"24\">"
                 "<properties><property name=\"weight\" value=\"3\"/>"
                 "<property name=\"colour\" value=\"grey\"/></properties></object></template>");
  // The map numbers the rocks from 50 and the template numbers them from 1. The second object
  // gives its own name, GID, height and colour, and leaves type, width and weight to the template.
  GxTMXMapInfo* map = parse(mapFile(
      kTileset + "<tileset firstgid=\"50\" source=\"sets/rocks.tsx\"/>\n"
      "<objectgroup name=\"g\">\n"
      " <object template=\"templates/stone.tx\" x=\"4\" y=\"40\"/>\n"
      " <object template=\"templates/stone.tx\" name=\"big\" gid=\"7\" x=\"8\" y=\"60.5\" height=\"48\">\n"
      "  <properties><property name=\"colour\" value=\"red\"/></properties>\n"
      " </object>\n"
      "</objectgroup>\n",
      "orthogonal", 20, 15));
  ASSERT_NE(map, nullptr);
  auto* group = static_cast<GxTMXObjectGroup*>(map->getObjectGroups()->objectAtIndex(0));
  ASSERT_EQ(group->getObjects()->count(), 2u);
  auto* plain = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(0));
  EXPECT_EQ(text(plain, "name"), "stone");
  EXPECT_EQ(text(plain, "type"), "prop");
  // The template's first GID comes off and the map's goes on: 2 − 1 + 50 = 51.
  EXPECT_EQ(text(plain, "gid"), "51");  // the rocks' second tile
  EXPECT_EQ(text(plain, "height"), "24");
  EXPECT_EQ(text(plain, "x"), "4");
  EXPECT_EQ(text(plain, "y"), "440");   // a tile object: 480 − 40
  EXPECT_EQ(text(plain, "weight"), "3");
  EXPECT_EQ(text(plain, "colour"), "grey");
  auto* big = static_cast<gx::GxDictionary*>(group->getObjects()->objectAtIndex(1));
  EXPECT_EQ(text(big, "name"), "big");
  EXPECT_EQ(text(big, "gid"), "7");     // its own, in the map's numbering
  EXPECT_EQ(text(big, "height"), "48");
  // The fraction of 60.5 is cut, and the height of 48 does not come off, because the GID makes
  // this a tile object.
  EXPECT_EQ(text(big, "y"), "420");   // 480 − 60
  EXPECT_EQ(text(big, "weight"), "3");
  // Template properties are set first and the object's own after them, so "red" replaces "grey"
  // while "weight" keeps the template's 3.
  EXPECT_EQ(text(big, "colour"), "red");
}

TEST_F(TMXMapInfoTest, StoresPropertiesWhereTheyBelong) {
  // One map with a property at three places, on the map, on a tile and on a layer, so that one
  // stored at the wrong place shows.
  GxTMXMapInfo* map = parse(mapFile(
      "<properties><property name=\"music\" value=\"town.mp3\"/></properties>\n"
      "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\">\n"
      " <image source=\"t.png\"/>\n"
      " <tile id=\"3\"><properties><property name=\"block\" value=\"1\"/></properties></tile>\n"
      "</tileset>\n"
      "<layer name=\"l\" width=\"3\" height=\"2\">\n"
      " <properties><property name=\"gx_vertexz\" value=\"automatic\"/></properties>\n"
      "</layer>\n"));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(text(map->getProperties(), "music"), "town.mp3");
  EXPECT_EQ(text(layer(map, 0)->getProperties(), "gx_vertexz"), "automatic");
  // Tile properties are keyed by GID and not by the tile's id in its tileset: first GID 1 + id 3 =
  // 4. The intptr_t type selects the lookup by integer key.
  auto* tile = dynamic_cast<gx::GxDictionary*>(map->getTileProperties()->objectForKey(intptr_t{4}));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(text(tile, "block"), "1");
  // Only "music" may be here; the tile's "block" and the layer's "gx_vertexz" would raise the
  // count.
  EXPECT_EQ(map->getProperties()->count(), 1u);
}

// A tileset's own properties, its terrain sets' and its tiles' collision
// shapes belong to no map element; the map's properties around it stay the
// map's.
TEST_F(TMXMapInfoTest, TilesetPropertiesAndCollisionShapesStayOutOfTheMap) {
  m_folder.write("sets/props.tsx",
                 "<tileset name=\"p\" tilewidth=\"32\" tileheight=\"32\">"
                 "<properties><property name=\"from-file\" value=\"1\"/></properties>"
                 "<image source=\"ground.png\"/></tileset>");
  // Written out by hand so that the map's own properties come last, after both tilesets. If the
  // reader still took a tileset, tile or object for the current parent by then, "music" would be
  // stored in the wrong place or lost.
  GxTMXMapInfo* map = parse(
      "<map orientation=\"orthogonal\" width=\"3\" height=\"2\" tilewidth=\"32\" tileheight=\"32\">\n"
      "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" tileheight=\"32\">\n"
      " <properties><property name=\"season\" value=\"winter\"/></properties>\n"
      " <image source=\"t.png\"/>\n"
      " <tile id=\"0\">\n"
      "  <properties><property name=\"block\" value=\"1\"/></properties>\n"
      "  <objectgroup draworder=\"index\"><object id=\"1\" x=\"0\" y=\"0\" width=\"32\" height=\"8\">"
      "<properties><property name=\"solid\" value=\"1\"/></properties></object></objectgroup>\n"
      " </tile>\n"
      " <wangsets><wangset name=\"w\" type=\"corner\" tile=\"-1\">"
      "<properties><property name=\"edge\" value=\"soft\"/></properties></wangset></wangsets>\n"
      "</tileset>\n"
      "<tileset firstgid=\"10\" source=\"sets/props.tsx\"/>\n"
      "<properties><property name=\"music\" value=\"town.mp3\"/></properties>\n"
      "</map>\n");
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(text(map->getProperties(), "music"), "town.mp3");
  EXPECT_EQ(map->getProperties()->count(), 1u);
  // The object group inside the tile holds its collision shape and must not turn up among the
  // map's groups.
  EXPECT_EQ(map->getObjectGroups()->count(), 0u);
  // First GID 1 + tile id 0 = 1.
  auto* tile = dynamic_cast<gx::GxDictionary*>(map->getTileProperties()->objectForKey(intptr_t{1}));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(text(tile, "block"), "1");
  // The shape's "solid" sits inside the tile element too, but must not join "block" in the tile's
  // dictionary.
  EXPECT_EQ(tile->count(), 1u);
}

TEST(TMXTilesetInfo, RectForGIDCutsTheImageRowByRow) {
  // With first GID 1, a GID written as 1 + n is tile id n. Id 8 at 7 tiles a row is column 1 of
  // row 1, so both coordinates are 1 × (32 + 2) + 2 = 36. Id 6 ends the first row at 6 × 34 + 2 =
  // 206. An image 96 wide holds 3 tiles a row, so id 4 lies at (32, 32). In the last two cases one
  // tile a row is assumed, which puts id 2 two rows down, at y 64.
  const struct {
    float imageWidth, tileWidth;
    uint32_t margin, spacing, gid;
    gx::GxRect expected;
  } cases[] = {
      {256, 32, 2, 2, 1 + 8, {36, 36, 32, 32}},  // 7 tiles a row
      {256, 32, 2, 2, 1 + 6, {206, 2, 32, 32}},
      {96, 32, 0, 0, (1 + 4) | H | V, {32, 32, 32, 32}},  // flags do not count
      {96, 32, 0, 0, (1 + 4) | D | gx::kGxTMXTileTurn120Flag, {32, 32, 32, 32}},
      {96, 0, 0, 0, 1 + 2, {0, 64, 0, 32}},      // tile width + spacing 0
      {16, 32, 0, 0, 1 + 2, {0, 64, 32, 32}},    // narrower than a tile
  };
  for (const auto& c : cases) {
    GxTMXTilesetInfo set;
    set.m_uFirstGid = 1;
    set.m_tTileSize = gx::GxSize(c.tileWidth, 32);
    set.m_uMargin = c.margin;
    set.m_uSpacing = c.spacing;
    // rectForGID() works out the tiles per row from this size, which otherwise comes from the
    // texture of a tile layer.
    set.m_tImageSize = gx::GxSize(c.imageWidth, 256);
    const gx::GxRect rect = set.rectForGID(c.gid);
    EXPECT_TRUE(rect.equals(c.expected)) << c.gid << ": " << rect.origin.x << "," << rect.origin.y;
  }
}

TEST_F(TMXMapInfoTest, ExternalTilesetKeepsTheReferringFirstGidAndItsOwnFolder) {
  m_folder.write("sets/ground.tsx",
                 "<?xml version=\"1.0\"?>\n<tileset name=\"ground\" tilewidth=\"16\" "
                 "tileheight=\"16\"><image source=\"ground.png\"/>"
                 "<tile id=\"2\"><properties><property name=\"p\" value=\"v\"/></properties>"
                 "</tile></tileset>\n");
  // The tileset file holds no first GID, as its numbering depends on the map that refers to it;
  // the 5 given here is the one to keep.
  GxTMXMapInfo* map = parse(mapFile("<tileset firstgid=\"5\" source=\"sets/ground.tsx\"/>\n"));
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->getTilesets()->count(), 1u);
  EXPECT_EQ(tileset(map, 0)->m_sName, "ground");
  EXPECT_EQ(tileset(map, 0)->m_uFirstGid, 5u);
  // The image is looked up from the folder of the .tsx file and not from the map's, where another
  // ground.png exists.
  EXPECT_EQ(tileset(map, 0)->m_sSourceImage, m_folder.file("sets/ground.png"));
  // First GID 5 + tile id 2 = 7, so the referring first GID must already be known while the
  // external file's tiles are read.
  EXPECT_NE(map->getTileProperties()->objectForKey(intptr_t{7}), nullptr);
}

TEST_F(TMXMapInfoTest, MalformedFilesFailCleanly) {
  // "./self.tsx" and "sub/../b.tsx" differ as text from the plain paths of the same files, so a
  // loop is recognised at its first repeat only when paths are compared in normal form.
  m_folder.write("self.tsx", "<tileset source=\"./self.tsx\"/>");
  m_folder.write("a.tsx", "<tileset source=\"sub/../b.tsx\"/>");
  m_folder.write("b.tsx", "<tileset source=\"a.tsx\"/>");
  // Written to create the folder "sub": some systems resolve "sub/../b.tsx" only when "sub"
  // exists.
  m_folder.write("sub/readme", "");
  for (int i = 0; i < 10; ++i)  // a chain deeper than any map needs
    m_folder.write("chain" + std::to_string(i) + ".tsx",
                   "<tileset source=\"chain" + std::to_string(i + 1) + ".tsx\"/>");
  // A layer of 200 × 100 has 20,000 cells; at four corners a tile that makes 80,000 vertices,
  // while a 16-bit index reaches 65,536. The size alone is refused, as the layer has no data.
  const struct {
    const char* what;
    std::string tmx;
  } cases[] = {
      {"tileset naming itself", mapFile("<tileset firstgid=\"1\" source=\"self.tsx\"/>")},
      {"tilesets naming each other", mapFile("<tileset firstgid=\"1\" source=\"a.tsx\"/>")},
      {"endless chain of tilesets", mapFile("<tileset firstgid=\"1\" source=\"chain0.tsx\"/>")},
      {"layer too large for 16-bit indices", mapFile("<layer name=\"l\" width=\"200\" height=\"100\"/>")},
      {"layer of a negative size", mapFile("<layer name=\"l\" width=\"-3\" height=\"2\"/>")},
      {"layer of no number", mapFile("<layer name=\"l\" width=\"nan\" height=\"2\"/>")},
      {"not well-formed", mapFile("<layer name=\"l\" width=\"3\" height=\"2\">")},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Null is expected for the whole map, even where the faulty element comes after parts that
    // could be read.
    EXPECT_EQ(parse(c.tmx), nullptr);
  }
  // Called directly because parse() writes the file first, so it cannot stand for a missing one.
  EXPECT_EQ(GxTMXMapInfo::formatWithTMXFile(m_folder.file("missing.tmx").c_str()), nullptr);
}

// What the engine does not read or draw fails the whole map with one log line
// naming the file and the reason, instead of a map that draws wrong or nothing.
TEST_F(TMXMapInfoTest, RefusesWhatItDoesNotDrawWithOneLogLine) {
  // rocks.tsx is not written in this test. Reading a template only works out the path of its
  // tileset and does not open the file, so the template itself loads and the failure is that the
  // map lists no such tileset.
  m_folder.write("stone.tx", "<template><tileset firstgid=\"1\" source=\"rocks.tsx\"/>"
                             "<object gid=\"2\" width=\"8\" height=\"8\"/></template>");
  // gone.png is not written either, which gives the missing image case its reason. The tileset
  // file itself is well-formed.
  m_folder.write("outside.tsx", "<tileset name=\"o\" tilewidth=\"32\" tileheight=\"32\">"
                                "<image source=\"gone.png\"/></tileset>");
  const std::string layerOpen = "<layer name=\"l\" width=\"3\" height=\"2\">";
  // Starts at GID 10, so a layer holding the cells 1 and 10 draws from two tilesets.
  const std::string second =
      "<tileset firstgid=\"10\" name=\"b\" tilewidth=\"32\" tileheight=\"32\">"
      "<image source=\"t.png\"/></tileset>\n";
  // A layer drawing from the first tileset.
  const std::string usesFirst = layerOpen + dataElement({1, 0, 0, 0, 0, 0}, "") + "</layer>";
  // Reasons that end in "(used by layer l)" concern the image of a tileset and name the layer
  // drawing from it, so those cases append usesFirst, whose one filled cell is GID 1. Faults in
  // the map, a group, a layer's own attributes or a template stand without that ending. Paths in
  // the reasons are full paths, hence the calls to m_folder.file().
  const struct {
    const char* what;
    std::string tmx;
    std::string reason;
  } cases[] = {
      {"CSV data", mapFile(kTileset + layerOpen + "<data encoding=\"csv\">1,2,3,4,5,6</data></layer>"),
       "layer data encoding is not read (only base64): csv"},
      {"XML tile elements", mapFile(kTileset + layerOpen + "<data><tile gid=\"1\"/></data></layer>"),
       "layer data encoding is not read (only base64): XML tile elements"},
      {"zstd", mapFile(kTileset + layerOpen + "<data encoding=\"base64\" compression=\"zstd\">"
                       "KLUv/SAYwQAAAQ==</data></layer>"),
       "layer data compression is not read: zstd"},
      {"infinite map",
       "<map orientation=\"orthogonal\" width=\"3\" height=\"2\" tilewidth=\"32\" "
       "tileheight=\"32\" infinite=\"1\">" + kTileset + layerOpen +
           "<data encoding=\"base64\"><chunk x=\"0\" y=\"0\" width=\"16\" height=\"16\">"
           "AQAAAA==</chunk></data></layer></map>",
       "infinite maps (layer data in chunks) are not read"},
      {"chunks without the flag",
       mapFile(kTileset + layerOpen + "<data encoding=\"base64\"><chunk x=\"0\" y=\"0\">"
               "AQAAAA==</chunk></data></layer>"),
       "infinite maps (layer data in chunks) are not read"},
      {"staggered", mapFile(kTileset, "staggered"), "orientation is not drawn: staggered"},
      {"two tilesets in a layer", mapFile(kTileset + second + layerOpen +
                                          dataElement({1, 0, 0, 0, 0, 10}, "") + "</layer>"),
       "layer uses tiles of two tilesets: l"},
      {"image layer",
       mapFile(kTileset + "<imagelayer name=\"sky\"><image source=\"sky.png\"/></imagelayer>"),
       "image layers are not drawn: sky"},
      {"tileset of single images",
       mapFile("<tileset firstgid=\"1\" name=\"c\" tilewidth=\"32\" tileheight=\"32\">"
               "<tile id=\"0\"><image source=\"t.png\"/></tile></tileset>" + usesFirst),
       "tilesets of single-tile images are not drawn: t.png (used by layer l)"},
      {"missing tileset file", mapFile("<tileset firstgid=\"1\" source=\"none.tsx\"/>"),
       "tileset file cannot be read or parsed: " + m_folder.file("none.tsx")},
      {"missing tileset image",
       mapFile("<tileset firstgid=\"1\" source=\"outside.tsx\"/>" + usesFirst),
       "tileset image is missing: " + m_folder.file("gone.png") + " (used by layer l)"},
      {"tileset image without source",
       mapFile("<tileset firstgid=\"1\" name=\"n\"><image width=\"8\"/></tileset>" + usesFirst),
       "tileset image has no source: n (used by layer l)"},
      {"tileset without image",
       mapFile("<tileset firstgid=\"1\" name=\"bare\"/>" + usesFirst),
       "tileset has no image: bare (used by layer l)"},
      {"colour key that is no colour",
       mapFile("<tileset firstgid=\"1\" name=\"k\"><image source=\"t.png\" trans=\"pink\"/>"
               "</tileset>" + usesFirst),
       "tileset image colour key is not a colour: pink (used by layer l)"},
      {"group tint that is no colour",
       mapFile(kTileset + "<group tintcolor=\"red\">" + usesFirst + "</group>"),
       "group tint colour is not a colour: red"},
      {"image layer in a group",
       mapFile(kTileset + "<group><group><imagelayer name=\"sky\"><image source=\"sky.png\"/>"
               "</imagelayer></group></group>"),
       "image layers are not drawn: sky"},
      {"tint that is no colour",
       mapFile(kTileset + "<layer name=\"l\" width=\"3\" height=\"2\" tintcolor=\"#ff80\">" +
               dataElement({1, 0, 0, 0, 0, 0}, "") + "</layer>"),
       "layer tint colour is not a colour: #ff80"},
      {"missing object template",
       mapFile("<objectgroup name=\"g\"><object template=\"hero.tx\" x=\"1\" y=\"2\"/>"
               "</objectgroup>"),
       "object template cannot be read: " + m_folder.file("hero.tx")},
      {"template of a tileset the map lacks",
       mapFile(kTileset + "<objectgroup name=\"g\"><object template=\"stone.tx\" x=\"1\"/>"
               "</objectgroup>"),
       "object template's tileset is not one of the map's: " + m_folder.file("rocks.tsx")},
      {"unknown stagger axis",
       "<map orientation=\"hexagonal\" width=\"3\" height=\"2\" tilewidth=\"32\" "
       "tileheight=\"32\" staggeraxis=\"z\" staggerindex=\"odd\"></map>",
       "hexagonal stagger is not drawn: z odd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = m_folder.write("refused.tmx", c.tmx);
    // Capturing begins after the file is written, and the whole output is compared. A second
    // message for the same map would therefore fail the test just as a missing or different one
    // would.
    testing::internal::CaptureStdout();
    EXPECT_EQ(GxTMXMapInfo::formatWithTMXFile(path.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: TMX " + path + ": " + c.reason + "\n");
  }
  testing::internal::CaptureStdout();
  EXPECT_EQ(GxTMXMapInfo::formatWithTMXFile(m_folder.file("missing.tmx").c_str()), nullptr);
  // A file that cannot be read and one that is not well-formed share this text, so the message
  // alone does not tell which it was.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Gx: TMX " + m_folder.file("missing.tmx") + ": cannot be read or is not well-formed XML\n");
}

TEST_F(TMXMapInfoTest, DamagedLayerDataLeavesCellsEmptyWithoutReadingPastIt) {
  // The layer has six cells. Three GIDs leave the other three at 0, and of eight GIDs the last two
  // are dropped. Five bytes of value 1 make one whole GID, 0x01010101, and the single byte left
  // over fills no cell. Data that cannot be inflated or decoded at all leaves the layer without a
  // tile array, so the expected list is empty.
  const struct {
    const char* what;
    std::string data;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"short array", dataElement({1, 2, 3 | H}, "zlib"), {1, 2, 3 | H, 0, 0, 0}},
      {"long array", dataElement({1, 2, 3, 4, 5, 6, 7, 8}, ""), {1, 2, 3, 4, 5, 6}},
      {"partial last GID", "<data encoding=\"base64\">" + gx::test::base64Of(std::string(5, '\1')) +
                               "</data>", {0x01010101, 0, 0, 0, 0, 0}},
      {"not zlib", "<data encoding=\"base64\" compression=\"zlib\">AAAAAAAA</data>", {}},
      {"not base64", "<data encoding=\"base64\">!!!!</data>", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GxTMXMapInfo* map =
        parse(mapFile("<layer name=\"l\" width=\"3\" height=\"2\">" + c.data + "</layer>\n"));
    // Unlike an encoding or compression the reader does not know, damaged data in a known one does
    // not fail the map.
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(tiles(layer(map, 0)), c.expected);
  }
}

TEST_F(TMXMapInfoTest, ElementsOutsideTheirParentsAreIgnored) {
  // Each element here lacks the parent it would be stored in: a tile and an image without a
  // tileset, an object without a group and data without a layer. For the object, startObject()
  // finds no group and sets the parent element to none, so nothing that follows is taken for part
  // of it.
  GxTMXMapInfo* map = parse(mapFile(
      "<tile id=\"1\"><properties><property name=\"a\" value=\"b\"/></properties></tile>\n"
      "<image source=\"x.png\"/>\n<object x=\"1\" y=\"2\"/>\n"
      + dataElement({1, 2}, "")));
  // Stray elements are skipped and do not fail the map, so the lists below can be checked for
  // being empty.
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getTileProperties()->count(), 0u);
  EXPECT_EQ(map->getObjectGroups()->count(), 0u);
  EXPECT_EQ(map->getLayers()->count(), 0u);
}

}  // namespace
