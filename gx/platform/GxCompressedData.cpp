#include "gx/platform/GxCompressedData.h"

#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxImage.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

namespace gx {
namespace {

constexpr unsigned int kDefaultHint = 256u * 1024u;
constexpr unsigned int kGZipFirstRead = 512u * 1024u;
constexpr unsigned long kGXZHeaderBytes = 16;
constexpr unsigned long long kPVRHeaderBytes = 52;

unsigned int bigEndian16(const unsigned char* p) { return (p[0] << 8) | p[1]; }

unsigned long bigEndian32(const unsigned char* p) {
  return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
         (static_cast<unsigned long>(p[2]) << 8) | p[3];
}

// Copies the first `used` bytes of *buffer into a new buffer of `size` bytes.
bool grow(unsigned char** buffer, unsigned int used, unsigned int size) {
  auto* larger = new (std::nothrow) unsigned char[size];
  if (!larger) return false;
  std::memcpy(larger, *buffer, used);
  delete[] *buffer;
  *buffer = larger;
  return true;
}

}  // namespace

unsigned int gxMaxInflatedBytes() {
  unsigned long long bytes = kPVRHeaderBytes;
  for (unsigned long long side = static_cast<unsigned long long>(std::max(GxImage::getMaxSide(), 1));;
       side /= 2) {
    bytes += side * side * 4;
    if (side == 1) break;
  }
  return static_cast<unsigned int>(std::min<unsigned long long>(bytes, INT_MAX));
}

int gxInflateMemoryWithHint(const unsigned char* in, unsigned int inLength, unsigned char** out,
                            unsigned int outLengthHint) {
  *out = nullptr;
  if (!in) return 0;
  const unsigned int limit = gxMaxInflatedBytes();
  unsigned int capacity = std::clamp(outLengthHint, 1u, limit);
  unsigned char* buffer = new (std::nothrow) unsigned char[capacity];
  if (!buffer) return 0;

  z_stream stream{};
  stream.next_in = const_cast<unsigned char*>(in);
  stream.avail_in = inLength;
  stream.next_out = buffer;
  stream.avail_out = capacity;
  // 15 + 32: a zlib or a gzip header, whichever is there.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) {
    delete[] buffer;
    return 0;
  }
  bool ok = false;
  for (;;) {
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_STREAM_END) {
      ok = true;
      break;
    }
    if (status != Z_OK && status != Z_BUF_ERROR) break;  // data, dictionary or memory error
    // Room left but no progress: the input ended before the stream did.
    if (stream.avail_out != 0) break;
    if (capacity == limit) break;
    const unsigned int larger = static_cast<unsigned int>(std::min(capacity * 2ul, static_cast<unsigned long>(limit)));
    if (!grow(&buffer, capacity, larger)) break;
    stream.next_out = buffer + capacity;
    stream.avail_out = larger - capacity;
    capacity = larger;
  }
  const unsigned int produced = static_cast<unsigned int>(stream.total_out);
  inflateEnd(&stream);
  if (!ok) {
    delete[] buffer;
    return 0;
  }
  *out = buffer;
  return static_cast<int>(produced);
}

int gxInflateMemory(const unsigned char* in, unsigned int inLength, unsigned char** out) {
  return gxInflateMemoryWithHint(in, inLength, out, kDefaultHint);
}

int gxInflateGZipFile(const char* path, unsigned char** out) {
  *out = nullptr;
  gzFile file = gzopen(path, "rb");
  if (!file) return -1;
  // Room for one byte beyond the limit shows a longer result.
  const unsigned long room = gxMaxInflatedBytes() + 1ul;
  unsigned long capacity = std::min<unsigned long>(kGZipFirstRead, room);
  unsigned long ask = capacity;
  unsigned long length = 0;
  unsigned char* buffer = new (std::nothrow) unsigned char[capacity];
  bool ok = buffer != nullptr;
  while (ok) {
    const int read = gzread(file, buffer + length, static_cast<unsigned int>(ask));
    if (read < 0) {
      ok = false;
      break;
    }
    length += static_cast<unsigned long>(read);
    if (static_cast<unsigned long>(read) < ask) break;
    // Each further read asks for twice as much as the one before, the last
    // one only up to the byte beyond the limit.
    ask = std::min(ask * 2, room - capacity);
    if (ask == 0 || !grow(&buffer, static_cast<unsigned int>(length), static_cast<unsigned int>(capacity + ask))) {
      ok = false;
      break;
    }
    capacity += ask;
  }
  // A file that is not gzip passes through as it is; a gzip stream that stops
  // early is corrupt and not accepted.
  int error = Z_OK;
  gzerror(file, &error);
  if (ok && error != Z_OK) ok = false;
  gzclose(file);
  if (!ok) {
    delete[] buffer;
    return -1;
  }
  *out = buffer;
  return static_cast<int>(length);
}

int gxInflateGXZFile(const char* path, unsigned char** out) {
  *out = nullptr;
  unsigned long size = 0;
  std::unique_ptr<unsigned char[]> data(
      GxFileUtils::sharedFileUtils()->getFileData(path, "rb", &size));
  if (!data || size < kGXZHeaderBytes) return -1;
  const unsigned char* header = data.get();
  if (std::memcmp(header, "GXZ!", 4) != 0 || bigEndian16(header + 4) != 0 ||
      bigEndian16(header + 6) > 2)
    return -1;
  const unsigned long length = bigEndian32(header + 12);
  if (length > gxMaxInflatedBytes()) return -1;
  auto* buffer = new (std::nothrow) unsigned char[length];
  if (!buffer) return -1;
  uLongf produced = length;
  // The stream must fill exactly the announced length.
  if (uncompress(buffer, &produced, header + kGXZHeaderBytes, size - kGXZHeaderBytes) != Z_OK ||
      produced != length) {
    delete[] buffer;
    return -1;
  }
  *out = buffer;
  return static_cast<int>(length);
}

}  // namespace gx
