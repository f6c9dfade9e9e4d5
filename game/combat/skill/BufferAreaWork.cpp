// The tick work of the area buffers (aura, pull, bullets around the owner)
// and the burst of bullets when a type-165 buffer ends.
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CSkillBulletMng.h"
#include "game/combat/skill/EffectWorkShared.h"
#include "game/combat/skill/SSkillLgcPara.h"
#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "gx/base/GxScratchList.h"

#include <cmath>
#include <optional>

using namespace effectwork;

namespace {

// Attach-state flag that stops BufferFunc_AreaBullets for its owner; the aura, pull and burst
// below do not test it.
constexpr int kFlagStunned = 3;

// The integer half of pair k. Depending on the buffer type and pair it serves as a skill id, a
// radius, a count, a percentage or a switch. Nothing checks k, so it must stay below
// SSkillEffectInfo::kFuncCount.
int Kind(const SSkillEffectInfo& row, int k) { return row.m_Funcs[k].m_nFuncID; }
float Value(const SSkillEffectInfo& row, int k) { return row.m_Funcs[k].m_fPara; }

// The skill of pair 0 at the buffer's level (logic stage 1), kept in the
// owner's own skill records; null without its template row.
CGLSkillData_SwardSoul* BufferSkill(CSmBattleUnit& owner, const SBattleUnitBuffer_SwordSoul& buffer) {
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  // The sign is tested before the cast, because an id of -1 would turn into 4294967295 and be
  // looked up as a real one. The callers have already checked m_pEffectInfo.
  if (Kind(row, 0) < 0 || !FindSkillTemplate(static_cast<uint32_t>(Kind(row, 0)))) return nullptr;
  SSkillDataInfo_SwardSoul info;
  info.m_SkillID = static_cast<uint32_t>(Kind(row, 0));
  info.m_Stage = 1;
  info.m_SkillLevel = buffer.m_Level;
  const std::optional<CGLSkillData_SwardSoul> skill = CGLSkillData_SwardSoul::Make(info);
  // The local skill dies on return, so callers get the pointer StoreSkillData gives for the
  // owner's record.
  return skill ? owner.StoreSkillData(*skill) : nullptr;
}

// A skill without template or present row counts as not flying, so BufferFunc_AreaBullets sends it
// down the hit-at-once path.
bool IsFlyBullet(const CGLSkillData_SwardSoul& skill) {
  const SSkillTemplate* row = skill.GetSkillExcelData();
  const SSkillPresentInfo* present = row ? row->GetPresentInfo() : nullptr;
  return present && present->m_nBulletKind == 1;
}

// The 0 for a missing row is a value MakeBullets expects: it does not divide by a speed below
// 0.001.
float BulletSpeed(const CGLSkillData_SwardSoul& skill) {
  const SSkillTemplate* row = skill.GetSkillExcelData();
  const SSkillPresentInfo* present = row ? row->GetPresentInfo() : nullptr;
  return present ? present->m_fBulletSpeed : 0;
}

// One bullet of the owner's skill at each target, appended to the store
// (walked later): flight time by distance and speed for a flying skill
// unless `atOnce`, the area hits of an area bullet, a rolled critical mark.
void MakeBullets(CSmBattleUnit& owner, const CGLSkillData_SwardSoul& skill,
                 const BattleUnitSkillCommonManager::UnitList& targets, bool atOnce) {
  const CSmScene* scene = GetScene();
  if (!scene) return;
  const SSkillLgcDataInfo* logic = skill.GetLgcData();
  const bool flies = !atOnce && IsFlyBullet(skill);
  for (CSmBattleUnit* target : targets) {
    SBulletInfo_SwordSoul bullet;
    bullet.m_AttackerID = owner.GetCRID();
    bullet.m_TargetID = target->GetCRID();
    bullet.SetSkill(skill);
    // Only the low eight bits fit the counter, so a row value of 300 would leave 44 hits. Other
    // bullets keep the record's default.
    if (skill.IsAreaBullet() && logic) bullet.m_HitsLeft = static_cast<uint8_t>(logic->m_nBulletHits & 0xFF);
    if (flies) {
      const gx::GxPoint from = owner.GetMapPos();
      const gx::GxPoint to = target->GetMapPos();
      const float distance = std::hypot(to.x - from.x, to.y - from.y);
      const float speed = BulletSpeed(skill);
      // A distance of 300 at speed 600 gives a flight time of 0.5. With a speed near 0 the
      // distance itself becomes the time, 300 here, which avoids the division by zero.
      bullet.m_fFlightTime = speed < 0.001f ? distance : distance / speed;
    }
    bool critical = false;
    // Rolled for each target at launch and carried by the bullet, so targets of one volley can
    // differ.
    GetBattleFormula().CalcCritical(&owner, &skill, target, critical);
    bullet.m_bCritical = critical ? 1 : 0;
    GetSkillBulletMng().AddSkillBullet(scene->GetSceneID(), bullet);
  }
}

}  // namespace

