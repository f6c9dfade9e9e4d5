/*
 * Measures chat words in device pixels and hands their widths back in points. The text is first
 * split into records, then each record's width is filled in through a measurer that asks the
 * platform image for string sizes. The font size is multiplied by the director's content scale
 * before measuring and the widths are divided by it afterwards, so both steps must use the same
 * value.
 */
#include "game/dialogs/social/ChatTextMeasurer.h"

#include <string_view>

#include "gx/platform/GxImage.h"
#include "gx/scene/GxDirector.h"
#include "gx/text/GxTextMarkup.h"

namespace {

constexpr char kFontName[] = "Arial";
constexpr float kFontSize = 24;
constexpr char kReferenceCharacter[] = "\xE4\xB8\xAD";  // 中: every multi-byte character is as wide

// Sizes in pixels, as a label draws its texture.
class CImageMeasurer : public gx::GxTextMeasurer {
 public:
  explicit CImageMeasurer(int pixelSize) : m_nPixelSize(pixelSize) {}

  gx::GxSize measureRun(std::string_view text) override {
    gx::GxSize size;
    // The view need not end in a zero byte, so it is copied into a string whose c_str() does.
    gx::GxImage::measureString(std::string(text).c_str(), &size.width, &size.height,
                               gx::gxTextAlignmentCode(gx::kGxTextAlignmentLeft, gx::kGxVerticalTextAlignmentTop),
                               kFontName, m_nPixelSize);
    return size;
  }
  gx::GxSize measureWideCharacter() override { return measureRun(kReferenceCharacter); }

 private:
  int m_nPixelSize;
};

}  // namespace

std::vector<SChatWord> CLabelChatMeasurer::MeasureWords(const std::string& text) {
  const float scale =
      gx::GxDirector::hasSharedDirector() ? gx::GxDirector::sharedDirector()->getContentScaleFactor() : 1.0f;
  // The cast drops the fraction: at scale 1.3 the font is measured at 31 pixels, not 31.2.
  CImageMeasurer measurer(static_cast<int>(kFontSize * scale));
  std::vector<gx::GxTextRecord> records = gx::gxSplitPlainText(text);
  gx::gxMeasureRecords(records, measurer);
  std::vector<SChatWord> words;
  words.reserve(records.size());
  // At scale 2 a record 48 pixels wide becomes a word of 24 points.
  for (gx::GxTextRecord& record : records) words.push_back({std::move(record.text), record.width / scale});
  return words;
}
