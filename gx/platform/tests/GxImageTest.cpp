/*
 * Checks that pictures and raw pixels become RGBA data with four bytes a pixel, and that bad input
 * is refused without leaving any data behind. Fixtures build small PNG, TIFF and JPEG files in
 * memory, init hands them to initWithImageData, and the tests look at the size, the alpha flags
 * and single pixels. When a picture is refused, getRefusal tells why. The largest side is a
 * process-wide setting, so the tests that lower it run in a fixture that restores it.
 */
#include "gx/platform/GxImage.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gx/testing/ImageFixtures.h"

namespace {

using gx::GxImage;
using gx::test::Bytes;

std::vector<int> pixel(const GxImage& image, int index) {
  const unsigned char* p = image.getData() + index * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Width and height are passed as 0 because an encoded picture carries its own; raw pixels need
// them from the caller.
bool init(GxImage* image, const Bytes& file, int format = gx::kGxImageFormat_Unknown) {
  return image->initWithImageData(file.data(), static_cast<int>(file.size()), format, 0, 0, 8);
}

TEST(GxImage, PicturesWithAlphaComeOutPremultiplied) {
  // Each colour is multiplied by alpha / 255: 255 at alpha 128 becomes 128, the opaque green
  // stays, and the last pixel loses its colour because its alpha is 0.
  const Bytes rgba = {255, 0, 0, 128, 0, 255, 0, 255, 100, 200, 40, 0};
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"PNG", gx::test::pngFile(3, 1, rgba)},
      {"TIFF", gx::test::tiffFile(3, 1, rgba, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GxImage image;
    // The TIFF is announced as a PNG as well, and must still be recognised by its bytes.
    ASSERT_TRUE(init(&image, c.file, gx::kGxImageFormat_PNG));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 1);
    EXPECT_EQ(image.getBitsPerComponent(), 8);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    EXPECT_EQ(pixel(image, 0), (std::vector<int>{128, 0, 0, 128}));
    EXPECT_EQ(pixel(image, 1), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(pixel(image, 2), (std::vector<int>{0, 0, 0, 0}));
  }
}

TEST(GxImage, OpaquePicturesReportAlphaButAreNotPremultiplied) {
  struct Case {
    const char* what;
    Bytes file;
    int format;
  };
  const Case cases[] = {
      {"RGB PNG", gx::test::pngFile(2, 2, Bytes(16, 90), false), gx::kGxImageFormat_PNG},
      {"RGB TIFF", gx::test::tiffFile(2, 2, Bytes(16, 90), false), gx::kGxImageFormat_TIFF},
      {"JPEG", gx::test::jpegFile(16, 8, 200, 100, 50), gx::kGxImageFormat_JPEG},
      // The data decides, not the format number the name suggested.
      {"JPEG named .png", gx::test::jpegFile(16, 8, 200, 100, 50), gx::kGxImageFormat_PNG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GxImage image;
    ASSERT_TRUE(init(&image, c.file, c.format));
    // Opaque sources are widened to four bytes a pixel with alpha 255. That is why hasAlpha is
    // true, while there was nothing to multiply.
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    for (int i = 0; i < image.getWidth() * image.getHeight(); ++i) {
      ASSERT_EQ(pixel(image, i)[3], 255);
    }
  }
  GxImage jpeg;
  ASSERT_TRUE(init(&jpeg, gx::test::jpegFile(16, 8, 200, 100, 50)));
  EXPECT_EQ(jpeg.getWidth(), 16);
  EXPECT_EQ(jpeg.getHeight(), 8);
  // Pixel 77 is row 4, column 13 of the 16 wide picture. JPEG is lossy, so each channel may be off
  // by 2.
  const std::vector<int> colour = pixel(jpeg, 77);
  EXPECT_LE(std::abs(colour[0] - 200), 2);
  EXPECT_LE(std::abs(colour[1] - 100), 2);
  EXPECT_LE(std::abs(colour[2] - 50), 2);
}

TEST(GxImage, RawPixelsAreCopiedAsTheyAre) {
  Bytes rgba(24);
  // The alpha bytes, such as 30 in the first pixel, are not opaque, so multiplying the colours by
  // them would show up in the comparison.
  for (int i = 0; i < 24; ++i) rgba[i] = static_cast<unsigned char>(i * 10);
  GxImage image;
  ASSERT_TRUE(image.initWithImageData(rgba.data(), 24, gx::kGxImageFormat_Raw, 2, 3, 8));
  EXPECT_EQ(image.getWidth(), 2);
  EXPECT_EQ(image.getHeight(), 3);
  EXPECT_TRUE(image.hasAlpha());
  EXPECT_FALSE(image.isPremultipliedAlpha());
  EXPECT_EQ(Bytes(image.getData(), image.getData() + 24), rgba);
}

TEST(GxImage, RefusesBadRawInput) {
  const Bytes rgba(64, 7);
  struct Case {
    const char* what;
    const void* data;
    int length;
    int width;
    int height;
  };
  // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes: 64 are enough for it, and 15 are one too few.
  const Case cases[] = {
      {"no data", nullptr, 64, 2, 2},
      {"empty", rgba.data(), 0, 2, 2},
      {"width 0", rgba.data(), 64, 0, 2},
      {"height 0", rgba.data(), 64, 2, 0},
      {"negative width", rgba.data(), 64, -4, 2},
      {"shorter than width × height × 4", rgba.data(), 15, 2, 2},
      {"wider than 65535", rgba.data(), 64, 65536, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GxImage image;
    EXPECT_FALSE(
        image.initWithImageData(c.data, c.length, gx::kGxImageFormat_Raw, c.width, c.height, 8));
    EXPECT_EQ(image.getData(), nullptr);
  }
}

TEST(GxImage, RefusesUndecodableData) {
  const Bytes png = gx::test::pngFile(4, 4, Bytes(64, 200));
  const Bytes jpeg = gx::test::jpegFile(8, 8, 1, 2, 3);
  Bytes badCrc = png;
  // A PNG has 8 signature bytes, then the header chunk: length at 8, type at 12, 13 data bytes at
  // 16 and the checksum at 29.
  badCrc[29] ^= 0xFF;  // inside the header chunk's checksum
  // A header that announces 20000 × 20000 pixels, with a correct checksum.
  Bytes huge = png;
  // Width is at 16 and height at 20, high byte first: 0x4E20 is 20000.
  for (int at : {16, 20}) {
    huge[at] = 0;
    huge[at + 1] = 0;
    huge[at + 2] = 0x4E;
    huge[at + 3] = 0x20;
  }
  // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12. It is made to
  // match so that it cannot be the reason for the refusal.
  const unsigned long crc = crc32(0, &huge[12], 17);
  for (int i = 0; i < 4; ++i) huge[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  // The fifth one is a TIFF header that points to a directory at offset 8 with no entries.
  const Bytes cases[] = {
      Bytes{},
      Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0},
      Bytes(png.begin(), png.begin() + png.size() / 2),
      Bytes(jpeg.begin(), jpeg.begin() + 20),
      Bytes{'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0},
      badCrc,
      huge,
  };
  int index = 0;
  for (const Bytes& file : cases) {
    SCOPED_TRACE(index++);
    GxImage image;
    EXPECT_FALSE(image.initWithImageData(file.empty() ? nullptr : file.data(),
                                         static_cast<int>(file.size()), gx::kGxImageFormat_PNG, 0,
                                         0, 8));
    EXPECT_EQ(image.getData(), nullptr);
  }
}

}  // namespace

namespace {

// A 111-byte grey TIFF whose header claims 8000 × 8000 pixels and holds one.
Bytes hugeTiff() {
  // "II" means low byte first, 42 marks a TIFF, the directory starts at offset 8 and has 8
  // entries.
  Bytes file = {'I', 'I', 42, 0, 8, 0, 0, 0, 8, 0};
  const auto entry = [&file](std::uint16_t tag, std::uint16_t type, std::uint32_t value) {
    const std::uint32_t count = 1;
    // An entry is 12 bytes: tag and type share the first word, then come count and value.
    // entry(256, 4, 8000) writes 00 01 04 00, 01 00 00 00, 40 1F 00 00. A 16-bit value of type 3
    // lands in the first two value bytes, where the format wants it.
    for (std::uint32_t v : {std::uint32_t{tag} | std::uint32_t{type} << 16, count, value})
      for (int i = 0; i < 4; ++i) file.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  entry(256, 4, 8000);  // width
  entry(257, 4, 8000);  // height
  entry(258, 3, 8);     // bits per sample
  entry(259, 3, 1);     // no compression
  entry(262, 3, 1);     // black is zero
  entry(273, 4, 110);   // strip offset
  entry(278, 4, 8000);  // rows per strip
  entry(279, 4, 1);     // strip bytes
  // Four zero bytes say that no directory follows, then comes the one pixel. It sits at 10 + 8 *
  // 12 + 4 = 110, the strip offset given above; a new entry would move it by 12.
  file.insert(file.end(), {0, 0, 0, 0, 0x80});
  return file;
}

class MaxSide : public testing::Test {
 protected:
  void TearDown() override { GxImage::setMaxSide(m_saved); }
  int m_saved = GxImage::getMaxSide();
};

}  // namespace

// A picture larger than a texture may be is refused from its header, before
// any pixel is decoded, by every decoder.
TEST_F(MaxSide, PicturesLargerThanATextureAreRefusedFromTheirHeader) {
  GxImage::setMaxSide(8);
  const std::string refusal = "pixels is larger than the 8 pixels a side (and 256 MiB) a texture may have";
  const struct {
    const char* what;
    Bytes file;
    const char* size;
  } cases[] = {
      {"PNG", gx::test::pngFile(9, 4, Bytes(9 * 4 * 4, 7)), "9x4"},
      {"JPEG", gx::test::jpegFile(16, 8, 1, 2, 3), "16x8"},
      {"TIFF", gx::test::tiffFile(2, 9, Bytes(2 * 9 * 4, 7), true), "2x9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GxImage image;
    EXPECT_FALSE(init(&image, c.file));
    EXPECT_EQ(image.getRefusal(), "picture of " + std::string(c.size) + " " + refusal);
  }
  GxImage raw;
  // The 36 bytes are exactly what 9 x 1 pixels need, which leaves the width as the reason.
  EXPECT_FALSE(raw.initWithImageData(Bytes(9 * 4, 0).data(), 36, gx::kGxImageFormat_Raw, 9, 1, 8));
  EXPECT_EQ(raw.getRefusal(), "picture of 9x1 " + refusal);
  GxImage fits;
  // A side equal to the limit is still accepted.
  EXPECT_TRUE(init(&fits, gx::test::pngFile(8, 8, Bytes(8 * 8 * 4, 7))));
}

// The fuzz target once spent minutes on this file: now it is refused at once.
TEST_F(MaxSide, ATinyFileClaimingAHugePictureIsRefusedAtOnce) {
  // 8000 x 8000 pixels at 4 bytes are about 244 MiB, below the 256 MiB bound, so it is the side
  // limit that refuses this file.
  GxImage::setMaxSide(4096);
  GxImage image;
  EXPECT_FALSE(init(&image, hugeTiff()));
  EXPECT_EQ(image.getRefusal(),
            "picture of 8000x8000 pixels is larger than the 4096 pixels a side (and 256 MiB) a "
            "texture may have");
  GxImage garbage;
  EXPECT_FALSE(init(&garbage, Bytes{'G', 'I', 'F', '8', '9', 'a'}));
  // Data of an unknown kind gets its own message, as there is no picture size to report.
  EXPECT_EQ(garbage.getRefusal(), "not a PNG, JPEG or TIFF picture");
}
