// The start of a skill, its cast and the choice of its targets.
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CSkillBulletMng.h"
#include "game/battle/playback/SShowHitRangeStruct.h"
#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CRuleFFuncTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/protocol/Direction.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmBullet.h"
#include "gx/base/GxScratchList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kFlagIntonateShare = 23;
constexpr int kIntonateShareBuffer = 131;
constexpr float kNarrowSector = 0.17453294f;  // 10 degrees

// The share by which a type-131 buffer grows or shrinks the intonation.
float IntonationShare(CSmBattleUnit& unit) {
  // The first buffer of the kind decides, and its parameter 30 gives 0.3. Without the flag or such
  // a buffer the share is 0.
  if (!unit.IsHaveAttachStateFlag(kFlagIntonateShare)) return 0;
  for (const SBattleUnitBuffer_SwordSoul& buffer : unit.GetBufferList()) {
    if (buffer.m_pEffectInfo && buffer.m_pEffectInfo->m_nEffectKind == kIntonateShareBuffer) {
      return static_cast<float>(buffer.m_pEffectInfo->m_Funcs[0].m_nFuncID) / 100;
    }
  }
  return 0;
}

// CollectAreaTargets divides its dot product only by the length of the other vector, so it counts
// on this direction having length 1.
gx::GxPoint Facing(const CSmBattleUnit& unit) {
  gx::GxPoint dir;
  GEG_CalcDirFromYaw(dir.x, dir.y, unit.GetDir());
  return dir;
}

float NormalizedAngle(float angle) {
  // fmod keeps the sign of its input, so a negative angle still needs a full turn added: -90
  // degrees becomes 270.
  angle = std::fmod(angle, 2 * kPi);
  return angle < 0 ? angle + 2 * kPi : angle;
}

// A bullet of the unit's skill from the unit's place along its facing.
SBulletInfo_SwordSoul CasterBullet(CSmBattleUnit& unit, const CGLSkillData_SwardSoul& skill, bool secondary,
                                   float distance, float dx) {
  // The target id and the flight time keep their defaults, which means no single target and a hit
  // at the next update. CastSkill fills in what its kind of bullet needs.
  SBulletInfo_SwordSoul bullet;
  bullet.m_AttackerID = unit.GetCRID();
  bullet.SetSkill(skill);
  bullet.m_bAltEffects = secondary ? 1 : 0;
  bullet.m_fDistance = distance;
  bullet.m_StartPos = gx::GxPoint(unit.GetMapPos().x + dx, unit.GetMapPos().y);
  bullet.m_Dir = Facing(unit);
  return bullet;
}

SCENE_ID CurrentSceneID() {
  const CSmScene* scene = GetScene();
  return scene ? scene->GetSceneID() : SCENE_ID();
}

}  // namespace

// Starts the skill's intonation and returns 1, leaving the cast to UpdateIntonation, or casts at
// once and returns 2 when there is none to wait for. A skill that is passed in wins over the id.
// Returns -1 without unit or skill and -8 without template row.
int BattleUnitSkillCommonManager::BeginUseSkill(CSmBattleUnit* unit, uint32_t skillId, CGLSkillData_SwardSoul* skill) {
  if (!unit) return -1;
  CGLSkillDataMng_SwardSoul* mng = unit->GetSkillDataMng();
  if (!skill) skill = mng->GetSkillData(skillId);
  if (!skill) return -1;
  if (!skill->GetSkillExcelData()) return -8;
  if (skill->StartIntonation(IntonationShare(*unit), -1.0f)) {
    mng->SetCurrentIntonateSkill(skill);
    return 1;
  }
  CastNow(unit, skill);
  return 2;
}

