#pragma once

#include <string>
#include <string_view>

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"

namespace gx {

// One character of a bitmap font: its rectangle in the atlas and how it is
// placed, in pixels × the content scale factor.
struct GxBMFontDef {
  unsigned charID = 0;
  GxRect rect;
  short xOffset = 0;
  short yOffset = 0;
  short xAdvance = 0;
};

struct GxBMFontPadding {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A parsed bitmap-font description (".fnt" text): the atlas image, the line
// height and every character's definition. Pixel metrics are multiplied by the
// content scale factor when read.
class GxBMFontConfiguration : public GxObject {
 public:
  // Parsed from the file with the director's content scale factor,
  // autoreleased; null when the file cannot be read (see initWithFNTfile).
  static GxBMFontConfiguration* create(const char* fntFile, std::string* refusal = nullptr);

  GxBMFontConfiguration() = default;
  ~GxBMFontConfiguration() override;
  GxBMFontConfiguration(const GxBMFontConfiguration&) = delete;
  GxBMFontConfiguration& operator=(const GxBMFontConfiguration&) = delete;

  // False when the file cannot be read or drawn from (e.g. it uses more than
  // one atlas page); the file and the reason then go to `refusal` when one
  // is given, else to a log line.
  bool initWithFNTfile(const char* fntFile, std::string* refusal = nullptr);
  // Reads the description's lines; the atlas name is taken relative to the
  // folder of fntFile. Unknown lines are skipped and missing values are 0.
  // False when the file uses more than one atlas page: a label draws every
  // character from one texture.
  bool parseConfigText(std::string_view text, const char* fntFile, float contentScale);

  // Null for a character the font does not define.
  const GxBMFontDef* getCharacterDefinition(unsigned charID) const;
  unsigned getCharacterCount() const;
  // Line height: "lineHeight" × the content scale factor.
  int getCommonHeight() const { return m_nCommonHeight; }
  const GxBMFontPadding& getPadding() const { return m_tPadding; }
  // Full path of the atlas image.
  const std::string& getAtlasName() const { return m_sAtlasName; }
  // The kerning amount of the pair, 0 when the file gives none.
  int getKerningAmount(int first, int second) const;

 private:
  struct CharEntry;
  struct KerningEntry;

  void parseCharacter(std::string_view line, float contentScale);
  void parseKerning(std::string_view line);
  void purge();

  CharEntry* m_pCharacters = nullptr;
  int m_nCommonHeight = 0;
  GxBMFontPadding m_tPadding;
  std::string m_sAtlasName;
  KerningEntry* m_pKerning = nullptr;
};

// The configuration cached under that exact file name, parsed and cached on
// first use; null when the file cannot be read. A refused file is not cached
// (each call tries it again) and is logged once per reason while the cache
// lives.
GxBMFontConfiguration* FNTConfigLoadFile(const char* fntFile);
// Releases every cached configuration and the cache.
void FNTConfigRemoveCache();

}  // namespace gx
