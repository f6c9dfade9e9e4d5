// The top bar's map and chat buttons and its new-button animation.
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr float kElasticPeriod = 1.2f;
constexpr float kInsertTime = 1.0f;
// The y the new button starts from; it ends at y 1.
constexpr float kDropHeight = -100;
// The tutorial type that ends with the animation itself.
constexpr int kInsertTutorialType = 15;

}  // namespace

// Slides the visible buttons before the new one aside and moves the new one into the gap; the end
// of that animation starts the guide. A button already visible needs no animation, so its guide
// starts at once.
void CSmUIMainUp::InsertMenuButton(int index) {
  // 255 stands for no button.
  if (index == 255) return;
  if (!m_bMenuOpenOut) OpenMenuAtOnce();
  m_nInsertIndex = static_cast<uint8_t>(index);
  gx::GxMenuItem* inserted = GetMenuButton(index);
  if (inserted == nullptr) return;
  if (inserted->isVisible()) {
    if (CSmUIBase* ui = GetUI()) ui->m_UINewHand.StartNewHand(ui->m_UINewHand.GetCurNewHandType());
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
    // Where this button will stand once its move is over, not where it is now.
    beforeX = button->getPosition().x - width;
  }
  // If the last visible button stands at x 200 and is 60 wide, and the new one is 50 wide, it ends
  // at 150 and the new one goes to 150 + 1 + 60 = 211. With none before it, the new one goes to 1.
  const float x = before != nullptr ? beforeX + 1 + before->getContentSize().width : 1;
  m_ptInsert = gx::GxPoint(x, 1);
  inserted->setPosition(gx::GxPoint(x, kDropHeight));
  inserted->setVisible(true);
  inserted->runAction(gx::GxSequence::create(
      gx::GxEaseElasticOut::create(gx::GxMoveTo::create(kInsertTime, m_ptInsert), kElasticPeriod),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmUIMainUp::OnInsertMenuGifEnd))));
  m_fMenuWidth += width + 1;
}

// Type 15 is reported as finished right here, because StartNewHand drops it as a closed type and
// the server would never be told.
void CSmUIMainUp::OnInsertMenuGifEnd() {
  m_bInsertMenuGif = false;
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  CSmUINewHand& guide = ui->m_UINewHand;
  const uint8_t type = guide.GetCurNewHandType();
  if (type == kInsertTutorialType) {
    guide.FinishNewHandType(type);
  } else {
    guide.StartNewHand(type);
  }
}
