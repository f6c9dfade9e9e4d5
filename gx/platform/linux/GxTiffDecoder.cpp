/*
 * Decodes a TIFF image held in memory into RGBA pixels with libtiff. The library sees the buffer
 * as a read-only file: a TiffSource on the stack holds the bytes and the read position, and the
 * callbacks move that position and copy from it. The decoder opens this source, checks the size,
 * lets libtiff convert the image into a temporary raster, and copies that to the result.
 */
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "gx/platform/linux/GxImageDecoder.h"

namespace gx {
namespace {

// The bytes libtiff reads through its client callbacks.
struct TiffSource {
  const unsigned char* data;
  toff_t size;
  toff_t offset;
};

tmsize_t readTiffSource(thandle_t handle, void* buffer, tmsize_t size) {
  auto* source = static_cast<TiffSource*>(handle);
  if (size <= 0 || source->offset >= source->size) return 0;
  // Reads near the end come back short: with size 100 and offset 90, a request for 16 bytes gives
  // 10. The check above keeps this unsigned subtraction from wrapping.
  const toff_t count = std::min<toff_t>(static_cast<toff_t>(size), source->size - source->offset);
  std::memcpy(buffer, source->data + source->offset, count);
  source->offset += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t writeNothing(thandle_t, void*, tmsize_t) { return 0; }

toff_t seekSource(thandle_t handle, toff_t offset, int whence) {
  auto* source = static_cast<TiffSource*>(handle);
  toff_t base = 0;
  if (whence == SEEK_CUR) base = source->offset;
  if (whence == SEEK_END) base = source->size;
  // Offsets past the end are allowed (reads there return nothing).
  source->offset = base + offset;
  return source->offset;
}

int closeNothing(thandle_t) { return 0; }

toff_t sourceSize(thandle_t handle) { return static_cast<TiffSource*>(handle)->size; }

// Returning 0 says there is no mapping, so libtiff goes through readTiffSource.
int mapNothing(thandle_t, void**, toff_t*) { return 0; }

void unmapNothing(thandle_t, void*, toff_t) {}

// Damaged files are refused by the result; nothing is printed.
int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

bool gxDecodeTiff(const unsigned char* data, std::size_t length, GxDecodedImage* image) {
  TiffSource source{data, length, 0};
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kGxMaxImageBytes));
  TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
  TIFF* tiff = TIFFClientOpenExt("image", "rm", &source, readTiffSource, writeNothing, seekSource,
                                 closeNothing, sourceSize, mapNothing, unmapNothing, options);
  TIFFOpenOptionsFree(options);
  if (!tiff) return false;

  std::uint32_t width = 0, height = 0;
  std::uint16_t extraCount = 0;
  std::uint16_t* extraKinds = nullptr;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds);
  char message[1024];
  bool decoded = false;
  // The size is checked before the raster is allocated, since it comes from the file's own tags.
  if (gxCheckImageSize(width, height, image) && TIFFRGBAImageOK(tiff, message)) {
    // Read as 32-bit words of R, G, B, A bytes (in memory order on little-
    // endian machines); unassociated alpha comes out premultiplied.
    auto* raster = new std::uint32_t[static_cast<std::size_t>(width) * height];
    if (TIFFReadRGBAImageOriented(tiff, width, height, raster, ORIENTATION_TOPLEFT, 0)) {
      image->width = width;
      image->height = height;
      // An extra sample counts as alpha only when the file declares it so; an unspecified one
      // leaves hasAlpha false. The count is tested first because extraKinds may be null when it is
      // 0.
      image->hasAlpha = extraCount > 0 && (extraKinds[0] == EXTRASAMPLE_ASSOCALPHA ||
                                           extraKinds[0] == EXTRASAMPLE_UNASSALPHA);
      image->pixels.reset(new unsigned char[static_cast<std::size_t>(width) * height * 4]);
      std::memcpy(image->pixels.get(), raster, static_cast<std::size_t>(width) * height * 4);
      decoded = true;
    }
    delete[] raster;
  }
  TIFFClose(tiff);
  return decoded;
}

}  // namespace gx
