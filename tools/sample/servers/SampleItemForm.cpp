/*
 * Writes items field by field and wraps them in the records and messages that carry them. The
 * order of the writes is the wire format, and several fields go out only when one written before
 * them has a certain value, so a reader has to branch on the same values. Each record's Serialize
 * writes its own fields and hands its items to WriteServerItem. ServerPanelList and
 * ServerItemChange fill such a record and pair its bytes with the message id.
 */
#include "tools/sample/servers/SampleItemForm.h"

#include "game/data/TextConvert.h"
#include "game/net/ArchiveContainers.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/WireFields.h"

namespace {

void WriteEquipPart(CSerializer& ar, SGLItemInfo& item) {
  SerializeFields(ar, item.m_EquipSlot, item.m_StrengthenLevel, item.m_Factor, item.m_Quality, item.m_Value2);
  // A strengthened item carries its sale price again.
  if (item.m_StrengthenLevel != 0) SerializeFields(ar, item.m_SalePrice);
  // The count has to equal the number of slots written below, or everything after it is read out
  // of place. Slot numbers are not sent: with only slots 0 and 2 filled, the count is 2 and two
  // entries follow one another.
  ar << static_cast<uint8_t>(item.GetAttrNumber());
  for (int i = 0; i < kItemAttrSlots; ++i) {
    if (item.m_AttrID[i] != kEmptyAttrID) SerializeFields(ar, item.m_AttrID[i], item.m_AttrValue[i], item.m_AttrGrow[i]);
  }
  // No extra texts and no compose ids.
  uint8_t noExtra = 0;
  uint32_t noCompose = 0xFFFFFFFF;
  SerializeFields(ar, noExtra, noCompose, item.m_Value3);
  SerializeList<uint8_t>(ar, item.m_Gems);
  SerializeList<uint8_t>(ar, item.m_CarveAttrs);
  SerializeFields(ar, item.m_StarLevel, item.m_StarValue1, item.m_StarValue2, item.m_StarByte, item.m_StarValue3,
                  item.m_Identified);
  // An item not identified ends its equipment part with the zero flag itself.
  if (item.m_Identified != 0) {
    ar << item.m_IdentifyByte;
    SerializeList<int>(ar, item.m_IdentifiedAttrs);
    ar << item.m_IdentifyScrollCount;
  }
}

}  // namespace

// Fields common to all kinds come first, then the part of the item's kind, then the carve element.
// The item is taken by non-const reference but only written from.
void WriteServerItem(CSerializer& ar, SGLItemInfo& item) {
  SerializeFields(ar, item.m_Kind, item.m_SubKind, item.m_Panel, item.m_Pos, item.m_ExcelID, item.m_Value1);
  // The panel has just been written, so the reader knows from it whether an id follows.
  if (item.m_Panel != kItemPanel_NoItemID) SerializeFields(ar, item.m_ItemID);
  SerializeFields(ar, item.m_Byte1, item.m_Byte2, item.m_Level, item.m_strName, item.m_strDesc, item.m_strText3,
                  item.m_strText4, item.m_Icon, item.m_Priced);
  // A priced item that is also strengthened equipment carries its sale price twice, here and in
  // WriteEquipPart.
  if (item.m_Priced != 0) SerializeFields(ar, item.m_BasePrice, item.m_SalePrice);
  SerializeFields(ar, item.m_Sellable, item.m_Profession, item.m_NeedLevel);
  // A gem has two parts of its own: these values ahead of the switch, and its stack, grade and
  // quality inside it.
  if (item.m_Kind == kItemKind_Gem) SerializeFields(ar, item.m_FiveValues);
  uint8_t noEssence = 0;
  switch (item.m_Kind) {
    case kItemKind_Equip:
      WriteEquipPart(ar, item);
      break;
    case kItemKind_Goods:
    case kItemKind_Goods2:
      SerializeFields(ar, item.m_StackCount, noEssence, item.m_strItemText);
      break;
    case kItemKind_Gem:
      SerializeFields(ar, item.m_StackCount, item.m_Grade, item.m_Quality);
      break;
    case kItemKind_MingGe:
      SerializeFields(ar, item.m_Exp, item.m_SoulLevel, item.m_Quality, item.m_EffectAttr, item.m_EffectValue,
                      item.m_ExpNeeded, item.m_SoulMaxLevel);
      break;
    // Other kinds have no part of their own, and the carve element follows the common fields
    // directly.
    default:
      break;
  }
  SerializeFields(ar, item.m_CarveElement);
}

