/*
 * Stores server messages in g_GameData and, for the fate souls, tells the dialogs through the
 * game-state hooks what to redraw. The Apply methods take over whole records or single entries.
 * ApplySoulBag replaces the soul bag, after which OnMingGeItemChange passes single changes to the
 * add, update and delete functions. Worn souls are not kept here: they live in the item store's
 * per-slot lists, so changes to them do nothing without a store. Redraw hooks run after the data
 * has changed.
 */
#include "game/state/GameData.h"

#include <algorithm>

#include "game/data/TextFormat.h"
#include "game/state/GameStateHooks.h"
#include "game/state/ItemCenter.h"
#include "game/state/ItemLists.h"

SGameData g_GameData;

namespace {

constexpr int kMaxCompanionSlot = 5;

// Soul texts in the game's encoding (GBK).
constexpr const char* kTextSummonSuccess = "\xD5\xD0\xBB\xEA\xB3\xC9\xB9\xA6\xA3\xA1\xBB\xF1\xB5\xC3\xBB\xEA\xC6\xC7%s";  // 招魂成功！获得魂魄%s
constexpr const char* kTextSummonFailure = "\xD5\xD0\xBB\xEA\xCA\xA7\xB0\xDC\xA3\xA1\xB7\xB5\xBB\xB9\xD2\xF8\xC1\xBD%d";  // 招魂失败！返还银两%d

// The worn-soul list of one companion slot; null without an item store.
std::vector<SGLItemInfo>* WornSouls(int slot) {
  CCItemCenter* store = GetItemCenter();
  return store ? &store->GetItemList(kItemPanel_MingGeWorn, slot) : nullptr;
}

// Calls `found` with the first worn-soul list (slots 0 to 5) and entry holding
// the id.
template <class Found>
void FindWornSoul(unsigned long long itemID, Found found) {
  // Stops right after the callback, which may erase the entry and so invalidate the iterator. A
  // null list means there is no item store at all, so the remaining slots need no look.
  for (int slot = 0; slot <= kMaxCompanionSlot; ++slot) {
    std::vector<SGLItemInfo>* list = WornSouls(slot);
    if (!list) return;
    auto it = FindByItemID(*list, itemID);
    if (it != list->end()) {
      found(*list, it);
      return;
    }
  }
}

}  // namespace

// Mask 4 has only bit 2 set and opens level 1; mask 68 has bits 2 and 6 and opens levels 1 and 5.
// Bits 0 and 1 are not consulted, and levels outside 0 to 5 are closed.
bool SMingGeData::IsSummonLevelOpen(int level) const {
  if (level == 0) return true;
  return level > 0 && level < kSummonLevels && (m_SummonMask & (1 << (level + 1))) != 0;
}

void SGameData::ApplySoulBag(const SGS2CC_ApplyPanelItemReturn& msg) {
  SMingGeData& data = m_MingGeData;
  data.m_SoulBag = msg.m_Items;
  // Readers of the bag rely on ascending positions, so the received order is not kept.
  // AddMingGeItem sorts again for the same reason.
  SortByPos(data.m_SoulBag);
  data.m_BagSize = msg.m_PanelInfo.GetPanelSize();
  data.m_CurPage = 1;
  // An empty bag still shows one (empty) page of each kind.
  data.m_PagesOfNine = data.m_BagSize >= 1 ? 1 + (data.m_BagSize - 1) / 9 : 1;
  data.m_PagesOfFourteen = data.m_BagSize >= 1 ? 1 + (data.m_BagSize + 47) / 14 : 1;
  // The shown soul dialogs turn to page 1 of the new bag; the devour dialog
  // first takes its own list of the souls again.
  CGameStateHooks& hooks = GetGameStateHooks();
  if (hooks.IsMingGeDlgVisible()) hooks.MingGeSetBagPage(1);
  if (hooks.IsZhaoHunVisible()) hooks.ZhaoHunSetBagPage(1);
  if (hooks.IsHeChengVisible()) {
    hooks.HeChengRebuildSoulList();
    hooks.HeChengSetPage(1);
  }
}

