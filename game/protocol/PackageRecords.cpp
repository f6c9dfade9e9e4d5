#include "game/protocol/PackageRecords.h"

#include "game/protocol/WireFields.h"

void SCC2GS_RequestPackageInclude::Serialize(CSerializer& ar) { SerializeValue(ar, m_Kind); }

void SCC2GS_PackageBuy::Serialize(CSerializer& ar) { SerializeFields(ar, m_Kind, m_Index); }
