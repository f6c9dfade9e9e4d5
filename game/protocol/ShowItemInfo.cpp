/*
 * Moves a shown reward as its item record, then its count.
 */
#include "game/protocol/ShowItemInfo.h"

#include "game/protocol/WireFields.h"

void SShowItemInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Item, m_Count); }
