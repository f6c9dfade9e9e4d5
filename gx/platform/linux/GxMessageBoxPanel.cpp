/*
 * Draws the newest open message box and turns touches into button presses. GxMessageBoxes calls
 * boxesChanged after each change to its list; the panel then compares ids, rebuilds its labels and
 * button rectangles if the newest box is another one, and starts or stops taking touches. A touch
 * remembers the button it began on, and lifting it there calls GxMessageBoxes::press. That call
 * comes back into boxesChanged before it returns, so the panel's state must be settled before the
 * press.
 */
#include "gx/platform/linux/GxMessageBoxPanel.h"

#include <algorithm>
#include <climits>

#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/render/GxDrawingPrimitives.h"
#include "gx/scene/GxDirector.h"

namespace gx {

namespace {

// Sizes in points.
constexpr float kBoxWidth = 440;
// Least space left between the box and the screen's edges, on each side.
constexpr float kBoxScreenMargin = 40;
constexpr float kBoxPadding = 20;
constexpr float kBoxGap = 14;
constexpr float kBoxRim = 3;
constexpr float kBoxButtonHeight = 44;
constexpr float kBoxButtonGap = 16;
constexpr float kBoxTitleSize = 24;
constexpr float kBoxMessageSize = 20;
constexpr float kBoxCaptionSize = 22;
constexpr char kBoxFont[] = "Helvetica";

constexpr _gxColor4F kBoxShade{0, 0, 0, 0.5f};
constexpr _gxColor4F kBoxRimColour{0.85f, 0.72f, 0.42f, 1};
constexpr _gxColor4F kBoxFill{0.14f, 0.16f, 0.21f, 1};
constexpr _gxColor4F kBoxButton{0.2f, 0.42f, 0.72f, 1};
constexpr _gxColor4F kBoxButtonDown{0.12f, 0.26f, 0.46f, 1};

void fillRect(const GxRect& rect, _gxColor4F colour) {
  const GxPoint corners[] = {{rect.getMinX(), rect.getMinY()},
                             {rect.getMaxX(), rect.getMinY()},
                             {rect.getMaxX(), rect.getMaxY()},
                             {rect.getMinX(), rect.getMaxY()}};
  gxDrawSolidPoly(corners, 4, colour);
}

// A label anchored at its top middle; null when none can be made.
GxLabelTTF* boxLabel(const std::string& text, float size, float width) {
  GxLabelTTF* label = GxLabelTTF::create(text.c_str(), kBoxFont, size, GxSize(width, 0),
                                         kGxTextAlignmentCenter, kGxVerticalTextAlignmentTop);
  // With the anchor at the top, a label's position is its upper edge, which lets layOut stack
  // texts downwards by their heights.
  if (label) label->setAnchorPoint(GxPoint(0.5f, 1));
  return label;
}

}  // namespace

GxMessageBoxPanel* GxMessageBoxPanel::create() {
  auto* panel = new GxMessageBoxPanel();
  // Hidden from the start, because boxesChanged returns early while no box is open and so would
  // not hide it.
  panel->setVisible(false);
  panel->autorelease();
  return panel;
}

void GxMessageBoxPanel::boxesChanged() {
  const std::vector<GxShownMessageBox> open = GxMessageBoxes::shown();
  const int newest = open.empty() ? 0 : open.back().id;
  // An older box closing under the newest one changes nothing on show, so the layout and a touch
  // in progress are kept. Ids start at 1, which leaves 0 free to mean no box.
  if (newest == m_box) return;
  m_box = newest;
  // A touch that began on the previous box must not press a button of the new one when it lifts.
  m_pressed = -1;
  removeAllChildrenWithCleanup(true);
  m_buttons.clear();
  setVisible(newest != 0);
  takeTouches(newest != 0);
  if (newest == 0 || !GxDirector::hasSharedDirector()) return;
  GxDirector* director = GxDirector::sharedDirector();
  if (director->getNotificationNode() != this) director->setNotificationNode(this);
  layOut(open.back());
}

void GxMessageBoxPanel::layOut(const GxShownMessageBox& box) {
  const GxSize screen = GxDirector::sharedDirector()->getWinSize();
  setContentSize(screen);
  // On a 960 × 640 screen the box is 440 wide with 400 for text; on a screen 320 wide it shrinks
  // to 240 with 200 for text.
  const float width = std::min(kBoxWidth, screen.width - 2 * kBoxScreenMargin);
  const float textWidth = width - 2 * kBoxPadding;
  std::vector<GxLabelTTF*> texts;
  for (const auto& [text, size] : {std::pair{box.title, kBoxTitleSize}, std::pair{box.message, kBoxMessageSize}}) {
    if (text.empty()) continue;
    if (GxLabelTTF* label = boxLabel(text, size, textWidth)) texts.push_back(label);
  }
  // Two paddings and the button row make 84 points, and each text adds its height and a gap. Texts
  // 30 and 50 high give 84 + 44 + 64 = 192, so on a 960 × 640 screen the frame starts at (260,
  // 224).
  float height = 2 * kBoxPadding + kBoxButtonHeight;
  for (GxLabelTTF* label : texts) height += label->getContentSize().height + kBoxGap;
  height = std::min(height, screen.height - 2 * kBoxScreenMargin);
  m_frame = GxRect((screen.width - width) / 2, (screen.height - height) / 2, width, height);

  // The y axis points up: texts go down from the frame's upper edge, while the buttons sit on its
  // lower padding.
  float top = m_frame.getMaxY() - kBoxPadding;
  for (GxLabelTTF* label : texts) {
    label->setPosition(GxPoint(m_frame.getMidX(), top));
    addChild(label);
    top -= label->getContentSize().height + kBoxGap;
  }
  const auto count = static_cast<float>(box.buttons.size());
  // Needs at least one button, which GxMessageBoxes ensures for each box it opens. With a text
  // width of 400, two buttons get (400 - 16) / 2 = 192 each and a single one gets all 400.
  const float buttonWidth = (textWidth - kBoxButtonGap * (count - 1)) / count;
  for (size_t i = 0; i < box.buttons.size(); ++i) {
    const GxRect button(m_frame.getMinX() + kBoxPadding + static_cast<float>(i) * (buttonWidth + kBoxButtonGap),
                        m_frame.getMinY() + kBoxPadding, buttonWidth, kBoxButtonHeight);
    // Stored even when no caption can be made, so that positions in m_buttons stay equal to the
    // button indexes that press expects.
    m_buttons.push_back(button);
    if (GxLabelTTF* caption = boxLabel(box.buttons[i], kBoxCaptionSize, buttonWidth)) {
      caption->setAnchorPoint(GxPoint(0.5f, 0.5f));
      caption->setPosition(GxPoint(button.getMidX(), button.getMidY()));
      addChild(caption);
    }
  }
}

void GxMessageBoxPanel::draw() {
  if (m_box == 0) return;
  fillRect(GxRect(0, 0, getContentSize().width, getContentSize().height), kBoxShade);
  fillRect(m_frame, kBoxRimColour);
  // The fill is inset on all four sides, so what remains visible of the rectangle beneath it forms
  // the rim.
  fillRect(GxRect(m_frame.getMinX() + kBoxRim, m_frame.getMinY() + kBoxRim, m_frame.size.width - 2 * kBoxRim,
                  m_frame.size.height - 2 * kBoxRim),
           kBoxFill);
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    const bool down = static_cast<int>(i) == m_pressed && m_pressedInside;
    fillRect(m_buttons[i], down ? kBoxButtonDown : kBoxButton);
  }
}

