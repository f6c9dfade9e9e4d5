#pragma once

#include <string>
#include <string_view>

namespace gx {

struct GxFontFace;

// A font at a pixel size, found through fontconfig and drawn with FreeType.
// Characters the font lacks come from the system font (a CJK-capable sans
// serif). Advances are whole pixels and there is no kerning, so the width of
// a text is the sum of the widths of its pieces. Main thread only.
class GxTextFont {
 public:
  // The font of that name (a family, full or PostScript name, or the font
  // fontconfig offers in its place, as Liberation Sans for "Arial"); else
  // "MarkerFelt-Wide"; else the system font. False when no font can be had or
  // the size is not 1 to 4096.
  bool open(const char* name, int pixelSize);

  // The file the font was found in.
  const std::string& file() const;
  int ascender() const { return m_ascender; }
  int lineHeight() const { return m_ascender + m_descender; }

  // Width of a run of single-byte characters: control characters and bytes
  // that are not ASCII take no room.
  int runWidth(std::string_view text) const;
  // Advance of "中", the width every multi-byte character takes.
  int wideWidth() const { return m_wideWidth; }

  // Draws white glyphs, premultiplied, over an RGBA bitmap (rows top first).
  // x is the left of the pen, baseline the row of the baseline.
  void drawRun(std::string_view text, int x, int baseline, unsigned char* pixels, int width,
               int height) const;
  // One UTF-8 character in a cell of wideWidth; nothing for invalid bytes.
  void drawCharacter(std::string_view character, int x, int baseline, unsigned char* pixels,
                     int width, int height) const;

 private:
  GxFontFace* m_pFace = nullptr;
  GxFontFace* m_pFallback = nullptr;
  int m_size = 0;
  int m_ascender = 0;
  int m_descender = 0;
  int m_wideWidth = 0;
};

}  // namespace gx
