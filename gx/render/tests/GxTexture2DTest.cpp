/*
 * Uploads small pixel buffers, images and a PVR file into textures and checks what the texture
 * reports against what GL holds. Parameters are read back from GL, and one case draws the texture
 * and compares a pixel. Objects made with new start with one reference, so a test must release
 * them even after a failed init. The director's scale factor and the largest image side are shared
 * state outside the texture, and changing them affects later code.
 */
#include "gx/render/GxTexture2D.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <string>

#include "gx/platform/GxImage.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/tests/TextureDrawing.h"
#include "gx/scene/GxDirector.h"
#include "gx/testing/GLFixture.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"

namespace {

using gx::GxGL;
using gx::GxImage;
using gx::GxTexture2D;
using gx::test::Bytes;

class GxTexture2DTest : public gx::test::GLFixture {};

// The caller owns the single reference of the returned image and must release it. The buffer holds
// four bytes a pixel, so 300 × 200 takes 240000 bytes, all set to value.
GxImage* rawImage(int width, int height, unsigned char value = 0) {
  const Bytes pixels(static_cast<std::size_t>(width) * height * 4, value);
  auto* image = new GxImage();
  EXPECT_TRUE(image->initWithImageData(pixels.data(), static_cast<int>(pixels.size()),
                                       gx::kGxImageFormat_Raw, width, height, 8));
  return image;
}

// GL reports parameters of the bound texture only, so this binds first and leaves the texture
// bound. Binding goes through gxGLBindTexture2D rather than glBindTexture, so that any binding it
// remembers stays in step with GL.
int textureParameter(unsigned texture, unsigned name) {
  gx::gxGLBindTexture2D(texture);
  int value = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
  return value;
}

TEST_F(GxTexture2DTest, ImageBecomesATextureOfItsSizeInPixelsAndPoints) {
  GxImage* image = rawImage(300, 200);
  auto* texture = new GxTexture2D();
  ASSERT_TRUE(texture->initWithImage(image));
  // Released before the checks: from here on the texture has to stand without the test's reference
  // to the image.
  image->release();
  EXPECT_NE(texture->getName(), 0u);
  EXPECT_EQ(texture->getPixelFormat(), gx::kGxTexture2DPixelFormat_RGBA8888);
  EXPECT_EQ(texture->getPixelsWide(), 300u);
  EXPECT_EQ(texture->getPixelsHigh(), 200u);
  EXPECT_EQ(texture->getMaxS(), 1.0f);
  EXPECT_EQ(texture->getMaxT(), 1.0f);
  EXPECT_FALSE(texture->hasPremultipliedAlpha());
  EXPECT_FALSE(texture->hasMipmaps());
  EXPECT_EQ(texture->getShaderProgram(),
            gx::GxShaderCache::sharedShaderCache()->programForKey(gx::kGxShader_PositionTexture));
  // The upload leaves its unpack alignment set in GL, so it can be read afterwards. A row here is
  // 300 × 4 = 1200 bytes, a multiple of 4.
  int alignment = 0;
  GxGL::getIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 4);

  // The size in pixels ignores the scale while the size in points is divided by it: at 0.5 the
  // width is 300 / 0.5 = 600 points. The same texture is asked twice, so the size in points must
  // follow the current factor and not the one at upload.
  for (float scale : {1.0f, 0.5f}) {
    gx::GxDirector::sharedDirector()->setContentScaleFactor(scale);
    EXPECT_EQ(texture->getContentSizeInPixels().width, 300.0f);
    EXPECT_EQ(texture->getContentSize().width, 300.0f / scale);
    EXPECT_EQ(texture->getContentSize().height, 200.0f / scale);
  }
  texture->release();
}

TEST_F(GxTexture2DTest, RowsAreFourByteAlignedForRGBA8888AndPowersOfTwoWhereTheyAllowIt) {
  struct Case {
    gx::GxTexture2DPixelFormat format;
    unsigned width;
    unsigned height;
    int alignment;
  };
  // An alignment of 4 needs either RGBA8888 or two power-of-two sides with rows that are a
  // multiple of 4 bytes. RGB565 at 6 × 3 has rows of 12 bytes and still expects 1, because its
  // sides are not powers of two; A8 at 2 × 2 has the sides but rows of 2 bytes.
  const Case cases[] = {
      {gx::kGxTexture2DPixelFormat_RGBA8888, 3, 3, 4},
      {gx::kGxTexture2DPixelFormat_RGB565, 4, 4, 4},
      {gx::kGxTexture2DPixelFormat_A8, 8, 8, 4},
      // Other formats of other sizes, whatever their rows.
      {gx::kGxTexture2DPixelFormat_RGB565, 6, 3, 1},
      {gx::kGxTexture2DPixelFormat_A8, 8, 3, 1},
      // Sizes of powers of two whose rows are not a multiple of 4 bytes.
      {gx::kGxTexture2DPixelFormat_A8, 2, 2, 1},
      {gx::kGxTexture2DPixelFormat_RGB888, 1, 1, 1},
      {gx::kGxTexture2DPixelFormat_AI88, 3, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format << " " << c.width << "x" << c.height);
    // Exactly the bytes of the pixels: reading further would be caught.
    const Bytes pixels(c.width * c.height * (c.format == gx::kGxTexture2DPixelFormat_RGBA8888 ? 4
                                             : c.format == gx::kGxTexture2DPixelFormat_RGB888 ? 3
                                             : c.format == gx::kGxTexture2DPixelFormat_A8     ? 1
                                                                                              : 2));
    auto* texture = new GxTexture2D();
    ASSERT_TRUE(texture->initWithData(pixels.data(), c.format, c.width, c.height,
                                      {static_cast<float>(c.width), static_cast<float>(c.height)}));
    // With an alignment of 4, GL would take the 2-byte rows of the 2 × 2 A8 case as starting 4
    // bytes apart and read past the buffer.
    int alignment = 0;
    GxGL::getIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, c.alignment);
    EXPECT_EQ(GxGL::getError(), static_cast<unsigned>(GL_NO_ERROR));
    texture->release();
  }
}

