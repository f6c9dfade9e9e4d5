// The damage effects: physical damage to a target with the attacker's
// element proc, area damage by a damage kind, and the counter of a
// type-127 buffer.
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/EffectWorkShared.h"
#include "game/combat/skill/SSkillLgcPara.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/data/CAttrGrowthTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CommonFunctions.h"
#include "game/data/Random.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmNpcSummon.h"
#include "gx/base/GxScratchList.h"

using namespace effectwork;

namespace {

constexpr int kFlagElementProc = 29;
constexpr int kElementProcBuffer = 130;

// The field is read as a plain number here: depending on the pair it is a damage kind, a chance, a
// percentage or a flat amount. Value gives what the same pair adds per level.
int Kind(const SSkillEffectInfo& row, int k) { return row.m_Funcs[k].m_nFuncID; }
float Value(const SSkillEffectInfo& row, int k) { return row.m_Funcs[k].m_fPara; }

uint32_t IdOf(const CSmBattleUnit* unit) { return unit ? unit->GetCRID() : UINT32_MAX; }

// The element kind and base attack of an element damage kind: 0 to 5 an
// element of the attacker, 7 to 12 the attacker's element k - 7, 13 the
// attacker's own element. False for any other kind.
bool ElementOfKind(const CSmRoleAttackData& role, int kind, int& element, int& base) {
  if (kind >= 0 && kind <= 5) {
    element = kind;
    base = role.GetElementAttackByIndex(kind);
  } else if (kind >= 7 && kind <= 12) {
    element = kind - 7;
    base = role.GetElementAttackByIndex(element);
  } else if (kind == 13) {
    element = role.GetElementAttacktype();
    base = role.GetElementAttack();
  } else {
    // Kind 6, negative kinds and those from 14 up end here with both outputs untouched; callers
    // treat them as not elemental.
    return false;
  }
  return true;
}

// The flat and growing parts of an element value at a level.
int ElementValue(int base, const SSkillEffectInfo& row, int sharePair, int flatPair, int level) {
  // Level 1 is the row's bare value. With a base of 200, a share pair of 50 and 0.125, a flat pair
  // of 30 and 5 and level 3, the share is 200 * (0.5 + 0.25) = 150, the flat part 30 + 10 = 40,
  // the sum 190. Each part is truncated on its own.
  const float grown = static_cast<float>(level - 1);
  return static_cast<int>(static_cast<float>(base) *
                          (static_cast<float>(Kind(row, sharePair)) / 100 + Value(row, sharePair) * grown)) +
         static_cast<int>(static_cast<float>(Kind(row, flatPair)) + Value(row, flatPair) * grown);
}

}  // namespace

namespace effectwork {

// Lets the effect loops hold ids across damage that may take units off the map, and find out
// afterwards who is still there.
CSmBattleUnit* FindSceneUnit(uint32_t id) {
  CSmScene* scene = GetScene();
  CSmPerson* person = scene && id != UINT32_MAX ? scene->GetPersonByTag(id) : nullptr;
  return person ? person->AsBattleUnit() : nullptr;
}

void IdsOf(const std::vector<CSmBattleUnit*>& units, std::vector<uint32_t>& ids) {
  // Null entries are skipped, and ids already in the list stay, since the function only appends.
  for (const CSmBattleUnit* unit : units) {
    if (unit) ids.push_back(unit->GetCRID());
  }
}

void DealElementDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* unit, int kind,
                       int value, bool mayCritical, SDamageDataInfo& record) {
  SElementAttackInfo attacks;
  // A kind outside 0 to 5 leaves the attack set without a value; the formula is still asked.
  if (kind >= 0 && kind <= 5) attacks.SetValue(static_cast<uint8_t>(kind), value);
  int damage = 0;
  bool critical = false;
  const int result = GetBattleFormula().CalcElementDamage(attacker, skill, unit, mayCritical, damage, critical, &attacks);
  // Runs for a damage of 0 as well. The record below takes the formula's damage, not the amount
  // the HP change reports.
  GetBattleUnitSkillCommonManager().ChangeHP(-damage, &unit->GetRole(), 1,
                                             attacker ? &attacker->GetRole() : nullptr);
  record.m_AttackerID = IdOf(attacker);
  record.m_bCritical = critical ? 1 : 0;
  if (damage > 0) {
    record.m_nKind = 4;
    record.m_nValue = damage;
    record.m_nElement = kind;
  } else {
    // The result -5 means that no element attack took place and is recorded as -1; an attack that
    // did no damage is recorded as 2.
    record.m_nKind = result == -5 ? -1 : 2;
  }
}

}  // namespace effectwork

