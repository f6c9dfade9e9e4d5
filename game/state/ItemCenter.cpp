/*
 * Keeps the item lists in step with the server's messages and answers lookups over them. A
 * whole-list message replaces one list, while a single-item message goes through the add and
 * remove methods, which also update the screens. Lists are keyed by panel and sub-index:
 * `GetItemList` turns a line-up position into that key, whereas `FindItem` and the counting
 * methods take the key as it is. Changes made here leave the bag sorted by position, which the
 * search for a free position relies on. Equipment newly added to the bag is also compared with the
 * worn piece, and a tip is shown or queued.
 */
#include "game/state/ItemCenter.h"

#include <algorithm>

#include "game/data/TextFormat.h"
#include "game/protocol/FormulaPara.h"
#include "game/state/GameData.h"
#include "game/state/GameStateHooks.h"
#include "game/state/ItemLists.h"

namespace {

// Constant-initialised, so it is already null before any constructor runs and the constructor of
// the store below can set it.
CCItemCenter* g_pItemCenter = nullptr;

// The store of the program, built before `main`.
CCItemCenter g_ItemCenter;

// Item texts are kept in the game's encoding (GBK), as the server sends names.
constexpr const char* kTextGoods = "%s%d\xB8\xF6";  // "%s%d个"
// Both counted formats take the name first and the amount second, the order in which
// `GetItemTextByExcelID` passes them.
constexpr const char* kTextEquip = "%s%d\xBC\xFE";  // "%s%d件"
// "%s(当前装备中，强化等级+%d)"
constexpr const char* kTextWornEquip =
    "%s(\xB5\xB1\xC7\xB0\xD7\xB0\xB1\xB8\xD6\xD0\xA3\xAC\xC7\xBF\xBB\xAF\xB5\xC8\xBC\xB6+%d)";
// "%s(当前装备中，魂魄等级%d)"
constexpr const char* kTextWornSoul =
    "%s(\xB5\xB1\xC7\xB0\xD7\xB0\xB1\xB8\xD6\xD0\xA3\xAC\xBB\xEA\xC6\xC7\xB5\xC8\xBC\xB6%d)";

// The equip sound and the removal sound among the interface sounds.
constexpr int kSoundEquip = 5;
// Both values are indexes into `m_SoundIDs2`, not sound ids themselves.
constexpr int kSoundRemove = 6;

// The pointer leads into the vector itself, so it is valid only until that list is next changed or
// sorted.
template <class Pred>
SGLItemInfo* FindIn(std::vector<SGLItemInfo>& list, Pred pred) {
  auto it = std::find_if(list.begin(), list.end(), pred);
  return it == list.end() ? nullptr : &*it;
}

// The id is captured by value, so the returned predicate does not depend on this call's parameter.
auto HasExcelID(uint32_t excelID) {
  return [excelID](const SGLItemInfo& item) { return item.m_ExcelID == excelID; };
}

// Sums stack sizes, not entries: two stacks of 3 and 2 give 5.
int StackCount(const std::vector<SGLItemInfo>& list, uint32_t excelID) {
  int count = 0;
  for (const SGLItemInfo& item : list) {
    if (item.m_ExcelID == excelID) count += item.m_StackCount;
  }
  return count;
}

}  // namespace

// The store built last is the one `GetItemCenter` returns.
CCItemCenter::CCItemCenter() { g_pItemCenter = this; }

// The check keeps the pointer intact when a store built later has already taken it over.
CCItemCenter::~CCItemCenter() {
  if (g_pItemCenter == this) g_pItemCenter = nullptr;
}

CCItemCenter* GetItemCenter() { return g_pItemCenter; }

// Stores the limit only; items already held are not trimmed when the size shrinks.
void CCItemCenter::SetBagSize(unsigned size) {
  m_BagSize = size;
  GetGameStateHooks().RefreshItemPanel();
}

// Must follow every insertion into the bag, since `GetFirstFreePos` stops at the first gap it
// meets.
void CCItemCenter::SortBag() { SortByPos(List(kItemPanel_Bag, 0)); }

void CCItemCenter::OnApplyPanelItemReturn(const SGS2CC_ApplyPanelItemReturn& msg) {
  const uint8_t panel = msg.m_PanelInfo.m_Panel;
  // The panel byte indexes a fixed array of 64 lists, so larger values must stop here.
  if (panel >= kPanelCount) return;
  int subIndex = msg.m_PanelInfo.m_SubIndex;
  if (panel == kItemPanel_Bag) {
    // The bag has a single list under key 0, whatever sub-index the message carries.
    subIndex = 0;
  } else if (subIndex > 5) {
    return;
  }
  List(panel, subIndex) = msg.m_Items;
  if (panel == kItemPanel_Bag) {
    // The list is stored and sorted before the size is set, because `SetBagSize` refreshes the
    // panel.
    SortBag();
    SetBagSize(msg.m_PanelInfo.m_BaseSize);
  }
}

