/*
 * Passes price rows and recharges through the serializer; both lists are emptied before loading
 * but kept for storing.
 */
#include "game/protocol/PayRecords.h"

#include "game/protocol/WireFields.h"

void SExcelPayTable::Serialize(CSerializer& ar) { SerializeFields(ar, m_ID, m_Price, m_Ingots, m_BonusIngots); }

void SGS2CC_Pay_RequestRt::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) {
    m_Rows.clear();
  }
  SerializeList<int>(ar, m_Rows);
}

void SChargeRMBInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Amount, m_ChargeID, m_Ingots); }

void SCS2GS_QueryGetPointRT::Serialize(CSerializer& ar) {
  // The recharge list follows whatever the result is, so it is read even for a non-zero one.
  SerializeFields(ar, m_Result, m_Value);
  if (ar.IsLoading()) {
    m_Charges.clear();
  }
  SerializeList<int>(ar, m_Charges);
}