bool SGameData::ApplyVigorConsume(const VigorConsumeInfo& info) {
  const uint8_t kind = info.m_Selector;
  if (kind == VigorConsumeInfo::kWholeTable) {
    m_VigorConsumeInfo = info;
    return true;
  }
  // Kinds index the arrays from here on. The test must come after the whole-table case, whose
  // selector also lies above 6. The single-kind path leaves the held selector as it was.
  if (kind > 6) return false;
  m_VigorConsumeInfo.m_B[kind] = info.m_B[kind];
  m_VigorConsumeInfo.m_C[kind] = info.m_C[kind];
  // Kind 1 carries only its count and cost.
  if (kind != 1) {
    m_VigorConsumeInfo.m_D[kind] = info.m_D[kind];
    m_VigorConsumeInfo.m_E[kind] = info.m_E[kind];
  }
  return true;
}

bool SGameData::ApplyVipDayCounter(const SSimpleComMsg& msg) {
  int index = -1;
  int count = 0;
  // Both values are read before anything is stored, so a message lacking one leaves the counters
  // untouched.
  if (!msg.GetInt(1, index) || !msg.GetInt(2, count)) return false;
  if (index < 0 || static_cast<size_t>(index) >= m_sVipInfo.m_Counters.size()) return false;
  // Only the low 16 bits of the count are kept: 65537 would be stored as 1.
  m_sVipInfo.m_Counters[index].m_Values[2] = static_cast<uint16_t>(count);
  return true;
}

bool SGameData::ApplyVipKeyCounter(const SSimpleComMsg& msg) {
  int id = 0;
  int count = 0;
  if (!msg.GetInt(1, id) || !msg.GetInt(2, count)) return false;
  m_sVipInfo.m_CountersByID[static_cast<uint32_t>(id)].m_Values[2] = static_cast<uint16_t>(count);
  return true;
}

void SGameData::ApplyVipTypeInitInfo(const SGS2CC_VipTypeInitInfo& info) {
  m_sVipTypeInitInfo = info;
  for (const auto& [type, detail] : info.m_Levels) {
    // Values that do not fit an int are left out, as the cast could turn them negative.
    if (detail.m_SecondValue <= static_cast<uint32_t>(INT32_MAX)) {
      // Starts from the value already held, so a later table with smaller values does not lower
      // it.
      m_HighestVipTypeValue = std::max(m_HighestVipTypeValue, static_cast<int>(detail.m_SecondValue));
    }
  }
}

// False covers both a message without the id and an id that is not held.
bool SGameData::RemoveDynamicActivity(const SSimpleComMsg& msg) {
  int id = 0;
  if (!msg.GetInt(1, id)) return false;
  return m_sDynamicActivityPlayerDataMng.m_Activities.erase(static_cast<uint32_t>(id)) > 0;
}

void SGameData::Apply5XingDan(const S5XingDanCmd& cmd) {
  if (cmd.m_Kind != 1 || cmd.m_Result != 0) return;
  for (int i = 1; i <= 5; ++i) m_5XingDanValues[i] = static_cast<int>(cmd.m_ElementValues[i]);
}

void SGameData::ApplyQianDao(const SGodQianDaoAtrr& qianDao) {
  m_FuLiData.m_QianDao = qianDao;
  // The flags are held twice: inside the sign-in record and as the current set, which must be
  // renewed with each record.
  m_FuLiData.m_FuLiFlag = qianDao.m_FuLiFlag;
}

void SGameData::ApplyDynamicActivityGroup(const SDynamicActivityToClientGroup& group) {
  group.MergeInto(m_sDynamicActivityGroup);
}

bool SGameData::ApplyFuLiClearRewardFlag(const SSimpleComMsg& msg) {
  uint32_t group = 0;
  uint32_t key = 0;
  if (!msg.GetULong(1, group) || !msg.GetULong(2, key)) return false;
  m_sFuLiRewardInfoNewTotal.MarkClaimed(group, key);
  return true;
}

