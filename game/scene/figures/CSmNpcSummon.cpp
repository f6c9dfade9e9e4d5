/*
 * Takes a summoned figure through its life: it flies in, lands, uses one skill and runs off, or
 * vanishes from where it stands. SetSummonState does the entry work of a state and queues timed
 * node actions whose callbacks enter the next one, while UpdatePerson watches each frame for the
 * end of the attack. Target, side, buffer and skill ids are read as those states begin, so they
 * must be set before the fly-in starts. While the actions move the node by screen points,
 * setPosition keeps the map position in step.
 */
#include "game/scene/figures/CSmNpcSummon.h"

#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CommonFunctions.h"
#include "game/scene/CSmScene.h"
#include "game/scene/animation/ActionType.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/ui/CreateLayer.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"

#include <algorithm>

namespace {

constexpr float kSideShift = 0.5f;
constexpr float kFlyDistance = 8.0f;
constexpr float kFlyTime = 0.5f;
constexpr float kLandPause = 0.3f;
constexpr float kRunTime = 2.0f;
constexpr float kVanishWait = 2.0f;
constexpr float kVanishEffectTime = 0.8f;
constexpr float kVanishEnd = 0.5f;
constexpr int kLandShake = 4;
constexpr int kFlagFrozen = 52;
const gx::GxPoint kLandEffectAt(0, 200);

}  // namespace

CSmNpcSummon* CSmNpcSummon::create() { return CreateLayer<CSmNpcSummon>(); }

// With this type IsNpc, IsMonster and IsGoodNpc are all false, so BuildPerson gives the figure no
// chat bubble.
CSmNpcSummon::CSmNpcSummon() { m_nPersonType = PERSON_TYPE_NPC_SUMMON; }

gx::GxPoint CSmNpcSummon::ScreenPoint(const gx::GxPoint& map) {
  return gx::GxPoint(static_cast<float>(MapXtoScreenX(map.x)), static_cast<float>(MapYtoScreenY(map.y)));
}

// Away from the rectangle's edges, the point (10, 5) with side 0 gives the target (9.5, 5) and a
// fly-in start of (17.5, 13); side 1 gives (10.5, 5) and (2.5, 13).
void CSmNpcSummon::SetSummonTarget(const gx::GxPoint& point, int side) {
  m_nSide = side;
  m_tTarget = gx::GxPoint(point.x + (side == 0 ? -kSideShift : kSideShift), point.y);
  gx::GxRect rect;
  if (GetMoveRectInMap(rect)) {
    // std::clamp needs a lower bound no greater than the upper one; std::max ensures that even for
    // a rectangle whose maximum lies below its minimum.
    m_tTarget.x = std::clamp(m_tTarget.x, rect.getMinX(), std::max(rect.getMinX(), rect.getMaxX()));
    m_tTarget.y = std::clamp(m_tTarget.y, rect.getMinY(), std::max(rect.getMinY(), rect.getMaxY()));
  }
  SetPersonDir(side);
}

gx::GxPoint CSmNpcSummon::GetFlyInStart() const {
  return gx::GxPoint(m_tTarget.x + (m_nSide == 0 ? kFlyDistance : -kFlyDistance), m_tTarget.y + kFlyDistance);
}

// Nothing starts here: the buffer is read on landing and the skill when the attack begins.
void CSmNpcSummon::SetDamageSkillEffectIdAndLevel(int32_t buffer, int32_t skill, int32_t level) {
  m_nBufferID = buffer;
  m_nDamageSkillID = skill;
  m_nDamageSkillLevel = level;
}

