// The top bar's new-button animation.
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/main/FeatureDlgHooks.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr float kElasticPeriod = 1.2f;
constexpr float kInsertTime = 1.0f;
constexpr float kDropHeight = -100;
// The tutorial type that ends with the animation itself.
constexpr int kInsertTutorialType = 15;

// The tutorial's current type; 255 without a tutorial.
int CurNewHandType() {
  const auto& current = GetFeatureDlgHooks().m_GetCurNewHandType;
  return current ? current() : 255;
}

}  // namespace

void CSmUIMainUp::InsertMenuButton(int index) {
  if (index == 255) return;
  if (!m_bMenuOpenOut) OpenMenuAtOnce();
  m_nInsertIndex = static_cast<uint8_t>(index);
  gx::GxMenuItem* inserted = GetMenuButton(index);
  if (inserted == nullptr) return;
  if (inserted->isVisible()) {
    CallHook(GetFeatureDlgHooks().m_StartNewHand, CurNewHandType());
    return;
  }
  m_bInsertMenuGif = true;
  const float width = inserted->getContentSize().width;
  // The buttons before it make room; the last of them places it.
  gx::GxMenuItem* before = nullptr;
  float beforeX = 0;
  for (int i = 0; i < index; ++i) {
    gx::GxMenuItem* button = m_pMenuBtn[i];
    if (button == nullptr || !button->isVisible()) continue;
    button->runAction(gx::GxEaseElasticOut::create(gx::GxMoveBy::create(kInsertTime, gx::GxPoint(-width, 0)),
                                                   kElasticPeriod));
    before = button;
    beforeX = button->getPosition().x - width;
  }
  const float x = before != nullptr ? beforeX + 1 + before->getContentSize().width : 1;
  m_ptInsert = gx::GxPoint(x, 1);
  inserted->setPosition(gx::GxPoint(x, kDropHeight));
  inserted->setVisible(true);
  inserted->runAction(gx::GxSequence::create(
      gx::GxEaseElasticOut::create(gx::GxMoveTo::create(kInsertTime, m_ptInsert), kElasticPeriod),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmUIMainUp::OnInsertMenuGifEnd))));
  m_fMenuWidth += width + 1;
}

void CSmUIMainUp::OnInsertMenuGifEnd() {
  m_bInsertMenuGif = false;
  const int type = CurNewHandType();
  const SFeatureDlgHooks& hooks = GetFeatureDlgHooks();
  if (type == kInsertTutorialType) {
    CallHook(hooks.m_FinishNewHandType, type);
  } else {
    CallHook(hooks.m_StartNewHand, type);
  }
}
