#pragma once

#include <cstdint>
#include <map>

// The skill engine of field combat, one object for the process. It keeps the
// once-per-cast record of units that carry attach-state flag 50: the damage
// formulas give such a unit 1 point on its first hit of a dispatch and 0 on
// the later ones; the end of a dispatch empties the record.
class BattleUnitSkillCommonManager {
 public:
  void MarkHitOnce(uint32_t id) { m_HitOnce[id] = 1; }
  bool IsHitOnce(uint32_t id) const { return m_HitOnce.count(id) != 0; }
  void ClearHitOnce() { m_HitOnce.clear(); }

 private:
  std::map<uint32_t, uint8_t> m_HitOnce;
};

BattleUnitSkillCommonManager& GetBattleUnitSkillCommonManager();