// Adding is erase, append, sort, so a soul sent again for the same list does not appear twice.
// Only the target list is searched: a soul moving from bag to slot needs its own removal from the
// bag.
void AddMingGeItem(const SGLItemInfo& item, uint8_t panel, int slot) {
  CGameStateHooks& hooks = GetGameStateHooks();
  if (panel == kItemPanel_MingGeWorn) {
    std::vector<SGLItemInfo>* list = slot > kMaxCompanionSlot ? nullptr : WornSouls(slot);
    if (!list) return;
    // The server's word on a soul the dialog has already put here replaces it.
    std::erase_if(*list, [&item](const SGLItemInfo& worn) { return worn.m_ItemID == item.m_ItemID; });
    list->push_back(item);
    SortByPos(*list);
    hooks.MingGeRefreshEquipPanel();
  } else if (panel == kItemPanel_MingGeBag) {
    std::erase_if(g_GameData.m_MingGeData.m_SoulBag, [&item](const SGLItemInfo& soul) { return soul.m_ItemID == item.m_ItemID; });
    g_GameData.m_MingGeData.m_SoulBag.push_back(item);
    SortByPos(g_GameData.m_MingGeData.m_SoulBag);
    hooks.MingGeRefreshBagPage();
    hooks.ZhaoHunRefreshBagPage();
    // The devour dialog shows its own copy of the souls, so that list is rebuilt before its grid
    // is redrawn.
    hooks.HeChengRebuildSoulList();
    hooks.HeChengRefreshSoulGrid();
  }
}

void UpdateMingGeItem(const SGLItemInfo& item, uint8_t panel, int slot) {
  CGameStateHooks& hooks = GetGameStateHooks();
  if (panel == kItemPanel_MingGeWorn) {
    if (slot > kMaxCompanionSlot) return;
    // The slot serves only as a range check. The soul is found by id across slots 0 to 5, so it is
    // updated where it is actually worn, even if the message names another slot. DelMingGeItem
    // searches the same way.
    FindWornSoul(item.m_ItemID, [&item](std::vector<SGLItemInfo>&, std::vector<SGLItemInfo>::iterator it) { *it = item; });
    hooks.MingGeRefreshBagPage();
    hooks.MingGeRefreshEquipPanel();
  } else if (panel == kItemPanel_MingGeBag) {
    std::vector<SGLItemInfo>& bag = g_GameData.m_MingGeData.m_SoulBag;
    auto it = FindByItemID(bag, item.m_ItemID);
    if (it != bag.end()) *it = item;
    hooks.MingGeRefreshBagPage();
  } else {
    // Leaving here keeps the shared refreshes below from running for panels that hold no souls.
    return;
  }
  hooks.ZhaoHunRefreshBagPage();
  hooks.HeChengUpdateSoul(item);
  hooks.HeChengRefreshSoulGrid();
}

void DelMingGeItem(const SGLItemInfo& item, uint8_t panel, int slot) {
  CGameStateHooks& hooks = GetGameStateHooks();
  if (panel == kItemPanel_MingGeWorn) {
    if (slot > kMaxCompanionSlot) return;
    FindWornSoul(item.m_ItemID, [&hooks, &item](std::vector<SGLItemInfo>& list, std::vector<SGLItemInfo>::iterator it) {
      if (hooks.IsHeChengVisible()) hooks.HeChengRemoveSoul(item.m_ItemID);
      list.erase(it);
    });
    hooks.MingGeRefreshEquipPanel();
    if (hooks.IsZhaoHunVisible()) hooks.ZhaoHunRefreshBagPage();
  } else if (panel == kItemPanel_MingGeBag) {
    std::vector<SGLItemInfo>& bag = g_GameData.m_MingGeData.m_SoulBag;
    auto it = FindByItemID(bag, item.m_ItemID);
    if (it != bag.end()) bag.erase(it);
    if (hooks.IsMingGeDlgVisible()) hooks.MingGeRefreshBagPage();
    if (hooks.IsZhaoHunVisible()) hooks.ZhaoHunRefreshBagPage();
    if (hooks.IsHeChengVisible()) hooks.HeChengRemoveSoul(item.m_ItemID);
  }
}