void CCItemCenter::OnUpdatePanelItem(const SGS2CC_UpdatePanelItem& msg) {
  const SGLItemInfo& item = msg.m_Item;
  CGameStateHooks& hooks = GetGameStateHooks();
  if (msg.m_PanelInfo.m_Panel == kItemPanel_Bag) {
    if (msg.m_Change == kItemChange_Remove) {
      RemoveItem(item.m_ItemID);
    } else if (msg.m_Change == kItemChange_Update) {
      // The held stack has to be read before `RemoveItem`, which erases the entry this pointer
      // leads to. Only growth is announced: 3 to 5 shows the item, 5 to 3 does not.
      const SGLItemInfo* held = FindItem(item.m_ItemID, kItemPanel_Bag, 0);
      if (held && held->m_StackCount < item.m_StackCount) hooks.AddShowItemInfo(item);
      // Removal comes first because `AddItem` refuses an id already in the bag. If the id was not
      // held, the removal does nothing and the item is simply added.
      RemoveItem(item.m_ItemID);
      AddItem(item);
    } else if (msg.m_Change == kItemChange_Add) {
      // The equipment check runs only for an item the bag accepted, but the item is announced
      // either way.
      if (AddItem(item) && item.m_Kind == kItemKind_Equip) CheckEquipGetTips(item);
      hooks.AddShowItemInfo(item);
    }
  } else if (msg.m_PanelInfo.m_Panel == kItemPanel_Equip) {
    // The add and remove calls expect a line-up position, which `GetItemList` then turns into the
    // list key.
    const int pos = hooks.GetOwnLineup().GetSlotOfPos(msg.m_PanelInfo.m_SubIndex);
    if (msg.m_Change == kItemChange_Remove) {
      RemoveEquipItem(item.m_ItemID, pos);
    } else if (msg.m_Change == kItemChange_Update) {
      RemoveEquipItem(item.m_ItemID, pos);
      AddEquipItem(item, pos);
    } else if (msg.m_Change == kItemChange_Add) {
      AddEquipItem(item, pos);
    }
  }
}

bool CCItemCenter::AddItem(const SGLItemInfo& item) {
  // Refuses an item without an id, one meant for another panel, and an id the bag already holds.
  if (item.m_ItemID == kNoItemID || item.m_Panel != kItemPanel_Bag || FindItem(item.m_ItemID, kItemPanel_Bag, 0)) {
    return false;
  }
  GetGameStateHooks().UpdateItemPanelCell(item, false);
  List(kItemPanel_Bag, 0).push_back(item);
  SortBag();
  return true;
}

bool CCItemCenter::RemoveItem(unsigned long long itemID) {
  std::vector<SGLItemInfo>& bag = List(kItemPanel_Bag, 0);
  auto it = FindByItemID(bag, itemID);
  if (it == bag.end()) return false;
  CGameStateHooks& hooks = GetGameStateHooks();
  // The cell is updated before the erase, because the iterator and its item are gone afterwards.
  hooks.UpdateItemPanelCell(*it, true);
  bag.erase(it);
  hooks.PlayUISound(gFormulaPara_Orlyx.m_SoundIDs2[kSoundRemove]);
  return true;
}

bool CCItemCenter::AddEquipItem(const SGLItemInfo& item, int lineupPos) {
  const bool inOwnSlot =
      item.m_ItemID != kNoItemID && item.m_Panel == kItemPanel_Equip && item.m_EquipSlot == item.m_Pos;
  // Items of slot 4 have two cells, 4 and 5. An item of slot 4 at position 5 passes here, while
  // one of slot 3 at position 5 is refused.
  const bool secondSlot4Cell = item.m_EquipSlot == 4 && item.m_Pos == 5;
  if (!inOwnSlot && !secondSlot4Cell) return false;
  // A position the line-up does not hold keeps no equipment.
  if (GetGameStateHooks().GetOwnLineup().GetPosValue(lineupPos) == SGodLineupSInfo::kNone) return false;
  // `GetItemList` creates missing lists, so without the check above an unheld position would get a
  // list under the `kNone` key.
  std::vector<SGLItemInfo>& list = GetItemList(kItemPanel_Equip, lineupPos);
  if (FindByItemID(list, item.m_ItemID) != list.end()) return false;
  CGameStateHooks& hooks = GetGameStateHooks();
  hooks.UpdateEquipSlot(item, lineupPos, false);
  list.push_back(item);
  hooks.PlayUISound(gFormulaPara_Orlyx.m_SoundIDs2[kSoundEquip]);
  return true;
}

