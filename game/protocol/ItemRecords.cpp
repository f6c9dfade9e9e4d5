/*
 * Converts items, item panels and system prizes to and from their wire form, and works out an
 * item's gem level, quality and sort order. SGLItemInfo::Serialize handles the common fields, then
 * branches on the kind to a helper for the rest. Reading and writing are not mirror images: what
 * stands behind a reading check is taken from the full form and left out when writing. Flags, ids
 * and levels come ahead of the fields they govern, so the order of the calls is part of the
 * format.
 */
#include "game/protocol/ItemRecords.h"

#include "game/net/ArchiveContainers.h"
#include "game/protocol/WireFields.h"

namespace {

// Base attributes: the count, then per entry the id and, unless the id is
// empty, its value and growth. Writing sends every slot in use; reading fills
// slots from the first and reads and drops entries past the four slots.
void SerializeBaseAttrs(CSerializer& ar, SGLItemInfo& item) {
  if (ar.IsStoring()) {
    // The count covers exactly the ids the loop sends. Ids 3, 255, 7, 255 give a count of 2 and
    // two entries, which a reader puts in slots 0 and 1, so gaps are not kept.
    ar << static_cast<uint8_t>(item.GetAttrNumber());
    for (int i = 0; i < kItemAttrSlots; ++i) {
      if (item.m_AttrID[i] != kEmptyAttrID) {
        SerializeFields(ar, item.m_AttrID[i], item.m_AttrValue[i], item.m_AttrGrow[i]);
      }
    }
    return;
  }
  uint8_t count = 0;
  ar >> count;
  // The failure test ends the loop early once the archive has failed, whatever count was read.
  for (int i = 0; i < count && !ar.IsFailed(); ++i) {
    uint8_t id = kEmptyAttrID;
    int value = 0;
    int grow = 0;
    ar >> id;
    if (id != kEmptyAttrID) {
      SerializeFields(ar, value, grow);
    }
    // The entry is consumed before this test, because leaving it unread would shift the fields
    // after it.
    if (i < kItemAttrSlots) {
      item.m_AttrID[i] = id;
      if (id != kEmptyAttrID) {
        item.m_AttrValue[i] = value;
        item.m_AttrGrow[i] = grow;
      }
    }
  }
}

// A list read into an emptied list.
template <class TCount, class TList>
void SerializeFreshList(CSerializer& ar, TList& list) {
  // SerializeList appends when reading, so without this a reused record would keep its old entries
  // in front of the new ones.
  if (!ar.IsStoring()) {
    list.clear();
  }
  SerializeList<TCount>(ar, list);
}

void SerializeEquipPart(CSerializer& ar, SGLItemInfo& item) {
  const bool reading = !ar.IsStoring();
  SerializeFields(ar, item.m_EquipSlot, item.m_StrengthenLevel, item.m_Factor, item.m_Quality, item.m_Value2);
  // When reading, the level just taken in tells whether a price follows. At level 0 none does, and
  // the price from the common part stands.
  if (!reading || item.m_StrengthenLevel != 0) {
    SerializeFields(ar, item.m_SalePrice);
  }
  SerializeBaseAttrs(ar, item);
  if (reading) {
    uint8_t extra = 0;
    ar >> extra;
    if (extra != 0) {
      SerializeFields(ar, item.m_ExtraByte1, item.m_ExtraByte2, item.m_strExtra1, item.m_strExtra2, item.m_ExtraValue);
    }
    SerializeFields(ar, item.m_ComposeIDs[0]);
    // An unset first id ends the group: the other three do not follow and keep the values they
    // had.
    if (item.m_ComposeIDs[0] != 0xFFFFFFFF) {
      SerializeFields(ar, item.m_ComposeIDs[1], item.m_ComposeIDs[2], item.m_ComposeIDs[3]);
    }
    SerializeFields(ar, item.m_Value3);
  }
  SerializeFreshList<uint8_t>(ar, item.m_Gems);
  SerializeFreshList<uint8_t>(ar, item.m_CarveAttrs);
  SerializeFields(ar, item.m_StarLevel, item.m_StarValue1, item.m_StarValue2);
  if (reading) {
    SerializeFields(ar, item.m_StarByte, item.m_StarValue3, item.m_Identified);
    // The identification data follows only for identified equipment, so the flag has to be read
    // first.
    if (item.m_Identified != 0) {
      ar >> item.m_IdentifyByte;
      // Appended to what the record holds (Clear empties it).
      SerializeList<int>(ar, item.m_IdentifiedAttrs);
      ar >> item.m_IdentifyScrollCount;
    }
  }
}

void SerializeGoodsPart(CSerializer& ar, SGLItemInfo& item) {
  // When reading, this computed flag is overwritten by the one on the wire, so the sender's flag,
  // not the item kind, picks the text that is filled. When writing, kind 4 goods send 0, since an
  // essence item has to be kind 2.
  uint8_t essence = IsItemKindBuddyJingXue(item.m_Kind, item.m_SubKind) ? 1 : 0;
  SerializeFields(ar, item.m_StackCount, essence);
  SerializeFields(ar, essence == 1 ? item.m_strEssenceText : item.m_strItemText);
}

void SerializeMingGePart(CSerializer& ar, SGLItemInfo& item) {
  SerializeFields(ar, item.m_Exp, item.m_SoulLevel, item.m_Quality);
  if (!ar.IsStoring()) {
    SerializeFields(ar, item.m_EffectAttr, item.m_EffectValue, item.m_ExpNeeded, item.m_SoulMaxLevel);
  }
}

}  // namespace

void SGLEquipAttrInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_AttrID, m_Value2, m_Value); }

void SGLEquipGemInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_GemID, m_Byte1, m_Byte2, m_TextKey, m_Icon, m_AttrID, m_AttrValue, m_strText);
}

void SGLItemInfo::Serialize(CSerializer& ar) {
  const bool reading = !ar.IsStoring();
  SerializeFields(ar, m_Kind, m_SubKind, m_Panel, m_Pos, m_ExcelID, m_Value1);
  // The panel read above decides whether an id follows. For panel 29 a read leaves m_ItemID as it
  // was.
  if (m_Panel != kItemPanel_NoItemID) {
    SerializeFields(ar, m_ItemID);
  }
  SerializeFields(ar, m_Byte1, m_Byte2);
  if (reading) {
    ar >> m_Level;
  }
  SerializeFields(ar, m_strName, m_strDesc, m_strText3, m_strText4, m_Icon, m_Priced);
  if (m_Priced != 0) {
    if (!reading) {
      // Writing changes the record itself: the sale price becomes the base price, so a base price
      // of 50 is sent as 50 and 50.
      m_SalePrice = m_BasePrice;
    }
    SerializeFields(ar, m_BasePrice, m_SalePrice);
  }
  SerializeFields(ar, m_Sellable, m_Profession, m_NeedLevel);
  if (reading && m_Kind == kItemKind_Gem) {
    SerializeFields(ar, m_FiveValues);
  }
  switch (m_Kind) {
    case kItemKind_Equip:
      SerializeEquipPart(ar, *this);
      break;
    case kItemKind_Goods:
    case kItemKind_Goods2:
      SerializeGoodsPart(ar, *this);
      break;
    case kItemKind_Gem:
      SerializeFields(ar, m_StackCount, m_Grade, m_Quality);
      break;
    case kItemKind_MingGe:
      SerializeMingGePart(ar, *this);
      break;
    default:
      break;
  }
  SerializeFields(ar, m_CarveElement);
}

int SGLItemInfo::GetAttrNumber() const {
  int n = 0;
  for (uint8_t id : m_AttrID) {
    n += id != kEmptyAttrID ? 1 : 0;
  }
  return n;
}

bool operator<(const SGLItemInfo& a, const SGLItemInfo& b) {
  if (a.m_Level != b.m_Level) {
    return a.m_Level > b.m_Level;
  }
  if (a.m_Grade != b.m_Grade) {
    return a.m_Grade > b.m_Grade;
  }
  // The id settles ties, so two items rank as equivalent only if level, grade and id all match.
  return a.m_ItemID < b.m_ItemID;
}

uint8_t GetEquipTopGemLevel(const SGLItemInfo& item, uint8_t& gemKind) {
  uint8_t best = 0;
  gemKind = 255;
  for (const SGLEquipGemInfo& gem : item.m_Gems) {
    if (gem.m_GemID == 0xFFFFFFFF) {
      continue;
    }
    // Gem id 512 leaves 212 after the modulo, which gives level 12 and kind 2.
    const uint32_t r = gem.m_GemID % 300;
    const auto level = static_cast<uint8_t>(r % 100);
    // The second test lets a level 0 gem supply the kind while none has been taken. Later gems of
    // an equal level do not replace the first.
    if (level > best || (level == best && gemKind == 255)) {
      best = level;
      gemKind = static_cast<uint8_t>(r / 100);
    }
  }
  return best;
}

uint8_t GetItemQuality(const SGLItemInfo& item) {
  return item.m_Kind == kItemKind_Goods ? item.m_Level : item.m_Quality;
}

std::string GetLevelText(uint8_t level) { return level > 0 ? std::to_string(level) + "级" : std::string(); }

bool IsItemKindBuddyJingXue(uint8_t kind, uint8_t subKind) { return kind == kItemKind_Goods && subKind == 8; }

void SGLItemPanelInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Panel, m_BaseSize, m_ExtraSize);
  // The panel has to be read before this test. For other panels the sub-index keeps its value, 255
  // in a fresh record.
  if (m_Panel == 5 || m_Panel == 22 || m_Panel == 25 || m_Panel == 26) {
    SerializeFields(ar, m_SubIndex);
  }
}

void SSysPrizeItemInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Kind, m_ID, m_Amount, m_strText); }

void SSysPrizeItemAll::Serialize(CSerializer& ar) { SerializeFreshList<uint32_t>(ar, m_Items); }

void SSysPrizeCmd::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Kind, m_ID, m_Value);
  m_Item.Serialize(ar);
  m_All.Serialize(ar);
}