void SServerPanel::Serialize(CSerializer& ar) {
  m_PanelInfo.Serialize(ar);
  ar << static_cast<unsigned short>(m_Items.size());
  for (SGLItemInfo& item : m_Items) WriteServerItem(ar, item);
}

void SServerItemUpdate::Serialize(CSerializer& ar) {
  uint8_t unused = 0;
  SerializeFields(ar, m_Change, unused);
  m_PanelInfo.Serialize(ar);
  // A removal writes the id whatever the panel is, unlike WriteServerItem. Any other change value
  // sends the whole item.
  if (m_Change == kItemChange_Remove) {
    SerializeFields(ar, m_Item.m_ItemID, m_Item.m_Pos);
  } else {
    WriteServerItem(ar, m_Item);
  }
}

void SServerJudgeResult::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result);
  WriteServerItem(ar, m_Item);
}

void SServerLinkedItem::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_LinkID);
  WriteServerItem(ar, m_Item);
}

void SServerComposeResult::Serialize(CSerializer& ar) {
  // These three values are fixed; a caller sets only the result and the item.
  uint8_t byte2 = 255;
  unsigned short value = 0;
  uint8_t byte3 = 255;
  SerializeFields(ar, m_Result, byte2, value, byte3);
  WriteServerItem(ar, m_Item);
}

void SServerSmeltResult::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result, m_ItemID);
  WriteServerItem(ar, m_Item);
}

void SServerAskedItems::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Purpose);
  // The count is a full int here, where SServerPanel writes an unsigned short, and the list index
  // comes after the items.
  ar << static_cast<int>(m_Items.size());
  for (SGLItemInfo& item : m_Items) WriteServerItem(ar, item);
  SerializeFields(ar, m_ListIndex);
}

std::pair<uint16_t, nettest::Bytes> ServerPanelList(uint8_t panel, uint8_t subIndex, unsigned size,
                                                    std::vector<SGLItemInfo> items) {
  SServerPanel list;
  list.m_PanelInfo.m_Panel = panel;
  // The panel's size is given by the caller and is independent of how many items the list holds.
  list.m_PanelInfo.m_BaseSize = static_cast<unsigned short>(size);
  list.m_PanelInfo.m_SubIndex = subIndex;
  list.m_Items = std::move(items);
  return {NMSG_GS_C_ITEM_ApplyPanelItemReturn, ServerPayload(std::move(list))};
}

std::pair<uint16_t, nettest::Bytes> ServerItemChange(uint8_t change, uint8_t subIndex, const SGLItemInfo& item) {
  SServerItemUpdate update;
  update.m_Change = change;
  // The panel comes from the item, so its m_Panel has to be set before the call; only the
  // sub-index is passed separately.
  update.m_PanelInfo.m_Panel = item.m_Panel;
  update.m_PanelInfo.m_SubIndex = subIndex;
  update.m_Item = item;
  return {NMSG_GS_C_ITEM_UpdatePanelItem, ServerPayload(std::move(update))};
}

SShowItemInfo ShownItem(uint32_t excelID, const char* name, int icon, uint32_t count) {
  SShowItemInfo shown;
  shown.m_Item.m_ItemID = excelID;
  shown.m_Item.m_ExcelID = excelID;
  shown.m_Item.m_Kind = 2;
  shown.m_Item.m_Icon = static_cast<uint32_t>(icon);
  shown.m_Item.m_Quality = 2;
  shown.m_Item.m_strName = UTF8ToGB18030(name);
  shown.m_Count = count;
  return shown;
}

std::vector<SGLItemInfo> ShownItemsGiven(const std::map<uint32_t, SShowItemInfo>& shown) {
  std::vector<SGLItemInfo> items;
  // The map is walked in ascending slot order, which becomes the order of the items; the slot
  // numbers themselves are dropped. Each item is a copy, so the shown rewards stay unchanged.
  for (const auto& [slot, reward] : shown) {
    SGLItemInfo item = reward.m_Item;
    item.m_StackCount = static_cast<uint8_t>(reward.m_Count);
    items.push_back(item);
  }
  return items;
}
