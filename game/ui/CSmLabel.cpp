/*
 * Keeps the wanted text in m_strText apart from the text the base label has rendered, so that
 * rendering can wait. Formatted text and the text applied on showing both end in setString, which
 * brings the two together and updates the shadow copy. While the shadow is on, the visible colour
 * lives in the copy and the label itself is black, so colour changes go to the copy.
 */
#include "game/ui/CSmLabel.h"

#include "game/data/CharBoundary.h"
#include "game/data/TextConvert.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kMaxFormattedBytes = 9999;

}  // namespace

CSmLabel* CSmLabel::create(const char* text, const char* fontName, float fontSize) {
  return create(text, fontName, fontSize, gx::GxSize(), gx::kGxTextAlignmentCenter, gx::kGxVerticalTextAlignmentTop);
}

CSmLabel* CSmLabel::create(const char* text, const char* fontName, float fontSize, const gx::GxSize& dimensions,
                           int horizontalAlignment) {
  return create(text, fontName, fontSize, dimensions, horizontalAlignment, gx::kGxVerticalTextAlignmentTop);
}

CSmLabel* CSmLabel::create(const char* text, const char* fontName, float fontSize, const gx::GxSize& dimensions,
                           int horizontalAlignment, int verticalAlignment) {
  auto* label = new CSmLabel();
  if (!label->initWithString(text, fontName, fontSize, dimensions, horizontalAlignment, verticalAlignment)) {
    label->release();
    return nullptr;
  }
  label->autorelease();
  return label;
}

bool CSmLabel::initWithString(const char* text, const char* fontName, float fontSize, const gx::GxSize& dimensions,
                              int horizontalAlignment, int verticalAlignment) {
  // The base starts with an empty text, so a non-empty m_strText differs from getString() until
  // ApplyString runs.
  if (!GxLabelTTF::initWithString("", fontName, fontSize, dimensions, horizontalAlignment, verticalAlignment)) {
    return false;
  }
  m_strText = text ? text : "";
  return true;
}

bool CSmLabel::init() {
  return initWithString("", "", 32, gx::GxSize(), gx::kGxTextAlignmentLeft, gx::kGxVerticalTextAlignmentTop);
}

void CSmLabel::setString(const char* text) {
  m_strText = text ? text : "";
  if (m_bShadow) {
    if (auto* copy = static_cast<GxLabelTTF*>(getChildByTag(kShadowTag))) copy->setString(text);
  }
  GxLabelTTF::setString(text);
}

void CSmLabel::setColor(const gx::_gxColor3B& color) {
  if (!m_bShadow) {
    GxSprite::setColor(color);
  } else if (auto* copy = static_cast<GxLabelTTF*>(getChildByTag(kShadowTag))) {
    copy->setColor(color);
  }
}

void CSmLabel::SetStringFormat(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // The measuring pass uses up the first argument list, so the writing pass needs its own copy.
  va_list again;
  va_copy(again, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);
  std::string text;
  if (length > 0) {
    // One byte more for the terminating null that vsnprintf writes, removed again afterwards: a
    // length of 5 needs a buffer of 6. A zero length or a formatting error skips this and shows an
    // empty text.
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(again);
  // Cut on a character boundary: half a character would fail the whole conversion.
  text.resize(CutAtCharBoundary(text, kMaxFormattedBytes));
  setString(GB18030ToUTF8(text).c_str());
}

void CSmLabel::OnDlgShow(bool shown) {
  if (shown) ApplyString();
}

void CSmLabel::ApplyString() {
  if (m_strText != getString()) setString(m_strText.c_str());
}

void CSmLabel::SetShadow(bool on) {
  m_bShadow = on;
  if (!on) {
    auto* copy = static_cast<GxLabelTTF*>(getChildByTag(kShadowTag));
    if (!copy) return;
    // The label takes its colour back from the copy, which must happen before the copy is removed.
    GxSprite::setColor(copy->getColor());
    removeChild(copy, true);
    return;
  }
  // Without this return a second call would add another copy and give it the label's present
  // colour, black.
  if (getChildByTag(kShadowTag)) return;  // already on
  // Copies the rendered text. A text still waiting in m_strText reaches the copy later through
  // setString.
  GxLabelTTF* copy = GxLabelTTF::create(getString(), getFontName(), getFontSize(), getDimensions(),
                                        getHorizontalAlignment(), getVerticalAlignment());
  if (!copy) return;
  copy->setAnchorPoint(gx::GxPoint(0, 0));
  copy->setPosition(gx::GxPoint(-1, 1));
  copy->setContentSize(getDimensions());
  // Must come before the label is blackened below, or the original colour would be lost.
  copy->setColor(getColor());
  addChild(copy, 1, kShadowTag);
  GxSprite::setColor(gx::_gxColor3B{0, 0, 0});
}
