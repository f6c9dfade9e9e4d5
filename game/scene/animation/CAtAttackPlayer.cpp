/*
 * Builds one figure from an attack definition, shows one action at a time and fires that action's
 * frame events. Build chooses between an armature and frame sprites and must succeed before
 * PlayAction can; PlayAction then starts an action and resets the frame bookkeeping, and the
 * scheduled UpdateAction compares the current frame with the last one seen to fire the events in
 * between. The sprites, armature and effect players are children of this layer, and the raw
 * pointers to them are dropped together in RemoveNodes. After cleanup the object can be built
 * again.
 */
#include "game/scene/animation/CAtAttackPlayer.h"

#include "extensions/armature/GxArmature.h"
#include "extensions/armature/GxArmatureAnimation.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxMovementData.h"
#include "game/data/Random.h"
#include "game/data/ResourceName.h"
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CSmActionCtrlForever.h"
#include "game/ui/CreateLayer.h"
#include "game/ui/SmSoundMng.h"
#include "gx/base/GxArray.h"
#include "gx/sprites/GxAnimate.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteFrameCache.h"
#include "gx/render/GxTexture2D.h"

#include <climits>
#include <cstdio>

namespace {

const char kAttackFolder[] = "Images/god_res/Attack/";
constexpr float kFrameDelay = 0.1f;  // seconds per frame of an action
constexpr int kMostFrames = 50;
constexpr int kSpriteZOrder = 50;
constexpr int kEventEffectZOrder = 200;
constexpr int kShakeLevel = 4;

enum EventType {
  kEventEffect = 1,
  kEventSound = 2,
  kEventShake = 3,
  kEventFlashOn = 4,
  kEventFlashOff = 5,
  kEventTradeOn = 6,
  kEventTradeOff = 7,
};

bool IsActionType(int type) { return type >= 0 && type < CAtAttackPlayer::kActionCount; }

// The name up to its last ".", or "" when it has none.
std::string BaseName(const std::string& file) {
  const size_t dot = file.rfind('.');
  return dot == std::string::npos ? std::string() : file.substr(0, dot);
}

// The frames "<base>_0000.png", "<base>_0001.png", ... of the sprite-frame
// cache, up to the first missing one (at most 50).
gx::GxArray* CollectFrames(const std::string& base) {
  gx::GxSpriteFrameCache* cache = gx::GxSpriteFrameCache::sharedSpriteFrameCache();
  gx::GxArray* frames = gx::GxArray::createWithCapacity(kMostFrames);
  char name[320];
  for (int i = 0; i < kMostFrames; ++i) {
    std::snprintf(name, sizeof name, "%s_%04d.png", base.c_str(), i);
    gx::GxSpriteFrame* frame = cache->spriteFrameByName(name);
    // Frames must be numbered from 0 without a gap: with 0000, 0001 and 0003 in the cache, two
    // frames are collected.
    if (!frame) break;
    frames->addObject(frame);
  }
  return frames;
}

unsigned char ToByte(float value) {
  // The negated test also sends NaN to 0; converting NaN or an out-of-range float to unsigned char
  // is undefined in C++. 127.9 gives 127 and 300 gives 255.
  if (!(value > 0)) return 0;
  return value >= 255 ? 255 : static_cast<unsigned char>(value);
}

const gx::_gxColor3B kWhite{255, 255, 255};
const gx::_gxColor4B kNoColour{0, 0, 0, 0};

}  // namespace

CAtAttackPlayer* CAtAttackPlayer::create() { return CreateLayer<CAtAttackPlayer>(); }

// Gives back what cleanup has not: RemoveNodes nulls the armature and cleanup empties the path, so
// neither is released twice. The texture release pairs with the retain in ChangeEquip.
CAtAttackPlayer::~CAtAttackPlayer() {
  if (m_pArmature) {
    if (gx::GxTexture2D* worn = m_pArmature->SetReplaceTexture(nullptr)) worn->release();
  }
  if (!m_strArmaturePath.empty())
    gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(m_strArmaturePath);
}

const SAtAttack* CAtAttackPlayer::Attack() const { return GetAtAttackMng()->GetAttack(m_nAttackID); }

gx::GxSprite* CAtAttackPlayer::GetActionSprite(int type) const {
  return IsActionType(type) ? m_pSprites[type] : nullptr;
}

gx::GxSprite* CAtAttackPlayer::CurrentSprite() const { return GetActionSprite(m_nCurAction); }

