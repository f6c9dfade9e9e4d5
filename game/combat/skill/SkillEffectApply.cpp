// One effect of a skill on a unit, with the summon and dispel effects, the
// skill procs of buffers and the search of the units around a unit.
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/SSkillLgcPara.h"
#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/Random.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmNpcSummon.h"
#include "gx/base/GxScratchList.h"

#include <optional>
#include <utility>

namespace {

// Applies one effect row of a skill to one unit and carries out what follows. ApplySkillEffect is
// the way in: the target's immunity flags may refuse the row, the effect type then picks the
// immediate work, such as damage, a summon or a dispel, and after that a buffer goes to the
// target. A type 0 hit may still set off a counter and critical procs. TriggerProcSkills starts
// whole further skills, within a depth limit. GetUnitsNearUnit stands apart and picks the nearest
// friends or enemies around a unit.
constexpr int kFlagCounter = 28;
constexpr int kFlagImmune = 35;
constexpr int kFlagNoHelp = 41;
constexpr int kFlagNoHarm = 42;
constexpr int kFlagSkillGuard = 46;
constexpr int kFlagNoHarmfulSkill = 47;
constexpr int kFlagNoLastingHarm = 51;
constexpr int kCounterBuffer = 127;
constexpr int kHarmfulCategory = 500;
// The buffer's flag bit that a type-132 effect sets.
constexpr int kMarkFlagBit = 1;

bool IsEffectBad(int category) { return category >= kHarmfulCategory; }
// A negative duration counts as lasting too; only values within 0.001 of zero are instant, which
// absorbs float noise around 0.
bool IsLasting(float duration) { return duration < -0.001f || duration > 0.001f; }

// Whether an immunity of the target refuses the effect.
bool IsRefused(const CSmBattleUnit& target, const SSkillEffectInfo& row, const SSkillLgcDataInfo& logic) {
  const bool bad = IsEffectBad(row.m_nCategory);
  // Flag 35 refuses every effect, 41 the helpful and 42 the harmful ones. Flag 51 refuses harmful
  // effects that last, so an instant one passes it. Flag 47 looks at the logic row instead: it
  // refuses even a helpful effect of a harmful skill, unless flag 46 is set too.
  return target.IsHaveAttachStateFlag(kFlagImmune) || (target.IsHaveAttachStateFlag(kFlagNoHelp) && !bad) ||
         (target.IsHaveAttachStateFlag(kFlagNoHarm) && bad) ||
         (target.IsHaveAttachStateFlag(kFlagNoLastingHarm) && bad && IsLasting(row.m_fDuration)) ||
         (target.IsHaveAttachStateFlag(kFlagNoHarmfulSkill) && !target.IsHaveAttachStateFlag(kFlagSkillGuard) &&
          logic.m_nHarmful > 0);
}

// The attacker's attribute that a type-129 buffer keeps, by its kind 0.
bool AttributeOfKind(const CSmRoleAttackData& role, int kind, int32_t& value) {
  switch (kind) {
    case 0: value = role.GetLightAttack(); return true;
    case 1: value = role.GetDarkAttack(); return true;
    case 2: value = role.GetFireAttack(); return true;
    case 3: value = role.GetThunderAttack(); return true;
    case 4: value = role.GetWindAttack(); return true;
    case 5: value = role.GetWaterAttack(); return true;
    case 6: value = role.GetAttack(); return true;
    case 13: value = role.GetElementAttack(); return true;
    default: return false;
  }
}

}  // namespace

