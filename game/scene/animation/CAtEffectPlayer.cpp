/*
 * Plays one effect made of particle systems and frame-animated sprites, each with its own start
 * delay, movement and fades. Build makes the parts as hidden children and schedules UpdateEffect;
 * Play restarts the clock and starts the early parts, and UpdateEffect starts the later ones,
 * moves them and calls Stop once they are done. A cleanup normally destroys the parts, but after
 * KeepPartsOnCleanup they survive it and Rewind makes the player ready for another Play.
 */
#include "game/scene/animation/CAtEffectPlayer.h"

#include "game/data/CAtEffectMng.h"
#include "game/data/ResourceName.h"
#include "game/scene/animation/CSmEffectCtrlForever.h"
#include "game/ui/CreateLayer.h"
#include "game/scene/animation/LeaveParent.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/particles/GxParticleSystemQuad.h"
#include "gx/sprites/GxAnimate.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteFrameCache.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr float kStartAtOnce = 0.1f;   // a start delay up to this starts at Play
constexpr float kLifeEpsilon = 0.01f;  // lives within ± this play one animation pass
constexpr float kFrameDelay = 0.1f;    // seconds per frame of a frame part
constexpr int kMostFrames = 50;

bool LifeIsOnePass(float life) { return life > -kLifeEpsilon && life < kLifeEpsilon; }

// An opacity figure held within 0 to 255 (a part that started before its
// delay, or overran a pass, gives figures outside).
unsigned char Opacity(double value) { return static_cast<unsigned char>(std::clamp(static_cast<int>(value), 0, 255)); }

}  // namespace

CAtEffectPlayer* CAtEffectPlayer::create() { return CreateLayer<CAtEffectPlayer>(); }

CAtEffectPlayer::~CAtEffectPlayer() {
  // The controls are retained by KeepPartsOnCleanup alone, so without it there is nothing to give
  // back.
  if (!m_bKeepParts) return;
  for (SEffectyPlayCtrl& part : m_Parts) {
    if (part.m_pCtrl) part.m_pCtrl->release();
  }
}

bool CAtEffectPlayer::Build(int effectId) {
  CAtEffectMng* store = GetEffectMng();
  if (m_bBuilt || !store) return false;
  const SEffectElement* effect = store->GetEffect(effectId);
  if (!effect) return false;
  // A part that cannot be built is left out, and the effect still counts as built.
  for (const SEffectPlistCtrl& part : effect->m_Parts) BuildPart(part);
  setPosition(m_tOrigin);
  schedule(gx::gxSelector(&CAtEffectPlayer::UpdateEffect));
  m_bBuilt = true;
  m_nEffectID = effectId;
  m_fElapsed = 0;
  m_fStopNotBefore = 1.0f;
  // Hides the new parts and marks them as not started, so nothing shows before Play.
  Stop();
  return true;
}