// Shared by skills without intonation and by those whose intonation has run out. Without logic
// data nothing is cast, but the skill action is still reset.
void BattleUnitSkillCommonManager::CastNow(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill) {
  bool channelled = false;
  if (const SSkillLgcDataInfo* logic = skill->GetLgcData()) {
    channelled = logic->m_nChannelled == 1;
    // The id is left at UINT32_MAX so that CastSkill checks for itself whether the unit owns the
    // skill before it starts a cool-down.
    CastSkill(unit, UINT32_MAX, skill, false, 0.0f);
  }
  unit->SetSkillAction(CSmBattleUnit::kPhaseNone, false, 0);
  // Must follow the SetSkillAction call above: InterruptSkillPreparation ends a channel with that
  // same call.
  if (channelled) unit->GetSkillDataMng()->StartChannel(skill);
}

// Counts the current intonation down by dt. Returns 1 while it runs, 2 when this call cast the
// skill, and 0 when there is none or it was broken off.
int BattleUnitSkillCommonManager::UpdateIntonation(CSmBattleUnit* unit, float dt) {
  if (!unit) return -1;
  CGLSkillDataMng_SwardSoul* mng = unit->GetSkillDataMng();
  CGLSkillData_SwardSoul* skill = mng->GetCurIntonateSkill();
  if (!skill) return 0;
  float& left = skill->GetSkillDataInfo().m_fIntonateLeft;
  // An interruption set the time to -1; a fallen or knocked-down unit lets
  // its skill go, as it empties its skill queues.
  const uint8_t state = unit->GetRoleBigState();
  // Tested before dt is taken off, which tells a broken intonation from a finished one. A time
  // that is -1 on entry is dropped without a cast, while 0.05 less a dt of 0.1 goes below 0
  // further down and casts.
  if (left <= 0 || state == BIG_STATE_DEAD || state == BIG_STATE_KNOCKED) {
    left = -1;
    mng->ClearCurIntonateSkill();
    return 0;
  }
  left -= dt;
  if (left > 0) return 1;
  left = -1;
  // Cleared before the cast, so that the skill no longer counts as being intonated while its
  // effects run. The pointer is used afterwards, so clearing must leave the skill object alive.
  mng->ClearCurIntonateSkill();
  CastNow(unit, skill);
  return 2;
}