int BattleUnitSkillCommonManager::ApplySkillEffect(SSkillLgcPara& para, uint8_t extraLevel) {
  if (!IsSkillLgcParaComplete(para)) return -1;
  CSmBattleUnit* attacker = para.m_pAttacker;
  CSmBattleUnit* target = para.m_pTarget;
  const SSkillEffectInfo& row = *para.m_pEffect;
  // The refusal comes before the interrupt and the buffer, so a refused effect neither breaks off
  // the target's preparation nor adds anything. It returns 1 like an applied one; -1 is kept for
  // an incomplete block.
  if (IsRefused(*target, row, *para.m_pLgcData)) return 1;
  const uint32_t skillId = para.m_pSkill->GetSkillID();
  SDamageDataInfo physical, element, extra;
  for (SDamageDataInfo* record : {&physical, &element, &extra}) record->m_SkillID = skillId;
  SAttackDataInfo attack;
  SSkillLgcEffect_Out out{&physical, &element, &extra, &attack};
  SBattleUnitBuffer_SwordSoul buffer;
  buffer.m_BufferID = static_cast<uint32_t>(row.m_nID);
  buffer.m_pEffectInfo = &row;
  buffer.m_CasterID = attacker->GetCRID();
  // The sum is cut to a byte: skill level 10 with 3 extra levels gives a level 13 buffer.
  buffer.m_Level = static_cast<uint8_t>(extraLevel + para.m_pSkill->GetSkillLevel());
  buffer.m_SkillID = skillId;
  para.m_ExtraLevel = extraLevel;
  InterruptSkillPreparation(target, &row);
  const int type = row.m_nEffectKind;
  switch (type) {
    case 0: EffectFunc_Damage(para, out); break;
    case 1: EffectFunc_AreaDamage(para, out); break;
    case 5: EffectFunc_Summon(para, out); break;
    case 6: EffectFunc_Dispel(target, buffer); break;
    case 128: buffer.m_CasterID = UINT32_MAX; break;
    case 129: {
      EffectFunc_AreaDamage(para, out);
      int32_t value = 0;
      if (AttributeOfKind(attacker->GetRole(), row.m_Funcs[0].m_nFuncID, value)) buffer.m_StoredValue = value;
      break;
    }
    case 132: buffer.m_Flag.SetFlag(kMarkFlagBit); break;
    default: break;
  }
  // Every type that was not refused adds its buffer, damage, summon and dispel included. It comes
  // after the type's own work, so a dispel cannot remove the buffer it brings.
  GetBattleUnitHooks().AddBuffer(*target, buffer);
  if (type != 1 && type != 129) ShowSkillHit(para, out, false);
  if (type == 0 && IsListedAttackSkill(skillId)) {
    if (target->IsHaveAttachStateFlag(kFlagCounter)) {
      for (const SBattleUnitBuffer_SwordSoul& own : target->GetBufferList()) {
        if (own.m_pEffectInfo && own.m_pEffectInfo->m_nEffectKind == kCounterBuffer) {
          // Copied because the counter may change the list this entry lives in. The break then
          // keeps the loop off a changed list, so only the first type-127 buffer answers.
          const SBattleUnitBuffer_SwordSoul counter = own;
          EffectFunc_Counter(attacker, target, counter, out);
          break;
        }
      }
    }
    if (physical.m_bCritical) TriggerApplyProcs(attacker, target);
  }
  return 1;
}

int BattleUnitSkillCommonManager::EffectFunc_Summon(SSkillLgcPara& para, SSkillLgcEffect_Out& out) {
  // The mission scene makes the summon, on any map.
  if (!IsSkillLgcParaComplete(para) || !out.IsParaAllValid() || !GetScene()) return -1;
  CSmBattleUnit* attacker = para.m_pAttacker;
  const SSkillEffectFuncParaInfo* kinds = para.m_pEffect->m_Funcs;
  // Pair 1 of the row holds the monster id, 2 the skill the summon uses, 3 its damage effect and 0
  // that effect's level. When no figure is made the answer is still 1.
  CSmNpcSummon* summon = GetBattleUnitHooks().CreateSummon(kinds[1].m_nFuncID, attacker->GetLevel());
  if (!summon) return 1;
  summon->SetSummonTarget(attacker->GetMapPos(), attacker->GetPersonDir());
  summon->SetUseSkillID(kinds[2].m_nFuncID);
  summon->SetDamageSkillEffectIdAndLevel(kinds[3].m_nFuncID, kinds[0].m_nFuncID, 5);
  summon->SetGodCamp(attacker->GetGodCamp());
  summon->setOwnerPlayerID(static_cast<int32_t>(attacker->GetCRID()));
  summon->SetSummonState(0);
  if (CSmScene* scene = GetScene()) scene->GetBattleShowTip()->HideMapLayers(0.5f);
  return 1;
}

