/*
 * Resets a character record and moves it through the serializer, nesting the currency and credit
 * board records at fixed places. The slot byte leads and decides whether anything else follows.
 * The members set after the credit board in Clear are not serialized here.
 */
#include "game/protocol/CharacterInfo.h"

#include "game/protocol/SwardPointRecords.h"
#include "game/protocol/WireFields.h"

void SCurrency::Serialize(CSerializer& ar) { SerializeFields(ar, m_llMoney, m_llPoint); }

void SActCharacterInfo::Clear() {
  m_Slot = 255;
  m_Value1 = 0;
  m_GlobalID = 0xFFFFFFFF;
  m_CharacterID = 0xFFFFFFFF;
  m_fPosX = 0;
  m_fPosY = 0;
  m_strName.clear();
  m_strText2.clear();
  m_Byte1 = 0;
  m_Sex = 0;
  m_ZhiYe = 0;
  m_State = 0;
  m_Level = 0;
  m_Value3 = 0;
  m_Currency.Clear();
  m_llExp = 0;
  m_llMaxExp = 0;
  m_XiuZhen = 0;
  m_bFlag = false;
  m_Vigor = 0;
  m_MaxVigor = 0;
  m_llZhanHun = 0;
  m_Value7 = 0;
  m_Byte5 = 1;
  m_Values8To10[0] = m_Values8To10[1] = m_Values8To10[2] = 0;
  m_Value11 = 0;
  m_ModelValue = 0;
  m_CreditBoard.Clear();
  m_FurtherID1 = 0xFFFFFFFF;
  m_FurtherID2 = 0xFFFFFFFF;
  m_SceneID.mk_invalid();
  m_LastSceneID.mk_invalid();
  m_Date = STime_Date();
  m_Currency2.Clear();
  m_Currency3.Clear();
  m_Currency4.Clear();
  m_Cfg = SCharCfg();
  // Starting at 1 keeps IsNewCreate false for a cleared record although its level is 0; the mark
  // has to become 0 first.
  m_CreateMark = 1;
  m_Value16 = 1;
  m_Value60A = 60;
  m_Value60B = 60;
  m_Value1000 = 1000;
}

void SActCharacterInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Slot);
  // Slot 4 goes on, slot 5 or the cleared 255 stops. After such a stop on reading, the remaining
  // members still hold their earlier values.
  if (!IsValid()) {
    return;
  }
  SerializeFields(ar, m_Value1, m_GlobalID, m_CharacterID, m_fPosX, m_fPosY, m_strName, m_strText2, m_Byte1, m_Sex,
                  m_ZhiYe, m_State, m_Level, m_Value3);
  m_Currency.Serialize(ar);
  SerializeFields(ar, m_llExp, m_llMaxExp, m_XiuZhen, m_bFlag, m_Vigor, m_MaxVigor, m_llZhanHun, m_Value7, m_Byte5,
                  m_Values8To10, m_Value11, m_ModelValue);
  m_CreditBoard.Serialize(ar, kCreditBoardAllParts);
  // The block must be consumed even though its contents are unused, or whatever follows the
  // character in the stream would be read from the wrong position.
  if (ar.IsLoading()) {
    SActiveSwardPointInfo dropped;
    dropped.Serialize(ar);
  }
}
