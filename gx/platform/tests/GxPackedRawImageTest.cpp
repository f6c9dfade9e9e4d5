/*
 * Round-trips RGBA pictures through the packed raw codec and feeds the decoder files that must be
 * refused. A file is a 16-byte text header, with width and height in four digits each, followed by
 * one zlib stream of the pixels. Good files come from the encoder or from fileOf, which joins a
 * header to compressed data without checking that they agree; decodes then returns the decoder's
 * verdict.
 */
#include "gx/platform/GxPackedRawImage.h"

#include "gx/platform/GxImage.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> pixels(int width, int height) {
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
  // Bytes run 0, 31, 62 and so on, wrapping at 256; 31 is odd, so the pattern repeats only after
  // 256 bytes and a shifted byte shows.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 31);
  return rgba;
}

std::vector<unsigned char> fileOf(const std::string& header, const std::vector<unsigned char>& data) {
  std::vector<unsigned char> file(header.begin(), header.end());
  uLongf packed = compressBound(data.size());
  std::vector<unsigned char> stream(packed);
  // compress replaces the worst-case size in packed with the real one, so just that many bytes are
  // appended below.
  compress(stream.data(), &packed, data.data(), data.size());
  file.insert(file.end(), stream.begin(), stream.begin() + packed);
  return file;
}

bool decodes(const std::vector<unsigned char>& file, gx::GxPackedRawImage* image = nullptr) {
  gx::GxPackedRawImage scratch;
  return gx::gxDecodePackedRawImage(file.data(), file.size(), image ? image : &scratch);
}

}  // namespace

TEST(PackedRawImage, RoundTripsPixelsBehindTheTextHeader) {
  const std::vector<unsigned char> rgba = pixels(64, 32);
  std::vector<unsigned char> file;
  ASSERT_TRUE(gx::gxEncodePackedRawImage(rgba.data(), 64, 32, &file));
  EXPECT_EQ(std::string(file.begin(), file.begin() + 16), "[1][0064][0032].");

  gx::GxPackedRawImage image;
  ASSERT_TRUE(decodes(file, &image));
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 32);
  EXPECT_EQ(image.pixels, rgba);

  file[15] = 'Z';  // the padding byte is never read
  EXPECT_TRUE(decodes(file));
}

TEST(PackedRawImage, RefusesBadHeadersAndStreams) {
  const std::vector<unsigned char> rgba = pixels(2, 3);
  std::vector<unsigned char> good = fileOf("[1][0002][0003].", rgba);
  // Four bytes is the length of zlib's closing checksum, so this stream holds the pixel data but
  // never ends properly.
  std::vector<unsigned char> cut(good.begin(), good.end() - 4);
  std::vector<unsigned char> longer = rgba;
  longer.push_back(0);

  // A 2 by 3 picture needs 24 bytes; the two size cases supply 16 and 25. The last two entries
  // stop one byte short of a full header and right after it, with no stream.
  const std::vector<unsigned char> cases[] = {
      fileOf("[1][0000][0003].", rgba),
      fileOf("[1][0002][0000].", rgba),
      fileOf("[1][-002][0003].", rgba),
      fileOf("(1)(0002)(0003).", rgba),
      fileOf("[1][0002][0003].", pixels(2, 2)),  // too few pixels
      fileOf("[1][0002][0003].", longer),        // too many
      fileOf("[1][4097][4096].", rgba),          // beyond the memory cap
      cut,
      std::vector<unsigned char>(good.begin(), good.begin() + 15),
      std::vector<unsigned char>(good.begin(), good.begin() + 16),
  };
  // Proves the unaltered file decodes, so each refusal below comes from its alteration.
  EXPECT_TRUE(decodes(good));
  for (const auto& file : cases)
    EXPECT_FALSE(decodes(file)) << std::string(file.begin(), file.begin() + std::min<size_t>(16, file.size()));
}

TEST(PackedRawImage, EncodesOnlySizesTheHeaderCanHold) {
  const std::vector<unsigned char> rgba = pixels(1, 1);
  std::vector<unsigned char> file;
  EXPECT_FALSE(gx::gxEncodePackedRawImage(rgba.data(), 0, 1, &file));
  // 10000 needs five digits, one more than the header field has.
  EXPECT_FALSE(gx::gxEncodePackedRawImage(rgba.data(), 1, 10000, &file));
  EXPECT_TRUE(gx::gxEncodePackedRawImage(rgba.data(), 1, 1, &file));
}

// A header larger than a texture may be is refused before the stream is inflated.
TEST(PackedRawImage, RefusesPicturesLargerThanATexture) {
  // The limit is static and shared with other tests, so it is put back at the end; EXPECT rather
  // than ASSERT lets a failing check still reach that line.
  const int saved = gx::GxImage::getMaxSide();
  gx::GxImage::setMaxSide(8);
  EXPECT_TRUE(decodes(fileOf("[1][0008][0002].", pixels(8, 2))));
  EXPECT_FALSE(decodes(fileOf("[1][0009][0002].", pixels(9, 2))));
  EXPECT_FALSE(decodes(fileOf("[1][0002][0009].", pixels(2, 9))));
  gx::GxImage::setMaxSide(saved);
}