int BattleUnitSkillCommonManager::EffectFunc_Damage(SSkillLgcPara& para, SSkillLgcEffect_Out& out) {
  // Both units and the output records are used below without further tests, so this check has to
  // come first.
  if (!IsSkillLgcParaComplete(para) || !out.IsParaAllValid()) return -1;
  CSmBattleUnit* attacker = para.m_pAttacker;
  CSmBattleUnit* target = para.m_pTarget;
  CSmRoleAttackData& hurt = target->GetRole();
  CSmRoleAttackData& source = attacker->GetRole();
  const CBattleFormula& formula = GetBattleFormula();
  int damage = 0, second = 0;
  bool critical = false;
  formula.CalcPhysicalDamage(attacker, para.m_pSkill, target, para.m_bCritical != 0, damage, critical, second, 0);
  // Keeps the formula's damage for a possible second strike, because damage is overwritten with
  // what ChangeHP reports, its sign turned so that a loss is positive.
  const int first = damage;
  damage = -ChangeHP(-first, &hurt, 0, &source);
  SDamageDataInfo& physical = *out.m_pPhysical;
  physical.m_nKind = damage < 1 ? 1 : 3;
  physical.m_nValue = damage;
  physical.m_bCritical = critical ? 1 : 0;
  physical.m_bSecondMark = second;

  int elementDamage = 0;
  bool elementCritical = false;
  bool elementAttacked = false;
  if (attacker->IsHaveAttachStateFlag(kFlagElementProc)) {
    for (const SBattleUnitBuffer_SwordSoul& buffer : attacker->GetBufferList()) {
      const SSkillEffectInfo* row = buffer.m_pEffectInfo;
      if (!row || row->m_nEffectKind != kElementProcBuffer) continue;
      const int level = buffer.m_Level;
      // Grows with the full level: 10 and 2.5 at level 4 give 20, which the rolls 0 to 19 out of 0
      // to 99 meet, so 20 percent.
      const int chance = static_cast<int>(static_cast<float>(Kind(*row, 0)) + Value(*row, 0) * static_cast<float>(level));
      if (RandInt(0, 99) < chance) {
        const int kind = Kind(*row, 1);
        int element = 0, base = 0;
        if (ElementOfKind(source, kind, element, base)) {
          // A proc of kinds 7 to 12 deals only its flat part.
          if (kind >= 7 && kind <= 12) base = 0;
          SElementAttackInfo attacks;
          if (element >= 0 && element <= 5) {
            attacks.SetValue(static_cast<uint8_t>(element), ElementValue(base, *row, 3, 2, level));
          }
          // Only -5 counts as no element attack; any other result marks the attack as made, even
          // with no damage, and the element record below depends on that.
          elementAttacked = formula.CalcElementDamage(attacker, para.m_pSkill, target, para.m_bCritical != 0,
                                                      elementDamage, elementCritical, &attacks) != -5;
        } else {
          // A double strike: the physical damage once more.
          physical.m_nValue *= 2;
          // Strikes with the formula's amount, not with the amount the first HP change reported.
          ChangeHP(-first, &hurt, 0, &source);
        }
      }
      // Only the first buffer of the proc kind is considered, so a hit rolls at most once however
      // many such buffers the attacker carries.
      break;
    }
  }
  // The element damage goes through the HP change also when it is 0 (no
  // proc): each hit is two HP changes, which the combo counts.
  elementDamage = -ChangeHP(-elementDamage, &hurt, 1, &source);
  // The attack record's mark: a critical physical or element part.
  out.m_pAttack->m_bMark = critical || elementCritical;
  physical.m_AttackerID = attacker->GetCRID();
  SDamageDataInfo& element = *out.m_pElement;
  // At 0 the record tells an attack without effect, 2, from no attack, -1. A result below 0 fits
  // neither branch and leaves the record as it came in.
  if (elementDamage == 0) {
    element.m_nKind = elementAttacked ? 2 : -1;
  } else if (elementDamage > 0) {
    element.m_AttackerID = attacker->GetCRID();
    element.m_nKind = 4;
    element.m_nValue = elementDamage;
    element.m_bCritical = elementCritical ? 1 : 0;
    element.m_nElement = source.GetElementAttacktype();
  }
  return 1;
}