// One tick of the aura: the amount is worked out once, then each unit reached takes it through the
// damage formula chosen by pair 0. Units are held as ids, since a pointer may not outlive an HP
// change.
int BattleUnitSkillCommonManager::BufferFunc_AreaAura(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer) {
  if (!owner || !buffer.m_pEffectInfo) return -1;
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  const uint32_t casterId = buffer.m_CasterID;
  CSmBattleUnit* caster = FindSceneUnit(casterId);
  gx::GxScratchList<CSmBattleUnit*> around;
  // Pair 3 is the radius and pair 4 the largest count. When the caster has left, the owner decides
  // who is friend and enemy.
  GetUnitsNearUnit(owner, static_cast<float>(Kind(row, 3)), Kind(row, 4), caster ? caster : owner,
                   IsEffectBad(row.m_nCategory), *around);
  gx::GxScratchList<uint32_t> ids;
  IdsOf(*around, *ids);
  const float grown = static_cast<float>(buffer.m_Level) - 1;
  // A share of the stored value plus a flat part, both growing per level above 1 and each cut to
  // an integer on its own. At level 3, a stored value of 1000 with pair 2 at 25 and 0.125 gives
  // 500; pair 1 at 50 and 10 gives 70; the amount is 570.
  const int amount =
      static_cast<int>(static_cast<float>(buffer.m_StoredValue) * (static_cast<float>(Kind(row, 2)) / 100 + Value(row, 2) * grown)) +
      static_cast<int>(static_cast<float>(Kind(row, 1)) + Value(row, 1) * grown);
  const CBattleFormula& formula = GetBattleFormula();
  for (uint32_t id : *ids) {
    // Caster and unit found again for each unit: a death may change the map.
    CSmBattleUnit* unit = FindSceneUnit(id);
    caster = FindSceneUnit(casterId);
    if (!unit || unit->IsHaveAttachStateFlag(kFlagImmune) || unit->IsHaveAttachStateFlag(kFlagNoHarm)) continue;
    // With the caster gone, the formulas get a null caster and skill, and ChangeHP gets no
    // attacker.
    CGLSkillData_SwardSoul* skill = caster ? caster->GetSkillDataMng()->GetSkillData(buffer.m_SkillID) : nullptr;
    CSmRoleAttackData* source = caster ? &caster->GetRole() : nullptr;
    // Fresh records for each unit, so that ShowSkillHit cannot repeat the numbers of the unit
    // before.
    SDamageDataInfo physical, element, extra;
    SAttackDataInfo attack;
    SSkillLgcEffect_Out out{&physical, &element, &extra, &attack};
    int kind = Kind(row, 0);
    int damage = 0;
    bool critical = false;
    if (kind == 6 || kind == 14) {
      int second = 0;
      formula.CalcPhysicalDamage(caster, skill, unit, true, damage, critical, second, amount);
      ChangeHP(-damage, &unit->GetRole(), 0, source);
      FillRecord(element, caster ? casterId : UINT32_MAX, critical, damage < 1 ? 1 : 3, damage);
    } else if (kind == 15 || kind == 16) {
      bool broken = false;
      formula.CalcMagicDamage(caster, skill, unit, true, damage, critical, broken, amount);
      ChangeHP(-damage, &unit->GetRole(), 1, source);
      FillRecord(extra, caster ? casterId : UINT32_MAX, critical, damage < 1 ? 2 : 8, damage);
      extra.m_nElement = kind;
      extra.m_bSecondMark = broken ? 1 : 0;
    } else if ((kind >= 0 && kind <= 12) || kind == 13) {
      // Kinds 7 to 12 fold onto 0 to 5, so 9 becomes 2. Kind 6 never gets here, as the first
      // branch takes it.
      if (kind >= 7 && kind <= 12) kind -= 7;
      // Kind 13 takes the caster's current element; without a caster it stays 13.
      if (kind == 13 && caster) kind = caster->GetRole().GetElementAttacktype();
      DealElementDamage(caster, skill, unit, kind, amount, true, element);
    }
    SSkillLgcPara para;
    para.m_pAttacker = caster;
    para.m_pTarget = unit;
    ShowSkillHit(para, out, true);
  }
  return 1;
}

