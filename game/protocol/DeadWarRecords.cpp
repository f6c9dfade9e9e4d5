/*
 * Reads and writes the dead-war records, with one Serialize body for both directions. The order of
 * the arguments is therefore the layout both ends must share, whatever order the members are
 * declared in. The larger records send their single values first and then their arrays or lists.
 */
#include "game/protocol/DeadWarRecords.h"

#include "game/protocol/WireFields.h"

void S_GS_C_DeadWar_OpenDlgRt::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_RemainingRuns, m_RunsPerDay, m_BestStars, m_BestGates, m_CurrentGate, m_Byte);
}

void S_GS_C_DeadWar_RemainTimes::Serialize(CSerializer& ar) { SerializeValue(ar, m_RemainingRuns); }

void S_GS_C_DeadWar_SelGroup::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Value1, m_Value0, m_GatesPassed, m_Stars1, m_Stars2, m_ChosenGroup);
  SerializeFields(ar, m_Bonuses);
  // The members are parallel arrays, but the wire runs group by group: name 0, id 0, its two
  // bytes, then name 1. One call per array would give another layout.
  for (int i = 0; i < kGroupCount; ++i) {
    SerializeFields(ar, m_GroupNames[i], m_GroupIDs[i], m_GroupBytesA[i], m_GroupBytesB[i]);
  }
  SerializeValue(ar, m_Byte);
}

void S_GS_C_DeadWar_Ask_LastDay_AttrAdd::Serialize(CSerializer& ar) { SerializeFields(ar, m_Value, m_Stars, m_Bonus); }

void S_GS_C_DeadWar_Ask_Gate_AttrAdd::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Value, m_Stars1, m_StarsAvailable);
  SerializeFields(ar, m_CurrentBonuses);
  for (int i = 0; i < kOptionCount; ++i) {
    SerializeFields(ar, m_OptionKinds[i], m_OptionCosts[i], m_OptionValues[i]);
  }
}

void S_GS_C_DeadWar_5GuanPrize::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Stars, m_LastStars);
  SerializeList<uint16_t>(ar, m_Items);
}

void S_GS_C_DeadWar_HaveBoardPrize::Serialize(CSerializer& ar) { SerializeFields(ar, m_DeadWarPrize, m_BoardPrize); }

void S_GS_C_DeadWar_DoAwardRst::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Card, m_Value1, m_Value2);
  // Each pass hands over one row, so the order is [0][0], [0][1], [1][0] and on to [2][1]. The
  // reference keeps the row an array of two; a plain auto would decay to a pointer.
  for (auto& pair : m_CardValues) {
    SerializeFields(ar, pair);
  }
}

void S_DeadWar_QueryBoardPrizeRt::Serialize(CSerializer& ar) { SerializeValue(ar, m_Prize); }

void S_C_GS_DeadWar_SelGroupRt::Serialize(CSerializer& ar) { SerializeFields(ar, m_Group, m_Byte, m_bFlag); }

void S_C_GS_DeadWar_SelGroupRtPrepare::Serialize(CSerializer& ar) { SerializeValue(ar, m_Gate); }

void S_C_GS_DeadWar_Ask_AttrAdd_Rt::Serialize(CSerializer& ar) { SerializeValue(ar, m_Choice); }

void S_DeadWar_GetBoardPrize::Serialize(CSerializer& ar) { SerializeFields(ar, m_Flag1, m_Flag2, m_Flag3); }

void S_C_GS_DeadWar_DoOpenRandAwardRt::Serialize(CSerializer& ar) { SerializeValue(ar, m_Card); }
