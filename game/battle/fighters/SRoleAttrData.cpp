/*
 * Empties a fighting record; the constructor relies on it to initialise the plain integers.
 */
#include "game/battle/fighters/SRoleAttrData.h"

#include <algorithm>

void SRoleAttrData::Clear() {
  m_Attr.Clear();
  std::fill(std::begin(m_nValues), std::end(m_nValues), 0);
  m_Skills.clear();
  m_strName.clear();
  m_nValue = 0;
  m_nMonsterValue = -1;
}