bool CAtAttackPlayer::Build(int attackId, bool preload) {
  if (m_bBuilt) return false;
  const SAtAttack* attack = GetAtAttackMng()->GetAttack(attackId);
  if (!attack) return false;
  m_bArmatureMode = attack->m_nArmatureID != -1;
  setPosition(gx::GxPoint(0, 0));
  // Set before any action is loaded, because LoadAction and MakeControl find the definition
  // through this id.
  m_nAttackID = attackId;
  m_bBuilt = true;
  m_nLastFrame = -1;
  m_bPlayedOnce = false;
  // Both figures are in scaled units: width 80, height 120 and head x 10 at scale 1.5 give a size
  // of 120 by 180 and a head point of (15, 180).
  m_tBoundSize = gx::GxSize(attack->m_nWidth * attack->m_fScale, attack->m_nHeight * attack->m_fScale);
  m_tHeadPoint = gx::GxPoint(attack->m_nHeadX * attack->m_fScale, attack->m_nHeight * attack->m_fScale);
  if (m_bArmatureMode) BuildArmature(*attack);
  if (!preload) {
    schedule(gx::gxSelector(&CAtAttackPlayer::UpdateAction));
    return true;
  }
  // For a type the definition lacks LoadAction returns false, which is ignored here. Controls are
  // not made yet; PlayAction makes one when its type is first played.
  if (!m_bArmatureMode) {
    for (int type = 0; type < kActionCount; ++type) LoadAction(type, true);
    for (const auto& [type, action] : attack->m_Actions)
      for (const SAtActionEventInfo& event : action.m_Events)
        if (event.m_nType == kEventEffect) GetEventEffect(event.m_nID);
  }
  return true;
}

// A step that fails leaves m_pArmature null while Build still succeeds, and PlayAction then
// returns false. The path is stored as soon as the export is registered, so that cleanup or the
// destructor unregisters it even when no armature could be made.
void CAtAttackPlayer::BuildArmature(const SAtAttack& attack) {
  const SIndexInfo* entry = GetAtAttackMng()->GetActionPlistIndexMng()->GetIndexInfo(attack.m_nArmatureID);
  if (!entry) return;
  const std::string file = entry->name;
  const std::string path = ResourcePathInFolder(kAttackFolder, file);
  if (path.empty()) return;
  gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(path);
  m_strArmaturePath = path;
  const size_t dot = file.rfind('.');
  // The armature is looked up by the file's base name, "knight" for "knight.xml". A file without a
  // dot keeps its whole name, where BaseName would give "".
  const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
  if (name.empty()) return;
  gx::extension::GxArmature* armature = gx::extension::GxArmature::create(name.c_str());
  if (!armature) return;
  m_pArmature = armature;
  gx::extension::GxArmatureAnimation* animation = armature->getAnimation();
  animation->setAnimationInternal(kFrameDelay);
  addChild(armature, 0);
  armature->setScale(attack.m_fScale);
  const gx::extension::GxAnimationData* data = animation->getAnimationData();
  if (!data) return;
  for (const std::string& movement : data->movementNames) {
    const int type = GetAtAttackMng()->GetActType(movement.c_str());
    const gx::extension::GxMovementData* movementData = data->getMovement(movement);
    // One less than the duration: a movement of duration 10 counts 9, and one of duration 1 counts
    // 0, which HasAction and PlayAction treat as not playable.
    if (IsActionType(type) && movementData) m_nFrameCounts[type] = movementData->duration - 1;
  }
}

// Makes the sprite of a type once; later calls return true at the check of its slot. An index
// entry "walk.plist" leads to the base name "walk" and the first frame "walk_0000.png". The slot
// is filled after the last failure check, so a failed load leaves it null and can be tried again.
bool CAtAttackPlayer::LoadAction(int type, bool hidden) {
  if (!IsActionType(type)) return false;
  if (m_pSprites[type]) return true;
  const SAtAttack* attack = Attack();
  const SAtActionInfo* action = attack ? attack->GetActionInfo(type) : nullptr;
  const SIndexInfo* sheet =
      action ? GetAtAttackMng()->GetActionPlistIndexMng()->GetIndexInfo(action->m_nPlistID) : nullptr;
  if (!sheet) return false;
  const std::string path = ResourcePathInFolder(kAttackFolder, sheet->name);
  if (path.empty()) return false;
  gx::GxSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path.c_str());
  const std::string base = BaseName(sheet->name);
  if (base.empty()) return false;
  gx::GxArray* frames = CollectFrames(base);
  if (frames->count() == 0) return false;
  gx::GxSprite* sprite = gx::GxSprite::createWithSpriteFrame(static_cast<gx::GxSpriteFrame*>(frames->objectAtIndex(0)));
  if (!sprite) return false;
  addChild(sprite, kSpriteZOrder);
  sprite->setScale(attack->m_fScale);
  m_nFrameCounts[type] = static_cast<int>(frames->count());
  sprite->setAnchorPoint(gx::GxPoint(0.5f, 0.1f));
  m_pSprites[type] = sprite;
  if (hidden) {
    sprite->setVisible(false);
  } else {
    MakeControl(type);
  }
  return true;
}

