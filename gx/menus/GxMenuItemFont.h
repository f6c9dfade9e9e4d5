#pragma once

#include <string>

#include "gx/menus/GxMenuItem.h"

namespace gx {

// A label item whose label is a system-font label of its text, in the
// process-wide default font ("Marker Felt", 32) unless changed.
class GxMenuItemFont : public GxMenuItemLabel {
 public:
  // Autoreleased; null when the label cannot be made.
  static GxMenuItemFont* create(const char* text, GxObject* target, SEL_OBJECTFUNC selector);
  // The font name of items made from now on.
  static void setDefaultFontName(const char* fontName);

  bool initWithString(const char* text, GxObject* target, SEL_OBJECTFUNC selector);
  // A new label of the current text in the item's font at this size.
  void setItemFontSize(unsigned fontSize);
  // The item's own font, used from its next size on ("" is the system font).
  void setItemFontName(const char* fontName) { m_sFontName = fontName ? fontName : ""; }

 private:
  unsigned m_uFontSize = 0;
  std::string m_sFontName;
};

}  // namespace gx
