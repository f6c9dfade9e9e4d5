#pragma once

#include <string>

#include "gx/labels/GxLabelProtocol.h"
#include "gx/scene/GxRGBAProtocol.h"
#include "gx/sprites/GxSpriteBatchNode.h"

namespace gx {

class GxBMFontConfiguration;

// Text in a bitmap font (a ".fnt" description and its atlas image): one child
// sprite per character, drawn in one batch. Wraps at words within a width
// (optionally inside words) and aligns each line. The pen starts at the
// node's own origin: the label never changes its content size.
class GxLabelBMFont : public GxSpriteBatchNode, public GxLabelProtocol, public GxRGBAProtocol {
 public:
  // Alignment of the lines: 0 left, 1 centre, 2 right. Autoreleased; null
  // when the font cannot be read.
  static GxLabelBMFont* create(const char* text, const char* fntFile, float width, int alignment,
                               const GxPoint& imageOffset);
  static GxLabelBMFont* create(const char* text, const char* fntFile, float width, int alignment);
  static GxLabelBMFont* create(const char* text, const char* fntFile, float width);
  static GxLabelBMFont* create(const char* text, const char* fntFile);
  // Forgets every cached font description.
  static void purgeCachedData();

  GxLabelBMFont() = default;
  ~GxLabelBMFont() override;

  // Without a font file the label has an empty texture and shows nothing.
  bool initWithString(const char* text, const char* fntFile, float width, int alignment,
                      const GxPoint& imageOffset);

  unsigned char getOpacity() const override { return m_cOpacity; }
  void setOpacity(unsigned char opacity) override;
  _gxColor3B getColor() const override { return m_tColor; }
  void setColor(const _gxColor3B& color) override;
  bool isOpacityModifyRGB() const override { return m_bIsOpacityModifyRGB; }
  void setOpacityModifyRGB(bool modify) override;

  // Shows the text, wrapped and aligned.
  void setString(const char* text) override;
  // Shows the text as it is; without fromUpdate it is then wrapped and aligned.
  virtual void setString(const char* text, bool fromUpdate);
  virtual void updateString(bool fromUpdate);
  // The text as last set.
  const char* getString() const override { return m_sInitialString.c_str(); }
  virtual void setCString(const char* text) { setString(text); }
  // Wraps the text within the width (when above 0) and aligns its lines.
  virtual void updateLabel();
  virtual void setAlignment(int alignment);
  // In points; 0 or less: no wrapping.
  virtual void setWidth(float width);
  // On: a word longer than the width breaks at the character that overflows.
  virtual void setLineBreakWithoutSpace(bool breakWithoutSpace);
  void setScale(float scale) override;
  void setScaleX(float scaleX) override;
  void setScaleY(float scaleY) override;
  void setAnchorPoint(const GxPoint& point) override;

  // Another font (children are reused); nothing for null or the same name.
  void setFntFile(const char* fntFile);
  const char* getFntFile() const { return m_sFntFile.c_str(); }
  GxBMFontConfiguration* getConfiguration() const { return m_pConfiguration; }

  // A sprite per character of the string (tag = its index), placed from the
  // node's origin, line after line.
  void createFontChars();
  // Makes the sprites of the first `count` characters ahead, hidden until a
  // text shows them, and room for a text of that length: a later text of at
  // most `count` characters reuses them and allocates nothing.
  void reserveCharacters(unsigned count);

 private:
  // Inserts line feeds where lines overflow the width.
  void wrapWithinWidth();
  // Moves each line by the alignment, relative to the content width.
  void alignLines();
  // Loads and keeps the font's configuration; false when it cannot be read.
  bool useConfiguration(const char* fntFile);

  unsigned char m_cOpacity = 255;
  _gxColor3B m_tColor{255, 255, 255};
  bool m_bIsOpacityModifyRGB = false;
  // The text laid out, as 16-bit code units, with the line feeds of wrapping.
  std::u16string m_sString;
  std::string m_sFntFile;
  std::string m_sInitialString;
  int m_nAlignment = 0;
  float m_fWidth = -1;
  GxBMFontConfiguration* m_pConfiguration = nullptr;
  bool m_bLineBreakWithoutSpaces = false;
  GxPoint m_tImageOffset;
};

}  // namespace gx