void CAtEffectPlayer::BuildPart(const SEffectPlistCtrl& part) {
  CAtEffectMng* store = GetEffectMng();
  const SIndexInfo* sheet = store->GetEffectPListIdexMng().GetIndexInfo(part.m_nPlistID);
  if (!sheet) return;
  const std::string path = ResourcePathInFolder(g_szEffectFolder, sheet->name);
  gx::GxDictionary* dictionary = path.empty() ? nullptr : store->GetPlistDict(path.c_str());
  if (!dictionary) return;
  SEffectyPlayCtrl built(part);
  // The plist itself decides the kind of part: a positive "maxParticles" makes a particle system,
  // otherwise a "frames" entry makes an animated sprite, and a plist with neither gives no part.
  if (dictionary->valueForKey("maxParticles")->floatValue() > 0) {
    auto* particles = new gx::GxParticleSystemQuad();
    particles->SetPlistFile(path.c_str());
    if (!particles->initWithDictionary(dictionary)) {
      particles->release();
      return;
    }
    // Hands over the reference from new; from here on the parent keeps the system alive, as
    // addChild follows at once.
    particles->autorelease();
    addChild(particles, 0);
    particles->setScale(part.m_fScale);
    particles->setPositionType(gx::kGxPositionTypeGrouped);
    particles->SetFadeTime(part.m_fFadeInTime, part.m_fFadeOutTime);
    particles->setPosition(gx::GxPoint(part.m_nX, part.m_nY));
    built.m_nKind = SEffectyPlayCtrl::kParticle;
    built.m_pParticle = particles;
  } else if (dictionary->objectForKey("frames")) {
    gx::GxSpriteFrameCache* frames = gx::GxSpriteFrameCache::sharedSpriteFrameCache();
    frames->addSpriteFramesWithFile(path.c_str());
    const std::string file = sheet->name;
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos) return;
    const std::string base = file.substr(0, dot);
    char name[300];
    gx::GxArray* animationFrames = gx::GxArray::create();
    for (int i = 0; i < kMostFrames; ++i) {
      // Frame numbers are not padded here: "spark.plist" leads to "spark_0.png", "spark_1.png" and
      // so on, up to the first one missing.
      std::snprintf(name, sizeof name, "%s_%d.png", base.c_str(), i);
      gx::GxSpriteFrame* frame = frames->spriteFrameByName(name);
      if (!frame) break;
      animationFrames->addObject(frame);
    }
    if (animationFrames->count() == 0) return;
    gx::GxSprite* sprite =
        gx::GxSprite::createWithSpriteFrame(static_cast<gx::GxSpriteFrame*>(animationFrames->objectAtIndex(0)));
    if (!sprite) return;
    addChild(sprite, 0);
    sprite->setScale(part.m_fScale);
    gx::GxAnimation* animation = gx::GxAnimation::createWithSpriteFrames(animationFrames, kFrameDelay);
    CSmEffectCtrlForever* control = CSmEffectCtrlForever::create(gx::GxAnimate::create(animation));
    sprite->runAction(control);
    sprite->setPosition(gx::GxPoint(part.m_nX, part.m_nY));
    built.m_nKind = SEffectyPlayCtrl::kFrames;
    built.m_pCtrl = control;
    built.m_pSprite = sprite;
  } else {
    return;
  }
  m_Parts.push_back(built);
}

// Starts the parts with a delay of up to 0.1 s at once. Later frame parts are just placed and
// mirrored while hidden, and UpdateEffect starts them. Started marks are not cleared here, so call
// Stop first to replay an effect that is still running.
bool CAtEffectPlayer::Play(int zOrder, bool removeWhenDone, int direction) {
  if (!m_bBuilt) return false;
  m_bRemoveWhenDone = removeWhenDone;
  m_nDirection = direction;
  setZOrder(zOrder);
  for (SEffectyPlayCtrl& part : m_Parts) {
    if (part.m_fStartDelay <= kStartAtOnce) {
      StartPart(part);
      PlacePart(part, part.m_nX, part.m_nY);
      if (part.m_pSprite) part.m_pSprite->setFlipX(direction != 1);
    } else if (part.m_nKind == SEffectyPlayCtrl::kFrames && part.m_pSprite) {
      PlacePart(part, part.m_nX, part.m_nY);
      part.m_pSprite->setFlipX(direction != 1);
    }
  }
  m_bPlaying = true;
  m_fElapsed = 0;
  // Keeps the effect going for at least a second, since a particle system that has just been reset
  // may have no particles yet and would look finished.
  m_fStopNotBefore = 1.0f;
  return true;
}

void CAtEffectPlayer::StartPart(SEffectyPlayCtrl& part) {
  if (part.m_nKind == SEffectyPlayCtrl::kParticle) {
    part.m_pParticle->resetSystem();
    part.m_pParticle->setVisible(true);
  } else if (part.m_pCtrl && part.m_pSprite) {
    part.m_pCtrl->ResetAct();
    part.m_pSprite->setVisible(true);
  }
  part.m_bStarted = true;
}

