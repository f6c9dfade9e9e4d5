/*
 * Gives state code a neutral game around it: visibility and ownership queries answer false, the
 * other queries return fixed or default values, and commands do nothing. The class holds no data
 * and does not register itself, so a test or a derived class must pass it to SetGameStateHooks. A
 * derived double overrides the calls it cares about and inherits silence for the rest, as
 * CRecordingHooks does.
 */
#pragma once

#include "game/state/GameStateHooks.h"

// The game-state hooks of a test: no scene, no open dialogs, notices dropped.
// Test doubles override what they watch.
class CSilentStateHooks : public CGameStateHooks {
 public:
  // Answers false and leaves both outputs as they were, so a caller may use them only after a true
  // result or after setting them itself.
  bool GetOwnFigure(uint32_t& /*profession*/, int& /*level*/) override { return false; }
  // Returns a new default line-up by value on each call; changes a caller makes to it are not seen
  // by the next call.
  SGodLineupSInfo GetOwnLineup() override { return SGodLineupSInfo(); }
  int GetPlayerShowLevel() override { return 1; }
  int GetRoleAttrIndex() override { return 0; }
  // As in the commands below, the parameter name is commented out: the signature stays readable
  // and no unused-parameter warning arises.
  void PlayUISound(int /*soundID*/) override {}
  void RefreshItemPanel() override {}
  void UpdateItemPanelCell(const SGLItemInfo& /*item*/, bool /*removed*/) override {}
  void UpdateEquipSlot(const SGLItemInfo& /*item*/, int /*lineupPos*/, bool /*removed*/) override {}
  void AddShowItemInfo(const SGLItemInfo& /*item*/) override {}
  bool IsEquipGetTipsVisible() override { return false; }
  void ShowEquipGetTip(const SGLItemInfo& /*item*/, bool /*slotEmpty*/) override {}
  // A closed dialog makes code that asks first skip its refreshes, so a test of those refreshes
  // has to override this answer.
  bool IsMingGeDlgVisible() override { return false; }
  void MingGeSetBagPage(int /*page*/) override {}
  void MingGeRefreshBagPage() override {}
  void MingGeRefreshEquipPanel() override {}
  void MingGeRefreshOpenSlots() override {}
  bool IsZhaoHunVisible() override { return false; }
  void ZhaoHunSetBagPage(int /*page*/) override {}
  void ZhaoHunRefreshBagPage() override {}
  void ZhaoHunRefreshLevelButtons() override {}
  void ZhaoHunRefreshCostTexts() override {}
  void ZhaoHunShowSummonResult(bool /*success*/, const std::string& /*text*/) override {}
  void ZhaoHunShowSummonedSoul(const SGLItemInfo& /*soul*/) override {}
  bool IsHeChengVisible() override { return false; }
  void HeChengSetPage(int /*page*/) override {}
  void HeChengRebuildSoulList() override {}
  void HeChengRefreshSoulGrid() override {}
  void HeChengUpdateSoul(const SGLItemInfo& /*soul*/) override {}
  void HeChengRemoveSoul(unsigned long long /*itemID*/) override {}
  void HeChengShowExpGain(int /*experience*/) override {}
  void HeChengShowLevelUp(int /*level*/) override {}
  // Records count as another player's, so merging one changes its fields but raises no notices or
  // refreshes.
  bool IsOwnPlayerRecord(const SActPlayerInfo& /*record*/) override { return false; }
  void QueueGainNotice(const std::string& /*image*/, const std::string& /*font*/, long long /*gain*/) override {}
  void ShowFightPowerUp(long long /*change*/) override {}
  void ShowFightPowerDown(long long /*change*/) override {}
  void RefreshMainLevel() override {}
  void RefreshMainMoneyAndVigor() override {}
  bool IsRefinePageVisible() override { return false; }
  void RefineRefreshCostAndMoney() override {}
  void SkillPageRefresh() override {}
  void ArenaRefreshSelfInfo() override {}
  void RefreshStageVigor() override {}
  void HideWaiting() override {}
  bool IsFosterPageVisible() override { return false; }
  void FosterRefreshZhanHun() override {}
  void RoleWndRefreshEquipPanel() override {}
  bool IsOwnBuddyRecord(const SActBuddyInfo& /*record*/) override { return false; }
  void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& /*info*/) override {}
  void AddSystemChatMsg(const std::string& /*text*/) override {}
  void UpdateFosterInfo() override {}
  // Uses the record type's own constant, so this answer follows if the value changes there.
  uint32_t GetSelfBuddyExcelID() override { return SActBuddyInfo::kNoBuddy; }
  void UpdateOwnFigureByBuddy(const SActBuddyInfo& /*buddy*/) override {}
  // False for both values of the argument, the own window and the inspected one.
  bool IsRoleWndVisible(bool /*inspecting*/) override { return false; }
  void RoleWndUpdateAttrIndex(bool /*inspecting*/) override {}
  bool IsLineupVisible() override { return false; }
  void ShowLineup() override {}
  void RefreshExpBar() override {}
  bool IsRoleSelectVisible() override { return false; }
  void RoleSelectRefresh() override {}
  void SetLineupFreeNum(uint8_t /*count*/) override {}
};