int BattleUnitSkillCommonManager::EffectFunc_Dispel(CSmBattleUnit* target, const SBattleUnitBuffer_SwordSoul& buffer) {
  if (!target) return -1;
  const SSkillEffectInfo* row = buffer.m_pEffectInfo;
  if (!row) return 1;
  // The part that grows with the level is cut to a whole number: base 1 and 0.5 per level give 1 +
  // 2 = 3 at level 5. The same limit is passed for each listed type; negative types are skipped.
  const int most = row->m_Funcs[0].m_nFuncID + static_cast<int>(buffer.m_Level * row->m_Funcs[0].m_fPara);
  for (int i = 1; i < SSkillEffectInfo::kFuncCount; ++i) {
    if (row->m_Funcs[i].m_nFuncID >= 0) target->RemoveBufferByType(row->m_Funcs[i].m_nFuncID, most);
  }
  return 1;
}

int BattleUnitSkillCommonManager::TriggerProcSkills(CSmBattleUnit* attacker, CSmBattleUnit* target,
                                                    const SBattleUnitBuffer_SwordSoul& buffer) {
  if (!attacker || !target) return -1;
  const SSkillEffectInfo* row = buffer.m_pEffectInfo;
  if (!row) return -1;
  const SSkillEffectFuncParaInfo* pairs = row->m_Funcs;
  const float level = buffer.m_Level;
  // One roll decides for both procs. Base 20 with 2 per level gives 30 at level 5, so rolls 0 to
  // 29 pass; 100 or more always passes, 0 or less never.
  const int chance = static_cast<int>(static_cast<float>(pairs[0].m_nFuncID) + pairs[0].m_fPara * level);
  if (RandInt(0, 99) >= chance) return 1;
  // Each proc skill: (id kind, logic index kind, level from a kind and its
  // value) and the unit it lands on.
  const struct {
    int id, stage, levelPair;
    CSmBattleUnit* on;
  } procs[] = {{1, 2, 3, attacker}, {4, 5, 6, target}};
  for (const auto& proc : procs) {
    // A proc skill may set off procs of its own through ApplySkillToTarget; this limit ends such a
    // chain.
    if (m_nDispatchDepth >= kMaxDispatchDepth) break;
    SSkillDataInfo_SwardSoul info;
    info.m_SkillID = static_cast<uint32_t>(pairs[proc.id].m_nFuncID);
    info.m_Stage = static_cast<uint8_t>(pairs[proc.stage].m_nFuncID);
    info.m_SkillLevel = static_cast<uint16_t>(
        static_cast<int>(static_cast<float>(pairs[proc.levelPair].m_nFuncID) + pairs[proc.levelPair].m_fPara * level));
    std::optional<CGLSkillData_SwardSoul> skill = CGLSkillData_SwardSoul::Make(info);
    if (!skill) continue;
    PushHitFactor(-10.0f);
    ApplySkillToTarget(attacker, &*skill, proc.on, 0, 0);
  }
  return 1;
}

int BattleUnitSkillCommonManager::GetUnitsNearUnit(CSmBattleUnit* centre, float radius, int count,
                                                   const CSmBattleUnit* side, bool harmful, UnitList& out) {
  out.clear();
  if (!centre) return -1;
  CSmScene* scene = GetScene();
  if (!scene || radius <= 0 || count <= 0) return 1;
  if (!side) side = centre;
  const gx::GxPoint at = centre->GetMapPos();
  gx::GxScratchList<CSmPerson*> persons;
  scene->GetPersonsInCircle(at.x, at.y, radius, *persons);
  // Nearest first, equals in the search's order: an insertion sort by the
  // squared distance, which needs no buffer of its own.
  gx::GxScratchList<std::pair<float, CSmBattleUnit*>> near;
  for (CSmPerson* person : *persons) {
    CSmBattleUnit* unit = person->AsBattleUnit();
    if (!unit || unit == centre || unit->IsInDeathState()) continue;
    // Friend and enemy are judged from side, not from centre. Side is not compared with itself: a
    // helpful search takes it in, a harmful one drops it in the next test. Centre is left out
    // either way.
    if (unit != side && side->IsEnemy(unit) != harmful) continue;
    if (unit == side && harmful) continue;
    const gx::GxPoint p = unit->GetMapPos();
    const float distance = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
    size_t place = near->size();
    near->emplace_back();
    // The strict comparison keeps equals in their order: distances 9, 4, 4 end as 4, 4, 9 with the
    // earlier 4 in front.
    for (; place > 0 && (*near)[place - 1].first > distance; --place) (*near)[place] = (*near)[place - 1];
    (*near)[place] = {distance, unit};
  }
  for (const auto& [distance, unit] : *near) {
    if (out.size() == static_cast<size_t>(count)) break;
    out.push_back(unit);
  }
  return 1;
}
