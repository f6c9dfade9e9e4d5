/*
 * Passes console text, GM commands and GM rights through the archive in a fixed field order.
 */
#include "game/protocol/GmRecords.h"

#include "game/protocol/WireFields.h"

void SGS2CC_ConsoleMsg::Serialize(CSerializer& ar) { SerializeFields(ar, m_strText); }

void SCC2GS_GMCmd::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) {
    // A reused record goes back to number 0xFFFF and empty text before it is read.
    Clear();
  }
  SerializeFields(ar, m_CmdNum, m_strCmd);
}

void SActActiveGMRightInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_PlayerID, m_Value, m_strText); }

void SGS2CC_ActiveGmRightReturn::Serialize(CSerializer& ar) { SerializeFields(ar, m_GmLevel); }
