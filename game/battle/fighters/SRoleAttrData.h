#pragma once

#include "game/protocol/RoleAttrRecords.h"

#include <cstdint>
#include <list>
#include <string>

struct SGodSkill;

// The fighting record of a figure the client places itself (a mission's or a
// wave's monster, a summon, a monster the server announces by its table id):
// the attributes the fighter-data manager computes from the monster's
// templates, its level, name and the monster row's value after its skills.
struct SRoleAttrData {
  SRoleAttrData() { Clear(); }
  // Attributes and counters 0, skills and name empty, monster value -1.
  void Clear();

  // The tag byte the caller gave the build; the fighter's level.
  int32_t GetTag() const { return m_nValues[1]; }
  int32_t GetLevel() const { return m_nValues[4]; }

  SActRoleAttrBlock m_Attr;
  int32_t m_nValues[5];
  std::list<const SGodSkill*> m_Skills;  // not owned
  std::string m_strName;                 // GBK
  int32_t m_nValue;
  int32_t m_nMonsterValue;
};
