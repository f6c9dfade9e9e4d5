#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"

// A system prize travels with these ids, from the game server and back.
constexpr uint16_t NMSG_GS_C_SysPrizeCmd = 35185;
constexpr uint16_t NMSG_C_GS_SysPrizeCmd = 30182;

// Item kinds and the panels with special wire rules.
constexpr uint8_t kItemKind_Equip = 1;
constexpr uint8_t kItemKind_Goods = 2;
constexpr uint8_t kItemKind_Gem = 3;
constexpr uint8_t kItemKind_Goods2 = 4;
constexpr uint8_t kItemKind_MingGe = 5;
constexpr uint8_t kItemPanel_NoItemID = 29;  // items without an item id (shop goods, rewards)
constexpr uint8_t kEmptyAttrID = 255;
constexpr int kItemAttrSlots = 4;

// One attribute of an equipment item.
struct SGLEquipAttrInfo {
  void Clear() { *this = SGLEquipAttrInfo(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Lead = 255;  // not on the wire
  uint8_t m_AttrID = kEmptyAttrID;
  unsigned short m_Value2 = 0;
  int m_Value = 0;
};

// One gem inlaid in an equipment item. The gem id modulo 300 gives the gem
// kind (divided by 100) and the gem level (modulo 100).
struct SGLEquipGemInfo {
  void Clear() { *this = SGLEquipGemInfo(); }
  void Serialize(CSerializer& ar);

  uint32_t m_GemID = 0xFFFFFFFF;  // item-table id; all bits set: no gem
  uint8_t m_Byte1 = 255;
  uint8_t m_Byte2 = 1;
  uint8_t m_TextKey = 0;
  uint32_t m_Icon = 0xFFFFFFFF;
  unsigned short m_AttrID = 0xFFFF;
  uint32_t m_AttrValue = 0;
  std::string m_strText;
};

// One item. Servers send the full form; the client writes the short form
// (chat links), which leaves out what only the servers fill in.
struct SGLItemInfo {
  void Clear() { *this = SGLItemInfo(); }
  void Serialize(CSerializer& ar);
  // Base attribute slots in use.
  int GetAttrNumber() const;

  unsigned long long m_ItemID = ~0ULL;
  uint32_t m_ExcelID = 0xFFFFFFFF;  // row in the item table
  uint8_t m_Kind = 255;
  uint8_t m_SubKind = 0;
  uint8_t m_Panel = 255;
  unsigned short m_Pos = 0xFFFF;
  std::string m_strName;
  std::string m_strDesc;
  std::string m_strText3;
  std::string m_strText4;
  std::string m_strItemText;  // text of ordinary items
  uint32_t m_Icon = 0xFFFFFFFF;
  uint32_t m_Value1 = 0;
  uint8_t m_Byte1 = 0;
  uint8_t m_Byte2 = 0;
  uint8_t m_Level = 0;  // gem level from 0; quality frame of kind-2 items
  uint8_t m_Priced = 0;
  uint32_t m_BasePrice = 0;
  uint32_t m_SalePrice = 0;
  uint8_t m_Sellable = 0;
  std::array<uint8_t, kItemAttrSlots> m_AttrID{kEmptyAttrID, kEmptyAttrID, kEmptyAttrID, kEmptyAttrID};
  std::array<int, kItemAttrSlots> m_AttrValue{};
  std::array<int, kItemAttrSlots> m_AttrGrow{};  // added per strengthen level
  uint8_t m_StrengthenLevel = 0;
  unsigned short m_StarLevel = 0;
  uint32_t m_Profession = 0;  // profession that may wear the item
  unsigned short m_NeedLevel = 0;
  uint8_t m_EquipSlot = 0;
  uint8_t m_SoulLevel = 0;
  uint8_t m_Quality = 255;
  uint8_t m_Identified = 0;  // 0: unidentified equipment
  std::vector<SGLEquipAttrInfo> m_CarveAttrs;
  std::vector<SGLEquipAttrInfo> m_IdentifiedAttrs;
  std::vector<SGLEquipGemInfo> m_Gems;
  uint8_t m_StackCount = 1;
  std::array<uint32_t, 5> m_FiveValues{};  // gems only
  std::string m_strEssenceText;           // text of companion essence items
  uint8_t m_Grade = 0;                     // gem grade
  uint32_t m_Exp = 0;                      // fate soul
  int m_EffectAttr = 0;                    // 100: an experience soul
  int m_EffectValue = 0;
  int m_ExpNeeded = 0;
  uint8_t m_SoulMaxLevel = 0;  // the highest level the soul can reach
  float m_Factor = 1.0f;
  uint32_t m_Value2 = 0;
  uint8_t m_ExtraByte1 = 0;
  uint8_t m_ExtraByte2 = 0;
  std::string m_strExtra1;
  std::string m_strExtra2;
  uint32_t m_ExtraValue = 0;
  std::array<uint32_t, 4> m_ComposeIDs{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  uint32_t m_Value3 = 0;
  int m_StarValue1 = 0;
  int m_StarValue2 = 0;
  uint8_t m_StarByte = 0;
  uint32_t m_StarValue3 = 0;
  uint8_t m_IdentifyByte = 0;
  uint8_t m_IdentifyScrollCount = 0;
  uint8_t m_CarveElement = 0;  // 0 none, 1 fire, 2 water, 3 metal, 4 wood, 5 earth
  bool m_BetterThanEquipped = false;  // client side only
};

// Descending level, then descending grade, then ascending item id.
bool operator<(const SGLItemInfo& a, const SGLItemInfo& b);

// Highest level among the item's gems (0 when none); `gemKind` gets that
// gem's kind (255 when none). The first gem reaching the best level wins.
uint8_t GetEquipTopGemLevel(const SGLItemInfo& item, uint8_t& gemKind);

// The quality grade an item's icon frame shows (1 to 6 when it has one):
// goods keep theirs in the level byte, their quality byte unset.
uint8_t GetItemQuality(const SGLItemInfo& item);

// "5级" for 5, empty for 0.
std::string GetLevelText(uint8_t level);

// Kind 2 with sub-kind 8: a companion essence item.
bool IsItemKindBuddyJingXue(uint8_t kind, uint8_t subKind);

// The header of an item panel; the sub-index travels only for the panels
// held per role.
struct SGLItemPanelInfo {
  void Clear() { *this = SGLItemPanelInfo(); }
  void Serialize(CSerializer& ar);
  // Base plus extra size, kept to 16 bits.
  unsigned short GetPanelSize() const { return static_cast<unsigned short>(m_BaseSize + m_ExtraSize); }

  uint8_t m_Panel = 255;
  unsigned short m_BaseSize = 0;
  unsigned short m_ExtraSize = 0;
  uint8_t m_SubIndex = 255;
  uint8_t m_Hidden = 255;  // not on the wire
};

struct SSysPrizeItemInfo {
  void Clear() { *this = SSysPrizeItemInfo(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  uint32_t m_ID = 0xFFFFFFFF;
  unsigned short m_Amount = 0;
  std::string m_strText;
};

struct SSysPrizeItemAll {
  void Clear() { m_Items.clear(); }
  void Serialize(CSerializer& ar);

  std::vector<SSysPrizeItemInfo> m_Items;
};

// A system prize: kind, id, value, one prize item, then the prize list.
struct SSysPrizeCmd {
  void Clear() { *this = SSysPrizeCmd(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  uint32_t m_ID = 0xFFFFFFFF;
  unsigned short m_Value = 0;
  SSysPrizeItemInfo m_Item;
  SSysPrizeItemAll m_All;
};
