/*
 * Passes package requests and contents through the serializer in wire order.
 */
#include "game/protocol/PackageRecords.h"

#include "game/protocol/WireFields.h"

void SCC2GS_RequestPackageInclude::Serialize(CSerializer& ar) { SerializeValue(ar, m_Kind); }

void SCC2GS_PackageBuy::Serialize(CSerializer& ar) { SerializeFields(ar, m_Kind, m_Index); }

void SGS2CC_PackageIncludeRt::SOne::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_PackageID, m_Item);
  SerializeList<uint16_t>(ar, m_Contents);
}

void SGS2CC_PackageIncludeRt::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Kind);
  // The kind comes first because it picks the branch; when loading, the member of the other branch
  // keeps its old contents.
  if (m_Kind == 1) {
    SerializeValue(ar, m_Single);
  } else {
    SerializeFields(ar, m_Levels);
  }
}
