/*
 * Shows text as child sprites of a batch node, one per character the font defines, and wraps and
 * aligns them. Changes of text, width, alignment, scale or anchor go through updateLabel, which
 * decodes the stored text again, places the characters and then wraps and aligns. A sprite's tag
 * is its character's index in m_sString, and wrapping and alignment find sprites by it, so string
 * and tags must stay in step. Sprites no longer needed are hidden and kept for reuse. The
 * fromUpdate flag marks calls made during an update, so that they do not start another.
 */
#include "gx/labels/GxLabelBMFont.h"

#include <algorithm>
#include <string_view>

#include "gx/base/GxArray.h"
#include "gx/base/GxObject.h"
#include "gx/labels/GxBMFontConfiguration.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureCache.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSprite.h"

namespace gx {

namespace {

constexpr char16_t kLineFeed = 10;
// U+FFFF is a Unicode noncharacter, so a font normally has no glyph for it and createFontChars
// skips it.
constexpr char16_t kInvalid = 0xFFFF;


// Each character's code point, kept to 16 bits, written over the text `out`
// held (keeping its room); 0xFFFF for a byte that starts no character or a
// character missing a continuation byte.
void toUtf16(std::string_view text, std::u16string* out) {
  out->clear();
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte alone decides the length. A stray continuation byte (0x80 to 0xBF) counts as
    // length 1, so decoding moves on by one byte, and the test below marks it invalid.
    const size_t length = lead < 0xC0   ? 1
                          : lead <= 0xDF ? 2
                          : lead <= 0xEF ? 3
                          : lead <= 0xF7 ? 4
                          : lead <= 0xFB ? 5
                                         : 6;
    unsigned value = 0;
    bool valid = !(lead >= 0x80 && lead < 0xC0) && i + length <= text.size();
    if (length == 1) {
      value = lead;
    } else if (valid) {
      // The mask keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the
      // mask 0x0F: 0x2, then 0x82, then 0x20AC.
      value = lead & (0x7Fu >> length);
      for (size_t k = 1; k < length; ++k) {
        const unsigned char byte = static_cast<unsigned char>(text[i + k]);
        if ((byte & 0xC0) != 0x80) valid = false;
        value = (value << 6) | (byte & 0x3F);
      }
    }
    // Larger code points lose their upper bits: 0x1F600 is stored as 0xF600.
    out->push_back(valid ? static_cast<char16_t>(value & 0xFFFF) : kInvalid);
    // A sequence cut off by the end of the text claims more bytes than remain; the limit ends the
    // loop exactly at the end.
    i = std::min(i + length, text.size());
  }
}

// The line feed lies in the first range, so a caller that treats it separately has to test for it
// first, as wrapWithinWidth does.
bool isWhitespace(char16_t c) {
  return (c >= 9 && c <= 13) || c == 32 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

void trimTrailingWhitespace(std::u16string* text) {
  while (!text->empty() && isWhitespace(text->back())) text->pop_back();
}

// Removes plain spaces only. trimTrailingWhitespace would also take line feeds, and blank lines
// before a wrapped word would vanish.
void trimTrailingSpaces(std::u16string* text) {
  while (!text->empty() && text->back() == u' ') text->pop_back();
}

}  // namespace

GxLabelBMFont* GxLabelBMFont::create(const char* text, const char* fntFile, float width,
                                     int alignment, const GxPoint& imageOffset) {
  auto* label = new GxLabelBMFont();
  return autoreleasedIfInitialised(label, label->initWithString(text, fntFile, width, alignment, imageOffset));
}

GxLabelBMFont* GxLabelBMFont::create(const char* text, const char* fntFile, float width,
                                     int alignment) {
  return create(text, fntFile, width, alignment, GxPoint(0, 0));
}

GxLabelBMFont* GxLabelBMFont::create(const char* text, const char* fntFile, float width) {
  return create(text, fntFile, width, 0, GxPoint(0, 0));
}

GxLabelBMFont* GxLabelBMFont::create(const char* text, const char* fntFile) {
  // A width of -1 turns wrapping off, since updateLabel wraps only for widths above 0.
  return create(text, fntFile, -1, 0, GxPoint(0, 0));
}

// Living labels keep their font through a purge, because each holds its own reference to its
// configuration.
void GxLabelBMFont::purgeCachedData() { FNTConfigRemoveCache(); }

GxLabelBMFont::~GxLabelBMFont() {
  if (m_pConfiguration) m_pConfiguration->release();
}

bool GxLabelBMFont::useConfiguration(const char* fntFile) {
  GxBMFontConfiguration* configuration = FNTConfigLoadFile(fntFile);
  if (!configuration) return false;
  // Retaining before releasing matters when the cache returns the configuration already held: the
  // other order could free it in between. On failure the label keeps the font it had.
  configuration->retain();
  if (m_pConfiguration) m_pConfiguration->release();
  m_pConfiguration = configuration;
  m_sFntFile = fntFile;
  return true;
}

bool GxLabelBMFont::initWithString(const char* text, const char* fntFile, float width,
                                   int alignment, const GxPoint& imageOffset) {
  if (!text) text = "";
  GxTexture2D* texture = nullptr;
  if (fntFile) {
    if (!useConfiguration(fntFile)) return false;
    texture = GxTextureCache::sharedTextureCache()->addImage(
        m_pConfiguration->getAtlasName().c_str());
    if (!texture) return false;
  } else {
    texture = new GxTexture2D();
    texture->autorelease();
  }
  // The byte length is an upper bound for the sprites needed, as toUtf16 writes at most one unit
  // per byte: "é" takes two bytes but one sprite.
  if (!GxSpriteBatchNode::initWithTexture(texture, static_cast<unsigned>(std::string_view(text).size()))) {
    return false;
  }
  // Everything up to the opacity flag has to be set before setString, which lays the text out at
  // once and reads these values.
  m_nAlignment = alignment;
  m_tImageOffset = imageOffset;
  m_fWidth = width;
  m_cOpacity = 255;
  m_tColor = {255, 255, 255};
  setContentSize(GxSize(0, 0));
  m_bIsOpacityModifyRGB = texture->hasPremultipliedAlpha();
  setString(text);
  setAnchorPoint(GxPoint(0.5f, 0.5f));
  return true;
}

void GxLabelBMFont::setString(const char* text) { setString(text, false); }

void GxLabelBMFont::setString(const char* text, bool fromUpdate) {
  // Holds the text without the line feeds of wrapping; getString returns it and each updateLabel
  // starts from it.
  m_sInitialString = text ? text : "";
  // A whole update reads the text and lays it out itself, once.
  if (!fromUpdate) {
    updateLabel();
    return;
  }
  toUtf16(m_sInitialString, &m_sString);
  updateString(true);
}

void GxLabelBMFont::updateString(bool fromUpdate) {
  // A whole update lays the characters out itself, once.
  if (!fromUpdate) {
    updateLabel();
    return;
  }
  // Sprites are reused by index. Hiding them all first leaves those past the end of a shorter text
  // unseen, and createFontChars shows again the ones it places.
  if (m_pChildren) {
    for (GxObject* child : *m_pChildren) static_cast<GxNode*>(child)->setVisible(false);
  }
  createFontChars();
}

void GxLabelBMFont::createFontChars() {
  if (m_sString.empty() || !m_pConfiguration) return;
  const float scale = contentScaleFactor();
  const int lineHeight = m_pConfiguration->getCommonHeight();
  // The last character is left out of the count, so a final line feed adds no line: "a\nb\n" has
  // 2. The return for an empty string above keeps end() - 1 valid.
  const size_t lines =
      1 + static_cast<size_t>(std::count(m_sString.begin(), m_sString.end() - 1, kLineFeed));
  int x = 0;
  // Lines run downwards to 0: three lines of height 20 stand at 40, 20 and 0.
  int y = static_cast<int>(lines) * lineHeight - lineHeight;
  GxTexture2D* texture = getTexture();

  for (size_t i = 0; i < m_sString.size(); ++i) {
    const char16_t c = m_sString[i];
    if (c == kLineFeed) {
      x = 0;
      y -= lineHeight;
      continue;
    }
    const GxBMFontDef* def = m_pConfiguration->getCharacterDefinition(c);
    // A character the font lacks takes no room, but its index is still used up, which keeps tags
    // equal to string positions.
    if (!def) continue;

    // Definitions and the pen are in pixels times the content scale factor; dividing by scale
    // brings them to points, the unit in which the image offset is added.
    GxRect rect(def->rect.origin.x / scale + m_tImageOffset.x,
                def->rect.origin.y / scale + m_tImageOffset.y, def->rect.size.width / scale,
                def->rect.size.height / scale);
    const int tag = static_cast<int>(i);
    auto* sprite = static_cast<GxSprite*>(getChildByTag(tag));
    // A new sprite is held until it is placed: a batch whose atlas cannot
    // grow refuses it, and the character then goes unseen.
    GxSprite* created = nullptr;
    if (sprite) {
      // A reused sprite may carry a lower opacity from before. It is reset here because the
      // opacity below is set only when it differs from 255.
      sprite->setTextureRect(rect, false, rect.size);
      sprite->setVisible(true);
      sprite->setOpacity(255);
    } else {
      sprite = created = new GxSprite();
      sprite->initWithTexture(texture, rect);
      addChild(sprite, 0, tag);
    }
    // Places the sprite's centre; yOffset counts down from the top of the line. At scale 1 with x
    // 30, xOffset 2 and width 10, the centre is at 37; with y 0, line height 20, yOffset 4 and
    // height 12, it is at 10.
    sprite->setPosition(GxPoint(
        (static_cast<float>(x + def->xOffset) + def->rect.size.width * 0.5f) / scale,
        (static_cast<float>(y + lineHeight - def->yOffset) - rect.size.height * 0.5f * scale) /
            scale));
    x += def->xAdvance;
    sprite->setOpacityModifyRGB(m_bIsOpacityModifyRGB);
    sprite->setColor(m_tColor);
    if (m_cOpacity != 255) sprite->setOpacity(m_cOpacity);
    if (created) created->release();
  }
}

void GxLabelBMFont::reserveCharacters(unsigned count) {
  m_sString.reserve(count);
  m_sInitialString.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const int tag = static_cast<int>(i);
    // Sprites already present are kept, so this may be called again or after a text is shown. It
    // needs an initialised label, since new sprites take the batch's texture.
    if (getChildByTag(tag)) continue;
    auto* sprite = new GxSprite();
    // The empty rectangle is a placeholder until createFontChars reuses the sprite and sets the
    // real one.
    sprite->initWithTexture(getTexture(), GxRect(0, 0, 0, 0));
    sprite->setVisible(false);
    addChild(sprite, 0, tag);
    sprite->release();
  }
}

