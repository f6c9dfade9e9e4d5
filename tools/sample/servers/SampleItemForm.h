#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/ShowItemInfo.h"

// Items as the sample game server sends them: the full form (attributes,
// gems, carving, stars and identification of equipment), which the client's
// own writer (the short form of linked items) leaves out.

// One item in the full form; only written.
void WriteServerItem(CSerializer& ar, SGLItemInfo& item);

// A reward item as the reward lists show it: the table id (also its id),
// kind 2, quality 2, the UTF-8 name, the icon number and the count.
SShowItemInfo ShownItem(uint32_t excelID, const char* name, int icon, uint32_t count);
// The items a reward row of shown items gives: each item, as many as its
// count shows.
std::vector<SGLItemInfo> ShownItemsGiven(const std::map<uint32_t, SShowItemInfo>& shown);

// An item panel's list (35302): the header, the count and each item.
struct SServerPanel {
  void Serialize(CSerializer& ar);

  SGLItemPanelInfo m_PanelInfo;
  std::vector<SGLItemInfo> m_Items;
};

// One item added, replaced or removed in a panel (35303); a removal carries
// only the item's id and position.
struct SServerItemUpdate {
  void Serialize(CSerializer& ar);

  uint8_t m_Change = 0;
  SGLItemPanelInfo m_PanelInfo;
  SGLItemInfo m_Item;
};

// The identify reply (36063): the result and the item as it is now.
struct SServerJudgeResult {
  void Serialize(CSerializer& ar);

  uint8_t m_Result = 0;
  SGLItemInfo m_Item;
};

// The compose reply (35332) and the smelt reply (35913): the result, then
// the result item (the smelt reply with the smelted item's id before it).
struct SServerComposeResult {
  void Serialize(CSerializer& ar);

  uint8_t m_Result = 0;
  SGLItemInfo m_Item;
};
struct SServerSmeltResult {
  void Serialize(CSerializer& ar);

  uint8_t m_Result = 0;
  unsigned long long m_ItemID = kNoItemID;
  SGLItemInfo m_Item;
};

// The item of a chat link (37171): the link's number and the item.
struct SServerLinkedItem {
  void Serialize(CSerializer& ar);

  uint32_t m_LinkID = 0;
  SGLItemInfo m_Item;
};

// Items asked for by table id (35331): purpose, items, list index.
struct SServerAskedItems {
  void Serialize(CSerializer& ar);

  uint8_t m_Purpose = 0;
  std::vector<SGLItemInfo> m_Items;
  uint8_t m_ListIndex = 0;
};

// The bytes of a record the server sends.
template <class T>
nettest::Bytes ServerPayload(T record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength());
}

// A panel's whole list (35302) as the server sends it.
std::pair<uint16_t, nettest::Bytes> ServerPanelList(uint8_t panel, uint8_t subIndex, unsigned size,
                                                    std::vector<SGLItemInfo> items);
// One item's change (35303) in the item's own panel.
std::pair<uint16_t, nettest::Bytes> ServerItemChange(uint8_t change, uint8_t subIndex, const SGLItemInfo& item);