// Bullet kind 1 sends one flying bullet without a target; other kinds collect their targets now
// and send each a bullet of its own. A secondary cast leaves the cool-down alone and marks its
// bullets for the alternative effects. Only the flying bullet is shifted by dx.
int BattleUnitSkillCommonManager::CastSkill(CSmBattleUnit* unit, uint32_t skillId, CGLSkillData_SwardSoul* skill,
                                            bool secondary, float dx) {
  if (!unit) return -1;
  CGLSkillDataMng_SwardSoul* mng = unit->GetSkillDataMng();
  if (!skill) skill = mng->GetSkillData(skillId);
  if (!skill) return -1;
  if (!secondary) {
    // A skill borrowed from another owner is not put on cool-down.
    if (skillId != UINT32_MAX || mng->GetSkillData(skill->GetSkillID())) {
      StartSkillCoolDown(unit, skill);
    } else {
      skill->ResetCoolDown();
    }
  }
  const SSkillTemplate* row = skill->GetSkillExcelData();
  const SSkillPresentInfo* present = row ? row->GetPresentInfo() : nullptr;
  // The cool-down has already started here, so a skill without presentation data still uses it up,
  // though no bullet is made.
  if (!present) return 1;
  const SSkillLgcDataInfo* logic = skill->GetLgcData();
  const float range = logic ? logic->m_fRange : 0;
  const SCENE_ID scene = CurrentSceneID();
  if (present->m_nBulletKind == 1) {
    SBulletInfo_SwordSoul bullet = CasterBullet(*unit, *skill, secondary, range, dx);
    // The count is held in one byte, so only the low 8 bits survive: 300 becomes 44.
    bullet.m_HitsLeft = logic ? static_cast<uint8_t>(logic->m_nBulletHits & 0xFF) : 0;
    // A bullet with almost no speed stays in place, and its range is taken as its lifetime, which
    // also avoids a division by zero. Otherwise a range of 6 at speed 12 gives a flight time of
    // 0.5.
    if (present->m_fBulletSpeed < 0.001f) {
      bullet.m_fFlightTime = bullet.m_fDistance;
      bullet.m_fDistance = 0;
    } else {
      bullet.m_fFlightTime = bullet.m_fDistance / present->m_fBulletSpeed;
    }
    // Each used segment of the motion rule lengthens the flight: 0.5 with segments of 0.2 and 0.3
    // becomes 1.0. This has to be done before the figure's record copies the time.
    if (present->m_nMotionRuleID != UINT32_MAX) {
      if (const SRuleFFunc* rule = FindRuleFFunc(present->m_nMotionRuleID)) {
        for (int i = 0; i < SRuleFFunc::kSegmentCount; ++i) {
          if (rule->m_SegmentIDs[i] != UINT32_MAX) bullet.m_fFlightTime += rule->m_Durations[i];
        }
      }
    }
    // Only the visible figure depends on this. Without logic data or template the bullet is still
    // added below and flies unseen.
    if (logic && FindSkillTemplate(skill->GetSkillID())) {
      SSkillBulletData record;
      record.m_SkillID = skill->GetSkillID();
      record.m_fValue1 = 0;
      record.m_fDuration = bullet.m_fFlightTime;
      record.m_fValue2 = bullet.m_fDistance;
      record.m_fStartX = bullet.m_StartPos.x;
      record.m_fStartY = bullet.m_StartPos.y;
      // Turns the facing 0 or 1 into the sign -1 or 1.
      record.m_fDirection = static_cast<float>(unit->GetPersonDir() * 2 - 1);
      bullet.m_pFigure = CBulletFigureRef(unit->CreateBulletFigure(row, record));
    }
    GetSkillBulletMng().AddSkillBullet(scene, bullet);
    return 1;
  }
  gx::GxScratchList<CSmBattleUnit*> targets;
  // The order matters: this call empties the list and enters the caster for target kind 0.
  // CollectAreaTargets then leaves kind 0 alone and refills the list for other kinds if the skill
  // has an area.
  CollectSelfTargets(unit, skill, *targets);
  gx::GxPoint centre = unit->GetMapPos();
  GetSkillCentre(unit, skill, centre);
  CollectAreaTargets(unit, skill, centre, *targets);
  // The array begins with value 9, so index 1 is value 10. Unless it is 1 the caster is passed
  // over, even when CollectSelfTargets entered it.
  const bool hitsSelf = row->m_Values9To25[1] == 1;
  for (CSmBattleUnit* target : *targets) {
    if (target == unit && !hitsSelf) continue;
    SBulletInfo_SwordSoul bullet = CasterBullet(*unit, *skill, secondary, range, 0);
    bullet.m_TargetID = target->GetCRID();
    GetSkillBulletMng().AddSkillBullet(scene, bullet);
  }
  return 1;
}

int BattleUnitSkillCommonManager::StartSkillCoolDown(CSmBattleUnit* unit, CGLSkillData_SwardSoul* skill) {
  skill->StartCoolDown(unit->GetAttackSpeed());
  const SSkillTemplate* row = skill->GetSkillExcelData();
  const SSkillLgcDataInfo* logic = skill->GetLgcData();
  // The shared cool-down needs a value 25 other than 0 and a skill without intonation time.
  // Missing logic data counts as no intonation.
  if (row && row->m_Values9To25[25 - 9] != 0 && !(logic && logic->m_fIntonateTime > 0)) {
    unit->GetSkillDataMng()->StartShareCD();
  }
  return 1;
}

int BattleUnitSkillCommonManager::CollectSelfTargets(CSmBattleUnit* unit, const CGLSkillData_SwardSoul* skill,
                                                     UnitList& out) {
  out.clear();
  if (GetSkillTargetKind(skill) == 0) out.push_back(unit);
  return 1;
}

