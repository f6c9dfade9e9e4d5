// The timed visual states of the action animation player (colour flash,
// fade-out, highlight) and the equipment variants of armature figures.
#include "extensions/armature/GxArmature.h"
#include "game/data/ResourceName.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "gx/render/GxTexture2D.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSprite.h"

namespace {

const char kAttackFolder[] = "Images/god_res/Attack/";
const char kParticleFolder[] = "Images/god_res/Particles/";
constexpr float kShortest = 0.001f;  // seconds; shorter states do not run
constexpr int kFadingOut = 2;
constexpr int kHighLighted = 3;

// Blends from the colour (k = 0) to white (k = 1). A channel of 55 at k = 0.5 gives 200 * 0.5 + 55
// = 155.
unsigned char Channel(unsigned char colour, float k) {
  return static_cast<unsigned char>(static_cast<int>((255 - colour) * k) + colour);
}

}  // namespace

void CAtAttackPlayer::Flash(float inTime, unsigned char red, unsigned char green, unsigned char blue, float outTime) {
  // The lower limit also keeps the divisions by these two times in UpdateFlash away from zero.
  m_fFlashIn = inTime > kShortest ? inTime : kShortest;
  m_fFlashOut = outTime > kShortest ? outTime : kShortest;
  m_tFlashColor = gx::_gxColor3B{red, green, blue};
  m_fFlashRemaining = m_fFlashIn + m_fFlashOut;
}

// The target is kept as a plain pointer and retained just before the callback runs, so it must
// stay alive until the fade ends.
void CAtAttackPlayer::FadeOut(float time, gx::SEL_CALLFUNC callback, gx::GxObject* target) {
  m_pFadeCallback = callback;
  m_pFadeTarget = target;
  if (time <= kShortest) return;
  m_nFadeMode = kFadingOut;
  m_fFadeRemaining = time;
  m_fFadeTotal = time;
}

// Shares its mode and timer with the fade-out, so whichever is called last replaces the other. A
// highlight started during a fade brings the figure back to full opacity, and the fade's callback
// is not run.
void CAtAttackPlayer::HighLight(float time) {
  if (time <= kShortest) return;
  m_nFadeMode = kHighLighted;
  m_fFadeRemaining = time;
  m_fFadeTotal = time;
}

void CAtAttackPlayer::SetColorEffect(bool on, const gx::_gxColor4B& color, float period, float strength) {
  if (m_bArmatureMode && m_pArmature) m_pArmature->SetColorFlash(on, color, period, strength);
}

void CAtAttackPlayer::UpdateFlash(float dt) {
  if (m_fFlashRemaining <= kShortest) return;
  m_fFlashRemaining -= dt;
  if (m_fFlashRemaining <= kShortest) m_fFlashRemaining = 0;
  // With 0.2 s in and 0.4 s out, r starts at 0.6 and k at 1, which is white. At r = 0.4 k is 0,
  // the full colour; at 0.2 it is 0.5, and at 0 it is 1 again, so the flash ends on white.
  const float r = m_fFlashRemaining;
  // From white to the colour over the first half, back over the second.
  const float k = r > m_fFlashOut ? (r - m_fFlashOut) / m_fFlashIn : 1 - r / m_fFlashOut;
  const gx::_gxColor3B& c = m_tFlashColor;
  ApplyColor(gx::_gxColor3B{Channel(c.r, k), Channel(c.g, k), Channel(c.b, k)});
}

void CAtAttackPlayer::UpdateFade(float dt) {
  if (m_nFadeMode == 0) return;
  m_fFadeRemaining -= dt;
  unsigned char opacity = 255;
  if (m_fFadeRemaining <= 0) {
    if (m_nFadeMode == kFadingOut) {
      opacity = 0;
      if (m_pFadeCallback && m_pFadeTarget) {
        // The callback may take the figure, and this player with it, off the
        // map: both stay alive until the frame ends.
        retain();
        autorelease();
        m_pFadeTarget->retain();
        m_pFadeTarget->autorelease();
        (m_pFadeTarget->*m_pFadeCallback)();
      }
    }
    // The state ends after the callback: a fade or highlight it asked for
    // ends with it.
    m_nFadeMode = 0;
    // With the mode back at 0 the code below switches the highlight off and sets the opacity a
    // last time: 0 after a fade-out, so the figure stays invisible, and 255 after a highlight. If
    // the callback cleaned this player up, the Apply methods find no armature or sprite and do
    // nothing.
    m_fFadeRemaining = 0;
  }
  if (m_nFadeMode == kFadingOut) {
    // With a total of 2 s and 0.5 s left, 0.5 * 255 / 2 is 63.75, cut to 63.
    opacity = static_cast<unsigned char>(static_cast<int>(m_fFadeRemaining * 255 / m_fFadeTotal));
  } else {
    ApplyHighLight(m_nFadeMode == kHighLighted);
  }
  ApplyOpacity(opacity);
}

