#include "game/ui/CSmMenu.h"

#include "game/ui/SoundPlaying.h"
#include "game/ui/TouchPriority.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxDirector.h"

#include <cstdarg>

namespace {

// Farthest a finger may move (in points) before a non-swallowing menu drops
// the pressed item.
constexpr float kMoveTolerance = 10.0f;

}  // namespace

CSmMenu* CSmMenu::create(gx::GxMenuItem* item, ...) {
  va_list items;
  va_start(items, item);
  CSmMenu* menu = createWithItems<CSmMenu>(item, items);
  va_end(items);
  return menu;
}

void CSmMenu::registerWithTouchDispatcher() {
  gx::GxDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -GetTouchPriority(this),
                                                                              m_bMoveSwallow);
}

bool CSmMenu::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  if (m_eState != gx::kGxMenuStateWaiting || !isVisible() || !m_bEnabled) return false;
  for (gx::GxNode* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
    if (!ancestor->isVisible()) return false;
  }
  m_pSelectedItem = itemForTouch(touch);
  if (!m_pSelectedItem) return false;
  m_pSelectedItem->onToucheBegin(touch);
  m_eState = gx::kGxMenuStateTrackingTouch;
  m_pSelectedItem->selected();
  if (!m_bMoveSwallow) m_BeginPos = touch->getLocation();
  m_bMoved = false;  // a cancelled touch never reached the end that clears it
  return true;
}

void CSmMenu::gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) {
  if (m_bMoveSwallow) {
    GxMenu::gxTouchMoved(touch, event);
    return;
  }
  if (m_bMoved || touch->getLocation().getDistance(m_BeginPos) <= kMoveTolerance) return;
  if (m_pSelectedItem) m_pSelectedItem->unselected();
  m_pSelectedItem = nullptr;
  m_bMoved = true;
}

void CSmMenu::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent*) {
  if (gx::GxMenuItem* item = m_pSelectedItem) {
    // The activation may remove the item from the menu: it lives on until the
    // end of the touch is handled.
    item->retain();
    m_pSelectedItem = nullptr;
    item->onTouchEnd(touch);
    item->unselected();
    item->activate(touch);
    if (item->isPlayerSound()) PlayClickSound();
    item->release();
  }
  m_eState = gx::kGxMenuStateWaiting;
  m_bMoved = false;
}

void CSmMenu::PlayClickSound() { PlaySoundEffect("anniu.wav"); }
