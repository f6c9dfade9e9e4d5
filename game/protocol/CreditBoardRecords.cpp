#include "game/protocol/CreditBoardRecords.h"

#include "game/protocol/WireFields.h"

namespace {

// One reply list. Writing a list above the cap ends the record before its
// count; reading stops without an error where the record ends before a count
// and at a count above the cap. False when nothing more follows.
bool SerializeBoardList(CSerializer& ar, std::vector<SCreditBoardRoleInfo>& list) {
  if (ar.IsStoring()) {
    if (list.size() > SCS2CC_QueryRoleCreditBoardInfoRet::kMaxEntries) {
      return false;
    }
  } else if (ar.IsFailed() || ar.GetRemain() == 0) {
    return false;
  }
  return SerializeListOrEnd<unsigned short>(ar, list, SCS2CC_QueryRoleCreditBoardInfoRet::kMaxEntries);
}

}  // namespace

void SCC2CS_QueryRoleCreditBoardInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Board, m_RequestKind); }

void SCC2CS_CreditBoardFight::Serialize(CSerializer& ar) { SerializeFields(ar, m_RoleID, m_Byte); }

void SBaseCreditBoardInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ID, m_strName, m_Byte1, m_Byte2, m_Byte3, m_Short1, m_Value1, m_Short2, m_Short3, m_Value2);
}

void SCreditBoardRoleInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ID, m_BoardValueNum);
  m_Base.Serialize(ar);
  m_Board.Serialize(ar, m_BoardValueNum);
}

long long SCreditBoardRoleInfo::GetBoardValue(uint8_t number) const {
  if (number == kBoardValue_BaseValue) {
    return static_cast<long long>((static_cast<uint64_t>(m_Base.m_HiddenValue) << 32) | m_Base.m_SecondValue);
  }
  return m_Board.GetBoardValue(number);
}

void SCS2CC_QueryRoleCreditBoardInfoRet::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_BoardKind, m_Rank, m_BoardGroup, m_Value);
  if (SerializeBoardList(ar, m_List1)) {
    SerializeBoardList(ar, m_List2);
  }
}
