#include <png.h>

#include <cstring>

#include "gx/platform/linux/GxImageDecoder.h"

namespace gx {
namespace {

// The bytes libpng reads through its read callback.
struct PngSource {
  const unsigned char* data;
  std::size_t size;
  std::size_t offset;
};

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void onWarning(png_structp, png_const_charp) {}

// Colour channels scaled by alpha, rounded.
void premultiply(unsigned char* pixels, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; i += 4) {
    const unsigned alpha = pixels[i + 3];
    if (alpha == 255) continue;
    for (std::size_t c = i; c < i + 3; ++c) pixels[c] = (pixels[c] * alpha + 127) / 255;
  }
}

void readPngSource(png_structp png, png_bytep out, std::size_t count) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (count > source->size - source->offset) png_error(png, "truncated");
  std::memcpy(out, source->data + source->offset, count);
  source->offset += count;
}

}  // namespace

// libpng's regular reader with explicit transforms, and no gamma or colour
// handling: the stored sample values are the pixels, whatever gAMA, sRGB or
// iCCP chunks say. libpng reports errors by a long jump back into this
// function, so nothing here owns memory through a destructor between setjmp
// and the end.
bool gxDecodePng(const unsigned char* data, std::size_t length, GxDecodedImage* image) {
  PngSource source{data, length, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  unsigned char* volatile pixels = nullptr;
  png_bytep* volatile rows = nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    delete[] pixels;
    delete[] rows;
    return false;
  }
  png_set_read_fn(png, &source, readPngSource);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
  if (!gxCheckImageSize(width, height, image)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  const bool hasAlpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || transparentColour;

  // Every kind becomes 8-bit RGBA: palettes and low-depth grey expand,
  // 16-bit samples keep their high byte, grey copies into red, green and
  // blue, a transparent colour becomes alpha and files without alpha get an
  // opaque one.
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (transparentColour) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  if (!hasAlpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row size");

  pixels = new unsigned char[rowBytes * height];
  rows = new png_bytep[height];
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels + rowBytes * y;
  png_read_image(png, rows);
  png_destroy_read_struct(&png, &info, nullptr);
  delete[] rows;

  if (hasAlpha) premultiply(pixels, rowBytes * height);
  image->width = width;
  image->height = height;
  image->hasAlpha = hasAlpha;
  image->pixels.reset(pixels);
  return true;
}

}  // namespace gx
