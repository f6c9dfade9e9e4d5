/*
 * Moves companion records, and the loot result that embeds one, through a serializer that works in
 * both directions. The update type and the id go first because they decide which field group
 * follows. Reading touches only the fields of that group, so the others keep what the record held
 * before and a reader has to go by m_UpdateType.
 */
#include "game/protocol/BuddyInfo.h"

#include "game/protocol/WireFields.h"

SActBuddyInfo& SActBuddyInfo::operator=(const SActBuddyInfo& other) {
  if (this == &other) {
    return *this;
  }
  // Members are listed by hand, so a new field must be added here too; otherwise copy assignment
  // would drop it while copy construction and moves keep it.
  m_UpdateType = other.m_UpdateType;
  m_ExcelID = other.m_ExcelID;
  m_strTexts = other.m_strTexts;
  m_Kind7Byte = other.m_Kind7Byte;
  m_Level = other.m_Level;
  m_Exp = other.m_Exp;
  m_MaxExp = other.m_MaxExp;
  m_Attr = other.m_Attr;
  m_Foster = other.m_Foster;
  m_Byte1 = other.m_Byte1;
  m_Byte2 = other.m_Byte2;
  m_Values = other.m_Values;
  m_Value16 = other.m_Value16;
  m_Value = other.m_Value;
  m_SkillMap = other.m_SkillMap;
  m_PutonSkills = other.m_PutonSkills;
  return *this;
}

void SActBuddyInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_UpdateType, m_ExcelID);
  // The id for no companion ends the record in both directions, whatever the type says.
  if (m_ExcelID == kNoBuddy) {
    return;
  }
  switch (m_UpdateType) {
    case eBuddyInfo_Full:
      SerializeFields(ar, m_strTexts, m_Level, m_Exp, m_MaxExp, m_Attr, m_Foster, m_Byte1, m_Byte2, m_Values, m_Value);
      break;
    case eBuddyInfo_Show:
      SerializeFields(ar, m_strTexts, m_Level, m_Value16, m_Byte2, m_Attr, m_Foster);
      break;
    case eBuddyInfo_Exp:
      SerializeFields(ar, m_Exp);
      break;
    case eBuddyInfo_Attr:
      SerializeFields(ar, m_Attr, m_Foster);
      break;
    case eBuddyInfo_Level:
      SerializeFields(ar, m_Level, m_Exp, m_MaxExp, m_Attr);
      break;
    case eBuddyInfo_Skills:
      SerializeFields(ar, m_strTexts[0], m_strTexts[1], m_Kind7Byte, m_Level, m_Byte1, m_Byte2, m_Attr, m_Foster);
      SerializeSkillMap(ar);
      SerializeFields(ar, m_PutonSkills);
      break;
    case eBuddyInfo_Values:
      SerializeFields(ar, m_Values);
      break;
    // Type 4 and unknown types carry nothing after the id.
    default:
      break;
  }
}

void SActBuddyInfo::SerializeSkillMap(CSerializer& ar) {
  if (ar.IsStoring()) {
    uint32_t count = static_cast<uint32_t>(m_SkillMap.size());
    ar << count;
    for (auto& [id, skill] : m_SkillMap) {
      // The map key is not sent. Reading rebuilds it from m_SkillID, so key and id must agree.
      skill.Serialize(ar);
    }
    return;
  }
  m_SkillMap.clear();
  uint32_t count = 0;
  ar >> count;
  if (!ar.CheckCount(count, UINT32_MAX)) {
    return;
  }
  for (uint32_t i = 0; i < count && !ar.IsFailed(); ++i) {
    SSkillDataInfo_SwardSoul skill;
    skill.Serialize(ar);
    // A skill whose read failed is not stored. With a count of 3 and a failure in the second, the
    // map keeps the first and the loop ends before the third.
    if (!ar.IsFailed()) {
      m_SkillMap[skill.m_SkillID] = skill;
    }
  }
}

void SLootResultCmd::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Value1, m_Value2, m_Ints, m_bFlag, m_Byte, m_Buddy);
  SerializeList<uint32_t>(ar, m_List);
  SerializeFields(ar, m_Tail);
}
