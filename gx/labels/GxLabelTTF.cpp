#include "gx/labels/GxLabelTTF.h"

#include <map>
#include <utility>

#include "gx/platform/GxImage.h"
#include "gx/render/GxShaderCache.h"
#include "gx/render/GxTexture2D.h"
#include "gx/scene/GxDirector.h"
#include "gx/text/GxTextMarkup.h"

namespace gx {

namespace {

constexpr char kDefaultFontName[] = "Helvetica";
constexpr float kDefaultTtfFontSize = 12;
// Every multi-byte character is laid out as wide as this one.
constexpr char kReferenceText[] = "\xE4\xB8\xAD";  // 中

// Sizes in pixels, as the platform image measures and draws them.
class ImageMeasurer : public GxTextMeasurer {
 public:
  ImageMeasurer(const std::string& fontName, int pixelSize, int alignment)
      : m_fontName(fontName), m_pixelSize(pixelSize), m_alignment(alignment) {}

  GxSize measureRun(std::string_view text) override {
    GxSize size;
    GxImage::measureString(std::string(text).c_str(), &size.width, &size.height, m_alignment,
                           m_fontName.c_str(), m_pixelSize);
    return size;
  }

  // Measured once per font and size (the alignment does not change a size).
  GxSize measureWideCharacter() override {
    static std::map<std::pair<std::string, int>, GxSize> s_references;
    const auto key = std::make_pair(m_fontName, m_pixelSize);
    auto it = s_references.find(key);
    if (it == s_references.end()) it = s_references.emplace(key, measureRun(kReferenceText)).first;
    return it->second;
  }