int BattleUnitSkillCommonManager::EffectFunc_AreaDamage(SSkillLgcPara& para, SSkillLgcEffect_Out& out) {
  if (!IsSkillLgcParaComplete(para) || !out.IsParaAllValid()) return -1;
  CSmBattleUnit* attacker = para.m_pAttacker;
  CSmBattleUnit* const target = para.m_pTarget;
  const SSkillEffectInfo& row = *para.m_pEffect;
  const CGLSkillData_SwardSoul* skill = para.m_pSkill;
  const bool harmful = para.m_pLgcData->m_nHarmful > 0;
  const bool mayCritical = para.m_bCritical != 0;
  const CBattleFormula& formula = GetBattleFormula();
  const int kind = Kind(row, 0);
  int level = para.m_ExtraLevel + skill->GetSkillLevel();
  // A summon hits with its summoner's attack and level.
  int attack = attacker->GetRole().GetAttack();
  if (auto* summon = dynamic_cast<CSmNpcSummon*>(attacker); summon && attacker->IsNpcSummon() && GetScene()) {
    const auto owner = static_cast<uint32_t>(summon->GetOwnerPlayerID());
    // The swap holds for kind 6 only. A summon whose owner is not found in the scene keeps its own
    // attack and the skill's level.
    if (auto* summoner = dynamic_cast<CSmBattleUnit*>(GetScene()->GetPlayerByTag(owner)); summoner && kind == 6) {
      attack = summoner->GetRole().GetAttack();
      level = summoner->GetLevel();
    }
  }
  gx::GxScratchList<CSmBattleUnit*> around;
  GetUnitsNearUnit(target, static_cast<float>(Kind(row, 3)), Kind(row, 4), attacker, harmful, *around);
  // The target is added by hand and so is struck last, after the units around it.
  around->push_back(target);
  gx::GxScratchList<uint32_t> ids;
  IdsOf(*around, *ids);
  const uint32_t attackerId = attacker->GetCRID();
  const float grown = static_cast<float>(level - 1);
  // Captures by reference, so each call reads the attacker as last looked up in the loop. A magic
  // attack of 400 with 50 and 0.125 at level 3 gives 400 * (0.5 + 0.25) = 300.
  const auto magicAmount = [&] {
    return static_cast<int>(static_cast<float>(attacker->GetRole().GetMagicAttack()) *
                            (static_cast<float>(Kind(row, 2)) / 100 + Value(row, 2) * grown));
  };
  for (uint32_t id : *ids) {
    // Looked up again: an earlier unit's death may have changed the map.
    CSmBattleUnit* unit = FindSceneUnit(id);
    attacker = FindSceneUnit(attackerId);
    if (!unit || !attacker) continue;
    // The immune flag shuts out every effect; the other two shut out only helpful or only harmful
    // ones.
    if (unit->IsHaveAttachStateFlag(kFlagImmune) || (unit->IsHaveAttachStateFlag(kFlagNoHelp) && !harmful) ||
        (unit->IsHaveAttachStateFlag(kFlagNoHarm) && harmful)) {
      continue;
    }
    CSmRoleAttackData& hurt = unit->GetRole();
    CSmRoleAttackData& source = attacker->GetRole();
    const bool self = unit == attacker;
    int damage = 0;
    bool critical = false;
    if (kind == 6 || kind == 14) {
      int second = 0;
      // Kind 14 passes 0 for the attack, as EffectFunc_Damage does; kind 6 passes the attack
      // chosen above, which may be the summoner's.
      formula.CalcPhysicalDamage(attacker, skill, unit, mayCritical, damage, critical, second, kind == 14 ? 0 : attack);
      const auto growth = static_cast<int>(GetAttrGrowthTable_Skill().GetValue(level, Kind(row, 1)));
      // Pair 2 scales the damage in percent, and pair 1 names a growth column and the percentage
      // of it to add. Damage 200 at 150 percent is 300, growth 80 at 50 percent is 40, together
      // 340. Each part is rounded before the sum.
      damage = ROUND(damage * static_cast<double>(Kind(row, 2)) / 100) +
               ROUND(static_cast<double>(growth) * static_cast<int>(Value(row, 1)) / 100);
      // An attacker inside its own area gets a record but loses no HP; the branch for kinds 15 and
      // 16 does the same.
      if (!self) ChangeHP(-damage, &hurt, 0, &source);
      FillRecord(*out.m_pPhysical, attackerId, critical, damage < 1 ? 1 : 3, damage);
      out.m_pAttack->m_bMark = critical;
    } else if (kind == 15 || kind == 16) {
      bool broken = false;
      formula.CalcMagicDamage(attacker, skill, unit, mayCritical, damage, critical, broken, magicAmount());
      if (!self) ChangeHP(-damage, &hurt, 1, &source);
      FillRecord(*out.m_pExtra, attackerId, critical, damage < 1 ? 2 : 3, damage);
      out.m_pExtra->m_bSecondMark = broken ? 1 : 0;
    } else {
      int element = 0, base = 0;
      // A kind that fits no branch skips the unit entirely, without damage and without a shown
      // hit.
      if (!ElementOfKind(source, kind, element, base)) continue;
      if (kind <= 5) {
        // The magic part of an element kind, dealt also to the attacker.
        bool broken = false;
        formula.CalcMagicDamage(attacker, skill, unit, mayCritical, damage, critical, broken, magicAmount());
        ChangeHP(-damage, &hurt, 1, &source);
        FillRecord(*out.m_pExtra, attackerId, critical, damage < 1 ? 2 : 8, damage);
        out.m_pExtra->m_nElement = kind;
        out.m_pExtra->m_bSecondMark = broken ? 1 : 0;
      }
      // Kinds 0 to 5 come here after their magic part and so change HP twice; kinds 7 to 13 deal
      // only this element part. Pair 2 is the share and pair 1 the flat amount.
      DealElementDamage(attacker, skill, unit, element, ElementValue(base, row, 2, 1, level), mayCritical,
                        *out.m_pElement);
      out.m_pAttack->m_bMark = out.m_pElement->m_bCritical != 0;
    }
    // ShowSkillHit takes the unit from para, so the target is swapped for each unit and put back
    // after the loop for the caller. The hit is shown before the next unit overwrites the same
    // output records.
    para.m_pTarget = unit;
    ShowSkillHit(para, out, false);
  }
  para.m_pTarget = target;
  return 1;
}

