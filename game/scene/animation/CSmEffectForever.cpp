/*
 * Shows a named frame animation looping on one child sprite. PlayEffect builds the sprite,
 * ChangeEffect swaps the action on it, and cleanup removes it.
 */
#include "game/scene/animation/CSmEffectForever.h"

#include "game/ui/CreateLayer.h"
#include "game/scene/animation/FrameEffect.h"
#include "gx/sprites/GxAnimate.h"
#include "gx/sprites/GxSprite.h"

namespace {

gx::GxRepeatForever* Looping(const SFrameEffect& effect) {
  return gx::GxRepeatForever::create(gx::GxAnimate::create(effect.m_pAnimation));
}

}  // namespace

CSmEffectForever* CSmEffectForever::create() { return CreateLayer<CSmEffectForever>(); }

void CSmEffectForever::PlayEffect(const std::string& name) {
  SFrameEffect effect;
  // Loading comes before the old sprite is removed, so a name that fails to load leaves the
  // current effect running.
  if (!LoadFrameEffect(name, effect)) return;
  if (m_pSprite) removeChild(m_pSprite, true);
  m_pSprite = gx::GxSprite::createWithSpriteFrame(effect.m_pFirstFrame);
  setContentSize(m_pSprite->getTextureRect().size);
  m_pSprite->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  addChild(m_pSprite);
  m_pSprite->setVisible(true);
  m_pSprite->runAction(Looping(effect));
  setPosition(m_tPos);
}

void CSmEffectForever::ChangeEffect(const std::string& name) {
  if (!m_pSprite) return;
  SFrameEffect effect;
  if (!LoadFrameEffect(name, effect)) return;
  m_pSprite->stopAllActions();
  m_pSprite->runAction(Looping(effect));
}

void CSmEffectForever::cleanup() {
  // The layer takes no reference of its own to the sprite, so the pointer is cleared along with
  // the removal; ChangeEffect then does nothing until the next PlayEffect.
  if (m_pSprite) {
    removeChild(m_pSprite, true);
    m_pSprite = nullptr;
  }
  gx::GxLayer::cleanup();
}
