#include "tools/sample/road/RoadTexts.h"

#include <algorithm>
#include <cstdio>

#include "game/ui/CSmLabel.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxAffineTransform.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"

namespace road {
namespace {

// Rounding of the rendered text's size to whole pixels.
constexpr float kTextSlack = 0.5f;

gx::GxRect Union(const gx::GxRect& a, const gx::GxRect& b) {
  const float x0 = std::min(a.getMinX(), b.getMinX());
  const float y0 = std::min(a.getMinY(), b.getMinY());
  return {x0, y0, std::max(a.getMaxX(), b.getMaxX()) - x0, std::max(a.getMaxY(), b.getMaxY()) - y0};
}

bool Holds(const gx::GxRect& box, const gx::GxRect& drawn) {
  return drawn.getMinX() >= box.getMinX() - kTextSlack && drawn.getMinY() >= box.getMinY() - kTextSlack &&
         drawn.getMaxX() <= box.getMaxX() + kTextSlack && drawn.getMaxY() <= box.getMaxY() + kTextSlack;
}

// The glyphs shown, in the label's own space; false when none shows.
bool GlyphsDrawn(gx::GxLabelBMFont& label, gx::GxRect& drawn) {
  bool any = false;
  for (gx::GxObject* object : *label.getChildren()) {
    auto* glyph = dynamic_cast<gx::GxNode*>(object);
    if (glyph == nullptr || !glyph->isVisible()) continue;
    drawn = any ? Union(drawn, glyph->boundingBox()) : glyph->boundingBox();
    any = true;
  }
  return any;
}

// The text of a layout text window; false for a node that is none.
bool TextOf(gx::GxNode& node, std::string& text) {
  const char* shown = nullptr;
  if (GetWndKind(&node) == wnd_type_StaticText) {
    if (auto* label = dynamic_cast<CSmLabel*>(&node)) shown = label->getString();
  } else if (GetWndKind(&node) == wnd_type_StaticText_BMFont) {
    if (auto* label = dynamic_cast<gx::GxLabelBMFont*>(&node)) shown = label->getString();
  }
  if (shown == nullptr) return false;
  text = shown;
  return true;
}

// The text's drawn rectangle and its box in the node's own space; false when
// nothing is drawn.
bool TextRects(gx::GxNode& node, gx::GxRect& drawn, gx::GxRect& box) {
  if (auto* label = dynamic_cast<CSmLabel*>(&node)) {
    const gx::GxSize& size = label->getContentSize();
    const gx::GxSize& dimensions = label->getDimensions();
    drawn = {0, 0, size.width, size.height};
    box = {0, 0, dimensions.width, dimensions.height > 0 ? dimensions.height : size.height};
    return true;
  }
  auto* label = dynamic_cast<gx::GxLabelBMFont*>(&node);
  if (label == nullptr || label->getChildren() == nullptr || !GlyphsDrawn(*label, drawn)) return false;
  box = {0, 0, label->getContentSize().width, label->getContentSize().height};
  return true;
}

bool Shown(gx::GxNode* node) {
  for (; node != nullptr; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

std::string RectText(const gx::GxRect& r) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f,%.0f %.0fx%.0f", r.origin.x, r.origin.y, r.size.width, r.size.height);
  return text;
}

}  // namespace

std::string TextBoxLine(gx::GxNode* node) {
  const std::string name = node != nullptr ? node->getName() : "(none)";
  std::string text;
  if (node == nullptr || !Shown(node) || !TextOf(*node, text)) return "road: text " + name + " not shown";
  gx::GxRect drawn;
  gx::GxRect box;
  if (text.empty() || !TextRects(*node, drawn, box)) return "";
  const gx::GxAffineTransform toScreen = node->nodeToWorldTransform();
  return "road: text " + name + " \"" + text + "\" drawn " + RectText(gx::GxRectApplyAffineTransform(drawn, toScreen)) +
         (Holds(box, drawn) ? " in its box " : " beyond its box ") +
         RectText(gx::GxRectApplyAffineTransform(box, toScreen));
}

}  // namespace road