void OnMingGeItemChange(const SGS2CC_UpdatePanelItem& msg) {
  const uint8_t panel = msg.m_PanelInfo.m_Panel;
  const int slot = msg.m_PanelInfo.m_SubIndex;
  switch (msg.m_Change) {
    case kItemChange_Add: AddMingGeItem(msg.m_Item, panel, slot); break;
    case kItemChange_Update: UpdateMingGeItem(msg.m_Item, panel, slot); break;
    case kItemChange_Remove: DelMingGeItem(msg.m_Item, panel, slot); break;
    default: break;
  }
}

// Stores the values in g_GameData first and then refreshes just the parts of the dialogs that show
// them. Summon and devour results are only displayed, not stored.
void OnMingGeMessage(uint16_t msgID, const SSimpleComMsg& msg) {
  SMingGeData& data = g_GameData.m_MingGeData;
  CGameStateHooks& hooks = GetGameStateHooks();
  switch (msgID) {
    case NMSG_GS_C_MINGGE_SoulData:
      msg.GetInt(1, data.m_SummonMask);
      // The six costs sit in integers 2 to 7, between the mask in 1 and the open slots in 8.
      // Changing kSummonLevels would make this loop run into those later positions.
      for (int i = 0; i < SMingGeData::kSummonLevels; ++i) msg.GetInt(2 + i, data.m_SummonCosts[i]);
      msg.GetInt(8, data.m_OpenSoulSlots);
      msg.GetInt(9, data.m_NinthValue);
      hooks.ZhaoHunRefreshLevelButtons();
      hooks.ZhaoHunRefreshCostTexts();
      hooks.MingGeRefreshOpenSlots();
      break;
    case NMSG_GS_C_MINGGE_SummonMask:
      msg.GetInt(1, data.m_SummonMask);
      hooks.ZhaoHunRefreshLevelButtons();
      break;
    case NMSG_GS_C_MINGGE_OpenSlots:
      msg.GetInt(1, data.m_OpenSoulSlots);
      hooks.MingGeRefreshOpenSlots();
      break;
    case NMSG_GS_C_MINGGE_SummonResult: {
      std::string name;
      int silver = 0;
      long long itemID = -1;
      // Position 1 is read three times because strings, ints and long longs are each numbered on
      // their own.
      msg.GetString(1, name);
      msg.GetInt(1, silver);
      msg.GetLongLong(1, itemID);
      // The returned silver decides the outcome: 0 means success and the text names the soul,
      // while 500 means failure and the text names 500 as the refund.
      if (silver < 1) {
        hooks.ZhaoHunShowSummonResult(true, FormatToString(kTextSummonSuccess, name.c_str()));
      } else {
        hooks.ZhaoHunShowSummonResult(false, FormatToString(kTextSummonFailure, silver));
      }
      // The message carries only the soul's id, so the soul must already be in the bag, put there
      // by an earlier item change or bag message. If it is not found, only the text is shown.
      auto it = FindByItemID(data.m_SoulBag, static_cast<unsigned long long>(itemID));
      if (it != data.m_SoulBag.end()) hooks.ZhaoHunShowSummonedSoul(*it);
      break;
    }
    case NMSG_GS_C_MINGGE_DevourResult: {
      int exp = 0;
      int level = -1;
      msg.GetInt(1, exp);
      msg.GetInt(2, level);
      if (!hooks.IsHeChengVisible()) break;
      hooks.HeChengShowExpGain(exp);
      // Level stays at -1 unless the message supplies one, so a devour that only gains experience
      // shows no level-up.
      if (level > 0) hooks.HeChengShowLevelUp(level);
      break;
    }
    default: break;
  }
}
