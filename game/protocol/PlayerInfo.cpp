/*
 * Moves a player record through the archive, its kind byte deciding which parts follow. Both kind
 * bytes go first, so on a read the switch already runs on the received kind. For the flag-driven
 * kind, the flags are transferred next and then select calls to SerializeField. The same code
 * writes and reads, so a change of order changes the wire format both ways.
 */
#include "game/protocol/PlayerInfo.h"

#include <tuple>

#include "game/protocol/WireFields.h"

namespace {

// The combat power and the trailing ranking values, in wire order.
template <class TInfo>
auto RankingValues(TInfo& info) {
  auto& board = info.m_CharInfo.m_CreditBoard;
  // The tie holds references into `info`, so a read through the tuple lands in the board itself;
  // `info` must outlive it.
  return std::tie(board.m_Value4, board.m_Values5To8[0], board.m_Values5To8[1], board.m_Values5To8[2],
                  board.m_Values5To8[3]);
}

}  // namespace

void SActPlayerInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_UpdateType, m_UpdateSubType);
  switch (m_UpdateType) {
    case ePlayerInfo_Full:
      SerializeFields(ar, m_CharInfo, m_QiShuAttr);
      break;
    case ePlayerInfo_Character:
      SerializeFields(ar, m_CharInfo);
      break;
    case ePlayerInfo_QiShu:
      SerializeFields(ar, m_CharInfo.m_GlobalID, m_QiShuAttr);
      break;
    case ePlayerInfo_Fields:
      // The id travels here whatever the flags say; flag 0, when set, moves it a second time.
      SerializeFields(ar, m_CharInfo.m_GlobalID, m_UpdateFlags);
      // Fields carry no tag of their own, so both sides depend on ascending flag order. With flags
      // 5 and 7 set, the level comes first, then the experience and its maximum. A failure ends
      // the loop.
      for (unsigned short flag = 0; flag <= ePlayerField_Last && !ar.IsFailed(); ++flag) {
        if (m_UpdateFlags.IsHaveFlag(flag)) {
          SerializeField(flag, ar);
        }
      }
      break;
    case ePlayerInfo_Brief: {
      SActCharacterInfo& c = m_CharInfo;
      SCreditBoardInfo& board = c.m_CreditBoard;
      // The ranking values skip m_Values5To8[2] here, unlike the credit-board field, so
      // RankingValues cannot stand in for this list.
      SerializeFields(ar, c.m_GlobalID, c.m_strName, c.m_Byte1, c.m_Sex, c.m_ZhiYe, c.m_Level, board.m_Value4,
                      board.m_Values5To8[0], board.m_Values5To8[1], board.m_Values5To8[3]);
      m_RoleAttrInfo.GetAttrBlock(0).Serialize(ar);
      break;
    }
    // Other kinds, including 5, consist of the two kind bytes alone.
    default:
      break;
  }
}

void SActPlayerInfo::SerializeField(unsigned short flag, CSerializer& ar) {
  SActCharacterInfo& c = m_CharInfo;
  switch (flag) {
    case ePlayerField_GlobalID:
      SerializeFields(ar, c.m_GlobalID);
      break;
    case ePlayerField_CharacterID:
      SerializeFields(ar, c.m_CharacterID);
      break;
    case ePlayerField_Name:
      SerializeFields(ar, c.m_strName);
      break;
    case ePlayerField_SceneID: {
      uint32_t value = c.m_SceneID.GetValue();
      SerializeFields(ar, value);
      // The scene id is stored as two halves, so a read value must be split back into them;
      // writing leaves the id alone.
      if (ar.IsLoading()) {
        c.m_SceneID.SetValue(value);
      }
      break;
    }
    case ePlayerField_Level:
      SerializeFields(ar, c.m_Level);
      break;
    case ePlayerField_Currency:
      SerializeFields(ar, c.m_Currency.m_llMoney, c.m_Currency.m_llPoint);
      break;
    case ePlayerField_Exp:
      SerializeFields(ar, c.m_llExp, c.m_llMaxExp);
      break;
    case ePlayerField_XiuZhen:
      SerializeFields(ar, c.m_XiuZhen);
      break;
    case ePlayerField_Vigor:
      SerializeFields(ar, c.m_Vigor);
      break;
    case ePlayerField_MaxVigor:
      SerializeFields(ar, c.m_MaxVigor);
      break;
    case ePlayerField_State:
      SerializeFields(ar, c.m_State);
      break;
    case ePlayerField_ZhanHun:
      SerializeFields(ar, c.m_llZhanHun);
      break;
    case ePlayerField_CreditBoard:
      std::apply([&ar](auto&... values) { SerializeFields(ar, values...); }, RankingValues(*this));
      break;
    case ePlayerField_ReliveCount:
      SerializeFields(ar, m_ReliveCount);
      break;
    default:
      break;
  }
}
