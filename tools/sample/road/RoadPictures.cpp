#include "tools/sample/road/RoadPictures.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxAffineTransform.h"
#include "gx/base/GxArray.h"
#include "gx/render/GxGL.h"
#include "gx/render/GxTexture2D.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxNode.h"
#include "gx/sprites/GxSprite.h"
#include "tools/sample/road/RoadOverlaps.h"
#include "tools/sample/road/RoadTexts.h"

namespace road {
namespace {

// Rounding of a box's edges to whole points.
constexpr float kEdgeSlack = 1.0f;
constexpr char kMainScreenDialog[] = "main_root";
// Below this alpha a picture is a shade, a ring, a mask or a glow, drawn to
// let what lies beneath show; a panel drawn nearly opaque should hide the map.
constexpr int kPanelAlpha = 200;

gx::GxRect NodeOnScreen(gx::GxNode& node) {
  const gx::GxSize& size = node.getContentSize();
  return gx::GxRectApplyAffineTransform({0, 0, size.width, size.height}, node.nodeToWorldTransform());
}

bool BoxHolds(const gx::GxRect& outer, const gx::GxRect& inner) {
  return inner.getMinX() >= outer.getMinX() - kEdgeSlack && inner.getMinY() >= outer.getMinY() - kEdgeSlack &&
         inner.getMaxX() <= outer.getMaxX() + kEdgeSlack && inner.getMaxY() <= outer.getMaxY() + kEdgeSlack;
}

// The alpha of the texture's pixel, read back through a frame buffer that
// draws into the texture; opaque when the texture cannot be read.
int TextureAlpha(gx::GxTexture2D& texture, int x, int y) {
  int previous = 0;
  gx::GxGL::getIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  unsigned buffer = 0;
  gx::GxGL::genFramebuffers(1, &buffer);
  gx::GxGL::bindFramebuffer(GL_FRAMEBUFFER, buffer);
  gx::GxGL::framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getName(), 0);
  unsigned char rgba[4] = {0, 0, 0, 255};
  if (gx::GxGL::checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    gx::GxGL::readPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }
  gx::GxGL::bindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(previous));
  gx::GxGL::deleteFramebuffers(1, &buffer);
  return rgba[3];
}

// The alpha a sprite draws the middle of its image with: its texture's
// there times its opacity.
int MiddleAlpha(gx::GxSprite& sprite) {
  gx::GxTexture2D* texture = sprite.getTexture();
  const gx::GxRect& rect = sprite.getTextureRect();
  if (texture == nullptr || rect.size.width <= 0 || rect.size.height <= 0) return 255;
  const float scale = gx::contentScaleFactor();
  const int x = static_cast<int>((rect.getMidX()) * scale);
  const int y = static_cast<int>((rect.getMidY()) * scale);
  if (x < 0 || y < 0 || x >= static_cast<int>(texture->getPixelsWide()) || y >= static_cast<int>(texture->getPixelsHigh()))
    return 255;
  return TextureAlpha(*texture, x, y) * sprite.getOpacity() / 255;
}

// The lowest alpha the middles of the images are drawn with (the node, when
// a sprite, and the sprites inside it that are no layout windows), blank
// ones (alpha 0) aside; 0 when every image is blank.
int PictureAlpha(gx::GxNode& node) {
  int lowest = 0;
  if (auto* sprite = dynamic_cast<gx::GxSprite*>(&node)) lowest = MiddleAlpha(*sprite);
  for (gx::GxNode* child : DrawnChildren(node)) {
    if (!child->isVisible() || GetWndKind(child) != 0) continue;
    const int alpha = PictureAlpha(*child);
    if (alpha > 0 && (lowest == 0 || alpha < lowest)) lowest = alpha;
  }
  return lowest;
}

// The images a layout node draws as a picture: a window's background, an
// image window's sprites; null for any other node.
gx::GxNode* PictureOf(gx::GxNode& node) {
  const int kind = GetWndKind(&node);
  if (kind == wnd_type_Window || kind == wnd_type_ScrollWindow) {
    gx::GxNode* background = node.getChildByTag(kWndBackgroundTag);
    return background != nullptr && background->isVisible() ? background : nullptr;
  }
  return kind == wnd_type_Image ? &node : nullptr;
}