bool CCItemCenter::RemoveEquipItem(unsigned long long itemID, int lineupPos) {
  std::vector<SGLItemInfo>& list = GetItemList(kItemPanel_Equip, lineupPos);
  auto it = FindByItemID(list, itemID);
  if (it == list.end()) return false;
  // The hook needs the item's data, so it is called before the erase.
  GetGameStateHooks().UpdateEquipSlot(*it, lineupPos, true);
  list.erase(it);
  return true;
}

// Here `subIndex` is the raw list key, not a line-up position as in `GetItemList`. The result
// points into the list and must not be kept across an add, remove or sort.
SGLItemInfo* CCItemCenter::FindItem(unsigned long long itemID, uint8_t panel, int subIndex) {
  if (panel >= kPanelCount) return nullptr;
  std::vector<SGLItemInfo>& list = List(panel, subIndex);
  auto it = FindByItemID(list, itemID);
  return it == list.end() ? nullptr : &*it;
}

SGLItemInfo* CCItemCenter::FindItemByExcelID(uint32_t excelID, uint8_t panel, int subIndex) {
  return panel < kPanelCount ? FindIn(List(panel, subIndex), HasExcelID(excelID)) : nullptr;
}

std::vector<SGLItemInfo>& CCItemCenter::GetItemList(uint8_t panel, int subIndex) {
  // Shared by all calls with a panel out of range, and cleared each time so that nothing an
  // earlier caller put in it shows up again.
  static std::vector<SGLItemInfo> s_None;
  if (panel >= kPanelCount) {
    s_None.clear();
    return s_None;
  }
  if (panel == kItemPanel_Equip || panel == kItemPanel_MingGeWorn) {
    return List(panel, GetGameStateHooks().GetOwnLineup().GetPosValue(subIndex));
  }
  return List(panel, 0);
}

SGLItemInfo* CCItemCenter::GetItemByPos(int column, int row, uint8_t panel, int subIndex) {
  // Columns count from 0 and rows from 1: column 0 of row 1 is position 0, column 3 of row 2 is 3
  // + 16 = 19.
  const int pos = column + (row - 1) * kCellsPerRow;
  return FindIn(GetItemList(panel, subIndex), [pos](const SGLItemInfo& item) { return item.m_Pos == pos; });
}

uint16_t CCItemCenter::GetFreeSlotNum() {
  const size_t held = List(kItemPanel_Bag, 0).size();
  // The comparison keeps the unsigned subtraction from wrapping when more items are held than the
  // bag size allows.
  return held >= m_BagSize ? 0 : static_cast<uint16_t>(m_BagSize - held);
}

int CCItemCenter::GetFirstFreePos() {
  if (GetFreeSlotNum() == 0) return -1;
  int pos = 0;
  for (const SGLItemInfo& item : List(kItemPanel_Bag, 0)) {
    // Relies on ascending order. With positions 0, 1 and 3, `pos` climbs to 2, then 3 lies beyond
    // it and 2 is returned. A repeated position matches neither test and is passed over.
    if (item.m_Pos > pos) break;
    if (item.m_Pos == pos) ++pos;
  }
  return pos;
}

int CCItemCenter::GetItemNumByExcelID(uint32_t excelID) {
  int count = StackCount(List(kItemPanel_Bag, 0), excelID);
  // The slots are used as raw list keys, so this walks all six companion lists without asking the
  // line-up.
  for (int slot = 0; slot < kCompanionSlots; ++slot) {
    count += StackCount(List(kItemPanel_Equip, slot), excelID);
    count += StackCount(List(kItemPanel_MingGeWorn, slot), excelID);
  }
  return count + StackCount(g_GameData.m_MingGeData.m_SoulBag, excelID);
}

