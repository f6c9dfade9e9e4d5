// The text-drawing half of GxImage: system fonts through fontconfig and
// FreeType, laid out by the engine's own word wrap (the one labels repeat to
// find their words in the drawn texture).
#include <climits>
#include <cstring>

#include "gx/platform/GxImage.h"
#include "gx/platform/linux/GxTextFont.h"
#include "gx/text/GxTextLayout.h"
#include "gx/text/GxTextMarkup.h"

namespace gx {

namespace {

constexpr unsigned long kMaxTextImageBytes = 256ul << 20;
constexpr int kMaxTextImageSide = 65535;

class FontMeasurer : public GxTextMeasurer {
 public:
  explicit FontMeasurer(const GxTextFont& font) : m_font(font) {}
  GxSize measureRun(std::string_view text) override {
    return {static_cast<float>(m_font.runWidth(text)), static_cast<float>(m_font.lineHeight())};
  }
  GxSize measureWideCharacter() override {
    return {static_cast<float>(m_font.wideWidth()), static_cast<float>(m_font.lineHeight())};
  }

 private:
  const GxTextFont& m_font;
};

// Words of the text broken into lines of the box's width (no limit when 0 or
// less) and placed in the box.
GxTextBlock layOut(const GxTextFont& font, const char* text, int width, int height,
                   int alignment, std::vector<GxTextRecord>* records) {
  *records = gxSplitPlainText(text);
  FontMeasurer measurer(font);
  gxMeasureRecords(*records, measurer);
  gxBreakLines(*records, static_cast<float>(width > 0 ? width : INT_MAX));
  return gxPlaceLines(*records, static_cast<float>(width), static_cast<float>(height),
                      gxHorizontalAlignmentOfCode(alignment),
                      gxVerticalAlignmentOfCode(alignment));
}

}  // namespace

bool GxImage::initWithString(const char* text, int width, int height, int alignment,
                             const char* fontName, int fontSize) {
  if (!text) return false;
  GxTextFont font;
  if (!font.open(fontName, fontSize)) return false;
  std::vector<GxTextRecord> records;
  const GxTextBlock block = layOut(font, text, width, height, alignment, &records);
  // Compared as floats first: a box too large for an int has no pixels anyway.
  if (!(block.areaWidth >= 1 && block.areaWidth <= kMaxTextImageSide && block.areaHeight >= 1 &&
        block.areaHeight <= kMaxTextImageSide)) {
    return false;
  }
  const int imageWidth = static_cast<int>(block.areaWidth);
  const int imageHeight = static_cast<int>(block.areaHeight);
  const unsigned long bytes = static_cast<unsigned long>(imageWidth) * imageHeight * 4;
  if (bytes > kMaxTextImageBytes) return false;

  unsigned char* pixels = new unsigned char[bytes];
  std::memset(pixels, 0, bytes);
  for (const GxTextRecord& record : records) {
    const int x = static_cast<int>(record.x);
    const int top = imageHeight - static_cast<int>(record.y) - block.lineHeight;
    const int baseline = top + font.ascender();
    if (record.kind >= 2) {
      font.drawCharacter(record.text, x, baseline, pixels, imageWidth, imageHeight);
    } else {
      font.drawRun(record.text, x, baseline, pixels, imageWidth, imageHeight);
    }
  }

  delete[] m_pData;
  m_pData = pixels;
  m_nWidth = static_cast<unsigned short>(imageWidth);
  m_nHeight = static_cast<unsigned short>(imageHeight);
  m_nBitsPerComponent = 8;
  m_bHasAlpha = true;
  m_bPremultipliedAlpha = true;
  return true;
}

void GxImage::measureString(const char* text, float* outWidth, float* outHeight, int alignment,
                            const char* fontName, int fontSize) {
  float width = 0;
  float height = 0;
  GxTextFont font;
  if (text && font.open(fontName, fontSize)) {
    std::vector<GxTextRecord> records;
    const GxTextBlock block = layOut(font, text, 0, 0, alignment, &records);
    width = block.textWidth;
    height = block.textHeight;
  }
  if (outWidth) *outWidth = width;
  if (outHeight) *outHeight = height;
}

}  // namespace gx