struct SPicture {
  std::string name;
  std::string dialog;
  gx::GxRect box;
  int alpha;
};

void CollectPictures(gx::GxNode& node, std::vector<SPicture>& pictures) {
  // A picture that fades is on its way in or out.
  if (!node.isVisible() || node.numberOfRunningActions() > 0) return;
  if (gx::GxNode* images = PictureOf(node)) {
    const int alpha = PictureAlpha(*images);
    if (alpha > 0) pictures.push_back({node.getName(), DialogOf(node), NodeOnScreen(node), alpha});
  }
  for (gx::GxNode* child : DrawnChildren(node)) CollectPictures(*child, pictures);
}

void CollectCloseButtons(gx::GxNode& node, const std::string& picture, std::vector<std::string>& lines) {
  if (!node.isVisible()) return;
  const int kind = GetWndKind(&node);
  const bool button = kind == wnd_type_ImageButton || kind == wnd_type_Button || kind == wnd_type_TextButton;
  if (button && node.getName().starts_with("bt_close")) {
    // The window that holds it: its nearest layout window.
    gx::GxNode* window = node.getParent();
    while (window != nullptr && GetWndKind(window) != wnd_type_Window && GetWndKind(window) != wnd_type_ScrollWindow) {
      window = window->getParent();
    }
    const gx::GxRect box = NodeOnScreen(node);
    if (window != nullptr && !NodeOnScreen(*window).containsPoint({box.getMidX(), box.getMidY()})) {
      lines.push_back("road: close " + node.getName() + " off its box " + window->getName() + " on " + picture);
    }
  }
  for (gx::GxNode* child : DrawnChildren(node)) CollectCloseButtons(*child, picture, lines);
}

// Whether everything the button draws is a sprite named as the panel it
// lies on (a layout image is named by its address): no caption, icon or
// effect of its own. A button that draws nothing at all is a touch area.
bool DrawsOnlyPanel(gx::GxNode& node, const std::string& panel, bool& drawsPanel) {
  for (gx::GxNode* child : DrawnChildren(node)) {
    if (!child->isVisible()) continue;
    if (GetWndKind(child) != 0) return false;
    auto* sprite = dynamic_cast<gx::GxSprite*>(child);
    if (sprite != nullptr && sprite->getTextureRect().size.width > 0) {
      if (sprite->getName() != panel) return false;
      drawsPanel = true;
    }
    if (!DrawsOnlyPanel(*child, panel, drawsPanel)) return false;
  }
  return true;
}

// Whether the button draws nothing but one picture of its own and a caption
// of blanks: a caption that shows nothing on a box with nothing on it. A
// caption without any text yet (a row's button before its first show) is
// none.
bool DrawsOnlyABlankCaption(gx::GxNode& node, gx::GxSprite*& own, bool& blank) {
  for (gx::GxNode* child : DrawnChildren(node)) {
    if (!child->isVisible()) continue;
    std::string text;
    if (LayoutTextOf(*child, text)) {
      if (text.empty() || text.find_first_not_of(' ') != std::string::npos) return false;
      blank = true;
      continue;
    }
    if (GetWndKind(child) != 0) return false;
    auto* sprite = dynamic_cast<gx::GxSprite*>(child);
    if (sprite != nullptr && sprite->getTextureRect().size.width > 0) {
      if (own != nullptr && sprite->getName() != own->getName()) return false;
      own = sprite;
    }
    if (!DrawsOnlyABlankCaption(*child, own, blank)) return false;
  }
  return true;
}

