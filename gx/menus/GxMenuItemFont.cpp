/*
 * Turns a text into a system-font label and hands it to the label item's init, so size, colour and
 * zoom stay with the base; changing the font size builds a new label and swaps it in.
 */
#include "gx/menus/GxMenuItemFont.h"

#include "gx/labels/GxLabelTTF.h"

namespace gx {

namespace {

// A function-local static is built on first use, so the name exists even for items made during
// static initialisation.
std::string& defaultFontName() {
  static std::string name = "Marker Felt";
  return name;
}

constexpr unsigned kDefaultItemFontSize = 32;

}  // namespace

GxMenuItemFont* GxMenuItemFont::create(const char* text, GxObject* target,
                                       SEL_OBJECTFUNC selector) {
  auto* item = new GxMenuItemFont();
  if (!item->initWithString(text, target, selector)) {
    item->release();
    return nullptr;
  }
  item->autorelease();
  return item;
}

void GxMenuItemFont::setDefaultFontName(const char* fontName) {
  defaultFontName() = fontName ? fontName : "";
}

bool GxMenuItemFont::initWithString(const char* text, GxObject* target, SEL_OBJECTFUNC selector) {
  m_sFontName = defaultFontName();
  m_uFontSize = kDefaultItemFontSize;
  GxLabelTTF* label =
      GxLabelTTF::create(text, m_sFontName.c_str(), static_cast<float>(m_uFontSize));
  return label && initWithLabel(label, target, selector);
}

void GxMenuItemFont::setItemFontSize(unsigned fontSize) {
  m_uFontSize = fontSize;
  // The item keeps no copy of its text, so it is read back from the old label before that is
  // replaced.
  auto* current = dynamic_cast<GxLabelProtocol*>(getLabel());
  GxLabelTTF* label = GxLabelTTF::create(current ? current->getString() : "", m_sFontName.c_str(),
                                         static_cast<float>(m_uFontSize));
  if (label) setLabel(label);
}

}  // namespace gx
