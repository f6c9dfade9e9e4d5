/*
 * Builds the menu's child items, stacks them, and steers touches through two states. gxTouchBegan
 * leaves the waiting state only when a finger lands on an item. From then on gxTouchMoved shifts
 * the selection as the finger travels, and a touch that ends, is cancelled or is cut short by
 * onExit returns the menu to waiting. m_pSelectedItem is a plain pointer without a retain of its
 * own, so the handlers clear it whenever they let an item go.
 */
#include "gx/menus/GxMenu.h"

#include "gx/base/GxArray.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxDirector.h"

namespace gx {

namespace {

constexpr float kDefaultPadding = 5.0f;

}  // namespace

GxMenu* GxMenu::create(GxMenuItem* item, ...) {
  va_list items;
  va_start(items, item);
  GxMenu* menu = createWithItems<GxMenu>(item, items);
  va_end(items);
  return menu;
}

bool GxMenu::initWithItems(GxMenuItem* item, va_list items) {
  GxArray* array = GxArray::create();
  for (GxMenuItem* next = item; next; next = va_arg(items, GxMenuItem*)) array->addObject(next);
  return initWithArray(array);
}

bool GxMenu::initWithArray(GxArray* items) {
  if (!GxLayer::init()) return false;
  setTouchEnabled(true);
  m_bEnabled = true;
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(GxPoint(0.5f, 0.5f));
  const GxSize& window = GxDirector::sharedDirector()->getWinSize();
  setContentSize(window);
  // For a window of 800 by 480 the position is (400, 240); alignment then lays the items out
  // around the menu's own (0, 0).
  setPosition(GxPoint(window.width / 2, window.height / 2));
  int z = 0;
  if (items) {
    for (GxObject* item : *items) addChild(static_cast<GxMenuItem*>(item), z++);
  }
  m_pSelectedItem = nullptr;
  m_eState = kGxMenuStateWaiting;
  return true;
}

void GxMenu::registerWithTouchDispatcher() {
  GxDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(
      this, getTouchPriority(), true);
}

void GxMenu::setHandlerPriority(int priority) {
  GxDirector::sharedDirector()->getTouchDispatcher()->setPriority(priority, this);
}

// The first match in child order wins, so of two overlapping items the earlier child takes the
// touch. Children that are no menu items are passed over.
GxMenuItem* GxMenu::itemForTouch(GxTouch* touch) {
  if (!m_pChildren) return nullptr;
  const GxPoint location = touch->getLocation();
  for (GxObject* object : *m_pChildren) {
    auto* item = dynamic_cast<GxMenuItem*>(object);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    const GxPoint local = item->convertToNodeSpace(location);
    GxRect box = item->rect();
    // The touch is already in the item's own space, while rect() is placed in the parent's: only
    // its size is of use here.
    box.origin = GxPoint(0, 0);
    if (box.containsPoint(local)) return item;
  }
  return nullptr;
}

// Returning false leaves the touch unclaimed and the state waiting. A second finger is refused
// while the first is tracked, and a hidden ancestor blocks the menu even when its own flag says
// visible.
bool GxMenu::gxTouchBegan(GxTouch* touch, GxEvent*) {
  if (m_eState != kGxMenuStateWaiting || !isVisible() || !m_bEnabled) return false;
  for (GxNode* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
    if (!ancestor->isVisible()) return false;
  }
  m_pSelectedItem = itemForTouch(touch);
  if (!m_pSelectedItem) return false;
  m_eState = kGxMenuStateTrackingTouch;
  m_pSelectedItem->selected();
  m_pSelectedItem->onToucheBegin(touch);
  return true;
}

// Sliding off every item leaves nothing selected but keeps tracking, so the finger may come back
// to an item. An item entered this way gets selected() without onToucheBegin().
void GxMenu::gxTouchMoved(GxTouch* touch, GxEvent*) {
  GxMenuItem* item = itemForTouch(touch);
  if (item != m_pSelectedItem) {
    if (m_pSelectedItem) {
      m_pSelectedItem->onTouchEnd(touch);
      m_pSelectedItem->unselected();
    }
    m_pSelectedItem = item;
    if (m_pSelectedItem) m_pSelectedItem->selected();
  }
  if (m_pSelectedItem) m_pSelectedItem->onTouchMove(touch);
}

void GxMenu::gxTouchEnded(GxTouch* touch, GxEvent*) {
  if (GxMenuItem* item = m_pSelectedItem) {
    // The activation may remove the item from the menu: it lives on until the
    // end of the touch is handled.
    item->retain();
    // Cleared before the callback runs: if that makes the menu exit, onExit finds no item to
    // unselect a second time. The state stays tracking until the end, so no new touch begins
    // meanwhile.
    m_pSelectedItem = nullptr;
    item->unselected();
    item->activate(touch);
    item->onTouchEnd(touch);
    item->release();
  }
  m_eState = kGxMenuStateWaiting;
}

void GxMenu::gxTouchCancelled(GxTouch*, GxEvent*) {
  if (m_pSelectedItem) m_pSelectedItem->unselected();
  m_pSelectedItem = nullptr;
  m_eState = kGxMenuStateWaiting;
}

// Without this reset a menu removed in mid-touch would stay in the tracking state and refuse
// touches once shown again.
void GxMenu::onExit() {
  if (m_eState == kGxMenuStateTrackingTouch) {
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = nullptr;
    m_eState = kGxMenuStateWaiting;
  }
  GxLayer::onExit();
}

void GxMenu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void GxMenu::alignItemsVerticallyWithPadding(float padding) {
  if (!m_pChildren) return;
  // Starts one padding short because the loop adds one per child. Two children 40 high with
  // padding 5 give 85: the top edge is 42.5 and the centres land at 22.5 and -22.5.
  float total = -padding;
  for (GxObject* object : *m_pChildren) {
    auto* child = static_cast<GxNode*>(object);
    total += child->getContentSize().height * child->getScaleY() + padding;
  }
  float y = total / 2.0f;
  for (GxObject* object : *m_pChildren) {
    auto* child = static_cast<GxNode*>(object);
    const float height = child->getContentSize().height * child->getScaleY();
    child->setPosition(GxPoint(0, y - height / 2.0f));
    y -= height + padding;
  }
}

// Reaches only the children present at the call; the stored value is what getColor() returns.
void GxMenu::setColor(const _gxColor3B& color) {
  m_tColor = color;
  if (!m_pChildren) return;
  for (GxObject* child : *m_pChildren) {
    if (auto* colour = dynamic_cast<GxRGBAProtocol*>(child)) colour->setColor(color);
  }
}

void GxMenu::setOpacity(unsigned char opacity) {
  m_cOpacity = opacity;
  if (!m_pChildren) return;
  for (GxObject* child : *m_pChildren) {
    if (auto* colour = dynamic_cast<GxRGBAProtocol*>(child)) colour->setOpacity(opacity);
  }
}

}  // namespace gx
