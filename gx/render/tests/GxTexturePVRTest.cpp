/*
 * Builds PVR files in memory and checks the loader at two levels: through
 * GxTexture2D::initWithPVRFile, as a file on disk, and directly through GxTexturePVR. Accepted
 * files are checked by format, level count and drawn colour, refused ones by a null result. The
 * last test makes sure that loading does not upset the remembered texture binding.
 */
#include "gx/render/GxTexturePVR.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <string>

#include "gx/render/tests/TextureDrawing.h"
#include "gx/testing/GLFixture.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"

namespace {

using gx::GxGL;
using gx::GxTexture2D;
using gx::GxTexturePVR;
using gx::test::Bytes;
using gx::test::pvrFile;

class GxTexturePVRTest : public gx::test::GLFixture {
 protected:
  // A texture loaded from the bytes written as a file; null when refused.
  static GxTexture2D* load(const Bytes& file) {
    // The file is needed only while the texture loads, so the folder can go out of scope on
    // return.
    const TempFolder folder;
    const std::string path = folder.file("texture.pvr");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    // An empty vector may have a null data pointer, which fwrite should not be given; the file is
    // still created, with no bytes.
    if (!file.empty()) std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
    auto* texture = new GxTexture2D();
    const bool loaded = texture->initWithPVRFile(path.c_str());
    if (!loaded) {
      // A refused init leaves the creator's reference in place, so it is given back here. On
      // success the caller owns it.
      texture->release();
      return nullptr;
    }
    return texture;
  }
};

TEST_F(GxTexturePVRTest, UncompressedFormatsBecomeTexturesThatDraw) {
  struct Case {
    const char* what;
    unsigned type;
    Bytes texel;  // one pixel, repeated over 2 × 2
    gx::GxTexture2DPixelFormat format;
    std::vector<int> shown;
  };
  // The 16-bit texels are stored low byte first: 0x00, 0xF8 is 0xF800, all five red bits of
  // RGB565. 0xFF, 0x00 is 0x00FF, full blue and alpha in RGBA4444, and 0xC1, 0x07 is 0x07C1, full
  // green with the alpha bit in RGB5A1. BGRA8888 is reported as RGBA8888, and its drawn colour
  // shows that red and blue were exchanged.
  const Case cases[] = {
      {"RGBA8888", 0x12, {10, 20, 30, 255}, gx::kGxTexture2DPixelFormat_RGBA8888, {10, 20, 30, 255}},
      {"BGRA8888", 0x1A, {30, 20, 10, 255}, gx::kGxTexture2DPixelFormat_RGBA8888, {10, 20, 30, 255}},
      {"RGB888", 0x15, {10, 20, 30}, gx::kGxTexture2DPixelFormat_RGB888, {10, 20, 30, 255}},
      {"RGB565", 0x13, {0x00, 0xF8}, gx::kGxTexture2DPixelFormat_RGB565, {255, 0, 0, 255}},
      {"RGBA4444", 0x10, {0xFF, 0x00}, gx::kGxTexture2DPixelFormat_RGBA4444, {0, 0, 255, 255}},
      {"RGB5A1", 0x11, {0xC1, 0x07}, gx::kGxTexture2DPixelFormat_RGB5A1, {0, 255, 0, 255}},
      {"A8", 0x1B, {77}, gx::kGxTexture2DPixelFormat_A8, {0, 0, 0, 77}},
      {"I8", 0x16, {77}, gx::kGxTexture2DPixelFormat_I8, {77, 77, 77, 255}},
      {"AI88", 0x17, {77, 200}, gx::kGxTexture2DPixelFormat_AI88, {77, 77, 77, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes data;
    // Four texels without padding between rows: RGB888 has rows of 6 bytes and A8 of 2, so the
    // upload must not assume rows aligned to 4 bytes.
    for (int i = 0; i < 4; ++i) data.insert(data.end(), c.texel.begin(), c.texel.end());
    const Bytes file = pvrFile(c.type, 2, 2, data, c.texel.size() == 4 ? 0xFF : 0);
    GxTexture2D* texture = load(file);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelFormat(), c.format);
    EXPECT_EQ(texture->getPixelsWide(), 2u);
    EXPECT_EQ(texture->getContentSizeInPixels().height, 2.0f);
    EXPECT_FALSE(texture->hasMipmaps());
    gx::test::drawTexture(texture);
    EXPECT_EQ(pixelAt(32, 32), c.shown);
    texture->release();
  }
}

TEST_F(GxTexturePVRTest, ReadsTheHeaderAndCountsTheLevels) {
  struct Case {
    const char* what;
    unsigned width;
    unsigned height;
    std::size_t bytes;
    unsigned levels;
  };
  // The number of levels follows from the data length: each level halves the sides, but not below
  // 1. So 44 bytes at 4 × 2 are 32 + 8 + 4, and 64 bytes at 1 × 1 are 16 levels of 4 bytes.
  const Case cases[] = {
      {"one level", 4, 4, 64, 1},
      {"4 × 2, 2 × 1, 1 × 1", 4, 2, 32 + 8 + 4, 3},
      {"16 levels of 1 × 1", 1, 1, 16 * 4, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes file = pvrFile(0x12, c.width, c.height, Bytes(c.bytes, 9), 0xFF);
    auto* loader = new GxTexturePVR();
    ASSERT_TRUE(loader->unpackPVRData(file.data(), file.size(), false));
    EXPECT_EQ(loader->getNumberOfMipmaps(), c.levels);
    EXPECT_EQ(loader->getWidth(), c.width);
    EXPECT_EQ(loader->getHeight(), c.height);
    EXPECT_TRUE(loader->hasAlpha());
    EXPECT_EQ(loader->getFormat(), gx::kGxTexture2DPixelFormat_RGBA8888);
    loader->release();
  }
}

TEST_F(GxTexturePVRTest, TheLoaderDeletesANameNobodyTook) {
  const Bytes file = pvrFile(0x12, 4, 2, Bytes(32 + 8 + 4, 9));
  auto* loader = new GxTexturePVR();
  ASSERT_TRUE(loader->initWithData(file.data(), file.size()));
  // Kept in a variable because the loader is destroyed before the name is checked again. Had a
  // texture taken the name over, the loader would have to leave it alone.
  const unsigned name = loader->getName();
  EXPECT_TRUE(glIsTexture(name));
  loader->release();
  EXPECT_FALSE(glIsTexture(name));
}

TEST_F(GxTexturePVRTest, RefusesMalformedFiles) {
  const Bytes good = pvrFile(0x12, 2, 2, Bytes(16, 1));
  Bytes wrongTag = good;
  // Changes one byte of the tag and leaves sizes and data valid, so nothing else can cause the
  // refusal.
  wrongTag[47] = '?';
  struct Case {
    const char* what;
    Bytes file;
  };
  // Several cases sit one step past a limit: 51 bytes of file, a stated length of 17 with 16
  // present, 17 levels where 16 are accepted, and 60 bytes for a 4 × 4 level that needs 64.
  const Case cases[] = {
      {"empty", {}},
      {"shorter than the header", Bytes(good.begin(), good.begin() + 51)},
      {"wrong tag", wrongTag},
      {"unknown pixel type", pvrFile(0x14, 2, 2, Bytes(16, 1))},
      {"data length beyond the file", pvrFile(0x12, 2, 2, Bytes(16, 1), 0, 17)},
      {"no level data", pvrFile(0x12, 2, 2, {})},
      {"width 0", pvrFile(0x12, 0, 2, Bytes(16, 1))},
      {"more than 16 levels", pvrFile(0x12, 1, 1, Bytes(17 * 4, 1))},
      {"level shorter than its pixels", pvrFile(0x12, 4, 4, Bytes(60, 1))},
      {"PVRTC without GL support", pvrFile(0x19, 8, 8, Bytes(32, 1))},
      {"larger than the GL allows", pvrFile(0x1B, 1u << 15, 1, Bytes(1u << 15, 1))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(load(c.file), nullptr);
  }
  // Loading the unchanged file shows that the refusals come from the changes and not from the
  // common base.
  GxTexture2D* texture = load(good);
  EXPECT_NE(texture, nullptr) << "the good file the cases were made from";
  texture->release();
}

TEST_F(GxTexturePVRTest, LoadingKeepsTheStateCacheTrue) {
  const unsigned char pixel[4] = {};
  auto* shown = new GxTexture2D();
  shown->initWithData(pixel, gx::kGxTexture2DPixelFormat_RGBA8888, 1, 1, {1, 1});
  gx::gxGLBindTexture2D(shown->getName());
  // Loading binds the new texture. If the remembered binding still named the first one, the next
  // bind could be skipped as already done, and drawing would use the wrong texture.
  GxTexture2D* loaded = load(pvrFile(0x12, 1, 1, Bytes(4, 1)));
  ASSERT_NE(loaded, nullptr);
  // Drawing the first texture again must bind it again.
  gx::gxGLBindTexture2D(shown->getName());
  int bound = 0;
  // Asks GL itself, since the remembered binding is what is being tested.
  GxGL::getIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<unsigned>(bound), shown->getName());
  loaded->release();
  shown->release();
}

}  // namespace
