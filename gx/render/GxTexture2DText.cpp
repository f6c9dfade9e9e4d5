// The text initialiser of GxTexture2D: the text drawn by the platform image,
// then uploaded as any image.
#include "gx/platform/GxImage.h"
#include "gx/render/GxTexture2D.h"
#include "gx/text/GxTextLayout.h"

namespace gx {

bool GxTexture2D::initWithString(const char* text, const GxSize& dimensions,
                                 int horizontalAlignment, int verticalAlignment,
                                 const char* fontName, float fontSize) {
  auto* image = new GxImage();
  const bool drawn = image->initWithString(
      text, static_cast<int>(dimensions.width), static_cast<int>(dimensions.height),
      gxTextAlignmentCode(horizontalAlignment, verticalAlignment), fontName,
      static_cast<int>(fontSize));
  const bool made = drawn && initWithImage(image);
  image->release();
  return made;
}

}  // namespace gx
