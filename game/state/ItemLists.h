#pragma once

#include <algorithm>
#include <vector>

#include "game/protocol/ItemRecords.h"

// Lists of items as the state keeps them.

// Ascending position; items of one position keep their order.
inline void SortByPos(std::vector<SGLItemInfo>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const SGLItemInfo& a, const SGLItemInfo& b) { return a.m_Pos < b.m_Pos; });
}

// The first item with the id, or the end.
inline std::vector<SGLItemInfo>::iterator FindByItemID(std::vector<SGLItemInfo>& list, unsigned long long itemID) {
  return std::find_if(list.begin(), list.end(), [itemID](const SGLItemInfo& item) { return item.m_ItemID == itemID; });
}