// Needs a loaded sprite for the type. On failure the control slot stays null, which PlayAction
// checks. The stored pointer is not retained here: it relies on the action running on the sprite,
// so it must be dropped when the sprite is removed.
void CAtAttackPlayer::MakeControl(int type) {
  const SAtAttack* attack = Attack();
  const SAtActionInfo* action = attack ? attack->GetActionInfo(type) : nullptr;
  const SIndexInfo* sheet =
      action ? GetAtAttackMng()->GetActionPlistIndexMng()->GetIndexInfo(action->m_nPlistID) : nullptr;
  if (!sheet) return;
  gx::GxArray* frames = CollectFrames(BaseName(sheet->name));
  if (frames->count() == 0) return;  // the cache was purged since the sheet was loaded
  gx::GxAnimation* animation = gx::GxAnimation::createWithSpriteFrames(frames, kFrameDelay);
  CSmActionCtrlForever* control = CSmActionCtrlForever::create(gx::GxAnimate::create(animation));
  if (!control) return;
  m_pSprites[type]->runAction(control);
  m_pControls[type] = control;
  m_nLastFrame = -1;
  m_nLastPass = 0;
  m_bPlayedOnce = false;
}

void CAtAttackPlayer::MirrorSprite(int type) const {
  const SAtAttack* attack = Attack();
  if (!attack || !m_pSprites[type]) return;
  // Art without m_nFlip is drawn facing right, so direction 0 mirrors it. With m_nFlip set it is
  // the other way round: direction 0 shows the art as drawn and direction 1 mirrors it.
  m_pSprites[type]->setFlipX((m_nDirection == 0) != (attack->m_nFlip != 0));
}

bool CAtAttackPlayer::PlayAction(int type, int direction, bool loop) {
  if (!IsActionType(type)) return false;
  const SAtAttack* attack = Attack();
  if (!attack) return false;
  if (!m_bArmatureMode) {
    // The sheet and its animation first: an action that cannot be shown
    // leaves the current one playing, rather than a once-played action
    // that never ends.
    if (!LoadAction(type, true)) return false;
    if (!m_pControls[type]) MakeControl(type);
    CSmActionCtrlForever* control = m_pControls[type];
    if (!control) return false;
    m_nLastFrame = -1;
    m_nLastPass = 0;
    m_bPlayedOnce = false;
    // UpdateFlash and UpdateFade touch just the current sprite, so a tint, highlight or partial
    // opacity has to be undone here, or the outgoing sprite would still carry it when shown again.
    // A finished flash needs no reset, since its last step is white.
    if (gx::GxSprite* outgoing = CurrentSprite()) {
      if (m_fFlashRemaining > 0.001f) outgoing->setColor(kWhite);
      if (m_nFadeMode != 0) {
        outgoing->updateBlendFunc(false);
        outgoing->setOpacity(255);
      }
    }
    for (gx::GxSprite* sprite : m_pSprites)
      if (sprite) sprite->setVisible(false);
    m_nCurAction = type;
    m_nDirection = direction;
    MirrorSprite(type);
    control->SetIsLoop(loop);
    control->ResetAct();
    m_pSprites[type]->setVisible(true);
    return true;
  }
  if (!m_pArmature) return false;
  m_nLastFrame = -1;
  m_bPlayedOnce = false;
  m_nCurAction = type;
  m_nDirection = direction;
  // An action cut short may not have reached its kEventTradeOff frame, so the display is switched
  // off before the next action starts.
  m_pArmature->SetOpenTradeModel(false, kNoColour, 1);
  if (m_nFrameCounts[type] < 1) return false;
  gx::extension::GxArmatureAnimation* animation = m_pArmature->getAnimation();
  animation->play(GetActStr(static_cast<OBJ_ACTION_TYPE_ENUM>(type)), -1, -1, loop ? -1 : 0,
                  gx::extension::kTweenNone);
  animation->setAnimationInternal(kFrameDelay);
  // An armature is mirrored by a negative x scale: scale 1.5 with direction 0 and no flip gives
  // -1.5, and a flip turns that back into 1.5.
  const float side = direction == 0 ? -1.0f : 1.0f;
  const float flip = attack->m_nFlip != 0 ? -1.0f : 1.0f;
  m_pArmature->setScaleX(attack->m_fScale * side * flip);
  m_pArmature->update(0);
  m_pArmature->RefreshSkinLight();
  return true;
}

