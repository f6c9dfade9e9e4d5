#include "tools/sample/road/RoadOverlaps.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "extensions/gui/GxScrollView.h"
#include "game/ui/CSmPagedLayer.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxAffineTransform.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxGeometry.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxNode.h"
#include "gx/sprites/GxSprite.h"
#include "tools/sample/road/RoadTexts.h"

namespace road {
namespace {

// Boxes that share no more than this (rounding, a shared edge, the soft rim
// of a glow) do not overlap.
constexpr float kOverlapSlack = 4.0f;

enum class EControl { kText, kPicture, kButton };

struct SControl {
  gx::GxNode* node;
  gx::GxNode* window;  // the layout window it lies in
  std::string dialog;  // the name of its layout's top window: the dialog it belongs to
  std::string name;
  EControl kind;
  bool taps;           // a button that takes taps
  bool shows;          // it draws something: a text, a picture, a button with an image of its own
  gx::GxRect box;      // its layout box on the screen
  gx::GxRect drawn;    // the box and what it draws beyond it, within any clip above it
};

gx::GxRect ScreenBox(gx::GxNode& node, const gx::GxRect& own) {
  return gx::GxRectApplyAffineTransform(own, node.nodeToWorldTransform());
}

bool Clip(const gx::GxRect& clip, gx::GxRect& box) {
  const float x0 = std::max(clip.getMinX(), box.getMinX());
  const float y0 = std::max(clip.getMinY(), box.getMinY());
  const float x1 = std::min(clip.getMaxX(), box.getMaxX());
  const float y1 = std::min(clip.getMaxY(), box.getMaxY());
  if (x1 - x0 <= kOverlapSlack || y1 - y0 <= kOverlapSlack) return false;
  box = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

gx::GxRect Joined(const gx::GxRect& a, const gx::GxRect& b) {
  const float x0 = std::min(a.getMinX(), b.getMinX());
  const float y0 = std::min(a.getMinY(), b.getMinY());
  return {x0, y0, std::max(a.getMaxX(), b.getMaxX()) - x0, std::max(a.getMaxY(), b.getMaxY()) - y0};
}

bool Overlap(const gx::GxRect& a, const gx::GxRect& b) {
  gx::GxRect shared = b;
  return Clip(a, shared);
}

bool Contains(const gx::GxRect& outer, const gx::GxRect& inner) {
  return inner.getMinX() >= outer.getMinX() - kOverlapSlack && inner.getMinY() >= outer.getMinY() - kOverlapSlack &&
         inner.getMaxX() <= outer.getMaxX() + kOverlapSlack && inner.getMaxY() <= outer.getMaxY() + kOverlapSlack;
}

bool IsButton(int kind) {
  return kind == wnd_type_ImageButton || kind == wnd_type_Button || kind == wnd_type_TextButton;
}

// The nearest layout window above the node.
gx::GxNode* WindowOf(gx::GxNode& node) {
  for (gx::GxNode* up = node.getParent(); up != nullptr; up = up->getParent()) {
    const int kind = GetWndKind(up);
    if (kind == wnd_type_Window || kind == wnd_type_ScrollWindow || kind == wnd_type_RootWindow) return up;
  }
  return nullptr;
}

}  // namespace

std::string DialogOf(gx::GxNode& node) {
  std::string dialog;
  for (gx::GxNode* up = &node; up != nullptr; up = up->getParent()) {
    const int kind = GetWndKind(up);
    if (kind == wnd_type_Window || kind == wnd_type_ScrollWindow) dialog = up->getName();
  }
  return dialog;
}

namespace {

// Dialogs that lie over others by design, by the names of their top windows
// ("*": any other dialog), some only while the common background ("wnd_bg")
// shows: whatever the upper dialog's controls cover of the lower one's is
// meant, also beyond the upper dialog's frames.
struct SMeantCover {
  const char* upper;
  const char* lower;
  bool onBackdrop;
  const char* why;
};
constexpr char kCommonBackground[] = "wnd_bg";
constexpr SMeantCover kMeantCovers[] = {
    {"*", kCommonBackground, true, "the common background is the backdrop of the dialog that lies on it"},
    {"main_up", "*", true, "the top bar stands over the dialogs of the small background, which keep it up"},
    {"sel_accounts_dlg", "denglu_dlg", false, "the account selection opens over the login screen"},
};

// Controls that lie over the other controls of their dialog by design, by
// name, each with its reason.
struct SMeantControl {
  const char* name;
  const char* why;
};
constexpr SMeantControl kMeantControls[] = {
    {"kit_reg_cover", "the kit's binding pop-up shows a full-screen cover behind it, over the registration"},
};

// Windows whose controls lie over the other controls of their dialog by
// design (not over each other), by name, each with its reason.
constexpr SMeantControl kMeantWindows[] = {
    {"kit_list", "the kit's saved-accounts drop-down opens under the account field, over the fields below it"},
};

bool MeantCover(const SControl& lower, const SControl& upper, bool backdrop) {
  if (std::any_of(std::begin(kMeantControls), std::end(kMeantControls),
                  [&](const SMeantControl& meant) { return upper.name == meant.name; })) {
    return true;
  }
  if (upper.window != nullptr && lower.window != upper.window &&
      std::any_of(std::begin(kMeantWindows), std::end(kMeantWindows),
                  [&](const SMeantControl& meant) { return upper.window->getName() == meant.name; })) {
    return true;
  }
  if (lower.dialog == upper.dialog) return false;
  // The main screen and its top bar are laid out together.
  if (lower.dialog == "main_root" && upper.dialog == "main_up") return false;
  return std::any_of(std::begin(kMeantCovers), std::end(kMeantCovers), [&](const SMeantCover& cover) {
    return (backdrop || !cover.onBackdrop) && (cover.upper == std::string("*") || upper.dialog == cover.upper) &&
           (cover.lower == std::string("*") || lower.dialog == cover.lower);
  });
}

// A picture draws an image: an image window a sprite of its own (its
// image, or what the client put in its place), a window its background.
bool DrawsImage(gx::GxNode& node, int kind) {
  if (kind == wnd_type_Window || kind == wnd_type_ScrollWindow) {
    gx::GxNode* background = node.getChildByTag(kWndBackgroundTag);
    return background != nullptr && background->isVisible();
  }
  if (kind != wnd_type_Image || node.getChildren() == nullptr) return false;
  for (gx::GxObject* object : *node.getChildren()) {
    auto* sprite = dynamic_cast<gx::GxSprite*>(object);
    if (sprite != nullptr && sprite->isVisible()) return true;
  }
  return false;
}

// Whether a child node is one of its parent's own pictures: shown, and
// neither a layout window nor a text.
bool IsPictureChild(gx::GxNode* child) {
  std::string text;
  return child != nullptr && child->isVisible() && GetWndKind(child) == 0 && !LayoutTextOf(*child, text) &&
         dynamic_cast<gx::GxLabelBMFont*>(child) == nullptr;
}

// What the node's own pictures draw (its images, state pictures, head,
// marks and effects), not its texts nor the layout windows inside it, joined
// to the box.
gx::GxRect DrawnBy(gx::GxNode& node, gx::GxRect drawn) {
  if (node.getChildren() == nullptr) return drawn;
  for (gx::GxObject* object : *node.getChildren()) {
    auto* child = dynamic_cast<gx::GxNode*>(object);
    if (!IsPictureChild(child)) continue;
    // A sprite draws its texture's rectangle at its offset.
    auto* sprite = dynamic_cast<gx::GxSprite*>(child);
    if (sprite != nullptr && sprite->getTextureRect().size.width > 0 && sprite->getTextureRect().size.height > 0) {
      const gx::GxRect& rect = sprite->getTextureRect();
      const gx::GxPoint& at = sprite->getOffsetPosition();
      drawn = Joined(drawn, ScreenBox(*sprite, {at.x, at.y, rect.size.width, rect.size.height}));
    }
    drawn = DrawnBy(*child, drawn);
  }
  return drawn;
}

// Whether the node draws an image of its own (a sprite inside it that is
// neither a text nor a layout window): a button without one only takes the
// tap where it lies.
bool DrawsOwnImage(gx::GxNode& node) {
  if (node.getChildren() == nullptr) return false;
  for (gx::GxObject* object : *node.getChildren()) {
    auto* child = dynamic_cast<gx::GxNode*>(object);
    if (!IsPictureChild(child)) continue;
    auto* sprite = dynamic_cast<gx::GxSprite*>(child);
    if ((sprite != nullptr && sprite->getTextureRect().size.width > 0) || DrawsOwnImage(*child)) return true;
  }
  return false;
}

// The node as a control: false for any other node. A button's caption is
// its button's.
bool AsControl(gx::GxNode& node, SControl& control) {
  const int kind = GetWndKind(&node);
  gx::GxRect own{0, 0, node.getContentSize().width, node.getContentSize().height};
  std::string text;
  // The client's own digits (counters over the scene) are named by their text.
  auto* digits = kind == 0 ? dynamic_cast<gx::GxLabelBMFont*>(&node) : nullptr;
  if (digits != nullptr && digits->getString() != nullptr) text = digits->getString();
  if (digits != nullptr || LayoutTextOf(node, text)) {
    gx::GxRect box;
    if (text.empty() || CaptionWindow(node) != nullptr || !TextRectsOf(node, own, box)) return false;
    const std::string name = digits != nullptr ? "\"" + text + "\"" : node.getName();
    control = {&node, nullptr, {}, name, EControl::kText, false, true, {}, {}};
  } else if (IsButton(kind)) {
    auto* item = dynamic_cast<gx::GxMenuItem*>(&node);
    control = {&node, nullptr, {}, node.getName(), EControl::kButton, item == nullptr || item->isEnabled(),
               DrawsOwnImage(node), {}, {}};
  } else if (DrawsImage(node, kind)) {
    control = {&node, nullptr, {}, node.getName(), EControl::kPicture, false, true, {}, {}};
  } else {
    return false;
  }
  control.window = WindowOf(node);
  control.dialog = DialogOf(node);
  control.box = ScreenBox(node, own);
  control.drawn = control.kind == EControl::kText ? control.box : DrawnBy(node, control.box);
  return true;
}

void Collect(gx::GxNode& node, gx::GxRect clip, std::vector<SControl>& controls) {
  if (!node.isVisible()) return;
  // A control that slides or fades is on its way to its place.
  if (node.numberOfRunningActions() > 0) return;
  SControl control;
  if (AsControl(node, control) && Clip(clip, control.drawn)) controls.push_back(control);
  // A dialog that clips its drawing shows it within its root window.
  if (auto* dialog = dynamic_cast<CSmUIXMLBase*>(&node); dialog != nullptr && dialog->IsWndScissor()) {
    gx::GxNode* window = dialog->GetRootWnd();
    gx::GxRect shown{0, 0, 0, 0};
    if (window != nullptr) shown = ScreenBox(*window, {0, 0, window->getContentSize().width, window->getContentSize().height});
    if (!Clip(clip, shown)) return;
    clip = shown;
  }
  // A paged window shows its current page only, within its frame: its other
  // pages lie beside it, cut off.
  if (auto* paged = dynamic_cast<CSmPagedLayer*>(&node); paged != nullptr && paged->GetCurShowWnd() != nullptr) {
    gx::GxPoint origin = paged->getPosition();
    if (gx::GxNode* parent = paged->getParent()) origin = parent->convertToWorldSpace(origin);
    gx::GxRect shown{origin.x, origin.y, paged->GetClipWidth(), paged->GetCurShowWnd()->getContentSize().height};
    if (!Clip(clip, shown)) return;
    clip = shown;
  }
  // A scroll list shows its rows within its view.
  if (auto* view = dynamic_cast<gx::extension::GxScrollView*>(&node); view != nullptr && view->isClippingToBounds()) {
    gx::GxRect shown = ScreenBox(node, {0, 0, view->getViewSize().width, view->getViewSize().height});
    if (!Clip(clip, shown)) return;
    clip = shown;
  }
  for (gx::GxNode* child : DrawnChildren(node)) Collect(*child, clip, controls);
}

bool IsAbove(const gx::GxNode* upper, const gx::GxNode* lower) {
  for (const gx::GxNode* up = lower->getParent(); up != nullptr; up = up->getParent()) {
    if (up == upper) return true;
  }
  return false;
}

// Whether the upper control, drawn after the lower, overlaps it where no
// layout means it to.
bool Unmeant(const SControl& lower, const SControl& upper, bool backdrop) {
  if (!Overlap(lower.drawn, upper.drawn) || IsAbove(lower.node, upper.node) || IsAbove(upper.node, lower.node)) {
    return false;
  }
  if (lower.kind == EControl::kText && upper.kind == EControl::kText) return false;
  if (MeantCover(lower, upper, backdrop)) return false;
  // Controls of different windows: one lies on the other's panel or frame,
  // or a frame hides one whole, as meant; they overlap when they cut each
  // other, or when a button lies on another window's button, which both
  // take the tap.
  if (lower.window != upper.window) {
    return (lower.taps && upper.taps) || (!Contains(lower.drawn, upper.drawn) && !Contains(upper.drawn, lower.drawn));
  }
  // One window's layout places its controls: where their boxes meet, it
  // means them to, but for two buttons that both take the tap or a text
  // drawn under a button or picture (a button that draws nothing, a touch
  // area, hides no text). Two controls of one box are one place's
  // alternates.
  if (!Overlap(lower.box, upper.box)) return true;
  if (Contains(lower.box, upper.box) && Contains(upper.box, lower.box)) return false;
  return (lower.taps && upper.taps) || (lower.kind == EControl::kText && upper.shows);
}

// The main screen lies under every dialog: what it draws over one is not
// meant, whatever it draws there.
constexpr char kMainScreen[] = "main_root";

// A picture of a dialog (a window's background, an image): the sample tree's
// panels and frames are opaque, so what a dialog's picture drawn later
// covers of another dialog is not seen; that dialog lies over it.
bool Covers(const SControl& picture) {
  return picture.kind == EControl::kPicture && !picture.dialog.empty() && picture.dialog != kMainScreen;
}

// Whether a picture of another dialog than the control's (of that dialog,
// when one is named), drawn after it, holds the whole region.
bool CoveredAfter(const std::vector<SControl>& controls, size_t control, const gx::GxRect& region,
                  const std::string& dialog) {
  for (size_t cover = control + 1; cover < controls.size(); ++cover) {
    const SControl& picture = controls[cover];
    if (picture.dialog == controls[control].dialog || (!dialog.empty() && picture.dialog != dialog)) continue;
    if (Covers(picture) && Contains(picture.box, region)) return true;
  }
  return false;
}

// The controls, in drawing order, that a picture of another dialog drawn
// after them hides whole: what lies over them is not seen.
std::vector<bool> HiddenByLaterDialogs(const std::vector<SControl>& controls) {
  std::vector<bool> hidden(controls.size(), false);
  for (size_t control = 0; control < controls.size(); ++control) {
    hidden[control] = CoveredAfter(controls, control, controls[control].drawn, {});
  }
  return hidden;
}

// Whether the upper control lies where a picture of its own dialog, drawn
// after the lower control, covers the lower one: a dialog lies over what it
// covers, as meant. A text or button of a dialog on nothing of its own mixes
// with what it lies on.
bool OnItsDialogsFrame(const std::vector<SControl>& controls, size_t lower, size_t upper) {
  if (controls[lower].dialog == controls[upper].dialog) return false;
  gx::GxRect shared = controls[upper].drawn;
  if (!Clip(controls[lower].drawn, shared)) return false;
  return CoveredAfter(controls, lower, shared, controls[upper].dialog);
}

}  // namespace

std::vector<std::string> OverlapLines(gx::GxNode* root, const std::string& picture) {
  std::vector<SControl> controls;
  if (root != nullptr) Collect(*root, {-1e9f, -1e9f, 2e9f, 2e9f}, controls);
  const bool backdrop = std::any_of(controls.begin(), controls.end(),
                                    [](const SControl& control) { return control.dialog == kCommonBackground; });
  const std::vector<bool> hidden = HiddenByLaterDialogs(controls);
  std::vector<std::string> lines;
  for (size_t upper = 0; upper < controls.size(); ++upper) {
    for (size_t lower = 0; lower < upper; ++lower) {
      if (hidden[lower] || hidden[upper] || !Unmeant(controls[lower], controls[upper], backdrop) ||
          OnItsDialogsFrame(controls, lower, upper)) {
        continue;
      }
      std::string line = "road: overlap " + controls[upper].name + " over " + controls[lower].name + " on " + picture;
      // A name that two controls share (a row's) tells of one place once.
      if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
    }
  }
  return lines;
}

std::vector<gx::GxNode*> DrawnChildren(gx::GxNode& node) {
  std::vector<gx::GxNode*> children;
  if (node.getChildren() == nullptr) return children;
  for (gx::GxObject* object : *node.getChildren()) {
    if (auto* child = dynamic_cast<gx::GxNode*>(object)) children.push_back(child);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const gx::GxNode* a, const gx::GxNode* b) { return a->getZOrder() < b->getZOrder(); });
  return children;
}

}  // namespace road
