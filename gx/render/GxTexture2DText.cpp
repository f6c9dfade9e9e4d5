// The text initialisers of GxTexture2D: the text drawn by the platform image,
// then uploaded as any image, or into a texture's own pixels.
#include <GLES2/gl2.h>

#include "gx/platform/GxImage.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/render/GxTexture2D.h"
#include "gx/text/GxTextLayout.h"

#include <climits>
#include <cmath>

namespace gx {

namespace {

// A box side or font size in whole pixels; one beyond an int's range is held
// at its end (the image then refuses it as too large), NaN counts as none.
int wholePixels(float side) {
  if (std::isnan(side)) return 0;
  if (side >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (side <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(side);
}

// The text drawn by the platform image; null when nothing could be drawn.
GxImage* textImage(const char* text, const GxSize& dimensions, int horizontalAlignment,
                   int verticalAlignment, const char* fontName, float fontSize) {
  auto* image = new GxImage();
  if (image->initWithString(text, wholePixels(dimensions.width), wholePixels(dimensions.height),
                            gxTextAlignmentCode(horizontalAlignment, verticalAlignment), fontName,
                            wholePixels(fontSize))) {
    return image;
  }
  image->release();
  return nullptr;
}

}  // namespace

bool GxTexture2D::initWithString(const char* text, const GxSize& dimensions,
                                 int horizontalAlignment, int verticalAlignment,
                                 const char* fontName, float fontSize) {
  GxImage* image = textImage(text, dimensions, horizontalAlignment, verticalAlignment, fontName, fontSize);
  const bool made = image && initWithImage(image);
  if (image) image->release();
  return made;
}

bool GxTexture2D::redrawString(const char* text, const GxSize& dimensions, int horizontalAlignment,
                               int verticalAlignment, const char* fontName, float fontSize) {
  if (!m_uName || m_bHasMipmaps || m_ePixelFormat != kDefaultAlphaPixelFormat) return false;
  GxImage* image = textImage(text, dimensions, horizontalAlignment, verticalAlignment, fontName, fontSize);
  const bool fits = image && image->getWidth() == m_uPixelsWide && image->getHeight() == m_uPixelsHigh;
  if (fits) {
    // RGBA rows are whole words.
    GxGL::pixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gxGLBindTexture2D(m_uName);
    GxGL::texSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<int>(m_uPixelsWide), static_cast<int>(m_uPixelsHigh),
                        GL_RGBA, GL_UNSIGNED_BYTE, image->getData());
    m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
  }
  if (image) image->release();
  return fits;
}

}  // namespace gx