void GxLabelBMFont::updateLabel() {
  // Starting from the original text drops earlier wrapping, so a larger width joins lines again.
  // Wrapping comes before alignment because it measures the unshifted layout and may place all
  // characters anew, which would undo the shifts.
  setString(m_sInitialString.c_str(), true);
  if (m_fWidth > 0) wrapWithinWidth();
  if (m_nAlignment != 0) alignLines();
}

// Measures the sprites of the unwrapped layout and builds the new string aside, so index i keeps
// matching the tags. Take "ab cd" with characters 10 wide and a width of 45: d ends at 50, so the
// whole word moves down and the result is "ab\ncd". With breaks inside words allowed it is "ab
// c\nd".
void GxLabelBMFont::wrapWithinWidth() {
  std::u16string result;
  std::u16string word;
  bool startOfLine = true;
  bool startOfWord = true;
  float lineStart = 0;
  float wordStart = 0;
  for (size_t i = 0; i < m_sString.size(); ++i) {
    const char16_t c = m_sString[i];
    if (c == kLineFeed) {
      trimTrailingWhitespace(&word);
      word += kLineFeed;
      result += word;
      word.clear();
      startOfLine = startOfWord = true;
      continue;
    }
    auto* sprite = static_cast<GxSprite*>(getChildByTag(static_cast<int>(i)));
    float left = 0;
    float right = 0;
    if (sprite && sprite->isVisible()) {
      // Positions are in the label's own space; multiplied by its scale they compare with
      // m_fWidth, which is why a change of scale needs a new layout.
      const float x = sprite->getPosition().x * getScaleX();
      const float width = sprite->getContentSize().width * getScaleX();
      left = x - width * sprite->getAnchorPoint().x;
      right = x + width * sprite->getAnchorPoint().x;
      if (startOfWord) {
        wordStart = left;
        startOfWord = false;
      }
      if (startOfLine) {
        lineStart = left;
        startOfLine = false;
      }
    } else {
      // A hidden sprite is left over and its position says nothing about this text, so it must not
      // cause a break.
      sprite = nullptr;
    }

    // White space is handled before the width test, so a space beyond the width never causes a
    // break itself.
    if (isWhitespace(c)) {
      word += c;
      result += word;
      word.clear();
      startOfWord = true;
      continue;
    }
    // A character alone on its line stays there, however wide.
    if (sprite && right - lineStart > m_fWidth && left > lineStart) {
      if (!m_bLineBreakWithoutSpaces) {
        word += c;
        trimTrailingSpaces(&result);
        // A long word overflows again at each further character; this test keeps it from adding a
        // line feed every time, and from putting one before the very first word.
        if (!result.empty() && result.back() != kLineFeed) result += kLineFeed;
        // The word goes on at the start of the new line.
        lineStart = wordStart;
        continue;
      }
      trimTrailingWhitespace(&word);
      word += kLineFeed;
      result += word;
      word.clear();
      startOfLine = startOfWord = true;
      --i;  // the same character starts the new line
      continue;
    }
    word += c;
  }
  result += word;
  // Nothing wrapped: the characters stand as laid out.
  if (result == m_sString) return;
  // Passing true places the characters without entering updateLabel, which would wrap again from
  // the original text.
  m_sString = result;
  updateString(true);
}