void CollectEmptyButtons(gx::GxNode& node, const std::string& panel, const std::string& window,
                         const std::string& picture, std::vector<std::string>& lines) {
  if (!node.isVisible()) return;
  const int kind = GetWndKind(&node);
  if (kind == wnd_type_ImageButton) {
    bool drawsPanel = false;
    gx::GxSprite* own = nullptr;
    bool blank = false;
    // A clear picture under the blank caption is a touch area over what lies
    // beneath, no box.
    if ((!panel.empty() && DrawsOnlyPanel(node, panel, drawsPanel) && drawsPanel) ||
        (DrawsOnlyABlankCaption(node, own, blank) && blank && own != nullptr && MiddleAlpha(*own) >= kPanelAlpha)) {
      lines.push_back("road: empty " + node.getName() + " on " + window + " on " + picture);
    }
    return;
  }
  std::string holder = panel;
  std::string holderName = window;
  if (kind == wnd_type_Window || kind == wnd_type_ScrollWindow) {
    gx::GxNode* background = PictureOf(node);
    holder = background != nullptr ? background->getName() : std::string();
    holderName = node.getName();
  }
  for (gx::GxNode* child : DrawnChildren(node)) CollectEmptyButtons(*child, holder, holderName, picture, lines);
}

// The screen is fixed; what shows of the tree (a list's view, a page) cuts
// the buttons inside it before they meet the screen's edge.
void CollectOffScreen(gx::GxNode& node, const gx::GxRect& screen, const gx::GxRect& shown, const std::string& picture,
                      std::vector<std::string>& lines) {
  // A button that slides is on its way on or off the screen.
  if (!node.isVisible() || node.numberOfRunningActions() > 0) return;
  const int kind = GetWndKind(&node);
  if (kind == wnd_type_ImageButton || kind == wnd_type_Button || kind == wnd_type_TextButton) {
    const gx::GxRect whole = NodeOnScreen(node);
    const float x0 = std::max(whole.getMinX(), shown.getMinX());
    const float y0 = std::max(whole.getMinY(), shown.getMinY());
    const gx::GxRect box{x0, y0, std::min(whole.getMaxX(), shown.getMaxX()) - x0,
                         std::min(whole.getMaxY(), shown.getMaxY()) - y0};
    const bool meets = std::min(box.getMaxX(), screen.getMaxX()) - std::max(box.getMinX(), screen.getMinX()) > kEdgeSlack &&
                       std::min(box.getMaxY(), screen.getMaxY()) - std::max(box.getMinY(), screen.getMinY()) > kEdgeSlack;
    if (meets && !BoxHolds(screen, box)) {
      char where[64];
      std::snprintf(where, sizeof where, " %.0f,%.0f %.0fx%.0f", box.origin.x, box.origin.y, box.size.width,
                    box.size.height);
      lines.push_back("road: off screen " + node.getName() + where + " on " + picture);
    }
  }
  const gx::GxRect inside = ShownInside(node, shown);
  for (gx::GxNode* child : DrawnChildren(node)) CollectOffScreen(*child, screen, inside, picture, lines);
}

}  // namespace

std::vector<std::string> SeeThroughLines(gx::GxNode* root, const std::string& picture) {
  std::vector<SPicture> pictures;
  if (root != nullptr) CollectPictures(*root, pictures);
  std::vector<std::string> lines;
  for (size_t upper = 0; upper < pictures.size(); ++upper) {
    const SPicture& shown = pictures[upper];
    if (shown.alpha == 255 || shown.alpha < kPanelAlpha || shown.dialog.empty() || shown.dialog == kMainScreenDialog) {
      continue;
    }
    const bool onOpaque = std::any_of(pictures.begin(), pictures.begin() + static_cast<long>(upper),
                                      [&](const SPicture& under) { return under.alpha == 255 && BoxHolds(under.box, shown.box); });
    if (!onOpaque) {
      lines.push_back("road: see-through " + shown.name + " alpha " + std::to_string(shown.alpha) + " over the map on " +
                      picture);
    }
  }
  return lines;
}

