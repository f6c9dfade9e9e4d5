#include "gx/platform/linux/GxPngWriter.h"

#include <png.h>

#include <cstdio>

#include "gx/platform/GxLog.h"

namespace gx {

namespace {

// Writes the image; false on any libpng or file error.
bool writeRows(std::FILE* file, int width, int height, const std::vector<std::uint8_t>& rgba) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // libpng reports errors by longjmp; nothing with a destructor lives in this frame.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Written quickly rather than small (frames are written as they are
  // drawn): zlib's fastest level, and each row filtered by its left
  // neighbour instead of trying every filter on every row.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    png_write_row(png, rgba.data() + y * stride);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool GxPngWriter::write(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    GxLog("PNG %s: %zu bytes do not make a %dx%d image", path.c_str(), rgba.size(), width, height);
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    GxLog("PNG %s: cannot open for writing", path.c_str());
    return false;
  }
  const bool written = writeRows(file, width, height, rgba);
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    std::remove(path.c_str());
    GxLog("PNG %s: write failed", path.c_str());
    return false;
  }
  return true;
}

}  // namespace gx