void GxLabelBMFont::alignLines() {
  const float contentWidth = getContentSize().width;
  size_t start = 0;
  while (start <= m_sString.size()) {
    size_t end = m_sString.find(kLineFeed, start);
    if (end == std::u16string::npos) end = m_sString.size();
    if (end > start) {
      // Lines start at x = 0, so the right edge of the last character's sprite is the line's
      // width. A line whose last character has no sprite is not moved.
      auto* last = static_cast<GxSprite*>(getChildByTag(static_cast<int>(end - 1)));
      if (last) {
        const float lineWidth = last->getPosition().x + last->getContentSize().width / 2;
        const float shift = m_nAlignment == 1 ? contentWidth / 2 - lineWidth / 2
                                              : contentWidth - lineWidth;
        if (shift != 0) {
          for (size_t i = start; i < end; ++i) {
            GxNode* sprite = getChildByTag(static_cast<int>(i));
            if (sprite) sprite->setPosition(sprite->getPosition() + GxPoint(shift, 0));
          }
        }
      }
    }
    start = end + 1;
  }
}

void GxLabelBMFont::setFntFile(const char* fntFile) {
  if (!fntFile || m_sFntFile == fntFile) return;
  // A font that fails to load leaves the present one in place. The switch comes before the texture
  // because the atlas name is read from the new configuration.
  if (!useConfiguration(fntFile)) return;
  setTexture(GxTextureCache::sharedTextureCache()->addImage(
      m_pConfiguration->getAtlasName().c_str()));
  createFontChars();
}

