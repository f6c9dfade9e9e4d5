/*
 * Keeps a map from slot number to skill id and answers lookups on it. The constructor enters slots
 * 0 to 3, which is what lets the const methods call at() on them, so an entry must not be removed.
 * Searches by value go through GetSlotOfEntry, which scans upwards from slot 0.
 */
#include "game/protocol/SkillPutonSystem.h"

namespace {

// Skill ids are 32-bit values on the wire: a -1 given as a wider unsigned
// long is the empty value too.
unsigned long SkillID(unsigned long value) { return static_cast<uint32_t>(value); }

}  // namespace

CSkillPutonSystem::CSkillPutonSystem() {
  for (unsigned long slot = 0; slot < kSlotCount; ++slot) {
    m_Slots[slot] = kEmpty;
  }
}

void CSkillPutonSystem::Serialize(CSerializer& ar) {
  for (unsigned long slot = 0; slot < kSlotCount; ++slot) {
    uint32_t id = static_cast<uint32_t>(m_Slots[slot]);
    if (ar.IsStoring()) {
      ar << id;
    } else {
      ar >> id;
      m_Slots[slot] = id;
    }
  }
}

void CSkillPutonSystem::SetPutonSkills(const Skills& skills) {
  for (unsigned long slot = 0; slot < kSlotCount; ++slot) {
    // Where unsigned long has 64 bits, a -1 arrives with all 64 set and is cut to 0xFFFFFFFF,
    // equal to kEmpty. Stored whole, it would make the slot look used.
    m_Slots[slot] = SkillID(skills[slot]);
  }
}

void CSkillPutonSystem::GetPutonSkills(Skills& skills) const {
  for (unsigned long slot = 0; slot < kSlotCount; ++slot) {
    skills[slot] = m_Slots.at(slot);
  }
}

bool CSkillPutonSystem::IsSkillPuton(unsigned long skillID) const { return GetSlotOfEntry(SkillID(skillID)) >= 0; }

int CSkillPutonSystem::GetFirstEmptySlot() const { return GetSlotOfEntry(kEmpty); }

// The range test comes first because at() throws for a slot the map lacks.
bool CSkillPutonSystem::IsSlotUsed(unsigned long slot) const { return slot < kSlotCount && m_Slots.at(slot) != kEmpty; }

int CSkillPutonSystem::GetSlotOfSkill(unsigned long skillID) const {
  const unsigned long id = SkillID(skillID);
  // Without this test the empty id would match the first empty slot.
  return id == kEmpty ? -1 : GetSlotOfEntry(id);
}

unsigned long CSkillPutonSystem::GetSkillOfSlot(unsigned long slot) const {
  return slot < kSlotCount ? m_Slots.at(slot) : kEmpty;
}

int CSkillPutonSystem::GetSlotOfEntry(unsigned long value) const {
  for (unsigned long slot = 0; slot < kSlotCount; ++slot) {
    if (m_Slots.at(slot) == value) {
      return static_cast<int>(slot);
    }
  }
  return -1;
}
