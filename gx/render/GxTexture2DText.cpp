// The text initialiser of GxTexture2D: the text drawn by the platform image,
// then uploaded as any image.
#include "gx/platform/GxImage.h"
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

}  // namespace

bool GxTexture2D::initWithString(const char* text, const GxSize& dimensions,
                                 int horizontalAlignment, int verticalAlignment,
                                 const char* fontName, float fontSize) {
  auto* image = new GxImage();
  const bool drawn = image->initWithString(
      text, wholePixels(dimensions.width), wholePixels(dimensions.height),
      gxTextAlignmentCode(horizontalAlignment, verticalAlignment), fontName,
      wholePixels(fontSize));
  const bool made = drawn && initWithImage(image);
  image->release();
  return made;
}

}  // namespace gx