void GxLabelBMFont::setColor(const _gxColor3B& color) {
  // Stored even without children, as createFontChars gives it to the sprites it places later. The
  // cast below is unchecked, so every child of a label has to be a GxSprite.
  m_tColor = color;
  if (!m_pChildren) return;
  for (GxObject* child : *m_pChildren) static_cast<GxSprite*>(child)->setColor(color);
}

void GxLabelBMFont::setOpacity(unsigned char opacity) {
  m_cOpacity = opacity;
  if (!m_pChildren) return;
  for (GxObject* child : *m_pChildren) {
    // Children without the colour protocol are passed over.
    if (auto* colour = dynamic_cast<GxRGBAProtocol*>(child)) colour->setOpacity(opacity);
  }
}

void GxLabelBMFont::setOpacityModifyRGB(bool modify) {
  m_bIsOpacityModifyRGB = modify;
  if (!m_pChildren) return;
  for (GxObject* child : *m_pChildren) {
    if (auto* colour = dynamic_cast<GxRGBAProtocol*>(child)) colour->setOpacityModifyRGB(modify);
  }
}

void GxLabelBMFont::setAlignment(int alignment) {
  m_nAlignment = alignment;
  updateLabel();
}

void GxLabelBMFont::setWidth(float width) {
  m_fWidth = width;
  updateLabel();
}

void GxLabelBMFont::setLineBreakWithoutSpace(bool breakWithoutSpace) {
  m_bLineBreakWithoutSpaces = breakWithoutSpace;
  updateLabel();
}

void GxLabelBMFont::setScale(float scale) {
  // The base class takes the new scale first, because wrapWithinWidth reads it back through
  // getScaleX.
  GxNode::setScale(scale);
  updateLabel();
}

void GxLabelBMFont::setScaleX(float scaleX) {
  GxNode::setScaleX(scaleX);
  updateLabel();
}

void GxLabelBMFont::setScaleY(float scaleY) {
  GxNode::setScaleY(scaleY);
  updateLabel();
}

void GxLabelBMFont::setAnchorPoint(const GxPoint& point) {
  // An unchanged anchor returns early and saves a full layout.
  if (point.equals(getAnchorPoint())) return;
  GxNode::setAnchorPoint(point);
  updateLabel();
}

}  // namespace gx
