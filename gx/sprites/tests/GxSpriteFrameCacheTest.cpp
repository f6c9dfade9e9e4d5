/*
 * Checks loading sprite sheets into the shared frame cache. Each test writes its own property list
 * and PNG into a fresh folder, has the cache load the sheet, and looks frames up by name. The
 * cases cover four sheet formats, points against pixels, names used twice, missing images,
 * aliases, and dropping unused frames. A parameterized test goes one step further and checks where
 * a sprite made from the frame puts its picture and its texture coordinates.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gx/base/GxArray.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteFrameCache.h"
#include "gx/sprites/tests/SpriteStage.h"
#include "gx/testing/ImageFixtures.h"

namespace {

using gx::GxPoint;
using gx::GxRect;
using gx::GxSize;
using gx::GxSpriteFrame;
using gx::GxSpriteFrameCache;

// Sheets and their 64 × 64 image in a fresh folder.
class GxSpriteFrameCacheTest : public gx::test::SpriteStage {
 protected:
  void SetUp() override {
    SpriteStage::SetUp();
    // The process id and the test's name keep the folders of different runs and tests apart.
    m_folder = std::filesystem::temp_directory_path() /
               ("orlyx-sheets-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_folder);
    // Names of parameterized tests contain a slash, which adds a level to the path, so parent
    // folders have to be created too.
    std::filesystem::create_directories(m_folder / "art");
    // Sheets that name no image are expected to find the one with their own base name: sheet.plist
    // uses sheet.png beside it.
    writeImage("art/sheet.png");
  }
  void TearDown() override {
    SpriteStage::TearDown();
    std::filesystem::remove_all(m_folder);
  }

  void writeImage(const std::string& name) const {
    const gx::test::Bytes png = gx::test::pngFile(64, 64, gx::test::Bytes(64 * 64 * 4, 255));
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(m_folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // Writes a sheet of the format with the frames (name, keys) and returns its
  // full path.
  std::string writeSheet(const std::string& name, int format,
                         const std::vector<std::pair<std::string, std::string>>& frames,
                         const std::string& textureFileName = "") const {
    std::string text =
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    // The keys are pasted in as they are, so callers pass finished XML.
    for (const auto& [frame, keys] : frames)
      text += "<key>" + frame + "</key><dict>" + keys + "</dict>";
    text += "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
            "</integer>";
    // With no name given the key is left out altogether, which makes the loader look for the image
    // itself.
    if (!textureFileName.empty()) {
      text += "<key>textureFileName</key><string>" + textureFileName + "</string>";
    }
    text += "</dict></dict></plist>";
    std::ofstream(m_folder / name) << text;
    return (m_folder / name).string();
  }

  static std::string format2(const char* rect, bool rotated = false) {
    // The offset is always {0,0} and the source size {8,8}, whatever the rect, so tests passing a
    // rect of another size compare just the rect.
    return std::string("<key>frame</key><string>") + rect +
           "</string><key>offset</key><string>{0,0}</string>"
           "<key>sourceSize</key><string>{8,8}</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>");
  }

  static GxSpriteFrameCache* cache() { return GxSpriteFrameCache::sharedSpriteFrameCache(); }

  std::filesystem::path m_folder;
};

// One frame's keys in a given format, with what the cache and a sprite should make of them.
struct SheetCase {
  const char* name;
  int format;
  std::string keys;
  GxRect rectInPixels;
  bool rotated;
  GxPoint offset;
  GxSize originalSize;
  // The sprite showing the frame: where its rect sits and its texture
  // coordinates at the bottom left and top right.
  GxPoint offsetPosition;
  // In the order left, bottom, right, top for an unrotated frame, with v growing downwards.
  std::vector<float> uv;
};

class SheetFormats : public GxSpriteFrameCacheTest,
                     public testing::WithParamInterface<SheetCase> {};

TEST_P(SheetFormats, PlaceTheirFramesOnTheTexture) {
  const SheetCase& c = GetParam();
  cache()->addSpriteFramesWithFile(
      writeSheet("art/sheet.plist", c.format, {{"hero.png", c.keys}}).c_str());
  GxSpriteFrame* frame = cache()->spriteFrameByName("hero.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->getRectInPixels().equals(c.rectInPixels));
  EXPECT_EQ(frame->isRotated(), c.rotated);
  EXPECT_TRUE(frame->getOffsetInPixels().equals(c.offset));
  EXPECT_TRUE(frame->getOriginalSizeInPixels().equals(c.originalSize));

  gx::GxSprite* sprite = gx::GxSprite::createWithSpriteFrame(frame);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64u);
  // The trimmed picture is centred in its original size and then shifted by the offset. For
  // Format0Trimmed, x is (24 - 16) / 2 + 2 = 6 and y is (40 - 32) / 2 - 4 = 0.
  EXPECT_TRUE(sprite->getOffsetPosition().equals(c.offsetPosition));
  const gx::gxQuad& q = *sprite->getQuadPtr();
  // The coordinates are multiples of 1/64, which floats hold exactly, so they can be compared
  // without a tolerance.
  EXPECT_EQ((std::vector<float>{q.bl.u, q.bl.v, q.tr.u, q.tr.v}), c.uv);
}

// Format 0 drops the sign of the original size, so -24 becomes 24. A rotated frame keeps its
// upright size in the rect but takes up the swapped size in the texture: in Format2Rotated, 16 × 8
// at (32, 0) covers 8 columns and 16 rows, so u runs from 0.5 to 40 / 64 = 0.625 and v from 0 to
// 0.25. Format 3 takes the size from spriteSize and not from textureRect, which gives 8 × 16 here.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetFormats,
    testing::Values(SheetCase{"Format0Trimmed",
                              0,
                              "<key>x</key><real>16</real><key>y</key><real>8</real>"
                              "<key>width</key><real>16</real><key>height</key><real>32</real>"
                              "<key>offsetX</key><real>2</real><key>offsetY</key><real>-4</real>"
                              "<key>originalWidth</key><integer>-24</integer>"
                              "<key>originalHeight</key><integer>40</integer>",
                              {16, 8, 16, 32},
                              false,
                              {2, -4},
                              {24, 40},
                              {6, 0},
                              {.25f, .625f, .5f, .125f}},
                    SheetCase{"Format1",
                              1,
                              "<key>frame</key><string>{{0,32},{32,32}}</string>"
                              "<key>offset</key><string>{0,0}</string>"
                              "<key>sourceSize</key><string>{32,32}</string>",
                              {0, 32, 32, 32},
                              false,
                              {0, 0},
                              {32, 32},
                              {0, 0},
                              {0, 1, .5f, .5f}},
                    SheetCase{
                        "Format2Rotated",
                        2,
                        "<key>frame</key><string>{{32,0},{16,8}}</string>"
                        "<key>offset</key><string>{1,1}</string>"
                        "<key>sourceSize</key><string>{20,10}</string><key>rotated</key><true/>",
                        {32, 0, 16, 8},
                        true,
                        {1, 1},
                        {20, 10},
                        {3, 2},
                        {.5f, 0, .625f, .25f}},
                    SheetCase{"Format3RotatedTrimmed",
                              3,
                              "<key>spriteSize</key><string>{8,16}</string>"
                              "<key>spriteOffset</key><string>{-1,0}</string>"
                              "<key>spriteSourceSize</key><string>{12,16}</string>"
                              "<key>textureRect</key><string>{{48,48},{16,8}}</string>"
                              "<key>textureRotated</key><true/>",
                              {48, 48, 8, 16},
                              true,
                              {-1, 0},
                              {12, 16},
                              {1, 0},
                              {.75f, .75f, 1, .875f}}),
    [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

TEST_F(GxSpriteFrameCacheTest, PointsAndPixelsFollowTheContentScale) {
  gx::GxDirector::sharedDirector()->setContentScaleFactor(0.5f);
  cache()->addSpriteFramesWithFile(
      writeSheet("art/sheet.plist", 2, {{"f", format2("{{10,20},{30,40}}")}}).c_str());
  GxSpriteFrame* frame = cache()->spriteFrameByName("f");
  ASSERT_NE(frame, nullptr);
  // The sheet's numbers are points: at a scale of 0.5 the 30 × 40 rect is 15 × 20 pixels, and
  // getRect turns it back into points.
  EXPECT_TRUE(frame->getRectInPixels().equals(GxRect(5, 10, 15, 20)));
  EXPECT_TRUE(frame->getRect().equals(GxRect(10, 20, 30, 40)));
}

TEST_F(GxSpriteFrameCacheTest, TheFirstSheetNamingAFrameWins) {
  cache()->addSpriteFramesWithFile(
      writeSheet("art/one.plist", 2, {{"f", format2("{{0,0},{8,8}}")}}, "sheet.png").c_str());
  // The second sheet gives f another rect, which is ignored, but its new frame g is still added.
  // Skipping a known name does not skip the whole sheet.
  cache()->addSpriteFramesWithFile(
      writeSheet("art/two.plist", 2,
                 {{"f", format2("{{8,8},{8,8}}")}, {"g", format2("{{1,1},{2,2}}")}}, "sheet.png")
          .c_str());
  EXPECT_TRUE(cache()->spriteFrameByName("f")->getRect().equals(GxRect(0, 0, 8, 8)));
  EXPECT_NE(cache()->spriteFrameByName("g"), nullptr);
  // A name that no sheet has given returns null.
  EXPECT_EQ(cache()->spriteFrameByName("h"), nullptr);
}

TEST_F(GxSpriteFrameCacheTest, ASheetWithoutItsImageAddsNothingUntilTheImageIsThere) {
  const std::string sheet =
      writeSheet("art/later.plist", 2, {{"f", format2("{{0,0},{8,8}}")}}, "later.png");
  cache()->addSpriteFramesWithFile(sheet.c_str());
  EXPECT_EQ(cache()->spriteFrameByName("f"), nullptr);
  writeImage("art/later.png");
  // The failed attempt must not count as loaded, or this second call would be passed over and f
  // would stay missing.
  cache()->addSpriteFramesWithFile(sheet.c_str());
  EXPECT_NE(cache()->spriteFrameByName("f"), nullptr);
  // Missing sheets add nothing either.
  cache()->addSpriteFramesWithFile((m_folder / "art/none.plist").c_str());
}

TEST_F(GxSpriteFrameCacheTest, AnAliasFindsItsFrame) {
  cache()->addSpriteFramesWithFile(
      writeSheet("art/sheet.plist", 3,
                 {{"f",
                   "<key>textureRect</key><string>{{4,4},{8,8}}</string>"
                   "<key>spriteSize</key><string>{8,8}</string>"
                   "<key>aliases</key><array><string>other</string></array>"}})
          .c_str());
  EXPECT_EQ(cache()->spriteFrameByName("other"), cache()->spriteFrameByName("f"));
  // Two missing frames would compare equal as well; this check rules that out.
  EXPECT_NE(cache()->spriteFrameByName("f"), nullptr);
}

TEST_F(GxSpriteFrameCacheTest, UnusedFramesGoAndTheSheetsMayLoadAgain) {
  const std::string sheet =
      writeSheet("art/sheet.plist", 2,
                 {{"kept", format2("{{0,0},{8,8}}")}, {"gone", format2("{{8,0},{8,8}}")}});
  cache()->addSpriteFramesWithFile(sheet.c_str());
  gx::GxArray* held = gx::GxArray::create();
  held->addObject(cache()->spriteFrameByName("kept"));
  gx::GxAnimation* animation = gx::GxAnimation::createWithSpriteFrames(held, 0.1f);
  // The animation holds the frame named kept. Retaining it keeps that hold in place until the
  // release at the end.
  animation->retain();
  // Emptied so that the array no longer holds the frame and the animation alone keeps it in use
  // outside the cache.
  held->removeAllObjects();

  cache()->removeUnusedSpriteFrames();
  EXPECT_NE(cache()->spriteFrameByName("kept"), nullptr);
  EXPECT_EQ(cache()->spriteFrameByName("gone"), nullptr);
  // Dropping frames has to make their sheet loadable again; if it still counted as loaded, the
  // frame named gone would not come back.
  cache()->addSpriteFramesWithFile(sheet.c_str());
  EXPECT_NE(cache()->spriteFrameByName("gone"), nullptr);
  animation->release();
}

TEST_F(GxSpriteFrameCacheTest, ASheetOnAGivenImage) {
  writeImage("art/other.png");
  // The second argument names the image to use, so the sheet does not have to name one.
  cache()->addSpriteFramesWithFile(
      writeSheet("art/sheet.plist", 2, {{"f", format2("{{0,0},{8,8}}")}}).c_str(),
      (m_folder / "art/other.png").c_str());
  ASSERT_NE(cache()->spriteFrameByName("f"), nullptr);
  // When the given image does not exist, the sheet adds no frames.
  cache()->addSpriteFramesWithFile(
      writeSheet("art/more.plist", 2, {{"g", format2("{{0,0},{8,8}}")}}).c_str(),
      (m_folder / "art/none.png").c_str());
  EXPECT_EQ(cache()->spriteFrameByName("g"), nullptr);
}

}  // namespace
