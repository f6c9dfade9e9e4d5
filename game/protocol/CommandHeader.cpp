/*
 * Moves the header fields in one fixed order for both directions.
 */
#include "game/protocol/CommandHeader.h"

#include "game/protocol/WireFields.h"

void SCmdHeader::Serialize(CSerializer& ar) { SerializeFields(ar, m_Command, m_Result, m_HeaderID); }