 private:
  const std::string& m_fontName;
  int m_pixelSize;
  int m_alignment;
};

}  // namespace

GxLabelTTF* GxLabelTTF::create(const char* text, const char* fontName, float fontSize) {
  return create(text, fontName, fontSize, GxSize(0, 0), kGxTextAlignmentCenter,
                kGxVerticalTextAlignmentTop);
}

GxLabelTTF* GxLabelTTF::create(const char* text, const char* fontName, float fontSize,
                               const GxSize& dimensions, int horizontalAlignment,
                               int verticalAlignment) {
  auto* label = new GxLabelTTF();
  if (!label->initWithString(text, fontName, fontSize, dimensions, horizontalAlignment,
                             verticalAlignment)) {
    label->release();
    return nullptr;
  }
  label->autorelease();
  return label;
}

GxLabelTTF::GxLabelTTF() = default;

bool GxLabelTTF::init() {
  return initWithString("", kDefaultFontName, kDefaultTtfFontSize, GxSize(0, 0),
                        kGxTextAlignmentLeft, kGxVerticalTextAlignmentTop);
}

bool GxLabelTTF::initWithString(const char* text, const char* fontName, float fontSize,
                                const GxSize& dimensions, int horizontalAlignment,
                                int verticalAlignment) {
  if (!GxSprite::init()) return false;
  setShaderProgram(
      GxShaderCache::sharedShaderCache()->programForKey(kGxShader_PositionTextureColor));
  m_tDimensions = dimensions;
  m_hAlignment = horizontalAlignment;
  m_vAlignment = verticalAlignment;
  m_sFontName = fontName ? fontName : "";
  m_fFontSize = fontSize;
  setString(text);
  return true;
}

void GxLabelTTF::setString(const char* text) {
  const std::string value = text ? text : "";
  if (value == m_sString) return;
  m_sString = value;
  if (isMultiQuad()) {
    m_sMarkupSource = value;
    m_sString = gxStripMarkup(value);
  }
  updateTexture();
}

void GxLabelTTF::setHorizontalAlignment(int alignment) {
  if (alignment == m_hAlignment) return;
  m_hAlignment = alignment;
  if (!m_sString.empty()) updateTexture();
}

void GxLabelTTF::setVerticalAlignment(int alignment) {
  if (alignment == m_vAlignment) return;
  m_vAlignment = alignment;
  if (!m_sString.empty()) updateTexture();
}

void GxLabelTTF::setDimensions(const GxSize& dimensions) {
  if (dimensions.width == m_tDimensions.width && dimensions.height == m_tDimensions.height) {
    return;
  }
  m_tDimensions = dimensions;
  if (!m_sString.empty()) updateTexture();
}

void GxLabelTTF::setFontSize(float fontSize) {
  if (fontSize == m_fFontSize) return;
  m_fFontSize = fontSize;
  if (!m_sString.empty()) updateTexture();
}

void GxLabelTTF::setFontName(const char* fontName) {
  const std::string name = fontName ? fontName : "";
  if (name == m_sFontName) return;
  m_sFontName = name;
  if (!m_sString.empty()) updateTexture();
}

const WordInfo* GxLabelTTF::getWordInfo(int index) const {
  if (index < 0 || index >= getWordInfoCount()) return nullptr;
  return &m_vWordInfos[static_cast<size_t>(index)];
}

int GxLabelTTF::getLineIndexOfChar(int index) const {
  if (index < 0 || index >= static_cast<int>(m_vLineWidths.size())) return -1;
  return m_vLineWidths[static_cast<size_t>(index)];
}

void GxLabelTTF::layoutString(const char* text) {
  const std::string value = text ? text : "";
  layOutWords(value, GxTextSplit::Characters);
  m_sString = gxStripMarkup(value);
}

GxLabelTTF::LayoutInputs GxLabelTTF::currentInputs(const std::string& text) const {
  return {text,         m_sFontName,  m_fFontSize,    m_tDimensions.width, m_tDimensions.height,
          m_hAlignment, m_vAlignment, contentScaleFactor()};
}

void GxLabelTTF::updateTexture() {
  if (isMultiQuad()) {
    m_bHasColorWord = gxHasMarkup(m_sMarkupSource);
    // The words are laid out again when the text or anything that moves them
    // changed, so that they always match the texture drawn below.
    if (m_tDimensions.width > 0 && currentInputs(m_sMarkupSource) != m_tLaidOut) {
      m_tLaidOut = currentInputs(m_sMarkupSource);
      layOutWords(m_sMarkupSource, GxTextSplit::Words);
      m_sString = gxStripMarkup(m_sMarkupSource);
    }
  }

  const float scale = contentScaleFactor();
  const GxSize box(m_tDimensions.width * scale, m_tDimensions.height * scale);
  // Text in a box keeps the box's size: when the label alone holds its
  // texture, the new text is drawn into it. A new texture each time would
  // take fresh GL storage of the same size, which the C library's heap,
  // once the storage freed before it is hemmed in, cannot give back: a label
  // whose text changes for hours would grow the heap without end.
  GxTexture2D* held = getTexture();
  if (held && held->retainCount() == 1 && box.width > 0 && box.height > 0 &&
      held->redrawString(m_sString.c_str(), box, m_hAlignment, m_vAlignment, m_sFontName.c_str(),
                         m_fFontSize * scale)) {
    setTexture(held);
    const GxSize size = held->getContentSize();
    setTextureRect(GxRect(0, 0, size.width, size.height));
    return;
  }
  auto* texture = new GxTexture2D();
  if (texture->initWithString(m_sString.c_str(), box, m_hAlignment, m_vAlignment, m_sFontName.c_str(),
                              m_fFontSize * scale)) {
    setTexture(texture);
    const GxSize size = texture->getContentSize();
    setTextureRect(GxRect(0, 0, size.width, size.height));
  } else {
    // Nothing to draw (no text and no box): no texture.
    setTexture(nullptr);
    setTextureRect(GxRectZero);
  }
  texture->release();
}

void GxLabelTTF::layOutWords(const std::string& text, GxTextSplit split) {
  // In pixels, as the texture is drawn, then back to points.
  const float scale = contentScaleFactor();
  const int pixelSize = static_cast<int>(m_fFontSize * scale);
  const auto boxWidth = static_cast<float>(static_cast<int>(m_tDimensions.width * scale));
  const auto boxHeight = static_cast<float>(static_cast<int>(m_tDimensions.height * scale));
  ImageMeasurer measurer(m_sFontName, pixelSize, gxTextAlignmentCode(m_hAlignment, m_vAlignment));
  std::vector<GxTextRecord> records;
  const GxTextBlock block = gxLayOutMarkup(text, split, GxSprite::getColor(), measurer, boxWidth,
                                           boxHeight, m_hAlignment, m_vAlignment, &records);

  m_vWordInfos.clear();
  m_vWordInfos.reserve(records.size());
  for (GxTextRecord& record : records) {
    WordInfo& word = m_vWordInfos.emplace_back();
    word.start = record.start;
    word.colour = {record.colour[0], record.colour[1], record.colour[2], record.colour[3]};
    word.text = std::move(record.text);
    word.line = record.line;
    word.indexInLine = record.indexInLine;
    word.rect = GxRect(record.x / scale, record.y / scale, record.width / scale,
                       record.height / scale);
    word.noAdvance = 0;
    word.kind = record.kind;
  }
  m_vLineWidths.clear();
  for (int width : block.lineWidths) {
    m_vLineWidths.push_back(static_cast<int>(static_cast<float>(width) / scale));
  }
}

}  // namespace gx
