#pragma once

#include <string>
#include <vector>

#include "gx/labels/GxLabelProtocol.h"
#include "gx/sprites/GxSprite.h"
#include "gx/text/GxTextLayout.h"

namespace gx {

enum class GxTextSplit;

// Text drawn with a system font into the label's own texture. In sub-quad mode
// (setMultiQuad) the label reads the colour-word markup of its text: it draws
// the text without the tags and keeps one word record per word, placed where
// the word lies in the texture and coloured by its tags, so that the sprite
// draws every word in its colour. With a box (dimensions of width above 0) the
// text wraps at words within it.
class GxLabelTTF : public GxSprite, public GxLabelProtocol {
 public:
  // Autoreleased; null when the label cannot be made. No box, centred, top.
  static GxLabelTTF* create(const char* text, const char* fontName, float fontSize);
  static GxLabelTTF* create(const char* text, const char* fontName, float fontSize,
                            const GxSize& dimensions, int horizontalAlignment,
                            int verticalAlignment);

  GxLabelTTF();

  bool initWithString(const char* text, const char* fontName, float fontSize,
                      const GxSize& dimensions, int horizontalAlignment, int verticalAlignment);
  // "" in Helvetica 12, no box, left, top.
  bool init() override;

  // Nothing when the text is the one shown; otherwise shows it (in sub-quad
  // mode without its tags) and draws the texture again.
  void setString(const char* text) override;
  // The text shown.
  const char* getString() const override { return m_sString.c_str(); }
  bool isHaveColorWord() const override { return m_bHasColorWord; }

  // Each draws the texture again when the value changes and there is text.
  void setHorizontalAlignment(int alignment);
  int getHorizontalAlignment() const { return m_hAlignment; }
  void setVerticalAlignment(int alignment);
  int getVerticalAlignment() const { return m_vAlignment; }
  void setDimensions(const GxSize& dimensions);
  const GxSize& getDimensions() const { return m_tDimensions; }
  void setFontSize(float fontSize);
  float getFontSize() const { return m_fFontSize; }
  void setFontName(const char* fontName);
  const char* getFontName() const { return m_sFontName.c_str(); }

  int getWordInfoCount() const { return static_cast<int>(m_vWordInfos.size()); }
  // Null for an index out of range.
  const WordInfo* getWordInfo(int index) const;
  // Width of line index + 1 of the last layout, in whole points; −1 out of range.
  int getLineIndexOfChar(int index) const;

  // Lays the text out character by character in the box without drawing it:
  // the text shown becomes the text without tags, the word records and line
  // widths are those of the layout. The game measures text with it.
  void layoutString(const char* text);

 private:
  // The inputs of the last word layout: a rebuild of the texture lays the
  // words out again only when one of them changed.
  struct LayoutInputs {
    std::string text;
    std::string fontName;
    float fontSize = 0;
    float width = 0;
    float height = 0;
    int horizontal = 0;
    int vertical = 0;
    float scale = 0;
    bool operator==(const LayoutInputs&) const = default;
  };

  void updateTexture();
  LayoutInputs currentInputs(const std::string& text) const;
  // Word records and line widths of the text laid out as the texture draws it.
  void layOutWords(const std::string& text, GxTextSplit split);

  GxSize m_tDimensions;
  int m_hAlignment = kGxTextAlignmentCenter;
  int m_vAlignment = kGxVerticalTextAlignmentTop;
  std::string m_sFontName;
  float m_fFontSize = 0;
  std::string m_sMarkupSource;
  LayoutInputs m_tLaidOut;
  std::string m_sString;
  bool m_bHasColorWord = false;
  std::vector<int> m_vLineWidths;
};

}  // namespace gx
