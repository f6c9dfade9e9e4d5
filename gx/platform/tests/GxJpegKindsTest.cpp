#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gx/platform/GxImage.h"
#include "gx/testing/ImageFixtures.h"

// JPEGs of the kinds other tools write: four-colour pictures are decoded,
// 12-bit and lossless ones refused naming that and libjpeg's own message.
namespace {

using gx::GxImage;
using gx::test::Bytes;

using Rgb = std::array<int, 3>;

// One colour per 8 × 8 block, so that compression keeps each block flat.
const std::vector<Rgb> kColours = {{200, 100, 50}, {30, 160, 220}, {255, 255, 255}, {0, 0, 0},
                                   {120, 120, 120}, {250, 20, 140}, {10, 240, 90}, {90, 60, 30}};
constexpr unsigned kWidth = 32;
constexpr unsigned kHeight = 16;

Rgb colourAt(unsigned x, unsigned y) { return kColours[(y / 8) * (kWidth / 8) + x / 8]; }

// The inks that print the colour: black takes what all three share.
std::array<int, 4> inksOf(const Rgb& colour) {
  const int brightest = std::max({colour[0], colour[1], colour[2]});
  if (brightest == 0) return {0, 0, 0, 255};
  std::array<int, 4> inks{};
  for (int c = 0; c < 3; ++c) inks[c] = 255 - (255 * colour[c] + brightest / 2) / brightest;
  inks[3] = 255 - brightest;
  return inks;
}

// A four-colour JPEG stored as CMYK or YCCK, with Adobe's marker (and its
// inverted inks) or without.
Bytes fourColourJpeg(J_COLOR_SPACE stored, bool adobe) {
  Bytes samples;
  for (unsigned y = 0; y < kHeight; ++y) {
    for (unsigned x = 0; x < kWidth; ++x) {
      for (int ink : inksOf(colourAt(x, y)))
        samples.push_back(static_cast<unsigned char>(adobe ? 255 - ink : ink));
    }
  }
  return gx::test::jpegOfSamples(kWidth, kHeight, samples, JCS_CMYK, stored, adobe);
}

// The file with its baseline frame marker (SOF0) turned into another frame
// kind, and its sample precision set.
Bytes withFrame(Bytes file, unsigned char marker, unsigned char precision) {
  for (std::size_t i = 2; i + 4 < file.size(); ++i) {
    if (file[i] == 0xFF && file[i + 1] == 0xC0) {
      file[i + 1] = marker;
      file[i + 4] = precision;
      break;
    }
  }
  return file;
}

TEST(GxJpegKinds, FourColourPicturesAreDecodedToTheirColours) {
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"CMYK", fourColourJpeg(JCS_CMYK, false)},
      {"Adobe CMYK (inverted inks)", fourColourJpeg(JCS_CMYK, true)},
      {"YCCK", fourColourJpeg(JCS_YCCK, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GxImage image;
    ASSERT_TRUE(image.initWithImageData(c.file.data(), static_cast<int>(c.file.size()),
                                        gx::kGxImageFormat_JPEG, 0, 0, 8))
        << image.getRefusal();
    ASSERT_EQ(image.getWidth(), kWidth);
    ASSERT_EQ(image.getHeight(), kHeight);
    EXPECT_FALSE(image.isPremultipliedAlpha());
    int worst = 0;
    for (unsigned y = 0; y < kHeight; ++y) {
      for (unsigned x = 0; x < kWidth; ++x) {
        const unsigned char* p = image.getData() + (y * kWidth + x) * 4;
        const Rgb expected = colourAt(x, y);
        for (int channel = 0; channel < 3; ++channel)
          worst = std::max(worst, std::abs(p[channel] - expected[channel]));
        EXPECT_EQ(p[3], 255);
      }
    }
    EXPECT_LE(worst, 2);
  }
}

TEST(GxJpegKinds, RefusalsNameTheKindAndCarryLibjpegsMessage) {
  const Bytes plain = gx::test::jpegFile(16, 16, 10, 20, 30);
  const struct {
    const char* what;
    Bytes file;
    std::string refusal;
  } cases[] = {
      {"12-bit", withFrame(plain, 0xC1, 12),
       "12-bit JPEG samples are not decoded (only 8-bit) "
       "(libjpeg: Unsupported JPEG data precision 12)"},
      {"lossless", withFrame(plain, 0xC3, 8),
       "lossless JPEG is not decoded (libjpeg: Unsupported JPEG process: SOF type 0xc3)"},
      {"lossless, arithmetic", withFrame(plain, 0xCB, 8),
       "lossless JPEG is not decoded (libjpeg: Unsupported JPEG process: SOF type 0xcb)"},
      {"hierarchical", withFrame(plain, 0xC5, 8),
       "hierarchical JPEG is not decoded (libjpeg: Unsupported JPEG process: SOF type 0xc5)"},
      {"cut short", Bytes(plain.begin(), plain.begin() + 20),
       "damaged JPEG data (libjpeg: JPEG datastream contains no image)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GxImage image;
    EXPECT_FALSE(image.initWithImageData(c.file.data(), static_cast<int>(c.file.size()),
                                         gx::kGxImageFormat_JPEG, 0, 0, 8));
    EXPECT_EQ(image.getRefusal(), c.refusal);
    EXPECT_EQ(image.getData(), nullptr);
  }
}

}  // namespace