bool CAtAttackPlayer::HasAction(int type) const {
  if (!IsActionType(type)) return false;
  const SAtAttack* attack = Attack();
  if (!attack) return false;
  // An armature can play what its export holds, a frame figure what its definition lists. For a
  // frame figure the sheet is not tried here, so PlayAction may still return false.
  return m_bArmatureMode ? m_nFrameCounts[type] > 0 : attack->GetActionInfo(type) != nullptr;
}

bool CAtAttackPlayer::IsActionDoneOnce() const {
  if (m_bArmatureMode) return m_bPlayedOnce;
  const CSmActionCtrlForever* control = IsActionType(m_nCurAction) ? m_pControls[m_nCurAction] : nullptr;
  return control && control->isDoneOnce();
}

void CAtAttackPlayer::UpdateAction(float dt) {
  UpdateFlash(dt);
  UpdateFade(dt);
  if (!m_bBuilt || !IsActionType(m_nCurAction)) return;  // the fade's callback may have cleaned it up
  const CSmActionCtrlForever* control = m_pControls[m_nCurAction];
  if (m_bArmatureMode ? !m_pArmature : !control) return;
  const int frame =
      m_bArmatureMode ? m_pArmature->getAnimation()->getCurrentFrameIndex() : control->GetCurFrame();
  const int count = m_nFrameCounts[m_nCurAction];
  const SAtAttack* attack = Attack();
  const unsigned passes = control ? control->GetNewPasses() : 0;
  // An armature offers just its frame index, so a step backwards marks a new pass. A frame figure
  // compares pass counts instead, which also notices a pass that has already moved beyond the last
  // frame seen.
  const bool newPass = m_bArmatureMode ? frame < m_nLastFrame : passes != m_nLastPass;
  m_nLastPass = passes;
  // With 4 frames, frame 2 last seen and frame 0 now, this fires the events of frame 3; the reset
  // to -1 then lets the code below fire those of frame 0. The armature's bound is count itself,
  // because its count is already one less than the duration.
  if (newPass) {
    // A new pass began: what the update jumped over at the end of the old
    // one still fires first.
    if (attack) RunEvents(*attack, m_nLastFrame, m_bArmatureMode ? count : count - 1);
    m_nLastFrame = -1;
  }
  if (frame >= count - 1) m_bPlayedOnce = true;
  // A frame lasts 0.1 s, so several updates can see the same index; the comparison keeps its
  // events from firing again.
  if (frame >= 0 && frame != m_nLastFrame) {
    const int from = m_nLastFrame;
    m_nLastFrame = frame;
    if (attack) RunEvents(*attack, from, frame);
  }
}

// The range leaves out fromFrame and takes in toFrame: after frame 2, an update that lands on 5
// fires the events of 3, 4 and 5. Starting from -1 includes frame 0. Events run in the order the
// definition holds them.
void CAtAttackPlayer::RunEvents(const SAtAttack& attack, int fromFrame, int toFrame) {
  const SAtActionInfo* action = attack.GetActionInfo(m_nCurAction);
  if (!action) return;
  for (const SAtActionEventInfo& event : action->m_Events)
    if (event.m_nFrame > fromFrame && event.m_nFrame <= toFrame) RunEvent(attack, event);
}

