/*
 * Creates GL textures from raw pixels, images or PVR files and keeps the facts needed to draw
 * them. Images pass their size check and then go through initWithData, which makes the texture,
 * uploads the pixels and picks the default program; PVR files instead hand over a texture that
 * their loader has made. The object owns its GL name and one reference to its program, and gives
 * both up in the destructor. Filter changes act on the bound texture, so they bind this one first.
 */
#include "gx/render/GxTexture2D.h"

#include <GLES2/gl2.h>

#include "gx/base/GxNextPOT.h"
#include "gx/platform/GxImage.h"
#include "gx/render/GxConfiguration.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLProgram.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTexturePVR.h"
#include "gx/scene/GxDirector.h"

namespace gx {
namespace {

// What the GL needs to upload a pixel format, with the pixel size from which initWithData works
// out the row length. The rows of the table must stay in the order of the enum values 0 to 7.
struct UploadFormat {
  unsigned format;
  unsigned type;
  unsigned bytesPerPixel;
};

// Uncompressed formats only (the index is the pixel format).
constexpr UploadFormat kUploadFormats[] = {
    {GL_RGBA, GL_UNSIGNED_BYTE, 4},
    {GL_RGB, GL_UNSIGNED_BYTE, 3},
    {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2},
    {GL_ALPHA, GL_UNSIGNED_BYTE, 1},
    {GL_LUMINANCE, GL_UNSIGNED_BYTE, 1},
    {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2},
    {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2},
    {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2},
};

}  // namespace

GxTexture2D::GxTexture2D() = default;

GxTexture2D::~GxTexture2D() {
  if (m_pShaderProgram) m_pShaderProgram->release();
  if (m_uName) gxGLDeleteTexture(m_uName);
}

GxSize GxTexture2D::getContentSize() const {
  const float scale = GxDirector::sharedDirector()->getContentScaleFactor();
  return GxSize(m_tContentSize.width / scale, m_tContentSize.height / scale);
}

// The new program is retained before the old one is released, so setting the same program again
// can't destroy it in between.
void GxTexture2D::setShaderProgram(GxGLProgram* program) {
  if (program) program->retain();
  if (m_pShaderProgram) m_pShaderProgram->release();
  m_pShaderProgram = program;
}

bool GxTexture2D::initWithData(const void* data, GxTexture2DPixelFormat format,
                               unsigned pixelsWide, unsigned pixelsHigh,
                               const GxSize& contentSize) {
  // Guards the table index: the two PVRTC formats, 8 and 9, have no row in it.
  const bool known = format >= kGxTexture2DPixelFormat_RGBA8888 &&
                     format <= kGxTexture2DPixelFormat_RGB5A1;
  // Rows of 4-byte alignment for RGBA8888 and for sizes of powers of two,
  // else of 1. Rows are tightly packed: 4 only where each row really is a
  // multiple of 4 bytes long, or the GL would read past the data.
  const unsigned long rowBytes =
      known ? static_cast<unsigned long>(pixelsWide) * kUploadFormats[format].bytesPerPixel : 0;
  const bool powersOfTwo =
      gxNextPOT(pixelsWide) == pixelsWide && gxNextPOT(pixelsHigh) == pixelsHigh;
  // For example, an RGB888 row of 4 pixels in a 4x4 texture has 12 bytes and uses 4, while a row
  // of 5 pixels has 15 bytes and uses 1. A 2x2 A8 texture has sides of powers of two but rows of 2
  // bytes, so it uses 1.
  const bool fourByteRows =
      (format == kGxTexture2DPixelFormat_RGBA8888 || powersOfTwo) && rowBytes % 4 == 0;
  GxGL::pixelStorei(GL_UNPACK_ALIGNMENT, fourByteRows ? 4 : 1);

  GxGL::genTextures(1, &m_uName);
  gxGLBindTexture2D(m_uName);
  // The GL's default minifying filter expects mipmaps, and only level 0 is uploaded here. Clamping
  // matters as well: OpenGL ES 2.0 by itself can't sample sizes that aren't powers of two with
  // repeat wrapping.
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (known) {
    const UploadFormat& upload = kUploadFormats[format];
    GxGL::texImage2D(GL_TEXTURE_2D, 0, static_cast<int>(upload.format),
                     static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh), 0, upload.format,
                     upload.type, data);
  }

  m_tContentSize = contentSize;
  m_uPixelsWide = pixelsWide;
  m_uPixelsHigh = pixelsHigh;
  m_ePixelFormat = format;
  // The share of the texture that holds content: 100 pixels of content in a width of 128 give
  // 0.78125.
  m_fMaxS = contentSize.width / static_cast<float>(pixelsWide);
  m_fMaxT = contentSize.height / static_cast<float>(pixelsHigh);
  m_bHasPremultipliedAlpha = false;
  m_bHasMipmaps = false;
  setShaderProgram(GxShaderCache::sharedShaderCache()->programForKey(kGxShader_PositionTexture));
  return true;
}

bool GxTexture2D::initWithImage(GxImage* image) {
  if (!image) return false;
  const unsigned width = image->getWidth();
  const unsigned height = image->getHeight();
  const int maxSize = GxConfiguration::sharedConfiguration()->getMaxTextureSize();
  // Checked before any GL call, so a refused image leaves this object without a texture name.
  if (width > static_cast<unsigned>(maxSize) || height > static_cast<unsigned>(maxSize)) {
    return false;
  }
  // Every GxImage reports alpha, so its pixels upload as they are.
  initWithData(image->getData(), kDefaultAlphaPixelFormat, width, height,
               GxSize(static_cast<float>(width), static_cast<float>(height)));
  // Must follow initWithData, which resets the flag to false.
  m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
  return true;
}

bool GxTexture2D::initWithPVRFile(const char* path, std::string* refusal) {
  auto* pvr = new GxTexturePVR();
  if (!pvr->initWithContentsOfFile(path)) {
    // Copied before the loader is released, since the reason comes from it.
    if (refusal) *refusal = pvr->getRefusal();
    pvr->release();
    return false;
  }
  // Tells the loader to leave the GL texture alive when it is released below; this object takes
  // the name over and deletes it in its own destructor.
  pvr->setRetainName(true);
  m_uName = pvr->getName();
  m_fMaxS = m_fMaxT = 1.0f;
  m_uPixelsWide = pvr->getWidth();
  m_uPixelsHigh = pvr->getHeight();
  m_tContentSize = GxSize(static_cast<float>(m_uPixelsWide), static_cast<float>(m_uPixelsHigh));
  m_bHasPremultipliedAlpha = kPVRHasPremultipliedAlpha;
  m_ePixelFormat = pvr->getFormat();
  // The count includes the base level, so 1 means no mipmaps.
  m_bHasMipmaps = pvr->getNumberOfMipmaps() > 1;
  pvr->release();
  return true;
}

void GxTexture2D::setFilters(int minifying, int magnifying) {
  gxGLBindTexture2D(m_uName);
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
  GxGL::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnifying);
}

void GxTexture2D::setAntiAliasTexParameters() {
  // Only the minifying filter may name mipmaps; the GL accepts just nearest or linear for
  // magnifying.
  setFilters(m_bHasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR);
}

void GxTexture2D::setAliasTexParameters() {
  setFilters(m_bHasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST, GL_NEAREST);
}

}  // namespace gx