// Only kind 2 with a current target moves the centre away from the caster; every other case gives
// the caster's own place.
int BattleUnitSkillCommonManager::GetSkillCentre(CSmBattleUnit* unit, const CGLSkillData_SwardSoul* skill,
                                                 gx::GxPoint& centre) {
  const int kind = GetSkillTargetKind(skill);
  if (kind == -1 || kind == 0 || kind == 5) {
    centre = unit->GetMapPos();
  } else if (const CSmBattleUnit* target = kind == 2 ? unit->GetTargetUnit() : nullptr) {
    // Kind 2 strikes around its current target.
    centre = target->GetMapPos();
  } else {
    centre = unit->GetMapPos();
  }
  return 1;
}

// Takes the enemies in a circle, then narrows them by height band and sector for the kinds -1, 2,
// 3 and 5. The centre is changed for the caller too. The list is emptied only once the skill is
// known to have an area, so the earlier returns keep what it held.
int BattleUnitSkillCommonManager::CollectAreaTargets(CSmBattleUnit* unit, const CGLSkillData_SwardSoul* skill,
                                                     gx::GxPoint& centre, UnitList& out) {
  if (!skill) return -1;
  const SSkillLgcDataInfo* logic = skill->GetLgcData();
  if (!logic) return 1;
  const int kind = GetSkillTargetKind(skill);
  if (kind == 0) return 1;
  // The angle counts to each side of the facing, so 60 covers 120 degrees in all. From 180 upwards
  // the sector test is left out, as no direction can lie further off.
  const float halfAngle = static_cast<float>(logic->m_nSectorAngle) * kPi / 180;
  const bool sector = logic->m_nSectorAngle < 180;
  const float radius = logic->m_fAreaRadius;
  const float band = logic->m_fHeightBand;
  const CSmBattleUnit* reference = kind == -1 || kind == 2 || kind == 3 || kind == 5 ? unit : nullptr;
  const gx::GxPoint facing = Facing(*unit);
  if (radius <= 0) return 1;
  out.clear();
  // Moves the circle a fifth of its radius forwards, so a radius of 5 shifts it by 1. The band and
  // sector tests below still measure from the caster's own place.
  centre.x += NormalizedAngle(unit->GetDir()) < kPi ? 0.2f * radius : -0.2f * radius;
  CSmScene* scene = GetScene();
  if (!scene) return 1;
  SShowHitRangeStruct range;
  range.m_tOrigin = centre;
  range.m_fRadius = radius;
  range.m_nDir = unit->GetPersonDir();
  range.m_fAngle = halfAngle;
  range.m_fHalfWidth = band;
  scene->GetBattleBloodTip()->AddHitRange(range);
  gx::GxScratchList<CSmPerson*> persons;
  scene->GetPersonsInCircle(centre.x, centre.y, radius, *persons);
  for (CSmPerson* person : *persons) {
    CSmBattleUnit* other = person->AsBattleUnit();
    if (!other || !unit->IsEnemy(other)) continue;
    const uint8_t state = other->GetRoleBigState();
    // A knocked-down unit can still be hit until it lies on the floor.
    if ((state == BIG_STATE_KNOCKED && other->IsHitDownOnFloor()) || state == BIG_STATE_DEAD) continue;
    if (reference) {
      const gx::GxPoint at = other->GetMapPos();
      const gx::GxPoint from = reference->GetMapPos();
      // The cast drops the fraction before the comparison, so a band of 1 still accepts a height
      // difference of 1.9.
      if (std::abs(static_cast<int>(at.y - from.y)) > band) continue;
      if (sector) {
        gx::GxPoint v(at.x - from.x, at.y - from.y);
        const float lengthSq = v.x * v.x + v.y * v.y;
        // Closer than 0.1 the direction means little and the length could be 0, so such a unit is
        // kept whatever the angle.
        if (lengthSq >= 0.01f) {
          const float length = std::sqrt(lengthSq);
          const float dot = (v.x * facing.x + v.y * facing.y) / length;
          // A narrow sector keeps whoever stands in front of the caster.
          if (halfAngle < kNarrowSector ? dot < 0 : std::acos(std::clamp(dot, -1.0f, 1.0f)) > halfAngle) continue;
        }
      }
    }
    out.push_back(other);
  }
  return 1;
}
