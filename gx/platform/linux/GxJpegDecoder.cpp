// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include <jpeglib.h>
#include <jerror.h>

#include "gx/platform/linux/GxImageDecoder.h"

namespace gx {
namespace {

// More scans than any real progressive JPEG has; crafted files with thousands
// of tiny scans would otherwise take minutes.
constexpr int kMaxScans = 256;
// The message code of that stop, beside libjpeg's own codes.
constexpr int kTooManyScans = -1;

struct ErrorManager {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  // libjpeg's own words for the error that stopped decoding.
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void stop(j_common_ptr info, const char* message) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "%s", message);
  std::longjmp(errors->jump, 1);
}

[[noreturn]] void onError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  (*info->err->format_message)(info, message);
  stop(info, message);
}

void onMessage(j_common_ptr) {}

void onProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) {
    info->err->msg_code = kTooManyScans;
    stop(info, "");
  }
}

// The log reason for an error libjpeg stopped at: what kind of JPEG it is when
// libjpeg does not decode that kind, then libjpeg's own message.
std::string refusalOf(const jpeg_error_mgr& manager, const char* message) {
  if (manager.msg_code == kTooManyScans)
    return "JPEG of more than " + std::to_string(kMaxScans) + " scans is not decoded";
  const int parameter = manager.msg_parm.i[0];
  std::string what = "damaged JPEG data";
  if (manager.msg_code == JERR_BAD_PRECISION) {
    what = std::to_string(parameter) + "-bit JPEG samples are not decoded (only 8-bit)";
  } else if (manager.msg_code == JERR_SOF_UNSUPPORTED) {
    // SOF3, SOF7, SOF11 and SOF15 are the lossless processes.
    what = (parameter & 3) == 3 ? "lossless JPEG is not decoded"
                                : "hierarchical JPEG is not decoded";
  }
  return what + " (libjpeg: " + message + ")";
}

// Out of line, so the decoder that long-jumps makes no string of its own.
[[gnu::noinline]] void refuse(GxDecodedImage* image, const ErrorManager& errors) {
  image->refusal = refusalOf(errors.manager, errors.message);
}

// Four-colour samples to RGB with opaque alpha, in place. Adobe's files store
// the inks inverted (255 is no ink); others store them plainly.
void cmykToRgba(unsigned char* pixels, std::size_t count, bool inverted) {
  for (unsigned char* p = pixels; p < pixels + count * 4; p += 4) {
    unsigned ink[4] = {p[0], p[1], p[2], p[3]};
    if (!inverted) {
      for (unsigned& value : ink) value = 255 - value;
    }
    // With inverted inks, each channel is the light its ink and black let through.
    for (int channel = 0; channel < 3; ++channel)
      p[channel] = static_cast<unsigned char>((ink[channel] * ink[3] + 127) / 255);
    p[3] = 255;
  }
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
  errors.message[0] = '\0';
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    delete[] pixels;
    refuse(image, errors);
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
  // libjpeg-turbo writes RGBA with opaque alpha from grey and colour files;
  // four-colour files come out as CMYK, converted below.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
  pixels = new unsigned char[rowBytes * info.output_height];
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + rowBytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  if (cmyk)
    cmykToRgba(pixels, static_cast<std::size_t>(info.output_width) * info.output_height,
               info.saw_Adobe_marker);
  image->width = info.output_width;
  image->height = info.output_height;
  image->hasAlpha = false;
  image->pixels.reset(pixels);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace gx
