/*
 * Defines the field order of the login conversation, from account registration to the reply that
 * names the game server. Each Serialize serves both directions, so one field list fixes what is
 * written and what is read. Most records are flat lists; the GUID adds a raw block and the
 * registration request has a part that depends on its mode.
 */
#include "game/protocol/LoginRecords.h"

#include "game/protocol/WireFields.h"

void _GUID_EX::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Part1, m_Part2, m_Part3);
  if (ar.IsStoring()) {
    ar.WriteBlock(m_Part4.data(), m_Part4.size());
  } else if (!ar.ReadBlock(m_Part4.data(), m_Part4.size())) {
    // Records a short block on the archive itself, since this method returns nothing.
    ar.SetFailed();
  }
}

void S_C_LS_EnterGame::Serialize(CSerializer& ar) { SerializeFields(ar, m_Slot, m_CharacterID); }

void S_C_LS_CreateCharacter::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Look, m_strName, m_strText, m_Flag, m_ChoiceA, m_ChoiceB, m_Class, m_Values, m_Value,
                  m_Date.m_Year, m_Date.m_Month, m_Date.m_Day);
}

void S_C_LS_DeleteCharacter::Serialize(CSerializer& ar) { SerializeFields(ar, m_Slot, m_strText); }

void SLoginAutoRegister::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Mode, m_RequestNumber, m_Value);
  // The mode is transferred first because the reader needs it to know whether two strings follow.
  if (m_Mode == 1) {
    SerializeFields(ar, m_strUserName, m_strPassword);
  }
}

void SActLoginInfoReturn::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_Values, m_Mark, m_Value); }

void SActCharacterInfoR::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_Characters); }

void SG2CEnterGameR::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result, m_Guid, m_ServerAddress, m_ServerPort, m_ValueA, m_ValueB, m_strText);
}

std::string SG2CEnterGameR::GetServerAddress() const {
  std::string out;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      out += '.';
    }
    // For 0x04030201 and i = 1, the shift gives 0x00040302 and the mask leaves 2, the second
    // number.
    out += std::to_string((m_ServerAddress >> (8 * i)) & 0xFF);
  }
  return out;
}

void S_LS_C_CreateCharacter_Return::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result, m_SlotOrReason, m_Value, m_Character);
}

void S_LS_C_DeleteCharacter_Return::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_Slot); }

void SLoginAutoRegisterRt::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Mode, m_Result, m_RequestNumber, m_Value, m_strUserName, m_strPassword);
}
