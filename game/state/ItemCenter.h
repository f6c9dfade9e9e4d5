#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"

// Panels the store keeps.
constexpr uint8_t kItemPanel_Bag = 0;
constexpr uint8_t kItemPanel_Equip = 5;
constexpr uint8_t kItemPanel_MingGeWorn = 22;
constexpr uint8_t kItemPanel_MingGeBag = 23;
constexpr uint8_t kItemPanel_CheckEquip = 25;
constexpr uint8_t kItemPanel_CheckMingGe = 26;

// One better-equipment tip waiting for the tip dialog.
struct SGetEquipInfo {
  SGLItemInfo m_Item;
  bool m_bEmpty = false;  // the item's slot was empty: nothing to compare with
};

// Every item the player owns, per panel and sub-index (the bag, the equipment
// and fate souls worn per companion, an inspected player's items). The one
// store of the program is reached with `GetItemCenter`.
class CCItemCenter {
 public:
  static constexpr int kPanelCount = 64;
  static constexpr int kCompanionSlots = 6;
  static constexpr int kCellsPerRow = 16;

  CCItemCenter();
  ~CCItemCenter();
  CCItemCenter(const CCItemCenter&) = delete;
  CCItemCenter& operator=(const CCItemCenter&) = delete;

  // 35311 for the bag.
  void SetBagSize(unsigned size);
  unsigned GetMaxItemNum() const { return m_BagSize; }
  // 35302: a whole panel list.
  void OnApplyPanelItemReturn(const SGS2CC_ApplyPanelItemReturn& msg);
  // 35303: one item added, changed or removed.
  void OnUpdatePanelItem(const SGS2CC_UpdatePanelItem& msg);

  bool AddItem(const SGLItemInfo& item);
  bool RemoveItem(unsigned long long itemID);
  bool AddEquipItem(const SGLItemInfo& item, int lineupPos);
  bool RemoveEquipItem(unsigned long long itemID, int lineupPos);

  SGLItemInfo* FindItem(unsigned long long itemID, uint8_t panel, int subIndex);
  SGLItemInfo* FindItemByExcelID(uint32_t excelID, uint8_t panel, int subIndex);
  // For the equipment and worn-soul panels `subIndex` is a line-up position;
  // every other panel has one list. A missing list is created empty.
  std::vector<SGLItemInfo>& GetItemList(uint8_t panel, int subIndex);
  // The item at column + (row - 1) × 16.
  SGLItemInfo* GetItemByPos(int column, int row, uint8_t panel, int subIndex);

  uint16_t GetFreeSlotNum();
  // The lowest free bag position; -1 when the bag is full.
  int GetFirstFreePos();
  // Stack counts of the item in the bag, worn by companions and in the soul bag.
  int GetItemNumByExcelID(uint32_t excelID);
  // The item's name for a price or consumption line; empty when not owned.
  std::string GetItemTextByExcelID(uint32_t excelID, int amount);
  // Worn items of line-up position 0 below the player's shown level.
  int GetBuddyNumWhoNeedRefine();
  void AutoEquipBuddy() {}
  // Offers a new bag equipment item in the tip dialog when it beats the worn one.
  void CheckEquipGetTips(const SGLItemInfo& item);
  std::vector<SGetEquipInfo>& GetEquipGetTipsList() { return m_EquipGetTips; }

 private:
  std::vector<SGLItemInfo>& List(uint8_t panel, int subIndex) { return m_Panels[panel][subIndex]; }
  void SortBag();

  unsigned m_BagSize = 0;
  std::array<std::map<int, std::vector<SGLItemInfo>>, kPanelCount> m_Panels;
  std::vector<SGetEquipInfo> m_EquipGetTips;
};

// The program's item store (null before it is built and after it is gone).
CCItemCenter* GetItemCenter();

// Weight of a gem grade: 1 → 10000 … 5 → 1, anything else 0.
int GetGemGradeValue(int grade);
// Name of the profession an item needs.
std::string GetEquipZhiYeNeedName(uint32_t profession);
