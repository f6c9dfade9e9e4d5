#pragma once

namespace gx {

// Unpacking of the compressed data found in resource files. Every function
// returns a new[] buffer that the caller delete[]s; on failure the buffer is
// null and nothing stays allocated.

// Largest output any of these functions produces; a longer result is a
// failure. It is the largest texture the renderer takes as a PVR file: the
// 52-byte header and every mip level of a square of the largest side
// (GxImage::getMaxSide) at 32 bits a pixel; never above INT_MAX.
unsigned int gxMaxInflatedBytes();

// Inflates a zlib or gzip stream (detected from its header) into a buffer that
// starts at the hint's size and doubles when full. Returns the byte count, or 0
// with a null buffer on bad, truncated or oversized data.
int gxInflateMemoryWithHint(const unsigned char* in, unsigned int inLength, unsigned char** out,
                            unsigned int outLengthHint);
// The same with a hint of 256 KB.
int gxInflateMemory(const unsigned char* in, unsigned int inLength, unsigned char** out);

// Reads a gzip file whole; a file that is not gzip comes back as it is.
// Returns the byte count, or -1 with a null buffer when the file cannot be
// opened or read, is damaged or truncated, or is too big.
int gxInflateGZipFile(const char* path, unsigned char** out);

// Reads a ".gxz" container through the shared file utilities: the 16-byte
// header "GXZ!", compression type 0, version at most 2, 4 reserved bytes and
// the big-endian unpacked length, then one zlib stream of exactly that length.
// Returns the length, or -1 with a null buffer.
int gxInflateGXZFile(const char* path, unsigned char** out);

}  // namespace gx