void CAtEffectPlayer::PlacePart(const SEffectyPlayCtrl& part, int x, int y) {
  gx::GxNode* node = part.m_nKind == SEffectyPlayCtrl::kParticle ? static_cast<gx::GxNode*>(part.m_pParticle)
                                                                 : part.m_pSprite;
  // Part offsets are written for direction 1; other directions negate x, so an offset of 30
  // becomes -30.
  if (node) node->setPosition(gx::GxPoint(m_nDirection == 1 ? x : -x, y));
}

void CAtEffectPlayer::Stop() {
  for (SEffectyPlayCtrl& part : m_Parts) {
    part.m_bStarted = false;
    if (part.m_nKind == SEffectyPlayCtrl::kParticle) {
      part.m_pParticle->stopSystem();
      part.m_pParticle->setVisible(false);
    } else if (part.m_pSprite) {
      part.m_pSprite->setVisible(false);
    }
  }
  m_bPlaying = false;
  // The player may leave its parent here, so callers should not count on it still being in the
  // scene after Stop.
  if (m_bRemoveWhenDone && getParent()) {
    LeaveParent(this);
  }
}

void CAtEffectPlayer::UpdateEffect(float dt) {
  m_fElapsed += dt;
  if (!m_bPlaying) return;
  bool allDone = true;
  for (SEffectyPlayCtrl& part : m_Parts) {
    if (!part.m_bStarted) {
      allDone = false;
      // A part started here keeps allDone false and gets its first UpdatePart in the next update.
      // A particle part with a delay of 0.5 s that starts at 0.52 also moves the earliest stop to
      // 1.52, the same second of grace that Play gives.
      if (m_fElapsed > part.m_fStartDelay) {
        StartPart(part);
        if (part.m_nKind == SEffectyPlayCtrl::kParticle) m_fStopNotBefore = m_fElapsed + 1.0f;
      }
    } else if (!UpdatePart(part)) {
      allDone = false;
    }
  }
  if (allDone && m_fStopNotBefore < m_fElapsed) Stop();
}

// Moves and fades a started part and returns true once it has finished. The time t counts from the
// part's delay, not from Play.
bool CAtEffectPlayer::UpdatePart(SEffectyPlayCtrl& part) {
  const float t = m_fElapsed - part.m_fStartDelay;
  int x = 0;
  int y = 0;
  if (part.m_nKind == SEffectyPlayCtrl::kParticle) {
    // A particle part is done when no particle is left. An emitter of infinite duration does not
    // finish this way, so the effect plays on until Stop is called.
    if (part.m_pParticle->getParticleCount() == 0 &&
        part.m_pParticle->getDuration() != gx::kGxParticleDurationInfinity)
      return true;
    part.CalcCurrentSpeed(t, x, y);
    PlacePart(part, x, y);
    return false;
  }
  if (!part.m_pSprite || !part.m_pCtrl) return true;
  const float life = part.m_fLifeTime;
  // A life above 0.01 ends the part after that many seconds, a life around 0 after one animation
  // pass, and a life of -0.01 or less not at all. With a delay of 0.5 and a life of 2, the part
  // ends once the effect's clock passes 2.5.
  const bool ended = (life > kLifeEpsilon && life < t) || (LifeIsOnePass(life) && part.m_pCtrl->isDoneOnce());
  if (ended) {
    part.m_pSprite->setVisible(false);
    return true;
  }
  // Despite its name, the call fills x and y with what is used as the part's position.
  part.CalcCurrentSpeed(t, x, y);
  PlacePart(part, x, y);
  if (part.m_fFadeInTime <= 0 && part.m_fFadeOutTime <= 0 && part.m_nAdditive < 1) return false;
  const float pass = part.m_pCtrl->getInnerAction()->getDuration();
  // The fade-out is tested first, so it wins where both fades overlap. With a life of 2, a
  // fade-out of 0.5 and t = 1.75, the opacity is 0.25 * 255 / 0.5 = 127.5, cut to 127. A one-pass
  // part measures its fade-out from the animation's duration instead.
  unsigned char opacity = 255;
  if (life > kLifeEpsilon && life - t < part.m_fFadeOutTime)
    opacity = Opacity((life - t) * 255.0 / part.m_fFadeOutTime);
  else if (LifeIsOnePass(life) && pass - t < part.m_fFadeOutTime)
    opacity = Opacity((pass - t) * 255.0 / part.m_fFadeOutTime);
  else if (t < part.m_fFadeInTime)
    opacity = Opacity(t * 255.0 / part.m_fFadeInTime);
  part.m_pSprite->updateBlendFunc(part.m_nAdditive >= 1);
  part.m_pSprite->setOpacity(opacity);
  return false;
}

