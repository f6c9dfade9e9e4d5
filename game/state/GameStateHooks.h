#pragma once

#include <cstdint>
#include <string>

#include "game/protocol/BuddyInfo.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/LineupRecords.h"

// What the item store and the game state ask of the rest of the client (the
// scene, the own line-up, the dialogs) and tell it. The client installs its
// implementation with `SetGameStateHooks`; without one every question gets the
// answer of a client without a scene or open dialogs and every notice is
// dropped, so the state itself stays complete.
class CGameStateHooks {
 public:
  virtual ~CGameStateHooks() = default;

  // The own figure: false while the scene has none.
  virtual bool GetOwnFigure(uint32_t& profession, int& level) {
    (void)profession;
    (void)level;
    return false;
  }
  // The own line-up (a fresh record until the companions arrive).
  virtual SGodLineupSInfo GetOwnLineup() { return {}; }
  // The player's level as shown (0 shown as 1).
  virtual int GetPlayerShowLevel() { return 1; }
  // The line-up position of the role the role window shows.
  virtual int GetRoleAttrIndex() { return 0; }
  virtual void PlayUISound(int soundID) { (void)soundID; }

  // Role window: the bag grid, one bag cell, one equipment slot of the role
  // at a line-up position.
  virtual void RefreshItemPanel() {}
  virtual void UpdateItemPanelCell(const SGLItemInfo& item, bool removed) {
    (void)item;
    (void)removed;
  }
  virtual void UpdateEquipSlot(const SGLItemInfo& item, int lineupPos, bool removed) {
    (void)item;
    (void)lineupPos;
    (void)removed;
  }
  // The item-obtained display.
  virtual void AddShowItemInfo(const SGLItemInfo& item) { (void)item; }
  // The better-equipment tip dialog.
  virtual bool IsEquipGetTipsVisible() { return false; }
  virtual void ShowEquipGetTip(const SGLItemInfo& item, bool slotEmpty) {
    (void)item;
    (void)slotEmpty;
  }

  // Fate dialog.
  virtual bool IsMingGeDlgVisible() { return false; }
  virtual void MingGeRefreshBagPage() {}
  virtual void MingGeRefreshEquipPanel() {}
  virtual void MingGeRefreshOpenSlots() {}
  // Soul-summon dialog.
  virtual bool IsZhaoHunVisible() { return false; }
  virtual void ZhaoHunRefreshBagPage() {}
  virtual void ZhaoHunRefreshLevelButtons() {}
  virtual void ZhaoHunRefreshCostTexts() {}
  virtual void ZhaoHunShowSummonResult(bool success, const std::string& text) {
    (void)success;
    (void)text;
  }
  virtual void ZhaoHunShowSummonedSoul(const SGLItemInfo& soul) { (void)soul; }
  // Soul-devour dialog.
  virtual bool IsHeChengVisible() { return false; }
  virtual void HeChengRefreshBagPage() {}
  virtual void HeChengRefreshSoulGrid() {}
  virtual void HeChengUpdateSoul(const SGLItemInfo& soul) { (void)soul; }
  virtual void HeChengRemoveSoul(unsigned long long itemID) { (void)itemID; }
  virtual void HeChengShowExpGain(const std::string& text) { (void)text; }
  virtual void HeChengShowLevelUp(const std::string& text) { (void)text; }

  // Companions. A merged record: a level change for the level-up dialog and
  // the system chat line, the role window's foster page after a foster
  // update, and the own hero's record (the table id the game layer names)
  // for the own figure, when the scene has one.
  virtual void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info) { (void)info; }
  virtual void AddSystemChatMsg(const std::string& text) { (void)text; }
  virtual void UpdateFosterInfo() {}
  virtual uint32_t GetSelfBuddyExcelID() { return SActBuddyInfo::kNoBuddy; }
  virtual void UpdateOwnFigureByBuddy(const SActBuddyInfo& buddy) { (void)buddy; }
  // After a companion message: the role windows (the own one, or the one
  // inspecting another player) take their attribute index again, the
  // line-up dialog is shown again to redraw, the main screen's experience
  // bar. After a whole list or a line-up: the role selection's refresh. The
  // top bar's count of free line-up places.
  virtual bool IsRoleWndVisible(bool inspecting) {
    (void)inspecting;
    return false;
  }
  virtual void RoleWndUpdateAttrIndex(bool inspecting) { (void)inspecting; }
  virtual bool IsLineupVisible() { return false; }
  virtual void ShowLineup() {}
  virtual void RefreshExpBar() {}
  virtual bool IsRoleSelectVisible() { return false; }
  virtual void RoleSelectRefresh() {}
  virtual void SetLineupFreeNum(uint8_t count) { (void)count; }
};

// The installed hooks (a do-nothing set when none is installed); null restores
// the do-nothing set.
CGameStateHooks& GetGameStateHooks();
void SetGameStateHooks(CGameStateHooks* hooks);
