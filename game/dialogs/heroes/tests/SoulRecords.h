#pragma once

// The soul the soul dialogs' tests show: a level-3 attack soul of quality 4
// with 120 of 300 experience.

#include "game/protocol/ItemRecords.h"

namespace dialog_test {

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

}  // namespace dialog_test
