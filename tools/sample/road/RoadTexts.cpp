#include "tools/sample/road/RoadTexts.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "extensions/gui/GxEditBox.h"
#include "extensions/gui/GxScrollView.h"
#include "game/ui/CComContentLayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmPagedLayer.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxAffineTransform.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxBMFontConfiguration.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/platform/linux/GxTextField.h"
#include "gx/scene/GxDirector.h"

namespace road {
namespace {

// Rounding of the rendered text's size to whole pixels.
constexpr float kTextSlack = 0.5f;
// An edit box and its text field draw their text inside margins of this
// many points on either side.
constexpr float kEditMargin = 5.0f;
const gx::GxRect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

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

// The box of the button a text window lies in, in the window's own space;
// false for a text that lies in no button.
bool ButtonBoxOf(gx::GxNode& node, gx::GxRect& button) {
  gx::GxNode* parent = node.getParent();
  const int kind = GetWndKind(parent);
  if (GetWndKind(&node) == 0 || (kind != wnd_type_ImageButton && kind != wnd_type_Button)) return false;
  const gx::GxSize& size = parent->getContentSize();
  const gx::GxRect onScreen =
      gx::GxRectApplyAffineTransform({0, 0, size.width, size.height}, parent->nodeToWorldTransform());
  button = gx::GxRectApplyAffineTransform(onScreen, node.worldToNodeTransform());
  return true;
}

// A text window inside a button whose box meets the button's draws its text
// on the button: its box is the part of it that the button's box holds. One
// beside the button (a hint left of it) keeps its own box and is placed
// apart from any frame.
gx::GxRect HeldByButton(gx::GxNode& node, const gx::GxRect& box, bool& beside) {
  gx::GxRect button;
  beside = false;
  if (!ButtonBoxOf(node, button)) return box;
  const gx::GxRect held = Intersection(box, button);
  beside = held.size.width <= 0 || held.size.height <= 0;
  return beside ? box : held;
}

bool Holds(const gx::GxRect& box, const gx::GxRect& drawn) {
  return drawn.getMinX() >= box.getMinX() - kTextSlack && drawn.getMinY() >= box.getMinY() - kTextSlack &&
         drawn.getMaxX() <= box.getMaxX() + kTextSlack && drawn.getMaxY() <= box.getMaxY() + kTextSlack;
}

// The layout window (the text input) whose edit box draws a label's text:
// the text field's while the player types, the box's own label while not;
// null for any other label.
gx::GxNode* EditInputOf(gx::GxNode& label) {
  gx::GxNode* parent = label.getParent();
  if (dynamic_cast<gx::GxLabelTTF*>(&label) == nullptr || parent == nullptr) return nullptr;
  if (dynamic_cast<gx::GxTextField*>(parent) != nullptr) parent = parent->getParent();
  return dynamic_cast<gx::extension::GxEditBox*>(parent) != nullptr ? parent->getParent() : nullptr;
}

// The text a text input shows, typed or not; false for a node that is none.
bool EditTextOf(gx::GxNode& node, std::string& text) {
  if (EditInputOf(node) == nullptr) return false;
  text = static_cast<gx::GxLabelTTF&>(node).getString();
  return true;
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

std::string ShownText(const std::string& text) {
  // A text of several lines stays on the one line of the printout.
  std::string shown;
  for (const char c : text) shown += c == '\n' ? std::string("\\n") : std::string(1, c);
  return shown;
}

// Where a text may draw, in screen points: its frame, what the pictures
// above it (layout windows and images that draw one) hold of their boxes,
// and what shows of the tree there (a paged window's page, a scroll list's
// view).
struct SHold {
  gx::GxRect frame;
  gx::GxRect shown;
  // What a clipping dialog shows: a text that scrolls through it (a notice
  // bar's) is cut there by design, and only one wholly outside is not shown.
  gx::GxRect clipped;
  // The screen, every text's outermost frame but inside a clipping dialog:
  // a text past its edge is cut, one wholly off it (a row slid away) does
  // not show.
  gx::GxRect screen;
};

bool Meets(const gx::GxRect& a, const gx::GxRect& b) {
  const gx::GxRect shared = Intersection(a, b);
  return shared.size.width > kTextSlack && shared.size.height > kTextSlack;
}

// The line of a layout text (TextOf), or empty when it draws nothing or
// nothing of it shows.
std::string TextBoxLine(gx::GxNode& node, const std::string& text, const SHold& hold, const std::string& picture) {
  gx::GxRect drawn;
  gx::GxRect box;
  if (text.empty() || !TextRectsOf(node, drawn, box)) return "";
  const gx::GxAffineTransform toScreen = node.nodeToWorldTransform();
  const gx::GxRect drawnOnScreen = gx::GxRectApplyAffineTransform(drawn, toScreen);
  if (!Meets(drawnOnScreen, hold.shown) || !Meets(drawnOnScreen, hold.clipped) || !Meets(drawnOnScreen, hold.screen)) {
    return "";
  }
  bool beside = false;
  const gx::GxRect own = gx::GxRectApplyAffineTransform(HeldByButton(node, box, beside), toScreen);
  const gx::GxRect held =
      Intersection(beside ? own : Intersection(Intersection(own, hold.frame), hold.shown), hold.screen);
  gx::GxNode* caption = CaptionWindow(node);
  gx::GxNode* input = EditInputOf(node);
  const std::string name = caption != nullptr ? caption->getName() : input != nullptr ? input->getName() : node.getName();
  return "road: text " + name + " \"" + ShownText(text) + "\" drawn " + RectText(drawnOnScreen) +
         (Holds(held, drawnOnScreen) ? " in its box " : " beyond its box ") + RectText(held) + " on " + picture;
}

// The characters of a UTF-8 text: each one's code point and its bytes; a
// byte that starts no character stands for itself.
std::vector<std::pair<unsigned, std::string_view>> Characters(std::string_view text) {
  std::vector<std::pair<unsigned, std::string_view>> characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size()) break;
    unsigned value = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    characters.emplace_back(value, text.substr(i, length));
    i += length;
  }
  return characters;
}

bool IsSpace(unsigned c) { return c <= 0x20 || c == 0x3000; }

// The line of a bitmap-font text whose font has no glyph for some of its
// characters (spaces aside), which draw nothing: "road: text <window>
// "<text>" lacks glyphs for "<characters>" on <picture>"; empty when the
// font has them all or the text's place does not show.
std::string MissingGlyphsLine(gx::GxNode& node, const std::string& text, const SHold& hold,
                              const std::string& picture) {
  auto* label = dynamic_cast<gx::GxLabelBMFont*>(&node);
  if (label == nullptr || label->getConfiguration() == nullptr) return "";
  std::string missing;
  for (const auto& [c, bytes] : Characters(text)) {
    if (!IsSpace(c) && label->getConfiguration()->getCharacterDefinition(c) == nullptr) missing += bytes;
  }
  if (missing.empty()) return "";
  const gx::GxSize& size = node.getContentSize();
  const gx::GxPoint at = node.convertToWorldSpace(gx::GxPoint(size.width / 2, size.height / 2));
  for (const gx::GxRect& shown : {hold.shown, hold.clipped, hold.screen}) {
    if (!shown.containsPoint(at)) return "";
  }
  return "road: text " + node.getName() + " \"" + ShownText(text) + "\" lacks glyphs for \"" + missing + "\" on " +
         picture;
}

// A frame: a layout window that draws a picture, its background or image.
bool IsFrame(gx::GxNode& node) {
  const int kind = GetWndKind(&node);
  if (kind == wnd_type_Window || kind == wnd_type_ScrollWindow) {
    const gx::GxNode* background = node.getChildByTag(kWndBackgroundTag);
    return background != nullptr && background->isVisible();
  }
  const gx::GxNode* image = kind == wnd_type_Image ? node.getChildByTag(kImageSpriteTag) : nullptr;
  return image != nullptr && image->isVisible();
}

gx::GxRect TextFrameOnScreen(gx::GxNode& node, float width, float height) {
  return gx::GxRectApplyAffineTransform({0, 0, width, height}, node.nodeToWorldTransform());
}

// What the node holds of the texts inside it.
SHold HoldInside(gx::GxNode& node, SHold hold) {
  if (IsFrame(node)) {
    hold.frame = Intersection(hold.frame, TextFrameOnScreen(node, node.getContentSize().width, node.getContentSize().height));
  }
  if (auto* dialog = dynamic_cast<CSmUIXMLBase*>(&node); dialog != nullptr && dialog->IsWndScissor()) {
    hold.clipped = ShownInside(node, hold.clipped);
    hold.screen = kEverywhere;
  } else {
    hold.shown = ShownInside(node, hold.shown);
  }
  // A content column at its top, as it opens, shows its texts whole where
  // its clipping dialog lets them; one dragged away scrolls through it.
  if (auto* column = dynamic_cast<CComContentLayer*>(&node);
      column != nullptr && column->GetContent() != nullptr && column->GetContent()->getPositionY() == 0) {
    hold.shown = Intersection(hold.shown, hold.clipped);
  }
  return hold;
}

void CollectLines(gx::GxNode& node, const std::string& picture, const SHold& hold, std::vector<std::string>& lines) {
  // A text that slides or fades (or whose row does) is on its way to its place.
  if (!node.isVisible() || node.numberOfRunningActions() > 0) return;
  std::string text;
  if (LayoutTextOf(node, text) || EditTextOf(node, text)) {
    if (std::string line = TextBoxLine(node, text, hold, picture); !line.empty()) lines.push_back(std::move(line));
    if (std::string line = MissingGlyphsLine(node, text, hold, picture); !line.empty()) lines.push_back(std::move(line));
  }
  if (node.getChildren() == nullptr) return;
  const SHold inside = HoldInside(node, hold);
  for (gx::GxObject* object : *node.getChildren()) {
    if (auto* child = dynamic_cast<gx::GxNode*>(object)) CollectLines(*child, picture, inside, lines);
  }
}

}  // namespace

