#pragma once

// The souls the soul dialogs' tests show.

#include <cstdint>
#include <string>

#include "game/protocol/ItemRecords.h"

namespace dialog_test {

// A level-3 attack soul of quality 4 with 120 of 300 experience.
inline SGLItemInfo TigerSoul() {
  SGLItemInfo soul;
  soul.m_ItemID = 5;
  soul.m_strName = "Tiger";
  soul.m_Quality = 4;
  soul.m_SoulLevel = 3;
  soul.m_EffectAttr = 1;
  soul.m_EffectValue = 40;
  soul.m_Exp = 120;
  soul.m_ExpNeeded = 300;
  return soul;
}

// A soul named "S<id>" of picture 7 with 30 of 120 experience, at most level 10.
inline SGLItemInfo DevourSoul(unsigned long long id, uint8_t panel, uint16_t pos, uint8_t quality, uint8_t level,
                              uint32_t table = 500) {
  SGLItemInfo soul;
  soul.m_ItemID = id;
  soul.m_ExcelID = table;
  soul.m_Kind = kItemKind_MingGe;
  soul.m_Panel = panel;
  soul.m_Pos = pos;
  soul.m_Quality = quality;
  soul.m_SoulLevel = level;
  soul.m_SoulMaxLevel = 10;
  soul.m_Exp = 30;
  soul.m_ExpNeeded = 120;
  soul.m_strName = "S" + std::to_string(id);
  soul.m_Icon = 7;
  return soul;
}

}  // namespace dialog_test
