#include "game/protocol/CommandHeader.h"

#include "game/protocol/RecordFields.h"

void SCmdHeader::Serialize(CSerializer& ar) { SerializeInOrder(ar, m_Command, m_Result, m_HeaderID); }
