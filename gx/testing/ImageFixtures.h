#pragma once

// Small image files made by the tests: PNG, JPEG and TIFF through the real
// encoders, PVR version 2 headers by hand.

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <tiffio.h>
#include <unistd.h>

namespace gx::test {

using Bytes = std::vector<unsigned char>;

// rgba holds width × height pixels of 4 bytes; withAlpha false writes RGB.
inline Bytes pngFile(unsigned width, unsigned height, const Bytes& rgba, bool withAlpha = true) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  Bytes source = rgba;
  if (!withAlpha) {
    source.clear();
    for (std::size_t i = 0; i < rgba.size(); i += 4) source.insert(source.end(), &rgba[i], &rgba[i + 3]);
    image.format = PNG_FORMAT_RGB;
  }
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, source.data(), 0, nullptr);
  Bytes file(size);
  png_image_write_to_memory(&image, file.data(), &size, 0, source.data(), 0, nullptr);
  file.resize(size);
  return file;
}

// A JPEG of the samples (width × height pixels of as many bytes as the input
// colour space has components, top row first) at the best quality, every
// component at full resolution; stored in the given colour space, with or
// without Adobe's marker.
inline Bytes jpegOfSamples(unsigned width, unsigned height, const Bytes& samples,
                           J_COLOR_SPACE input, J_COLOR_SPACE stored, bool adobeMarker) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = input == JCS_CMYK ? 4 : 3;
  info.in_color_space = input;
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, stored);
  info.write_Adobe_marker = adobeMarker ? TRUE : FALSE;
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * info.input_components;
  while (info.next_scanline < height) {
    JSAMPROW rows[] = {const_cast<unsigned char*>(&samples[info.next_scanline * rowBytes])};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  Bytes file(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return file;
}

// A JPEG of one colour at the best quality.
inline Bytes jpegFile(unsigned width, unsigned height, unsigned char r, unsigned char g,
                      unsigned char b) {
  Bytes samples;
  for (unsigned i = 0; i < width * height; ++i) samples.insert(samples.end(), {r, g, b});
  return jpegOfSamples(width, height, samples, JCS_RGB, JCS_YCbCr, false);
}

// An uncompressed TIFF of RGBA (unassociated alpha) or RGB pixels.
inline Bytes tiffFile(unsigned width, unsigned height, const Bytes& rgba, bool withAlpha) {
  char path[] = "/tmp/orlyx-test-tiff-XXXXXX";
  const int descriptor = mkstemp(path);
  close(descriptor);
  TIFF* tiff = TIFFOpen(path, "w");
  const unsigned samples = withAlpha ? 4 : 3;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
  if (withAlpha) {
    const std::uint16_t kinds[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, kinds);
  }
  Bytes row(width * samples);
  for (unsigned y = 0; y < height; ++y) {
    for (unsigned x = 0; x < width; ++x) {
      std::memcpy(&row[x * samples], &rgba[(y * width + x) * 4], samples);
    }
    TIFFWriteScanline(tiff, row.data(), y, 0);
  }
  TIFFClose(tiff);
  std::FILE* in = std::fopen(path, "rb");
  Bytes file;
  for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) file.push_back(static_cast<unsigned char>(c));
  std::fclose(in);
  std::remove(path);
  return file;
}

inline void putLittle32(Bytes& bytes, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A PVR version 2 file: the 52-byte header, then the level data as given.
// dataLength defaults to the size of the data.
inline Bytes pvrFile(unsigned pixelType, unsigned width, unsigned height, const Bytes& data,
                     std::uint32_t alphaMask = 0, long dataLength = -1) {
  Bytes file(52 + data.size(), 0);
  putLittle32(file, 0, 52);
  putLittle32(file, 4, height);
  putLittle32(file, 8, width);
  putLittle32(file, 16, pixelType);
  putLittle32(file, 20, dataLength < 0 ? static_cast<std::uint32_t>(data.size())
                                       : static_cast<std::uint32_t>(dataLength));
  putLittle32(file, 40, alphaMask);
  std::memcpy(&file[44], "PVR!", 4);
  putLittle32(file, 48, 1);
  std::copy(data.begin(), data.end(), file.begin() + 52);
  return file;
}

}  // namespace gx::test