// Works only when integer pair 3 is 1. The skill serves just to choose the targets, which are
// collected anew on each tick.
int BattleUnitSkillCommonManager::BufferFunc_Pull(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer) {
  if (!owner || !buffer.m_pEffectInfo) return -1;
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  if (Kind(row, 3) != 1) return 1;
  CGLSkillData_SwardSoul* skill = BufferSkill(*owner, buffer);
  if (!skill) return 1;
  gx::GxScratchList<CSmBattleUnit*> targets;
  CBulletHitUnits hit;
  CollectBulletTargets(*this, owner, owner->GetMapPos(), skill, Value(row, 1) / 2, Kind(row, 2), hit, *targets);
  // Dragged along by the owner's last position-control step; no bullet.
  const float dx = owner->GetPosControlStep().x;
  for (CSmBattleUnit* target : *targets) {
    target->ResetToNormalState();
    // Only x changes: an owner step of 12 takes a target from x 500 to 512.
    target->SetMapPos(gx::GxPoint(target->GetMapPos().x + dx, target->GetMapPos().y), true);
  }
  return 1;
}

int BattleUnitSkillCommonManager::BufferFunc_AreaBullets(CSmBattleUnit* owner,
                                                         const SBattleUnitBuffer_SwordSoul& buffer) {
  if (!owner || !buffer.m_pEffectInfo) return -1;
  // Tested before the presentation, so a stunned, dead or knocked-down owner shows nothing and
  // launches nothing on this tick.
  if (owner->IsHaveAttachStateFlag(kFlagStunned) || owner->IsInDeathState() ||
      owner->GetRoleBigState() == BIG_STATE_KNOCKED) {
    return -1;
  }
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  const float offset = Value(row, 5);
  if (Kind(row, 4) == 1) {
    // The presentation is that of the buffer's own skill, while the bullets use the skill of pair
    // 0. It plays even if that one has no template row.
    owner->GetAttackData().m_SkillID = buffer.m_SkillID;
    owner->PlaySkillPresent();
  }
  CGLSkillData_SwardSoul* skill = BufferSkill(*owner, buffer);
  if (!skill) return 1;
  // An offset of 80 becomes +80 for direction 1 and -80 otherwise.
  const float ahead = owner->GetPersonDir() == 1 ? offset : -offset;
  if (IsFlyBullet(*skill)) {
    // The id is a filler, as the skill itself is passed. Not being secondary, this cast also
    // starts the skill's cool-down.
    CastSkill(owner, UINT32_MAX, skill, false, ahead);
    return 1;
  }
  gx::GxPoint centre = owner->GetMapPos();
  if (offset > 0) centre.x += ahead;
  gx::GxScratchList<CSmBattleUnit*> targets;
  CBulletHitUnits hit;
  CollectBulletTargets(*this, owner, centre, skill, Value(row, 1) / 2, Kind(row, 2), hit, *targets);
  MakeBullets(*owner, *skill, *targets, true);
  return 1;
}

int BattleUnitSkillCommonManager::BufferFunc_Burst(CSmBattleUnit* owner, const SBattleUnitBuffer_SwordSoul& buffer) {
  // A dead owner bursts into nothing and stays dead.
  if (!owner || !buffer.m_pEffectInfo || owner->IsInDeathState()) return -1;
  const SSkillEffectInfo& row = *buffer.m_pEffectInfo;
  // A missing skill skips just the bullets; the owner's state and skill queues are still reset
  // below.
  if (CGLSkillData_SwardSoul* skill = BufferSkill(*owner, buffer)) {
    gx::GxScratchList<CSmBattleUnit*> targets;
    CBulletHitUnits hit;
    CollectBulletTargets(*this, owner, owner->GetMapPos(), skill, static_cast<float>(Kind(row, 1)) / 2, Kind(row, 2),
                         hit, *targets);
    // Unlike the tick's bullets, these keep their flight time when the skill flies, so nearer
    // targets have shorter flights.
    MakeBullets(*owner, *skill, *targets, false);
  }
  owner->SetRoleBigState(BIG_STATE_NORMAL);
  owner->ClearSkillQueues();
  return 1;
}
