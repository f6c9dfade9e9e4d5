/*
 * Collects item records and, after a short countdown, plays them as one burst of staggered icon
 * animations. BuildDlg registers a per-frame tick; AddShowItemInfo fills the queue and starts the
 * countdown, and the tick runs it down, shows the burst and empties the queue. A non-zero wait
 * value freezes the countdown, though items can still be queued meanwhile.
 */
#include "game/dialogs/heroes/CSmUIItemGetShowDlg.h"

#include <string>

#include "game/battle/playback/CVisibleTo.h"
#include "game/ui/ItemIcon.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

namespace {

// Null when no director exists: building then schedules no tick and the destructor has nothing to
// unschedule.
gx::GxScheduler* PopUpScheduler() {
  return gx::GxDirector::hasSharedDirector() ? gx::GxDirector::sharedDirector()->getScheduler() : nullptr;
}

}  // namespace

CSmUIItemGetShowDlg::~CSmUIItemGetShowDlg() {
  if (gx::GxScheduler* scheduler = PopUpScheduler()) scheduler->unscheduleAllForTarget(this);
}

bool CSmUIItemGetShowDlg::BuildDlg() {
  if (!BuildByXml("ui_ItemGetShow.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  for (int i = 0; i < kIconCount; ++i) {
    gx::GxNode* icon = GetImage("pic_item_" + std::to_string(i));
    m_pIcons[i] = icon;
    if (icon == nullptr) continue;
    icon->setVisible(false);
    icon->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  }
  if (gx::GxScheduler* scheduler = PopUpScheduler()) {
    scheduler->scheduleSelector(gx::gxSelector(&CSmUIItemGetShowDlg::UpdateShow), this, 0, false);
  }
  return true;
}

void CSmUIItemGetShowDlg::AddShowItemInfo(const SGLItemInfo& item) {
  m_Queue.push_back(item);
  // Later items join the running countdown without extending it.
  if (m_fShowTimer <= 0) m_fShowTimer = kCollectSeconds;
}

void CSmUIItemGetShowDlg::UpdateShow(float dt) {
  if (m_nWaitFight != 0) return;
  // The frame that takes the timer below 0 still returns; the burst comes on the next one.
  if (m_fShowTimer >= 0) {
    m_fShowTimer -= dt;
    return;
  }
  if (m_Queue.empty()) return;
  ShowBurst();
  // Items past the fifteenth are dropped here too.
  m_Queue.clear();
}

void CSmUIItemGetShowDlg::ShowBurst() {
  const gx::GxSize size = getContentSize();
  const gx::GxPoint start(static_cast<float>(static_cast<int>(size.width / 2)), size.height * kRiseRatio);
  const gx::GxPoint end(0, size.height);
  const size_t shown = m_Queue.size() < kIconCount ? m_Queue.size() : kIconCount;
  float delay = 0;
  for (size_t i = 0; i < shown; ++i, delay += kStaggerSeconds) {
    gx::GxNode* icon = m_pIcons[i];
    // A layout without this icon shows the others. An icon still animating
    // from the last burst takes the new item; its earlier actions run on.
    if (icon == nullptr) continue;
    SetItemIconInfo(icon, &m_Queue[i], 0);
    icon->setPosition(start);
    icon->setScale(0);
    icon->runAction(gx::GxSequence::create(gx::GxDelayTime::create(delay), CVisibleTo::create(kToggleSeconds, true),
                                           gx::GxScaleTo::create(kPopSeconds, 1.0f),
                                           gx::GxScaleTo::create(kShrinkSeconds, 0.0f),
                                           CVisibleTo::create(kToggleSeconds, false)));
    // Runs beside the sequence above: the icon pops in place for 0.8 s, then flies while it
    // shrinks. The third icon starts 1.6 s into the burst.
    icon->runAction(gx::GxSequence::create(gx::GxDelayTime::create(delay), gx::GxDelayTime::create(kPopSeconds),
                                           gx::GxMoveTo::create(kFlightSeconds, end)));
  }
}
