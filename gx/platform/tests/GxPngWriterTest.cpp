/*
 * Writes small pictures with GxPngWriter, reads them back through libpng's simplified API, and
 * checks which calls must fail without leaving a file.
 */
#include "gx/platform/linux/GxPngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>

namespace {

// Reads a PNG back as RGBA rows, top first.
std::vector<std::uint8_t> readPng(const std::string& path, int* width, int* height) {
  png_image image{};
  // libpng refuses a png_image whose version is not set; the other fields must start at zero.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return {};
  }
  // Set before PNG_IMAGE_SIZE, which works out the buffer size from the format.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    return {};
  }
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return pixels;
}

TEST(GxPngWriter, WritesRowsTopFirst) {
  const std::string path = "png_writer_test.png";
  // Three pixels per row, all different, so swapped rows or channels show. The low alphas reveal
  // any premultiplying.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128,
                                          1,   2, 3, 4,   5, 6,   7, 8,   9, 10, 11, 12};
  ASSERT_TRUE(gx::GxPngWriter::write(path, 3, 2, rgba));
  int width = 0;
  int height = 0;
  EXPECT_EQ(readPng(path, &width, &height), rgba);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  std::remove(path.c_str());
}

TEST(GxPngWriter, RefusesBadSizesAndUnwritablePaths) {
  const std::vector<std::uint8_t> pixel = {1, 2, 3, 4};
  // Two pixels need eight bytes and the buffer holds four.
  EXPECT_FALSE(gx::GxPngWriter::write("bad_size.png", 2, 1, pixel));
  EXPECT_FALSE(gx::GxPngWriter::write("bad_size.png", 0, 0, {}));
  EXPECT_FALSE(std::filesystem::exists("bad_size.png"));
  EXPECT_FALSE(gx::GxPngWriter::write("no_such_folder/frame.png", 1, 1, pixel));
}

}  // namespace
