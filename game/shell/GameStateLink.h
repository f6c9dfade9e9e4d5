#pragma once

#include "game/state/GameStateHooks.h"

// What the game state asks of the game layer and its scene: the own line-up
// is the own companion manager's, the own hero's table id the game layer's,
// and the role windows are reached through the game layer's screens. System
// lines go to the chat manager and sounds to the sound manager. The game
// layer installs it for its life. The own role window's bag page redraws
// what the item store changes; the item store's pop-ups and equipment tips
// reach their dialogs.
class CGameStateLink : public CGameStateHooks {
 public:
  bool GetOwnFigure(uint32_t& profession, int& level) override;
  SGodLineupSInfo GetOwnLineup() override;
  uint32_t GetSelfBuddyExcelID() override;
  // The own record's level as shown (0 shown as 1).
  int GetPlayerShowLevel() override;
  void PlayUISound(int soundID) override;
  // The own figure takes the own hero's merged attributes and level.
  void UpdateOwnFigureByBuddy(const SActBuddyInfo& buddy) override;
  bool IsRoleSelectVisible() override;
  void RoleSelectRefresh() override;
  void SetLineupFreeNum(uint8_t count) override;
  int GetRoleAttrIndex() override;
  bool IsRoleWndVisible(bool inspecting) override;
  bool IsMingGeDlgVisible() override;
  void MingGeSetBagPage(int page) override;
  void MingGeRefreshBagPage() override;
  void MingGeRefreshEquipPanel() override;
  void MingGeRefreshOpenSlots() override;
  bool IsZhaoHunVisible() override;
  void ZhaoHunSetBagPage(int page) override;
  void ZhaoHunRefreshBagPage() override;
  void ZhaoHunRefreshLevelButtons() override;
  void ZhaoHunRefreshCostTexts() override;
  void ZhaoHunShowSummonResult(bool success, const std::string& text) override;
  void ZhaoHunShowSummonedSoul(const SGLItemInfo& soul) override;
  bool IsHeChengVisible() override;
  void HeChengSetPage(int page) override;
  void HeChengRebuildSoulList() override;
  void HeChengRefreshSoulGrid() override;
  void HeChengUpdateSoul(const SGLItemInfo& soul) override;
  void HeChengRemoveSoul(unsigned long long itemID) override;
  void HeChengShowExpGain(int experience) override;
  void HeChengShowLevelUp(int level) override;
  bool IsLineupVisible() override;
  void ShowLineup() override;
  void RoleWndUpdateAttrIndex(bool inspecting) override;
  void UpdateEquipSlot(const SGLItemInfo& item, int lineupPos, bool removed) override;
  void RefreshItemPanel() override;
  void UpdateItemPanelCell(const SGLItemInfo& item, bool removed) override;
  void UpdateFosterInfo() override;
  // The own player record and the screens its merged fields redraw
  // (GameStateLinkPlayer.cpp).
  bool IsOwnPlayerRecord(const SActPlayerInfo& record) override;
  void QueueGainNotice(const std::string& image, const std::string& font, long long gain) override;
  void ShowFightPowerUp(long long change) override;
  void ShowFightPowerDown(long long change) override;
  void RefreshMainLevel() override;
  void RefreshMainMoneyAndVigor() override;
  bool IsRefinePageVisible() override;
  void RefineRefreshCostAndMoney() override;
  void SkillPageRefresh() override;
  void ArenaRefreshSelfInfo() override;
  void RefreshStageVigor() override;
  void HideWaiting() override;
  bool IsFosterPageVisible() override;
  void FosterRefreshZhanHun() override;
  void RoleWndRefreshEquipPanel() override;
  // A record the own companion manager holds.
  bool IsOwnBuddyRecord(const SActBuddyInfo& record) override;
  void AddSystemChatMsg(const std::string& text) override;
  // The level-up dialog queues it.
  void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info) override;
  void RefreshExpBar() override;
  // The item-obtained display and the better-equipment tip.
  void AddShowItemInfo(const SGLItemInfo& item) override;
  bool IsEquipGetTipsVisible() override;
  void ShowEquipGetTip(const SGLItemInfo& item, bool slotEmpty) override;
};
