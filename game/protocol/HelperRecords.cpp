/*
 * Passes the helper guide, help notices, menu levels and short notices through the archive, each
 * record in its own fixed field order.
 */
#include "game/protocol/HelperRecords.h"

#include "game/protocol/WireFields.h"

void SLittleHelper::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Kind, m_Value1, m_Value2, m_Text1, m_Text2, m_Text3);
}

// The template argument sets the width of the count on the wire, so changing it changes the
// message.
void SLittleHelperInfo::Serialize(CSerializer& ar) { SerializeList<uint8_t>(ar, m_Helpers); }

void S_GS_C_NewHandHelp::Serialize(CSerializer& ar) { SerializeFields(ar, m_HelpType, m_Value1, m_Value2); }

void S_C_GS_SNewHandHelp::Serialize(CSerializer& ar) { SerializeValue(ar, m_HelpType); }

void SMenuOpenLevel::Serialize(CSerializer& ar) { SerializeFields(ar, m_Levels); }

void S_GS_C_PointConsumeInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Points); }

void S_GS_C_OpenBoxRt::Serialize(CSerializer& ar) { SerializeValue(ar, m_Text); }
