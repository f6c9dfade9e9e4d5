#include "tools/sample/road/RoadTexts.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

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

gx::GxRect Intersection(const gx::GxRect& a, const gx::GxRect& b) {
  const float x0 = std::max(a.getMinX(), b.getMinX());
  const float y0 = std::max(a.getMinY(), b.getMinY());
  return {x0, y0, std::max(0.0f, std::min(a.getMaxX(), b.getMaxX()) - x0),
          std::max(0.0f, std::min(a.getMaxY(), b.getMaxY()) - y0)};
}

// A text window inside a button whose box meets the button's draws its text
// on the button: its box is the part of it that the button's box holds. One
// beside the button (a hint left of it) keeps its own box.
gx::GxRect HeldByButton(gx::GxNode& node, const gx::GxRect& box) {
  gx::GxNode* button = node.getParent();
  const int kind = GetWndKind(button);
  if (GetWndKind(&node) == 0 || (kind != wnd_type_ImageButton && kind != wnd_type_Button)) return box;
  const gx::GxSize& size = button->getContentSize();
  const gx::GxRect onScreen =
      gx::GxRectApplyAffineTransform({0, 0, size.width, size.height}, button->nodeToWorldTransform());
  const gx::GxRect held = Intersection(box, gx::GxRectApplyAffineTransform(onScreen, node.worldToNodeTransform()));
  return held.size.width > 0 && held.size.height > 0 ? held : box;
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

std::string RectText(const gx::GxRect& r) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f,%.0f %.0fx%.0f", r.origin.x, r.origin.y, r.size.width, r.size.height);
  return text;
}

// The line of a layout text (TextOf), or empty when it draws nothing.
std::string TextBoxLine(gx::GxNode& node, const std::string& text, const std::string& picture) {
  gx::GxRect drawn;
  gx::GxRect box;
  if (text.empty() || !TextRectsOf(node, drawn, box)) return "";
  box = HeldByButton(node, box);
  gx::GxNode* caption = CaptionWindow(node);
  const std::string name = caption != nullptr ? caption->getName() : node.getName();
  const gx::GxAffineTransform toScreen = node.nodeToWorldTransform();
  // A text of several lines stays on the one line of the printout.
  std::string shown;
  for (const char c : text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  return "road: text " + name + " \"" + shown + "\" drawn " + RectText(gx::GxRectApplyAffineTransform(drawn, toScreen)) +
         (Holds(box, drawn) ? " in its box " : " beyond its box ") +
         RectText(gx::GxRectApplyAffineTransform(box, toScreen)) + " on " + picture;
}

void CollectLines(gx::GxNode& node, const std::string& picture, std::vector<std::string>& lines) {
  if (!node.isVisible()) return;
  std::string text;
  if (LayoutTextOf(node, text)) {
    if (std::string line = TextBoxLine(node, text, picture); !line.empty()) lines.push_back(std::move(line));
  }
  if (node.getChildren() == nullptr) return;
  for (gx::GxObject* object : *node.getChildren()) {
    if (auto* child = dynamic_cast<gx::GxNode*>(object)) CollectLines(*child, picture, lines);
  }
}

}  // namespace

gx::GxNode* CaptionWindow(gx::GxNode& label) {
  gx::GxNode* parent = label.getParent();
  if (parent == nullptr || GetWndKind(&label) != 0) return nullptr;
  const int kind = GetWndKind(parent);
  if (kind == wnd_type_HorzBar || kind == wnd_type_VertBar) return parent;
  if (kind != 0) return nullptr;
  gx::GxNode* button = parent->getParent();
  const int buttonKind = GetWndKind(button);
  return buttonKind == wnd_type_ImageButton || buttonKind == wnd_type_Button ? button : nullptr;
}

bool LayoutTextOf(gx::GxNode& node, std::string& text) {
  const char* shown = nullptr;
  if (GetWndKind(&node) == wnd_type_StaticText || CaptionWindow(node) != nullptr) {
    if (auto* label = dynamic_cast<CSmLabel*>(&node)) shown = label->getString();
  } else if (GetWndKind(&node) == wnd_type_StaticText_BMFont) {
    if (auto* label = dynamic_cast<gx::GxLabelBMFont*>(&node)) shown = label->getString();
  }
  if (shown == nullptr) return false;
  text = shown;
  return true;
}

bool TextRectsOf(gx::GxNode& node, gx::GxRect& drawn, gx::GxRect& box) {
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

std::vector<std::string> TextBoxLines(gx::GxNode* root, const std::string& picture) {
  std::vector<std::string> lines;
  if (root != nullptr) CollectLines(*root, picture, lines);
  return lines;
}

}  // namespace road
