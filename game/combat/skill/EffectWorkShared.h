#pragma once

// Helpers shared by the buffer and damage work of the skill engine.

#include "game/combat/skill/CBattleFormula.h"
#include "game/protocol/BattleUnitRecords.h"

#include <cstdint>
#include <vector>

class CGLSkillData_SwardSoul;
class CSmBattleUnit;

namespace effectwork {

constexpr int kFlagImmune = 35;
constexpr int kFlagNoHelp = 41;
constexpr int kFlagNoHarm = 42;
constexpr int kHarmfulCategory = 500;

inline bool IsEffectBad(int category) { return category >= kHarmfulCategory; }

// A damage record of a hit: who dealt it, its critical mark, kind and value.
inline void FillRecord(SDamageDataInfo& record, uint32_t attacker, bool critical, int kind, int value) {
  record.m_AttackerID = attacker;
  record.m_bCritical = critical ? 1 : 0;
  record.m_nKind = kind;
  record.m_nValue = value;
}

// The battle unit of the id on the current map, or null.
CSmBattleUnit* FindSceneUnit(uint32_t id);
// Appends the ids of the units, so that each is looked up again before it
// is touched (a unit may leave the map while others are dealt with).
void IdsOf(const std::vector<CSmBattleUnit*>& units, std::vector<uint32_t>& ids);

// Element damage of an element kind (0 to 5) with a value on the unit: the
// formula with that one element, the HP change, and the element record:
// kind 4 with the damage, else -1 when no element was found, else 2.
void DealElementDamage(CSmBattleUnit* attacker, const CGLSkillData_SwardSoul* skill, CSmBattleUnit* unit,
                       int kind, int value, bool mayCritical, SDamageDataInfo& record);

}  // namespace effectwork