gx::GxRect ShownInside(gx::GxNode& node, const gx::GxRect& shown) {
  if (auto* dialog = dynamic_cast<CSmUIXMLBase*>(&node); dialog != nullptr && dialog->IsWndScissor()) {
    gx::GxNode* window = dialog->GetRootWnd();
    return window != nullptr ? Intersection(shown, TextFrameOnScreen(*window, window->getContentSize().width,
                                                                     window->getContentSize().height))
                             : gx::GxRect{0, 0, 0, 0};
  }
  if (auto* paged = dynamic_cast<CSmPagedLayer*>(&node); paged != nullptr && paged->GetCurShowWnd() != nullptr) {
    gx::GxPoint origin = paged->getPosition();
    if (gx::GxNode* parent = paged->getParent()) origin = parent->convertToWorldSpace(origin);
    return Intersection(shown,
                        {origin.x, origin.y, paged->GetClipWidth(), paged->GetCurShowWnd()->getContentSize().height});
  }
  if (auto* view = dynamic_cast<gx::extension::GxScrollView*>(&node); view != nullptr && view->isClippingToBounds()) {
    return Intersection(shown, TextFrameOnScreen(node, view->getViewSize().width, view->getViewSize().height));
  }
  return shown;
}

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
  if (EditInputOf(node) != nullptr) {
    // The text of an edit box or its field: the label as drawn, in the box
    // inside the margins of what holds it.
    gx::GxNode* holder = node.getParent();
    const gx::GxSize& size = holder->getContentSize();
    drawn = {0, 0, node.getContentSize().width, node.getContentSize().height};
    const gx::GxRect inner{kEditMargin, 0, size.width - 2 * kEditMargin, size.height};
    box = gx::GxRectApplyAffineTransform(
        gx::GxRectApplyAffineTransform(inner, holder->nodeToWorldTransform()), node.worldToNodeTransform());
    return true;
  }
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
  const gx::GxSize& size = gx::GxDirector::sharedDirector()->getWinSize();
  const gx::GxRect screen{0, 0, size.width, size.height};
  if (root != nullptr) CollectLines(*root, picture, {kEverywhere, kEverywhere, kEverywhere, screen}, lines);
  return lines;
}

}  // namespace road