// The first match wins, in the order bag, then each companion's equipment and souls, then soul
// bag. The amount affects the text of a bag item only.
std::string CCItemCenter::GetItemTextByExcelID(uint32_t excelID, int amount) {
  for (const SGLItemInfo& item : List(kItemPanel_Bag, 0)) {
    if (item.m_ExcelID != excelID) continue;
    const char* counted = item.m_Kind == kItemKind_Goods   ? kTextGoods
                          : item.m_Kind == kItemKind_Equip ? kTextEquip
                                                           : nullptr;
    // A bag item that is neither goods nor equipment gives no text, and the search goes on.
    if (!counted) continue;
    return amount < 2 ? item.m_strName : FormatToString(counted, item.m_strName.c_str(), amount);
  }
  for (int slot = 0; slot < kCompanionSlots; ++slot) {
    if (const SGLItemInfo* worn = FindIn(List(kItemPanel_Equip, slot), HasExcelID(excelID))) {
      return FormatToString(kTextWornEquip, worn->m_strName.c_str(), worn->m_StrengthenLevel);
    }
    if (const SGLItemInfo* soul = FindIn(List(kItemPanel_MingGeWorn, slot), HasExcelID(excelID))) {
      return FormatToString(kTextWornSoul, soul->m_strName.c_str(), soul->m_SoulLevel);
    }
  }
  if (const SGLItemInfo* soul = FindIn(g_GameData.m_MingGeData.m_SoulBag, HasExcelID(excelID))) {
    return soul->m_strName;
  }
  return {};
}

int CCItemCenter::GetBuddyNumWhoNeedRefine() {
  const int level = GetGameStateHooks().GetPlayerShowLevel();
  const std::vector<SGLItemInfo>& worn = GetItemList(kItemPanel_Equip, 0);
  // The result counts pieces of equipment, not companions: levels 5, 9 and 10 against a shown
  // level of 10 give 2.
  return static_cast<int>(std::count_if(worn.begin(), worn.end(), [level](const SGLItemInfo& item) {
    return item.m_StrengthenLevel < level;
  }));
}

void CCItemCenter::CheckEquipGetTips(const SGLItemInfo& item) {
  CGameStateHooks& hooks = GetGameStateHooks();
  uint32_t profession = 0;
  int level = 0;
  // `GetOwnFigure` fills `profession` and `level`, so it must stay ahead of the two tests that
  // read them.
  if (item.m_StrengthenLevel > 0 || !hooks.GetOwnFigure(profession, level) || item.m_Profession != profession ||
      item.m_NeedLevel > level) {
    return;
  }
  SGetEquipInfo tip{item, false};
  // Matching by equipment slot rather than by position also finds a slot-4 piece worn in cell 5.
  const SGLItemInfo* worn = FindIn(GetItemList(kItemPanel_Equip, hooks.GetRoleAttrIndex()),
                                   [&item](const SGLItemInfo& w) { return w.m_EquipSlot == item.m_EquipSlot; });
  if (!worn) {
    tip.m_bEmpty = true;
    // While the dialog is open the tip waits in the list; otherwise it is shown at once and not
    // queued.
    if (hooks.IsEquipGetTipsVisible()) {
      m_EquipGetTips.push_back(tip);
    } else {
      hooks.ShowEquipGetTip(item, true);
    }
    return;
  }
  const int bonusLevels = worn->m_StrengthenLevel == 0 ? 0 : worn->m_StrengthenLevel - 1;
  for (int i = 0; i < kItemAttrSlots; ++i) {
    if (worn->m_AttrID[i] == kEmptyAttrID) continue;
    const long long wornValue = worn->m_AttrValue[i];
    // The new item is credited with the worn one's growth for its levels above the first. A worn
    // piece at level 5 growing by 10 adds 4 × 10, so a new value of 100 counts as 140 and a worn
    // 140 or more ends the check. The 64-bit arithmetic keeps the product from overflowing.
    if (wornValue >= static_cast<long long>(item.m_AttrValue[i]) + static_cast<long long>(bonusLevels) * worn->m_AttrGrow[i]) {
      return;
    }
    if (!hooks.IsEquipGetTipsVisible()) {
      hooks.ShowEquipGetTip(item, false);
      return;
    }
  }
  m_EquipGetTips.push_back(tip);
}

// Each grade weighs ten times the next one, so ten gems of grade 5 add up to one of grade 4.
int GetGemGradeValue(int grade) {
  switch (grade) {
    case 1: return 10000;
    case 2: return 1000;
    case 3: return 100;
    case 4: return 10;
    case 5: return 1;
    default: return 0;
  }
}

// The fallback text means the result is never empty, even for an unknown profession.
std::string GetEquipZhiYeNeedName(uint32_t profession) {
  switch (profession) {
    case 1: return "\xD5\xBD\xCA\xBF";  // 战士
    case 2: return "\xB4\xCC\xBF\xCD";  // 刺客
    case 3: return "\xB7\xA8\xCA\xA6";  // 法师
    default: return "\xCE\xB4\xD6\xAA";  // 未知
  }
}
