// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "gx/platform/linux/GxImageDecoder.h"

namespace gx {
namespace {

// More scans than any real progressive JPEG has; crafted files with thousands
// of tiny scans would otherwise take minutes.
constexpr int kMaxScans = 256;

struct ErrorManager {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr) {}

void onProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) onError(info);
}

}  // namespace

// libjpeg reports errors by a long jump back into this function, so nothing
// here owns memory through a destructor between setjmp and the end.
bool gxDecodeJpeg(const unsigned char* data, std::size_t length, GxDecodedImage* image) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = onProgress;
  unsigned char* volatile pixels = nullptr;

  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = onError;
  errors.manager.output_message = onMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    delete[] pixels;
    return false;
  }
  jpeg_create_decompress(&info);
  info.progress = &progress;
  jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
  jpeg_read_header(&info, TRUE);
  if (!gxCheckImageSize(info.image_width, info.image_height, image)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // libjpeg-turbo writes RGBA with opaque alpha from grey and colour files.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
  pixels = new unsigned char[rowBytes * info.output_height];
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + rowBytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  image->width = info.output_width;
  image->height = info.output_height;
  image->hasAlpha = false;
  image->pixels.reset(pixels);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace gx