int BattleUnitSkillCommonManager::EffectFunc_Counter(CSmBattleUnit* attacker, CSmBattleUnit* owner,
                                                     const SBattleUnitBuffer_SwordSoul& buffer,
                                                     SSkillLgcEffect_Out& out) {
  if (!attacker || !owner) return -1;
  const SSkillEffectInfo* row = buffer.m_pEffectInfo;
  if (!row) return 1;
  const float level = buffer.m_Level;
  const float chance = static_cast<float>(Kind(*row, 0)) + Value(*row, 0) * level;
  // Compared as a fraction: 10 and 0.5 at level 5 give 12.5, which the 13 rolls from 0 to 12 meet.
  if (static_cast<float>(RandInt(0, 99)) >= chance) return 1;
  bool physicalCountered = false, elementCountered = false;
  // Pairs 1, 4 and 7 each open a group of three: the kind to counter, the flat amount and the
  // share of the damage taken.
  for (int i = 1; i < 8; i += 3) {
    const int kind = Kind(*row, i);
    // A negative kind ends the groups, and an owner who is dead strikes back no further.
    if (owner->IsInDeathState() || kind < 0) break;
    SDamageDataInfo* record = nullptr;
    if (kind == 6) {
      record = out.m_pPhysical;
    } else if (kind <= 5 && out.m_pElement && out.m_pElement->m_nElement == kind) {
      record = out.m_pElement;
    }
    if (!record || !record->IsDamageDataValid() || record->m_nValue <= 0) continue;
    // The flat part grows from level 2 on, the share with the full level. For a hit of 200 at
    // level 3, 10 and 5 give 20, 25 and 0.125 give 0.625, so the counter is 125 + 20 = 145.
    const int flat = Kind(*row, i + 1) + static_cast<int>(Value(*row, i + 1) * (level - 1));
    const float ratio = static_cast<float>(Kind(*row, i + 2)) / 100 + Value(*row, i + 2) * level;
    const int counter = static_cast<int>(static_cast<float>(record->m_nValue) * ratio) + flat;
    // The roles are reversed: the attacker loses the HP and the buffer's owner is the source. The
    // incoming hit's record is then rewritten to describe the counter.
    const int applied = -ChangeHP(-counter, &attacker->GetRole(), kind == 6 ? 0 : 1, &owner->GetRole());
    record->m_AttackerID = owner->GetCRID();
    record->m_nValue = applied;
    record->m_SkillID = 1;
    (kind == 6 ? physicalCountered : elementCountered) = true;
  }
  // With nothing countered the records still describe the incoming hit and must stay as they are.
  if (!physicalCountered && !elementCountered) return 1;
  // A record that was not rewritten still holds the incoming hit, and would be shown as part of
  // the counter if it were not cleared.
  if (!physicalCountered && out.m_pPhysical) out.m_pPhysical->Clear();
  if (!elementCountered && out.m_pElement) out.m_pElement->Clear();
  if (out.m_pExtra) out.m_pExtra->Clear();
  // Only the two units are filled in, with their roles exchanged; the skill and effect row of the
  // incoming hit are not carried over.
  SSkillLgcPara para;
  para.m_pTarget = attacker;
  para.m_pAttacker = owner;
  ShowSkillHit(para, out, true);
  return 1;
}
