/*
 * Writes image files of many kinds to a temporary folder, loads them through the shared texture
 * cache and checks the textures, the cache's references and its log lines. Helpers build the
 * packed raw, gxz and gzip files in memory, so that plain and wrapped forms of the same content
 * can be compared. The cache owns the textures that addImage returns; a test that wants one to
 * outlive a clean-up must retain it. The largest image side and the scale factor are shared, so
 * tests that change them put them back.
 */
#include "gx/render/GxTextureCache.h"

#include <GLES2/gl2.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <utility>

#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/GxImage.h"
#include "gx/platform/GxPackedRawImage.h"
#include "gx/render/GxConfiguration.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/tests/TextureDrawing.h"
#include "gx/scene/GxDirector.h"
#include "gx/testing/GLFixture.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/TempFolder.h"

namespace {

using gx::GxTexture2D;
using gx::GxTextureCache;
using gx::test::Bytes;

// The folder writes text; building the string from iterators keeps zero bytes, which a C string
// would end at.
std::string textOfBytes(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes packedRaw(int width, int height, unsigned char value) {
  const Bytes pixels(static_cast<std::size_t>(width) * height * 4, value);
  Bytes file;
  EXPECT_TRUE(gx::gxEncodePackedRawImage(pixels.data(), width, height, &file));
  return file;
}

// Builds a 16-byte header followed by a zlib stream: the tag in bytes 0 to 3, the version in byte
// 7 and the unpacked length in bytes 12 to 15. Other header bytes stay zero.
Bytes gxzBytes(const Bytes& content) {
  // Starts as the worst-case size, so the buffer is large enough; compress then replaces it with
  // the real length, to which the file is cut.
  uLongf packed = compressBound(content.size());
  Bytes file(16 + packed);
  compress(&file[16], &packed, content.data(), content.size());
  file.resize(16 + packed);
  std::memcpy(file.data(), "GXZ!", 4);
  file[7] = 2;  // type 0, version 2
  // The length is stored with its highest byte first: 300 becomes 0, 0, 1, 44.
  for (int i = 0; i < 4; ++i) file[12 + i] = static_cast<unsigned char>(content.size() >> (24 - 8 * i));
  return file;
}

Bytes gzipBytes(const Bytes& content) {
  z_stream stream{};
  // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
  // own.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // With room for the worst case, one deflate call with Z_FINISH can complete the stream, so no
  // loop is needed.
  Bytes file(deflateBound(&stream, content.size()) + 32);
  stream.next_in = const_cast<unsigned char*>(content.data());
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = file.data();
  stream.avail_out = static_cast<uInt>(file.size());
  deflate(&stream, Z_FINISH);
  // total_out is read before deflateEnd gives up the stream's state.
  file.resize(stream.total_out);
  deflateEnd(&stream);
  return file;
}

class GxTextureCacheTest : public gx::test::GLFixture {
 protected:
  GxTextureCache* cache() { return GxTextureCache::sharedTextureCache(); }
  TempFolder m_folder;
};

TEST_F(GxTextureCacheTest, EachKindOfFileBecomesATexture) {
  const Bytes pvr = gx::test::pvrFile(0x12, 4, 2, Bytes(32, 255), 0xFF);
  struct Case {
    const char* name;
    Bytes file;
    unsigned width;
    unsigned height;
    bool premultiplied;
    std::vector<int> shown;
  };
  // Premultiplied is expected for PNG files, even opaque ones, and for no other kind. In the first
  // case 200 × 128 / 255 gives 100 and 100 × 128 / 255 gives 50. Odd names such as pn_, upper case
  // or no extension at all must load as PNG too.
  const Case cases[] = {
      {"alpha.pn_", gx::test::pngFile(2, 2, Bytes{200, 100, 0, 128, 200, 100, 0, 128, 200, 100, 0,
                                                  128, 200, 100, 0, 128}),
       2, 2, true, {100, 50, 0, 128}},
      {"Hero.PNG", gx::test::pngFile(3, 1, Bytes(12, 255)), 3, 1, true, {255, 255, 255, 255}},
      {"scan.tif", gx::test::tiffFile(2, 1, Bytes{0, 255, 0, 255, 0, 255, 0, 255}, false), 2, 1,
       false, {0, 255, 0, 255}},
      {"photo.jpg", gx::test::jpegFile(16, 8, 0, 0, 255), 16, 8, false, {0, 0, 254, 255}},
      {"sheet.pvr", pvr, 4, 2, false, {255, 255, 255, 255}},
      {"sheet.pvr.gxz", gxzBytes(pvr), 4, 2, false, {255, 255, 255, 255}},
      {"sheet.pvr.gz", gzipBytes(pvr), 4, 2, false, {255, 255, 255, 255}},
      {"tiles.ppm", packedRaw(64, 32, 40), 64, 32, false, {40, 40, 40, 40}},
      {"noname", gx::test::pngFile(5, 5, Bytes(100, 255)), 5, 5, true, {255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = m_folder.write(c.name, textOfBytes(c.file));
    GxTexture2D* texture = cache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), c.width);
    EXPECT_EQ(texture->getPixelsHigh(), c.height);
    EXPECT_EQ(texture->hasPremultipliedAlpha(), c.premultiplied);
    for (float scale : {1.0f, 0.5f}) {
      gx::GxDirector::sharedDirector()->setContentScaleFactor(scale);
      EXPECT_EQ(texture->getContentSize().width, static_cast<float>(c.width) / scale);
      EXPECT_EQ(texture->getContentSize().height, static_cast<float>(c.height) / scale);
    }
    // The director is shared, so the scale returns to 1 before drawing and before the next case.
    gx::GxDirector::sharedDirector()->setContentScaleFactor(1.0f);
    gx::test::drawTexture(texture);
    const std::vector<int> shown = pixelAt(32, 32);
    // The tolerance of 2 allows for lossy JPEG colours and for rounding.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], c.shown[i], 2) << i;
  }
}

// A PVR file of the largest side at 32 bits a pixel with every mip level
// loads wrapped as it loads plain (the side made small for the test).
TEST_F(GxTextureCacheTest, TheLargestPVRLoadsWrappedAsPlain) {
  gx::GxConfiguration::sharedConfiguration();  // sets the GL's largest side first
  // Saved only after the configuration exists, since creating it sets the limit and would
  // otherwise overwrite the 64 set below.
  const int saved = gx::GxImage::getMaxSide();
  gx::GxImage::setMaxSide(64);
  Bytes levels;
  // Sides run 64, 32, down to 1; the next halving gives 0 and ends the loop. The levels total 5461
  // pixels or 21844 bytes, against 16384 for the first level alone, so a limit on unpacked size
  // has to leave room for the whole chain.
  for (unsigned side = 64; side >= 1; side /= 2) levels.resize(levels.size() + side * side * 4, 200);
  const Bytes pvr = gx::test::pvrFile(0x12, 64, 64, levels, 0xFF);
  for (const auto& [name, file] : {std::pair<const char*, Bytes>{"big.pvr", pvr},
                                   {"big.pvr.gz", gzipBytes(pvr)},
                                   {"big.pvr.gxz", gxzBytes(pvr)}}) {
    SCOPED_TRACE(name);
    GxTexture2D* texture = cache()->addImage(m_folder.write(name, textOfBytes(file)).c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 64u);
    EXPECT_TRUE(texture->hasMipmaps());
  }
  gx::GxImage::setMaxSide(saved);
}

TEST_F(GxTextureCacheTest, OneTexturePerFullPath) {
  const std::string png = textOfBytes(gx::test::pngFile(1, 1, Bytes(4, 9)));
  // Both files hold the same bytes and their names differ only in case, so what tells the textures
  // apart is the path and not the content.
  const std::string lower = m_folder.write("Hero.png", png);
  const std::string upper = m_folder.write("Hero.PNG", png);
  GxTexture2D* first = cache()->addImage(lower.c_str());
  ASSERT_NE(first, nullptr);
  // A repeated call returns the same pointer and adds no reference, which the count of 1 at the
  // end confirms.
  EXPECT_EQ(cache()->addImage(lower.c_str()), first);
  GxTexture2D* other = cache()->addImage(upper.c_str());
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, first);
  EXPECT_EQ(first->retainCount(), 1u) << "the cache holds the only reference";
}

TEST_F(GxTextureCacheTest, RemoveUnusedTexturesFreesOnlyWhatNobodyHolds) {
  const std::string png = textOfBytes(gx::test::pngFile(1, 1, Bytes(4, 9)));
  GxTexture2D* held = cache()->addImage(m_folder.write("held.png", png).c_str());
  GxTexture2D* unused = cache()->addImage(m_folder.write("unused.png", png).c_str());
  ASSERT_TRUE(held && unused);
  // This second reference is what marks the texture as used; the other one has only the cache's.
  held->retain();  // as a sprite does
  // Taken now, because the texture object no longer exists after the clean-up.
  const unsigned unusedName = unused->getName();
  cache()->removeUnusedTextures();
  EXPECT_FALSE(glIsTexture(unusedName));
  EXPECT_TRUE(glIsTexture(held->getName()));
  // The same pointer shows that the held texture is still in the cache and was not loaded anew.
  EXPECT_EQ(cache()->addImage(m_folder.file("held.png").c_str()), held);
  held->release();
}

TEST_F(GxTextureCacheTest, UnreadableFilesGiveNullAndAreTriedAgain) {
  Bytes noNumbers = packedRaw(2, 2, 1);
  // Each replacement header is exactly 16 characters, so the string's end mark is not copied and
  // the bytes after it stay as encoded.
  std::memcpy(noNumbers.data(), "[x][yyyy][zzzz].", 16);
  Bytes shortStream = packedRaw(8, 8, 1);
  shortStream.resize(shortStream.size() - 4);
  Bytes tooWide = packedRaw(2, 2, 1);
  // The second field grows to five digits and the third shrinks to three, which keeps the header
  // at 16 characters.
  std::memcpy(tooWide.data(), "[1][10000][002].", 16);
  Bytes zeroWide = packedRaw(1, 1, 1);
  std::memcpy(zeroWide.data(), "[1][0000][0001].", 16);
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"header.ppm", noNumbers},
      {"tiny.ppm", Bytes(15, '1')},
      {"cut.ppm", shortStream},
      {"wide.ppm", tooWide},
      {"zero.ppm", zeroWide},
      {"garbage.png", Bytes(64, 0x89)},
      {"cut.pvr", Bytes(40, 'P')},
  };
  // Each refusal is one log line naming the file; the file is tried again
  // on the next call, which is refused without another line.
  const auto expectRefused = [this](const std::string& path) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(cache()->addImage(path.c_str()), nullptr);
    const std::string log = testing::internal::GetCapturedStdout();
    // Searching backwards from position 0 can match only at the start, so this tests that the log
    // begins with the file's path.
    EXPECT_EQ(log.rfind("Gx: texture " + path + ": ", 0), 0u) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    testing::internal::CaptureStdout();
    // The second call must fail silently, so a missing picture asked for again and again does not
    // flood the log.
    EXPECT_EQ(cache()->addImage(path.c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectRefused(m_folder.write(c.name, textOfBytes(c.file)));
  }
  // No such file was written, so this covers a path that cannot be opened at all.
  expectRefused(m_folder.file("missing.png"));
  // Nothing was cached: a readable file at a failed path loads.
  const std::string path =
      m_folder.write("garbage.png", textOfBytes(gx::test::pngFile(1, 1, Bytes(4, 9))));
  EXPECT_NE(cache()->addImage(path.c_str()), nullptr);
}

