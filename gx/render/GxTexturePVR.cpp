/*
 * Loads a PVR file in two steps: unpackPVRData checks the header and finds the mipmap levels, then
 * createGLTexture uploads them. The steps share the table row index, the size and the level list,
 * so the upload may run only after a successful parse. The levels point into the caller's bytes
 * and are not copied, so those bytes must outlive initWithData. The object owns the GL name it
 * creates and deletes it on destruction unless setRetainName has handed it over.
 */
#include "gx/render/GxTexturePVR.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "gx/platform/GxCompressedData.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxImage.h"
#include "gx/render/GxConfiguration.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLStateCache.h"

namespace gx {
namespace {

// One row ties a pixel type in the file header to the arguments of the GL upload and to the
// engine's format. Compressed rows leave format and glType at 0, since the compressed upload takes
// neither.
struct PixelType {
  unsigned type;            // low 8 bits of the header's flags
  unsigned internalFormat;  // equal to the format for uncompressed data (GLES2 rule)
  unsigned format;
  unsigned glType;
  // Gives the byte size of each level, so a wrong value here would shift the start of all the
  // levels after the first.
  unsigned bitsPerPixel;
  bool compressed;
  // Both 0x12 and the BGRA row give RGBA8888, so getFormat does not tell the two byte orders
  // apart.
  GxTexture2DPixelFormat pixelFormat;
};

constexpr unsigned kBGRA8888 = 0x1A;
// Far above any GL's texture limit; keeps the level sizes from overflowing.
constexpr std::uint32_t kMaxPvrSide = 1u << 16;

// Searched in this order.
constexpr PixelType kPixelTypes[] = {
    {0x10, GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false,
     kGxTexture2DPixelFormat_RGBA4444},
    {0x11, GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false,
     kGxTexture2DPixelFormat_RGB5A1},
    {0x12, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, kGxTexture2DPixelFormat_RGBA8888},
    {0x13, GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, kGxTexture2DPixelFormat_RGB565},
    {0x15, GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 24, false, kGxTexture2DPixelFormat_RGB888},
    {0x1B, GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, kGxTexture2DPixelFormat_A8},
    {0x16, GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, kGxTexture2DPixelFormat_I8},
    {0x17, GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false,
     kGxTexture2DPixelFormat_AI88},
    {0x18, GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, 0, 0, 2, true, kGxTexture2DPixelFormat_PVRTC2},
    {0x19, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, 0, 0, 4, true, kGxTexture2DPixelFormat_PVRTC4},
    {kBGRA8888, GL_BGRA_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE, 32, false,
     kGxTexture2DPixelFormat_RGBA8888},
};

// Builds the value byte by byte, so neither the host's byte order nor the alignment of the pointer
// matters: 34 12 00 00 gives 0x1234. The casts come before the shifts because a byte would
// otherwise be shifted as a signed int.
std::uint32_t little32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace

GxTexturePVR::GxTexturePVR() = default;

GxTexturePVR::~GxTexturePVR() {
  // Goes through the state cache, which must forget a binding of this name, since the GL may hand
  // the same number out again.
  if (m_uName && !m_bRetainName) gxGLDeleteTexture(m_uName);
}

bool GxTexturePVR::initWithContentsOfFile(const char* path) {
  // The lower-cased copy serves only to recognise the wrapper. The file is opened under the path
  // as given.
  std::string lower = path ? path : "";
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  unsigned char* data = nullptr;
  long length = 0;
  if (lower.find(".gxz") != std::string::npos) {
    length = gxInflateGXZFile(path, &data);
  } else if (lower.find(".gz") != std::string::npos) {
    length = gxInflateGZipFile(path, &data);
  } else {
    unsigned long size = 0;
    data = GxFileUtils::sharedFileUtils()->getFileData(path, "rb", &size);
    length = static_cast<long>(size);
  }
  // The sign is tested before the cast, as a negative length would turn into a huge unsigned one.
  const bool loaded = length > 0 && initWithData(data, static_cast<unsigned long>(length));
  // The level addresses point into this buffer and must not be read from here on. The GL has its
  // own copy by now.
  delete[] data;
  if (!loaded) {
    m_strRefusal = length <= 0 ? "cannot be read"
                               : "not a PVR texture the engine reads (version 2, uncompressed or BGRA8888, "
                                 "within GL's maximum texture size)";
  }
  return loaded;
}

bool GxTexturePVR::initWithData(const unsigned char* data, unsigned long length) {
  GxConfiguration* configuration = GxConfiguration::sharedConfiguration();
  // The GL's own name of the BGRA extension counts as well as the device's.
  const bool bgra = configuration->supportsBGRA8888() ||
                    configuration->checkForGLExtension("GL_EXT_texture_format_BGRA8888");
  // The parse runs first, so a malformed file is refused before any GL object is made.
  return unpackPVRData(data, length, bgra) && createGLTexture();
}

bool GxTexturePVR::unpackPVRData(const unsigned char* data, unsigned long length,
                                 bool supportsBGRA8888) {
  // Cleared up front, so a refused file leaves no levels, no size and no table row from an earlier
  // parse.
  m_uNumberOfMipmaps = 0;
  m_nTableFormatIndex = -1;
  m_uWidth = m_uHeight = 0;
  m_bHasAlpha = false;
  // The length test comes first because the tag occupies bytes 44 to 47 of the header.
  if (!data || length < kHeaderBytes || std::memcmp(data + 44, "PVR!", 4) != 0) return false;

  const unsigned pixelType = little32(data + 16) & 0xFF;
  const auto* row = std::find_if(std::begin(kPixelTypes), std::end(kPixelTypes),
                                 [&](const PixelType& p) { return p.type == pixelType; });
  if (row == std::end(kPixelTypes)) return false;
  if (row->type == kBGRA8888 && !supportsBGRA8888) return false;

  const std::uint32_t height = little32(data + 4);
  const std::uint32_t width = little32(data + 8);
  const std::uint32_t dataLength = little32(data + 20);
  // Checked before anything is uploaded: the GL could not hold a larger one.
  const std::uint32_t maxSide = std::min<std::uint32_t>(kMaxPvrSide, GxImage::getMaxSide());
  // The subtraction cannot wrap, since the length was found to be at least 52 above. A file of 100
  // bytes may declare up to 48 bytes of data; bytes beyond the declared length are ignored.
  if (width == 0 || height == 0 || width > maxSide || height > maxSide || dataLength == 0 ||
      dataLength > length - kHeaderBytes) {
    return false;
  }

  // PVRTC data comes in blocks of 8 × 4 (2 bits) or 4 × 4 (4 bits) pixels,
  // at least 2 × 2 blocks a level; other data in single pixels.
  unsigned blockWidth = 1, blockHeight = 1, minBlocks = 1;
  if (row->pixelFormat == kGxTexture2DPixelFormat_PVRTC2) {
    blockWidth = 8, blockHeight = 4, minBlocks = 2;
  } else if (row->pixelFormat == kGxTexture2DPixelFormat_PVRTC4) {
    blockWidth = 4, blockHeight = 4, minBlocks = 2;
  }
  const unsigned char* levelData = data + kHeaderBytes;
  unsigned long offset = 0;
  unsigned long levelWidth = width, levelHeight = height;
  unsigned count = 0;
  while (offset < dataLength) {
    // Tested before the write below, so sixteen levels are accepted and a seventeenth never lands
    // outside the array.
    if (count == kMaxMipmaps) return false;
    // A 4-bit PVRTC level of 8 × 8 pixels has 2 × 2 blocks of 8 bytes, 32 in all. The next one, 4
    // × 4, would have a single block but is raised to 2 × 2 and takes 32 bytes too. For RGBA8888
    // at 4 × 4 the levels take 64, 16 and 4 bytes, so a data length of 84 gives three levels.
    const unsigned long blocksWide = std::max<unsigned long>(levelWidth / blockWidth, minBlocks);
    const unsigned long blocksHigh = std::max<unsigned long>(levelHeight / blockHeight, minBlocks);
    const unsigned long size =
        blocksWide * blocksHigh * (blockWidth * blockHeight * row->bitsPerPixel / 8);
    const unsigned long packet = std::min(size, dataLength - offset);
    // The GL reads a whole uncompressed level: a shorter one is refused.
    if (!row->compressed && packet < size) return false;
    m_asMipmaps[count] = {levelData + offset, static_cast<unsigned>(packet)};
    ++count;
    offset += packet;
    // Each side stops at 1 by itself, so 8 × 2 goes on to 4 × 1, 2 × 1 and 1 × 1.
    levelWidth = std::max<unsigned long>(levelWidth / 2, 1);
    levelHeight = std::max<unsigned long>(levelHeight / 2, 1);
  }

  // The results are stored only once all levels have fitted, so a refusal inside the loop leaves
  // the count at 0.
  m_uNumberOfMipmaps = count;
  m_nTableFormatIndex = static_cast<int>(row - std::begin(kPixelTypes));
  m_uWidth = width;
  m_uHeight = height;
  m_bHasAlpha = little32(data + 40) != 0;
  m_eFormat = row->pixelFormat;
  return true;
}

bool GxTexturePVR::createGLTexture() {
  // The index is -1 without a successful parse, which would read before the table.
  const PixelType& row = kPixelTypes[m_nTableFormatIndex];
  if (row.compressed && !GxConfiguration::sharedConfiguration()->supportsPVRTC()) return false;

  // Loading a second time with the same object replaces the first texture.
  if (m_uName) gxGLDeleteTexture(m_uName);
  // Rows in the file are packed without padding. With GL's default alignment of 4, an RGB888 row 3
  // pixels wide would be read as 12 bytes and not 9.
  GxGL::pixelStorei(GL_UNPACK_ALIGNMENT, 1);
  GxGL::genTextures(1, &m_uName);
  // Bound through the state cache so that its record of unit 0 stays true.
  gxGLBindTexture2D(m_uName);
  // A mipmap filter on a texture with a single level would leave it incomplete unless it is 1 × 1,
  // and sampling it would give black.
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                      m_uNumberOfMipmaps == 1 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // GLES2 requires clamping for textures whose sides are not powers of two.
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // Errors left by earlier calls are not this upload's.
  for (int i = 0; i < 8 && GxGL::getError() != GL_NO_ERROR; ++i) {
  }
  // Halved in the same way as in unpackPVRData, so the size given to the GL matches the bytes
  // measured for that level.
  unsigned width = m_uWidth, height = m_uHeight;
  for (unsigned i = 0; i < m_uNumberOfMipmaps; ++i) {
    const Level& level = m_asMipmaps[i];
    if (row.compressed) {
      GxGL::compressedTexImage2D(GL_TEXTURE_2D, static_cast<int>(i), row.internalFormat,
                                 static_cast<int>(width), static_cast<int>(height), 0,
                                 static_cast<int>(level.length), level.address);
    } else {
      GxGL::texImage2D(GL_TEXTURE_2D, static_cast<int>(i), static_cast<int>(row.internalFormat),
                       static_cast<int>(width), static_cast<int>(height), 0, row.format,
                       row.glType, level.address);
    }
    // The name stays in m_uName on failure, so the destructor or the next load deletes the partly
    // filled texture.
    if (GxGL::getError() != GL_NO_ERROR) return false;
    width = std::max(width / 2, 1u);
    height = std::max(height / 2, 1u);
  }
  return true;
}

}  // namespace gx