void CSmNpcSummon::SetSummonState(int state) {
  m_nSummonState = state;
  using namespace gx;
  switch (state) {
    case eFlyIn: {
      const GxPoint start = GetFlyInStart();
      setPosition(ScreenPoint(start));
      _gxBezierConfig curve;
      curve.endPosition = ScreenPoint(m_tTarget);
      // For a start of (8, 8) and a target of (0, 0) the control points are about (2.67, 8) and
      // (5.33, 2.67): the figure first sweeps across at full height, then drops.
      curve.controlPoint1 = ScreenPoint(GxPoint(start.x + 2 * (m_tTarget.x - start.x) / 3, start.y));
      curve.controlPoint2 =
          ScreenPoint(GxPoint(start.x + (m_tTarget.x - start.x) / 3, start.y + 2 * (m_tTarget.y - start.y) / 3));
      runAction(GxSequence::create(GxBezierTo::create(kFlyTime, curve),
                                   GxCallFunc::create(this, static_cast<SEL_CALLFUNC>(&CSmNpcSummon::OnLanded))));
      break;
    }
    case eLanded: {
      if (CSmScene* scene = GetScene()) scene->ShakeScene(kLandShake);
      StopEffect();
      // Held while the figure lives: the effect leaves its parent when done.
      m_pEffect = CAtEffectPlayer::create();
      m_pEffect->retain();
      m_pEffect->Build(kLandEffect);
      addChild(m_pEffect, 0);
      m_pEffect->Play(0, true, m_nSide);
      m_pEffect->setPosition(kLandEffectAt);
      if (m_nBufferID != -1) AddBufferByID(static_cast<uint32_t>(m_nBufferID));
      runAction(GxSequence::create(GxDelayTime::create(kLandPause),
                                   GxCallFunc::create(this, static_cast<SEL_CALLFUNC>(&CSmNpcSummon::OnAttack))));
      break;
    }
    case eAttack: {
      DelAttachStateFlag(kFlagFrozen);
      ChangeAction(OBJ_ACTION_IDLE, true);
      SetMapPos(m_tTarget, true);
      SSkillDataInfo_SwardSoul record;
      record.m_SkillID = static_cast<uint32_t>(m_nDamageSkillID);
      record.m_SkillLevel = static_cast<uint16_t>(m_nDamageSkillLevel);
      if (const auto skill = CGLSkillData_SwardSoul::Create(record)) m_pDamageSkill = StoreSkillData(*skill);
      // Entering eNoSkill replaces eAttack, so UpdatePerson does not send the figure off and it
      // stays on the field.
      if (m_nUseSkillID == -1 || !m_pDamageSkill) {
        SetSummonState(eNoSkill);
      } else {
        GetBattleUnitHooks().RequestUseSkill(*this, static_cast<uint32_t>(m_nUseSkillID));
      }
      break;
    }
    case eLeave: {
      ChangeAction(OBJ_ACTION_RUN, true);
      // The run goes on in the direction of the fly-in: from a target x of 9.5 with side 0 it ends
      // at 1.5, two seconds later.
      const GxPoint beyond(m_tTarget.x + (m_nSide == 0 ? -kFlyDistance : kFlyDistance), m_tTarget.y);
      runAction(GxSequence::create(GxMoveTo::create(0, ScreenPoint(m_tTarget)),
                                   GxMoveTo::create(kRunTime, ScreenPoint(beyond)),
                                   GxCallFunc::create(this, static_cast<SEL_CALLFUNC>(&CSmNpcSummon::RemoveSelf))));
      break;
    }
    case eVanish: {
      // The present place becomes the target, so the zero-time move below holds the figure there
      // instead of pulling it to an earlier landing point.
      m_tTarget = GetMapPos();
      // Counted from here, the effect starts at 2.0 seconds, the figure is scaled to nothing at
      // 2.8 and leaves its parent at 3.3.
      runAction(GxSequence::create(
          GxMoveTo::create(0, ScreenPoint(m_tTarget)), GxDelayTime::create(kVanishWait),
          GxCallFunc::create(this, static_cast<SEL_CALLFUNC>(&CSmNpcSummon::PlayVanishEffect)),
          GxDelayTime::create(kVanishEffectTime),
          GxCallFunc::create(this, static_cast<SEL_CALLFUNC>(&CSmNpcSummon::HideAtOnce)),
          GxDelayTime::create(kVanishEnd),
          GxCallFunc::create(this, static_cast<SEL_CALLFUNC>(&CSmNpcSummon::RemoveSelf))));
      break;
    }
    default:  // no skill, placed: the figure stays
      break;
  }
}

// This effect is not kept in m_pEffect, so StopEffect does not touch it.
void CSmNpcSummon::PlayVanishEffect() {
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  effect->Build(kVanishEffect);
  const float height = m_pAttackPlayer ? m_pAttackPlayer->GetContentSize().height : 0;
  effect->setPosition(gx::GxPoint(0, height / 2));
  addChild(effect);
  effect->Play(0, true, m_nSide);
}

void CSmNpcSummon::setPosition(const gx::GxPoint& position) {
  // Placing at a map position moves the node again: that inner move only
  // places the node.
  if (m_bPlacing) {
    CSmNpc::setPosition(position);
    return;
  }
  m_bPlacing = true;
  // No clamping, because the fly-in start and the run-off end may lie outside the walking
  // rectangle.
  SetMapPos(gx::GxPoint(ScreenXtoMapX(static_cast<int>(position.x)), ScreenYtoMapY(static_cast<int>(position.y))),
            false);
  m_bPlacing = false;
}

CSmNpcSummon::~CSmNpcSummon() { StopEffect(); }

// The effect may have left the figure by itself, hence the parent test; the figure's own reference
// goes last, and the null pointer makes a second call harmless.
void CSmNpcSummon::StopEffect() {
  if (!m_pEffect) return;
  m_pEffect->Stop();
  if (m_pEffect->getParent() == this) removeChild(m_pEffect, true);
  m_pEffect->release();
  m_pEffect = nullptr;
}

void CSmNpcSummon::cleanup() {
  StopEffect();
  CSmNpc::cleanup();
}

void CSmNpcSummon::UpdatePerson(float dt) {
  CSmNpc::UpdatePerson(dt);
  // Leaving waits for both skill lists to empty and the big state to be normal; the new state then
  // fails this test, so the run-off is queued once.
  if (m_nSummonState == eAttack && m_IntonateSkills.empty() && m_CastReadySkills.empty() &&
      m_nBigState == BIG_STATE_NORMAL) {
    SetSummonState(eLeave);
  }
}