TEST_F(GxTextureCacheTest, DecodedImagesAreCachedUnderTheirKey) {
  const Bytes pixels(16, 255);
  auto* image = new gx::GxImage();
  ASSERT_TRUE(image->initWithImageData(pixels.data(), 16, gx::kGxImageFormat_Raw, 2, 2, 8));
  // A pool of its own lets the test drop autoreleased references at a known point; before the pop
  // the counts below could still include them.
  gx::GxPoolManager::sharedPoolManager()->push();
  GxTexture2D* keyed = cache()->addUIImage(image, m_folder.file("embedded").c_str());
  ASSERT_NE(keyed, nullptr);
  EXPECT_EQ(cache()->addUIImage(image, m_folder.file("embedded").c_str()), keyed);
  // Without a key the texture is not cached: it is a new one, and the caller must release it.
  GxTexture2D* owned = cache()->addUIImage(image, nullptr);
  ASSERT_NE(owned, nullptr);
  EXPECT_NE(owned, keyed);
  gx::GxPoolManager::sharedPoolManager()->pop();
  EXPECT_EQ(keyed->retainCount(), 1u) << "the cache's reference";
  EXPECT_EQ(owned->retainCount(), 1u) << "the caller's reference";
  owned->release();
  image->release();

  // An image that cannot become a texture leaves nothing behind.
  EXPECT_EQ(cache()->addUIImage(nullptr, m_folder.file("broken").c_str()), nullptr);
  // Asking for the same key again after a failure must still give null, with or without a key in
  // between.
  EXPECT_EQ(cache()->addUIImage(nullptr, nullptr), nullptr);
  EXPECT_EQ(cache()->addUIImage(nullptr, m_folder.file("broken").c_str()), nullptr);
}

}  // namespace
