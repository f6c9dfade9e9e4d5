/*
 * Moves a ranking entry's board values in one of two layouts; the selector is not written here, so
 * both ends must pass the same one.
 */
#include "game/protocol/CreditBoardInfo.h"

#include "game/protocol/WireFields.h"

void SCreditBoardInfo::Serialize(CSerializer& ar, uint8_t part) {
  if (part != kCreditBoardAllParts) {
    SerializeFields(ar, m_Value4);
    return;
  }
  SerializeFields(ar, m_Value1, m_Value2, m_llValue1, m_Value3, m_llValue2, m_Shorts, m_Value4, m_Values5To8);
}

long long SCreditBoardInfo::GetBoardValue(uint8_t number) const {
  return number == kBoardValue_CombatPower ? m_Value4 : 0;
}
