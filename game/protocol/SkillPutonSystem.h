#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "game/net/ArchiveNet.h"

// The four slots into which a role or companion puts learnt skills for
// battle. A slot holding -1 (32 bits set) is empty; skill ids are taken to
// 32 bits, so -1 passed in any width means the empty value.
class CSkillPutonSystem {
 public:
  static constexpr unsigned long kSlotCount = 4;
  static constexpr unsigned long kEmpty = 0xFFFFFFFF;
  using Skills = std::array<unsigned long, kSlotCount>;

  CSkillPutonSystem();

  // The skill ids of slots 0 to 3, one `ulong` each.
  void Serialize(CSerializer& ar);
  void SetPutonSkills(const Skills& skills);
  void GetPutonSkills(Skills& skills) const;
  bool IsSkillPuton(unsigned long skillID) const;
  // The lowest empty slot; -1 when all four hold skills.
  int GetFirstEmptySlot() const;
  bool IsSlotUsed(unsigned long slot) const;
  // The lowest slot holding the id; -1 for the empty id or when none does.
  int GetSlotOfSkill(unsigned long skillID) const;
  // The slot's skill id; empty for slot -1 or any slot past 3.
  unsigned long GetSkillOfSlot(unsigned long slot) const;

 private:
  // The lowest slot holding `value`, or -1.
  int GetSlotOfEntry(unsigned long value) const;

  std::map<unsigned long, unsigned long> m_Slots;
};
