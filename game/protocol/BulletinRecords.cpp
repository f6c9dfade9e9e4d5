/*
 * Moves timed bulletins, singly or as a list, with each entry's kind deciding its layout.
 */
#include "game/protocol/BulletinRecords.h"

#include "game/protocol/WireFields.h"

// The constructor relies on this for the scalar members, which have no defaults of their own, so a
// new one must be set here.
void SGS2CCCBulletinInfo::Clear() {
  m_Kind = 0;
  m_BulletinID = 0xFFFFFFFF;
  m_Value2 = 0;
  m_Value3 = 0;
  m_Bytes.fill(0);
  m_strText.clear();
  m_SubKind = 0;
  m_ID = 0xFFFFFFFF;
}

void SGS2CCCBulletinInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Kind);
  switch (m_Kind) {
    case 1:
      SerializeFields(ar, m_BulletinID, m_Value2, m_Value3, m_Bytes, m_strText);
      break;
    case 2:
      SerializeFields(ar, m_SubKind);
      // The sub-kind has just been read or written, so it can select the text or the id; other
      // values end the entry here.
      if (m_SubKind == 2) {
        SerializeFields(ar, m_strText);
      } else if (m_SubKind == 1) {
        SerializeFields(ar, m_ID);
      }
      break;
    case 3:
      SerializeFields(ar, m_ID);
      break;
    default:
      break;
  }
}

void SGS2CCCBulletinListInfo::Serialize(CSerializer& ar) { SerializeList<int>(ar, m_List); }