TEST_F(GxTexture2DTest, ContentSmallerThanTheTextureSetsMaxSAndT) {
  const Bytes pixels(64 * 32 * 4);
  auto* texture = new GxTexture2D();
  // Only 48 of 64 columns and 8 of 32 rows are content, so the far texture coordinates are 48 / 64
  // = 0.75 and 8 / 32 = 0.25.
  texture->initWithData(pixels.data(), gx::kGxTexture2DPixelFormat_RGBA8888, 64, 32, {48, 8});
  EXPECT_EQ(texture->getMaxS(), 0.75f);
  EXPECT_EQ(texture->getMaxT(), 0.25f);
  texture->release();
}

TEST_F(GxTexture2DTest, RefusesWhatTheGLCannotHoldAndLeavesTheTextureToItsCreator) {
  int maxSize = 0;
  GxGL::getIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  // Images refuse such a size themselves; the texture checks it again.
  const int imageLimit = GxImage::getMaxSide();
  // Raised by just one so that the image accepts a side the GL does not, and put back right after,
  // since the limit is shared by all images.
  GxImage::setMaxSide(maxSize + 1);
  GxImage* wide = rawImage(maxSize + 1, 1);
  GxImage::setMaxSide(imageLimit);
  // The cast gives both list elements the same type, without which the list's type could not be
  // deduced.
  for (GxImage* image : {static_cast<GxImage*>(nullptr), wide}) {
    auto* texture = new GxTexture2D();
    EXPECT_FALSE(texture->initWithImage(image));
    // A failed init must not drop the creator's reference; otherwise the release below would be
    // one too many.
    EXPECT_EQ(texture->retainCount(), 1u);
    EXPECT_EQ(texture->getName(), 0u);
    texture->release();
  }
  wide->release();
}

TEST_F(GxTexture2DTest, PremultipliedImageKeepsItsFlagAndDraws) {
  GxImage image;
  // Red 255 at alpha 128 becomes 255 × 128 / 255 = 128 once premultiplied, which is the value the
  // drawn pixel must show.
  const Bytes file = gx::test::pngFile(1, 1, Bytes{255, 0, 0, 128});
  ASSERT_TRUE(image.initWithImageData(file.data(), static_cast<int>(file.size()),
                                      gx::kGxImageFormat_PNG, 0, 0, 8));
  auto* texture = new GxTexture2D();
  ASSERT_TRUE(texture->initWithImage(&image));
  EXPECT_TRUE(texture->hasPremultipliedAlpha());
  gx::test::drawTexture(texture);
  EXPECT_EQ(pixelAt(32, 32), (std::vector<int>{128, 0, 0, 128}));
  texture->release();
}

TEST_F(GxTexture2DTest, PVRFileFilteringFollowsMipmapsAndKeepsWrapping) {
  // 4 × 2 RGBA8888 with levels of 4 × 2, 2 × 1 and 1 × 1 pixels.
  const Bytes pvr = gx::test::pvrFile(0x12, 4, 2, Bytes(32 + 8 + 4, 200));
  const TempFolder folder;
  const std::string path = folder.file("mipmapped.pvr");
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(pvr.data(), 1, pvr.size(), out);
  // Closing writes out the buffered bytes, so it must come before the texture opens the same path.
  std::fclose(out);
  auto* mipmapped = new GxTexture2D();
  ASSERT_TRUE(mipmapped->initWithPVRFile(path.c_str()));
  EXPECT_TRUE(mipmapped->hasMipmaps());
  EXPECT_FALSE(mipmapped->hasPremultipliedAlpha());
  // Unlike initWithImage, which sets the position-texture program, loading a PVR file leaves the
  // program unset.
  EXPECT_EQ(mipmapped->getShaderProgram(), nullptr);
  EXPECT_EQ(mipmapped->getPixelsWide(), 4u);
  EXPECT_EQ(mipmapped->getPixelsHigh(), 2u);

  const unsigned char pixel[4] = {};
  // A texture without mipmaps for contrast: the same two calls must choose different minifying
  // filters for it.
  auto* plain = new GxTexture2D();
  plain->initWithData(pixel, gx::kGxTexture2DPixelFormat_RGBA8888, 1, 1, {1, 1});

  struct Case {
    GxTexture2D* texture;
    bool alias;
    int minifying;
    int magnifying;
  };
  // Only the minifying filter has mipmap variants in GL, so the magnifying one stays plain NEAREST
  // or LINEAR even for the mipmapped texture.
  const Case cases[] = {
      {plain, true, GL_NEAREST, GL_NEAREST},
      {plain, false, GL_LINEAR, GL_LINEAR},
      {mipmapped, true, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST},
      {mipmapped, false, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.texture->hasMipmaps() << c.alias);
    if (c.alias) {
      c.texture->setAliasTexParameters();
    } else {
      c.texture->setAntiAliasTexParameters();
    }
    EXPECT_EQ(textureParameter(c.texture->getName(), GL_TEXTURE_MIN_FILTER), c.minifying);
    EXPECT_EQ(textureParameter(c.texture->getName(), GL_TEXTURE_MAG_FILTER), c.magnifying);
    // GL's own default is GL_REPEAT, so this shows that clamping was set on loading and survives a
    // change of filter.
    EXPECT_EQ(textureParameter(c.texture->getName(), GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
  }
  mipmapped->release();
  plain->release();
}

}  // namespace
