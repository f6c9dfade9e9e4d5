/*
 * Resets and serializes a system message together with its three link slots. Control runs from the
 * message to its accessory and on to the links in use, where the link type selects the body. A
 * type must therefore be known before the fields that depend on it.
 */
#include "game/protocol/HyperlinkRecords.h"

#include "game/protocol/WireFields.h"

void SHyperlinkData::Clear() {
  m_Type = 0;
  m_Value = 0xFFFFFFFF;
  m_ID1 = 0xFFFFFFFF;
  m_ID2 = 0xFFFFFFFF;
  m_ID3 = 0;
  m_strText1.clear();
  m_strText2.clear();
  m_Short = 0;
  m_Value1 = 0;
  m_Value2 = 0;
  m_ID4 = 0xFFFFFFFF;
  m_strText3.clear();
  m_Item.Clear();
  m_LastValue = 0;
}

void SHyperlinkData::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Type, m_Value);
  switch (m_Type) {
    case kLinkType_Item:
      m_Item.Serialize(ar);
      break;
    case 3:
      SerializeFields(ar, m_ID1);
      break;
    case 4:
      SerializeFields(ar, m_ID2);
      break;
    case 5:
    case 6:
      SerializeFields(ar, m_ID3, m_strText1);
      break;
    case 7:
      SerializeFields(ar, m_strText2);
      break;
    case 8:
      SerializeFields(ar, m_Short, m_Value1, m_Value2, m_ID4, m_strText3);
      break;
    case 9:
      SerializeFields(ar, m_LastValue);
      break;
    default:
      // Type 1 ends up here too: it has no body beyond the type and value.
      break;
  }
}

void SBaseAccessoryData::Clear() {
  m_OwnerID = 0xFFFFFFFF;
  m_strText.clear();
  m_Kept = 0;
  for (auto& link : m_Links) {
    link.Clear();
  }
}

void SBaseAccessoryData::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_OwnerID, m_strText);
  for (auto& link : m_Links) {
    // The types of all three slots go first, so a reader knows which bodies follow. A slot in use
    // then sends its type again inside its own Serialize: types 3, 0, 9 are followed by the full
    // first and third links.
    SerializeFields(ar, link.m_Type);
  }
  for (auto& link : m_Links) {
    if (!link.IsAvaiable()) {
      link.Serialize(ar);
    }
  }
}

void SGS2CC_SystemMsg::Clear() {
  m_strText.clear();
  m_NoticeKind = 0;
  m_Byte2 = 0;
  m_Accessory.Clear();
}

void SGS2CC_SystemMsg::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_strText, m_NoticeKind, m_Byte2);
  m_Accessory.Serialize(ar);
}