void GxMessageBoxPanel::takeTouches(bool on) {
  if (!GxDirector::hasSharedDirector()) return;
  GxTouchDispatcher* dispatcher = GxDirector::sharedDirector()->getTouchDispatcher();
  if (!dispatcher) return;
  // Asking the dispatcher first keeps the panel registered at most once, however many boxes open
  // in a row.
  const bool taking = dispatcher->findHandler(this) != nullptr;
  if (on && !taking) {
    // Before every other delegate, the text field's too.
    dispatcher->addTargetedDelegate(this, INT_MIN, true);
  } else if (!on && taking) {
    dispatcher->removeDelegate(this);
  }
}

int GxMessageBoxPanel::buttonAt(GxTouch* touch) {
  // The button rectangles are in the panel's own coordinates, so the touch is converted before the
  // test. Gaps between buttons give -1.
  const GxPoint point = convertToNodeSpace(touch->getLocation());
  for (size_t i = 0; i < m_buttons.size(); ++i) {
    if (m_buttons[i].containsPoint(point)) return static_cast<int>(i);
  }
  return -1;
}

bool GxMessageBoxPanel::gxTouchBegan(GxTouch* touch, GxEvent*) {
  if (m_box == 0) return false;
  // May be -1 for a touch beside the buttons; the touch is still taken, but lifting it presses
  // nothing.
  m_pressed = buttonAt(touch);
  m_pressedInside = m_pressed >= 0;
  return true;  // the box takes every touch while it shows
}

void GxMessageBoxPanel::gxTouchMoved(GxTouch* touch, GxEvent*) {
  // Sliding off the button drops its pressed colour and sliding back restores it; sliding onto
  // another button does not select that one.
  m_pressedInside = m_pressed >= 0 && buttonAt(touch) == m_pressed;
}

void GxMessageBoxPanel::gxTouchEnded(GxTouch* touch, GxEvent*) {
  // Copied and cleared before the press, because the press closes this box and its callback may
  // open another, which changes m_box and m_buttons.
  const int button = m_pressed;
  m_pressed = -1;
  if (button >= 0 && buttonAt(touch) == button) GxMessageBoxes::press(m_box, button);
}

// Clearing the index is enough: draw then finds no button equal to m_pressed, whatever
// m_pressedInside holds.
void GxMessageBoxPanel::gxTouchCancelled(GxTouch*, GxEvent*) { m_pressed = -1; }

}  // namespace gx