void CAtEffectPlayer::RemoveParts() {
  for (SEffectyPlayCtrl& part : m_Parts) {
    if (part.m_pParticle) removeChild(part.m_pParticle, true);
    if (part.m_pSprite) removeChild(part.m_pSprite, true);
  }
  // The entries hold raw pointers to the nodes just removed, so they must go as well.
  m_Parts.clear();
}

bool CAtEffectPlayer::HasParticleParts() const {
  return std::any_of(m_Parts.begin(), m_Parts.end(),
                     [](const SEffectyPlayCtrl& part) { return part.m_nKind == SEffectyPlayCtrl::kParticle; });
}

// Call it after Build: it retains the controls of the parts that exist now, and the destructor
// releases those of the parts it finds. The flag makes a second call do nothing, so the counts
// stay even.
void CAtEffectPlayer::KeepPartsOnCleanup() {
  if (m_bKeepParts) return;
  m_bKeepParts = true;
  // A clean-up stops the parts' actions, which held the only references.
  for (SEffectyPlayCtrl& part : m_Parts) {
    if (part.m_pCtrl) part.m_pCtrl->retain();
  }
}

// Brings a kept player back to its state after Build. It expects a cleanup to have run since the
// last use, because it runs the controls and schedules the update again.
void CAtEffectPlayer::Rewind() {
  if (!m_bBuilt) return;
  // Cleared before Stop, which would otherwise take the player out of its parent.
  m_bRemoveWhenDone = false;
  Stop();
  m_nDirection = 1;
  setPosition(m_tOrigin);
  setZOrder(0);
  for (SEffectyPlayCtrl& part : m_Parts) {
    if (part.m_nKind != SEffectyPlayCtrl::kFrames || !part.m_pSprite || !part.m_pCtrl) continue;
    auto* animate = static_cast<gx::GxAnimate*>(part.m_pCtrl->getInnerAction());
    auto* first = static_cast<gx::GxAnimationFrame*>(animate->getAnimation()->getFrames()->objectAtIndex(0));
    gx::GxSprite* sprite = part.m_pSprite;
    // Without this the sprite would still show the frame at which its last run stopped.
    sprite->setDisplayFrame(first->getSpriteFrame());
    sprite->setPosition(gx::GxPoint(part.m_nX, part.m_nY));
    sprite->setFlipX(false);
    sprite->updateBlendFunc(false);
    sprite->setOpacity(255);
    sprite->runAction(part.m_pCtrl);
  }
  schedule(gx::gxSelector(&CAtEffectPlayer::UpdateEffect));
  m_fElapsed = 0;
  m_fStopNotBefore = 1.0f;
}

void CAtEffectPlayer::cleanup() {
  // With kept parts m_bBuilt stays true and the parts stay children, which Rewind needs; the base
  // class cleanup still runs. Otherwise the parts go and Build can be called again.
  if (m_bBuilt && !m_bKeepParts) {
    unschedule(gx::gxSelector(&CAtEffectPlayer::UpdateEffect));
    RemoveParts();
    m_bBuilt = false;
    m_fElapsed = 0;
    m_fStopNotBefore = 1.0f;
    m_bRemoveWhenDone = false;
  }
  gx::GxLayer::cleanup();
}