// The parameters change meaning with the type: offsets for an effect, a chance and a self-only
// switch for a sound, and for the flash period, alpha, red, green, blue and strength, in that
// order.
void CAtAttackPlayer::RunEvent(const SAtAttack& attack, const SAtActionEventInfo& event) {
  const float* p = event.m_fParam;
  switch (event.m_nType) {
    case kEventEffect: {
      CAtEffectPlayer* effect = GetEventEffect(event.m_nID);
      const float x = p[0] * attack.m_fScale;
      // Offsets are written for direction 1 and x is negated otherwise: p[0] of 40 at scale 0.5
      // gives 20 or -20.
      effect->setPosition(gx::GxPoint(m_nDirection == 1 ? x : -x, p[1] * attack.m_fScale));
      effect->setScale(attack.m_fScale);
      // The effect player draws unmirrored for 1 and mirrored for other values. A flip of 1 swaps
      // the two, so direction 1 passes 0.
      const int mirror = attack.m_nFlip == 1 ? (m_nDirection == 1 ? 0 : 1) : m_nDirection;
      // Clears the started marks of an effect that is still running, so that its delayed parts
      // wait out their delay again.
      effect->Stop();
      effect->Play(kEventEffectZOrder, false, mirror);
      break;
    }
    case kEventSound:
      // p[0] is a chance in percent: at 30, a remainder of 31 or more skips the sound. A value of
      // 0 or less skips the draw and lets the sound through.
      if (p[0] > 0 && RandDraw() % 100 > p[0]) break;
      if (p[1] != 0 && !m_bSelfPlayer) break;
      if (CSmSoundMng* sound = GetSoundMng()) sound->PlayEffect(event.m_nID, 0.1f);
      break;
    case kEventShake:
      if (CSmScene* scene = GetScene()) scene->ShakeScene(kShakeLevel);
      break;
    case kEventFlashOn:
      if (m_pArmature)
        m_pArmature->SetColorFlash(true, gx::_gxColor4B{ToByte(p[2]), ToByte(p[3]), ToByte(p[4]), ToByte(p[1])}, p[0],
                                   p[5]);
      break;
    case kEventFlashOff:
      if (m_pArmature) m_pArmature->SetColorFlash(false, kNoColour, 0.1f, 1.0f);
      break;
    case kEventTradeOn:
      if (m_pArmature)
        m_pArmature->SetOpenTradeModel(true, gx::_gxColor4B{ToByte(p[2]), ToByte(p[3]), ToByte(p[4]), ToByte(p[1])},
                                       static_cast<int>(p[0]));
      break;
    case kEventTradeOff:
      if (m_pArmature) m_pArmature->SetOpenTradeModel(false, kNoColour, 1);
      break;
    default:
      break;
  }
}

// Keeps one player per effect id, so events that share an id share the player, and a later one
// restarts it. An id that cannot be built is cached too; its Play then returns false and shows
// nothing.
CAtEffectPlayer* CAtAttackPlayer::GetEventEffect(int effectId) {
  auto found = m_EventEffects.find(effectId);
  if (found != m_EventEffects.end()) return found->second;
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  effect->Build(effectId);
  addChild(effect, kEventEffectZOrder);
  m_EventEffects[effectId] = effect;
  return effect;
}

// Stops the updates first, then removes the nodes, and unregisters the export once the armature
// made from it has been taken off. Clearing m_bBuilt is what allows another Build.
void CAtAttackPlayer::cleanup() {
  unschedule(gx::gxSelector(&CAtAttackPlayer::UpdateAction));
  RemoveNodes();
  if (!m_strArmaturePath.empty()) {
    gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(m_strArmaturePath);
    m_strArmaturePath.clear();
  }
  m_bBuilt = false;
  m_nAttackID = -1;
  m_nLastFrame = -1;
  m_bArmatureMode = false;
  m_bPlayedOnce = false;
  gx::GxLayer::cleanup();
}

void CAtAttackPlayer::RemoveNodes() {
  for (int type = 0; type < kActionCount; ++type) {
    if (m_pSprites[type]) removeChild(m_pSprites[type], true);
    m_pSprites[type] = nullptr;
    m_pControls[type] = nullptr;
    m_nFrameCounts[type] = 0;
  }
  if (m_pArmature) {
    if (gx::GxTexture2D* worn = m_pArmature->SetReplaceTexture(nullptr)) worn->release();
    removeChild(m_pArmature, true);
    m_pArmature = nullptr;
    // ChangeEquip returns early for the id already worn, so without this reset a rebuilt figure
    // could not be dressed in the same variant again.
    m_nEquipID = -1;
  }
  if (m_pEquipEffect) {
    removeChild(m_pEquipEffect, true);
    m_pEquipEffect = nullptr;
  }
  for (const auto& [id, effect] : m_EventEffects) removeChild(effect, true);
  m_EventEffects.clear();
}