void CAtAttackPlayer::ApplyColor(const gx::_gxColor3B& color) {
  if (m_pArmature) {
    m_pArmature->setColor(color);
  } else if (gx::GxSprite* sprite = CurrentSprite()) {
    sprite->setColor(color);
  }
}

void CAtAttackPlayer::ApplyOpacity(unsigned char opacity) {
  if (m_pArmature) {
    m_pArmature->setOpacity(opacity);
  } else if (gx::GxSprite* sprite = CurrentSprite()) {
    sprite->setOpacity(opacity);
  }
}

void CAtAttackPlayer::ApplyHighLight(bool on) {
  if (m_pArmature) {
    m_pArmature->SetHighLight(on);
  } else if (gx::GxSprite* sprite = CurrentSprite()) {
    sprite->updateBlendFunc(on);
  }
}

bool CAtAttackPlayer::ChangeEquip(int variantId) {
  const SAtAttack* attack = Attack();
  if (!m_bArmatureMode || !m_pArmature || !attack) return false;
  auto found = attack->m_Equips.find(variantId);
  const SAtChangeEquipInfo* variant = found == attack->m_Equips.end() ? nullptr : &found->second;
  // An id the definition lacks becomes -1, the same value as wearing nothing, so asking for it on
  // an undressed figure returns at the next check.
  const int id = variant ? variantId : -1;
  if (id == m_nEquipID) return true;
  TakeOffEquip();
  m_nEquipID = id;
  if (!variant) return true;
  const std::string texturePath = ResourcePathInFolder(kAttackFolder, variant->m_szTexture);
  gx::GxTexture2D* texture =
      texturePath.empty() ? nullptr : gx::GxTextureCache::sharedTextureCache()->addImage(texturePath.c_str());
  if (!texture) return false;
  // The player holds its own reference while the texture is worn; TakeOffEquip, RemoveNodes or the
  // destructor releases it. The result of SetReplaceTexture can be ignored here, because
  // TakeOffEquip has just removed the previous texture.
  texture->retain();
  m_pArmature->SetReplaceTexture(texture);
  if (variant->m_nEffectID > 0) {
    CAtEffectPlayer* effect = CAtEffectPlayer::create();
    effect->Build(variant->m_nEffectID);
    addChild(effect, 0);
    effect->setPosition(gx::GxPoint(variant->m_nEffectX, variant->m_nEffectY));
    // The effect is a child of this layer, not of the scaled armature, so the figure's scale is
    // multiplied in: 0.5 on a figure of scale 2 gives 1.
    effect->setScale(variant->m_fEffectScale * attack->m_fScale);
    effect->Play(0, false, 1);
    m_pEquipEffect = effect;
  }
  for (const SAtEquipLight& light : variant->m_Lights) {
    // A light entry counts as unused when its type is 0 or its bone or file name is empty.
    if (light.m_nType == 0 || !light.m_szBone[0] || !light.m_szFile[0]) continue;
    const std::string particles = ResourcePathInFolder(kParticleFolder, light.m_szFile);
    if (particles.empty()) continue;
    m_pArmature->AddSkinLight(light.m_szBone, particles.c_str(), light.m_szFile, light.m_nType == 1, light.m_fValue);
  }
  m_pArmature->RefreshSkinLight();
  return true;
}

// Needs an armature, which ChangeEquip has checked. It leaves m_nEquipID alone; the caller sets
// it.
void CAtAttackPlayer::TakeOffEquip() {
  if (gx::GxTexture2D* worn = m_pArmature->SetReplaceTexture(nullptr)) worn->release();
  if (m_pEquipEffect) {
    removeChild(m_pEquipEffect, true);
    m_pEquipEffect = nullptr;
  }
  m_pArmature->ClearSkinLight();
}
