/*
 * Checks drawing into an off-screen target and getting the picture back. Whatever is visited
 * between beginWithClear and end lands in the target, and the result is then read as bytes, saved
 * as a PNG, or shown through the target's own sprite. Rows from readPixels start at the top, while
 * pixel() on a rendered screen counts y from the bottom, so the same spot has different row
 * numbers in the two.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gx/base/GxNotificationCenter.h"
#include "gx/platform/linux/GxPngWriter.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxRenderTexture.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/tests/SpriteStage.h"

namespace {

using gx::GxPoint;
using gx::GxRenderTexture;
using gx::GxSprite;

class GxRenderTextureTest : public gx::test::SpriteStage {};

// The RGBA of pixel (x, y) of rows stored top first.
std::vector<int> at(const std::vector<std::uint8_t>& rows, int width, int x, int y) {
  // Four bytes per pixel: (6, 3) in a 32-wide picture starts at byte (3 × 32 + 6) × 4 = 408. The
  // caller keeps x and y inside the picture.
  const std::uint8_t* p = &rows[(y * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST_F(GxRenderTextureTest, ObservesTheMoveToTheBackgroundWhileItLives) {
  auto* centre = gx::GxNotificationCenter::sharedNotificationCenter();
  // Made with new, the target has a single reference, so the release below destroys it at a known
  // point.
  auto* target = new GxRenderTexture();
  EXPECT_NE(centre->findObserver(target, "event_come_to_background"), nullptr);
  target->release();
  // The pointer now serves as an address to look up and must not be dereferenced.
  EXPECT_EQ(centre->findObserver(target, "event_come_to_background"), nullptr);
}

TEST_F(GxRenderTextureTest, CapturesADrawnSpriteAndSavesIt) {
  GxRenderTexture* target = GxRenderTexture::create(32, 16);
  ASSERT_NE(target, nullptr);
  GxSprite* red = GxSprite::createWithTexture(solidTexture(8, 4, {255, 0, 0, 255}));
  red->setAnchorPoint(GxPoint(0, 0));
  red->setPosition(GxPoint(4, 10));  // x 4..12, y 10..14 from the bottom

  target->beginWithClear(0, 0, 1, 1, 1, 0);
  red->visit();
  target->end();

  const std::vector<std::uint8_t> rows = target->readPixels();
  ASSERT_EQ(rows.size(), 32u * 16 * 4);
  // Of 16 rows, row 3 from the top is y 12 from the bottom, inside the sprite's 10 to 14. Row 12
  // is y 3, below it, and shows the blue clear colour, so a flipped capture would fail.
  EXPECT_EQ(at(rows, 32, 6, 3), (std::vector<int>{255, 0, 0, 255}));  // row 3 from the top
  EXPECT_EQ(at(rows, 32, 6, 12), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(at(rows, 32, 20, 3), (std::vector<int>{0, 0, 255, 255}));

  // Saved as a PNG, the picture reads back the same.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("orlyx-capture-" + std::to_string(::getpid()) + ".png"))
                               .string();
  // The process id in the name keeps test runs going on at the same time from sharing a file.
  ASSERT_TRUE(gx::GxPngWriter::write(path, 32, 16, rows));
  gx::GxTexture2D* saved = gx::GxTextureCache::sharedTextureCache()->addImage(path.c_str());
  // Removed before the check, so the file goes away even when loading failed.
  std::filesystem::remove(path);
  ASSERT_NE(saved, nullptr);
  GxSprite* shown = GxSprite::createWithTexture(saved);
  shown->setAnchorPoint(GxPoint(0, 0));
  const Pixels screen = render(shown);
  EXPECT_EQ(pixel(screen, 6, 12), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(screen, 6, 3), (std::vector<int>{0, 0, 255, 255}));
}

TEST_F(GxRenderTextureTest, ItsSpriteShowsTheCaptureUpright) {
  GxRenderTexture* target = GxRenderTexture::create(32, 16);
  ASSERT_NE(target, nullptr);
  // GL stores a rendered picture bottom row first; the negative scale turns it upright.
  EXPECT_FLOAT_EQ(target->getSprite()->getScaleY(), -1);
  GxSprite* green = GxSprite::createWithTexture(solidTexture(32, 4, {0, 255, 0, 255}));
  green->setAnchorPoint(GxPoint(0, 0));
  green->setPosition(GxPoint(0, 12));  // the top rows
  target->beginWithClear(0, 0, 0, 0, 1, 0);
  green->visit();
  target->end();

  // Centred on (16, 8), the 32 × 16 picture covers the screen from (0, 0), with the green band at
  // y 12 to 16.
  target->setPosition(GxPoint(16, 8));  // the sprite is centred on it
  const Pixels screen = render(target);
  EXPECT_EQ(pixel(screen, 10, 14), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(pixel(screen, 10, 4), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(GxRenderTextureTest, ClearingLeavesTheScreensClearColour) {
  // A colour unlike the one passed to beginWithClear, so a clear colour not put back would show.
  gx::GxGL::clearColor(0.5f, 0.25f, 0, 1);
  GxRenderTexture* target = GxRenderTexture::create(8, 8);
  target->beginWithClear(0, 0, 0, 0, 1, 0);
  target->end();
  EXPECT_EQ(at(target->readPixels(), 8, 3, 3), (std::vector<int>{0, 0, 0, 0}));
  float colour[4] = {};
  gx::GxGL::getFloatv(0x0C22, colour);  // GL_COLOR_CLEAR_VALUE
  EXPECT_EQ((std::vector<float>(colour, colour + 4)), (std::vector<float>{0.5f, 0.25f, 0, 1}));
}

TEST_F(GxRenderTextureTest, TheTargetIsSizedInPixels) {
  gx::GxDirector::sharedDirector()->setContentScaleFactor(0.5f);
  GxRenderTexture* target = GxRenderTexture::create(100, 60);
  ASSERT_NE(target, nullptr);
  gx::GxTexture2D* texture = target->getSprite()->getTexture();
  // At a scale of 0.5, 100 × 60 points become 50 × 30 pixels, and readPixels returns that many.
  EXPECT_TRUE(texture->getContentSizeInPixels().equals(gx::GxSize(50, 30)));
  EXPECT_EQ(target->readPixels().size(), 50u * 30 * 4);
  EXPECT_EQ(GxRenderTexture::create(0, 10), nullptr);
}

}  // namespace
