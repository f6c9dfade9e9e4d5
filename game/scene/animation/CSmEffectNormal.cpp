/*
 * Plays a frame effect a set number of times, then takes the layer out of its parent. UpdateEffect
 * first runs down a pending delay and starts the effect itself, then polls the repeat action for a
 * finished pass.
 */
#include "game/scene/animation/CSmEffectNormal.h"

#include "game/ui/CreateLayer.h"
#include "game/scene/animation/LeaveParent.h"
#include "game/scene/animation/FrameEffect.h"
#include "game/ui/CSmRepeatForever.h"
#include "gx/sprites/GxAnimate.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr int kAnimationTag = 0;

}  // namespace

CSmEffectNormal* CSmEffectNormal::create() { return CreateLayer<CSmEffectNormal>(); }

void CSmEffectNormal::PlayEffect(const std::string& name, float factor) {
  SFrameEffect effect;
  if (!LoadFrameEffect(name, effect)) return;
  if (m_pSprite) removeChild(m_pSprite, true);
  m_pSprite = gx::GxSprite::createWithSpriteFrame(effect.m_pFirstFrame);
  m_pSprite->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  addChild(m_pSprite);
  // The cached animation is shared by every layer of the name: its delay
  // stays for later layers of the name until another factor sets it.
  effect.m_pAnimation->setDelayPerUnit(factor > 0 ? kFrameEffectDelay * factor : kFrameEffectDelay);
  m_pSprite->setVisible(true);
  CSmRepeatForever* repeat = CSmRepeatForever::create(gx::GxAnimate::create(effect.m_pAnimation));
  repeat->setTag(kAnimationTag);
  m_pSprite->runAction(repeat);
  setPosition(m_tPos);
  ScheduleUpdate();
}

void CSmEffectNormal::SetDelay(float seconds) {
  m_fDelay = seconds;
  ScheduleUpdate();
}

void CSmEffectNormal::ScheduleUpdate() {
  // PlayEffect also runs from inside UpdateEffect when a delay ends, with the update already
  // scheduled; the flag prevents a second schedule.
  if (m_bScheduled) return;
  schedule(gx::gxSelector(&CSmEffectNormal::UpdateEffect));
  m_bScheduled = true;
}

void CSmEffectNormal::UpdateEffect(float dt) {
  if (m_fDelay > 0) {
    m_fDelay -= dt;
    // The factor -1 selects the plain frame delay. With a delay of 0.05 and frames of 0.02
    // seconds, the third update starts the effect.
    if (m_fDelay <= 0) PlayEffect(m_Name, -1);
    return;
  }
  if (!m_pSprite) return;
  auto* repeat = dynamic_cast<CSmRepeatForever*>(m_pSprite->getActionByTag(kAnimationTag));
  if (!repeat || !repeat->isDoneOnce()) return;
  // With a play count of 3, the first two finished passes restart the animation and the third
  // leaves the parent. The test follows a pass, so a count of 0 or less still plays once.
  if (++m_nPlayed < m_nPlayCount) {
    repeat->ResetAct();
    return;
  }
  LeaveParent(this);
}

void CSmEffectNormal::cleanup() {
  if (m_pSprite) {
    removeChild(m_pSprite, true);
    m_pSprite = nullptr;
  }
  // Cleared so that a later PlayEffect or SetDelay schedules the update again.
  m_bScheduled = false;
  gx::GxLayer::cleanup();
}
