/*
 * Turns strings into textures and checks their size in pixels, their format and the refusal of
 * unusable input. The expected size of unconstrained text comes from GxImage::measureString, so
 * the test does not depend on the metrics of the installed font. After a refused init the creator
 * still owns the texture and releases it.
 */
#include "gx/render/GxTexture2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gx/platform/GxImage.h"
#include "gx/testing/GLFixture.h"

namespace {

using gx::GxSize;
using gx::GxTexture2D;

class GxTexture2DTextTest : public gx::test::GLFixture {};

TEST_F(GxTexture2DTextTest, TextBecomesAPremultipliedTextureOfItsSize) {
  float width = 0;
  float height = 0;
  gx::GxImage::measureString("Orlyx", &width, &height, 0x11, "Arial", 20);
  auto* texture = new GxTexture2D();
  // The text was measured at size 20 but is made at 20.7, and the sizes must be equal: the
  // fraction of a font size is dropped.
  ASSERT_TRUE(texture->initWithString("Orlyx", GxSize(0, 0), 1, 0, "Arial", 20.7f));
  EXPECT_EQ(texture->getContentSizeInPixels().width, width);
  EXPECT_EQ(texture->getContentSizeInPixels().height, height);
  EXPECT_EQ(texture->getPixelFormat(), gx::kGxTexture2DPixelFormat_RGBA8888);
  EXPECT_TRUE(texture->hasPremultipliedAlpha());
  EXPECT_NE(texture->getName(), 0u);
  texture->release();

  texture = new GxTexture2D();
  // A given area sets the texture's size in place of the text's own, with fractions cut: 100.9
  // becomes 100 pixels.
  ASSERT_TRUE(texture->initWithString("Orlyx", GxSize(100.9f, 50), 2, 2, "Arial", 20));
  EXPECT_EQ(texture->getPixelsWide(), 100u);
  EXPECT_EQ(texture->getPixelsHigh(), 50u);
  texture->release();
}

TEST_F(GxTexture2DTextTest, NothingToDrawIsNoTexture) {
  auto* texture = new GxTexture2D();
  EXPECT_FALSE(texture->initWithString("", GxSize(0, 0), 0, 0, "Arial", 20));
  EXPECT_FALSE(texture->initWithString("abc", GxSize(0, 0), 0, 0, "Arial", 0));
  EXPECT_EQ(texture->getName(), 0u);
  texture->release();
}

TEST_F(GxTexture2DTextTest, AnAreaOrSizeBeyondAnyPictureIsNoTexture) {
  // Layouts from packages may give any number; none is cut into an int.
  const float huge = 3.0e9f;
  // Converting a NaN or a float beyond the int range to int is undefined in C++, so such values
  // must be refused before conversion. 3.0e9 exceeds the largest 32-bit int, 2147483647; 70000
  // would fit and is refused as too large for a picture.
  const float nan = std::nanf("");
  struct SCase {
    GxSize area;
    float size;
  } cases[] = {{GxSize(huge, 50), 20}, {GxSize(100, huge), 20},
               {GxSize(nan, nan), huge}, {GxSize(70000, 10), 20}};
  for (const SCase& c : cases) {
    auto* texture = new GxTexture2D();
    EXPECT_FALSE(texture->initWithString("abc", c.area, 0, 0, "Arial", c.size)) << c.area.width;
    texture->release();
  }
}

}  // namespace