std::vector<std::string> ThroughLines(gx::GxNode* root, const std::string& picture) {
  std::vector<SPicture> pictures;
  if (root != nullptr) CollectPictures(*root, pictures);
  std::vector<std::string> lines;
  const gx::GxSize& size = gx::GxDirector::sharedDirector()->getWinSize();
  const gx::GxRect screen{0, 0, size.width, size.height};
  for (size_t first = 0; first < pictures.size(); ++first) {
    const std::string& dialog = pictures[first].dialog;
    if (dialog.empty() || dialog == kMainScreenDialog) continue;
    // Each dialog once, at its first picture: its box, the one its pictures
    // span.
    if (std::any_of(pictures.begin(), pictures.begin() + static_cast<long>(first),
                    [&](const SPicture& p) { return p.dialog == dialog; })) {
      continue;
    }
    // Its box: what its panels span (fainter pictures are masks and shades
    // meant to let what lies beneath show).
    gx::GxRect box{0, 0, 0, 0};
    for (size_t i = first; i < pictures.size(); ++i) {
      if (pictures[i].dialog != dialog || pictures[i].alpha < kPanelAlpha) continue;
      if (box.size.width <= 0) box = pictures[i].box;
      const gx::GxRect& at = pictures[i].box;
      const float x0 = std::min(box.getMinX(), at.getMinX());
      const float y0 = std::min(box.getMinY(), at.getMinY());
      box = {x0, y0, std::max(box.getMaxX(), at.getMaxX()) - x0, std::max(box.getMaxY(), at.getMaxY()) - y0};
    }
    // A point of the lower picture shows inside the box unless an opaque
    // picture drawn after it covers the point.
    const auto shows = [&](size_t lower, float x, float y) {
      const bool inside = x > box.getMinX() + kEdgeSlack && x < box.getMaxX() - kEdgeSlack &&
                          y > box.getMinY() + kEdgeSlack && y < box.getMaxY() - kEdgeSlack;
      return inside && std::none_of(pictures.begin() + static_cast<long>(lower) + 1, pictures.end(), [&](const SPicture& cover) {
               return cover.alpha == 255 && cover.box.containsPoint({x, y});
             });
    };
    for (size_t lower = 0; lower < first; ++lower) {
      const SPicture& under = pictures[lower];
      // A backdrop's rim is the screen's edge.
      if (under.dialog.empty() || under.dialog == kMainScreenDialog || under.alpha < kPanelAlpha ||
          BoxHolds(under.box, screen)) {
        continue;
      }
      // Its rim, a little inside its edges, every few points.
      const gx::GxRect& rim = under.box;
      constexpr float kInset = 3.0f;
      constexpr float kStep = 4.0f;
      bool seen = false;
      for (float x = rim.getMinX() + kInset; !seen && x <= rim.getMaxX() - kInset; x += kStep) {
        seen = shows(lower, x, rim.getMinY() + kInset) || shows(lower, x, rim.getMaxY() - kInset);
      }
      for (float y = rim.getMinY() + kInset; !seen && y <= rim.getMaxY() - kInset; y += kStep) {
        seen = shows(lower, rim.getMinX() + kInset, y) || shows(lower, rim.getMaxX() - kInset, y);
      }
      if (seen) {
        lines.push_back("road: through " + under.name + " of " + under.dialog + " under " + dialog + " on " + picture);
      }
    }
  }
  return lines;
}

std::vector<std::string> CloseButtonLines(gx::GxNode* root, const std::string& picture) {
  std::vector<std::string> lines;
  if (root != nullptr) CollectCloseButtons(*root, picture, lines);
  return lines;
}

std::vector<std::string> EmptyButtonLines(gx::GxNode* root, const std::string& picture) {
  std::vector<std::string> lines;
  if (root != nullptr) CollectEmptyButtons(*root, {}, {}, picture, lines);
  return lines;
}

std::vector<std::string> OffScreenLines(gx::GxNode* root, const std::string& picture) {
  const gx::GxSize& size = gx::GxDirector::sharedDirector()->getWinSize();
  std::vector<std::string> lines;
  if (root != nullptr) {
    CollectOffScreen(*root, {0, 0, size.width, size.height}, {-1e9f, -1e9f, 2e9f, 2e9f}, picture, lines);
  }
  return lines;
}

}  // namespace road
