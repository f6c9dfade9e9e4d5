#pragma once

#include <cstdint>
#include <map>

#include "game/net/ArchiveContainers.h"
#include "game/protocol/ItemRecords.h"

// One reward item as shown to the player, with the number on its icon.
struct SShowItemInfo {
  void Clear() { *this = SShowItemInfo(); }
  void Serialize(CSerializer& ar);

  SGLItemInfo m_Item;
  uint32_t m_Count = 1;  // shown only when above 1
};

// Reward items by key, their count travelling as a TCount. Held as the value
// of a map, each is read from empty.
template <class TCount>
struct SShowItemMap : std::map<uint32_t, SShowItemInfo> {
  void Serialize(CSerializer& ar) { SerializeMap<TCount>(ar, *this); }
};
