#pragma once

#include <cstdint>
#include <string>

#include "game/protocol/BuddyInfo.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/LineupRecords.h"

struct SActPlayerInfo;

// What the item store and the game state ask of the rest of the client (the
// scene, the own line-up, the dialogs) and tell it. The client installs its
// implementation with `SetGameStateHooks`; without one every question gets the
// answer of a client without a scene or open dialogs and every notice is
// dropped, so the state itself stays complete.
class CGameStateHooks {
 public:
  virtual ~CGameStateHooks() = default;

  // The own figure: false while the scene has none.
  virtual bool GetOwnFigure(uint32_t& profession, int& level) = 0;
  // The own line-up (a fresh record until the companions arrive).
  virtual SGodLineupSInfo GetOwnLineup() = 0;
  // The player's level as shown (0 shown as 1).
  virtual int GetPlayerShowLevel() = 0;
  // The line-up position of the role the role window shows.
  virtual int GetRoleAttrIndex() = 0;
  virtual void PlayUISound(int soundID) = 0;

  // Role window: the bag grid, one bag cell, one equipment slot of the role
  // at a line-up position.
  virtual void RefreshItemPanel() = 0;
  virtual void UpdateItemPanelCell(const SGLItemInfo& item, bool removed) = 0;
  virtual void UpdateEquipSlot(const SGLItemInfo& item, int lineupPos, bool removed) = 0;
  // The item-obtained display.
  virtual void AddShowItemInfo(const SGLItemInfo& item) = 0;
  // The better-equipment tip dialog.
  virtual bool IsEquipGetTipsVisible() = 0;
  virtual void ShowEquipGetTip(const SGLItemInfo& item, bool slotEmpty) = 0;

  // Fate dialog. A bag of the server's turns the shown soul dialogs to a page
  // (SetBagPage, SetPage); a soul's change redraws the page they show.
  virtual bool IsMingGeDlgVisible() = 0;
  virtual void MingGeSetBagPage(int page) = 0;
  virtual void MingGeRefreshBagPage() = 0;
  virtual void MingGeRefreshEquipPanel() = 0;
  virtual void MingGeRefreshOpenSlots() = 0;
  // Soul-summon dialog.
  virtual bool IsZhaoHunVisible() = 0;
  virtual void ZhaoHunSetBagPage(int page) = 0;
  virtual void ZhaoHunRefreshBagPage() = 0;
  virtual void ZhaoHunRefreshLevelButtons() = 0;
  virtual void ZhaoHunRefreshCostTexts() = 0;
  virtual void ZhaoHunShowSummonResult(bool success, const std::string& text) = 0;
  virtual void ZhaoHunShowSummonedSoul(const SGLItemInfo& soul) = 0;
  // Soul-devour dialog: its own list of the souls is taken again from the
  // worn souls and the bag (HeChengRebuildSoulList).
  virtual bool IsHeChengVisible() = 0;
  virtual void HeChengSetPage(int page) = 0;
  virtual void HeChengRebuildSoulList() = 0;
  virtual void HeChengRefreshSoulGrid() = 0;
  virtual void HeChengUpdateSoul(const SGLItemInfo& soul) = 0;
  virtual void HeChengRemoveSoul(unsigned long long itemID) = 0;
  // A devour's result: the experience gained and the soul's new level.
  virtual void HeChengShowExpGain(int experience) = 0;
  virtual void HeChengShowLevelUp(int level) = 0;

  // The own player record. Merging an update into it raises the floating
  // notices of gains and of combat-power changes over the scene and
  // refreshes the screens that show the merged fields: the main screen's
  // level and money and vigor, the refine page's cost and money (while it
  // shows), the skill page and the arena's own panel, the stage dialogs'
  // stamina, the waiting box, the foster page's ZhanHun (while it shows) and
  // the role window's equipment page.
  virtual bool IsOwnPlayerRecord(const SActPlayerInfo& record) = 0;
  virtual void QueueGainNotice(const std::string& image, const std::string& font, long long gain) = 0;
  virtual void ShowFightPowerUp(long long change) = 0;
  virtual void ShowFightPowerDown(long long change) = 0;
  virtual void RefreshMainLevel() = 0;
  virtual void RefreshMainMoneyAndVigor() = 0;
  virtual bool IsRefinePageVisible() = 0;
  virtual void RefineRefreshCostAndMoney() = 0;
  virtual void SkillPageRefresh() = 0;
  virtual void ArenaRefreshSelfInfo() = 0;
  virtual void RefreshStageVigor() = 0;
  virtual void HideWaiting() = 0;
  virtual bool IsFosterPageVisible() = 0;
  virtual void FosterRefreshZhanHun() = 0;
  virtual void RoleWndRefreshEquipPanel() = 0;

  // Companions. A merged record of the own companions (a record the own
  // companion manager holds): a level change for the level-up dialog and
  // the system chat line, the role window's foster page after a foster
  // update, and the own hero's record (the table id the game layer names)
  // for the own figure, when the scene has one.
  virtual bool IsOwnBuddyRecord(const SActBuddyInfo& record) = 0;
  virtual void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info) = 0;
  virtual void AddSystemChatMsg(const std::string& text) = 0;
  virtual void UpdateFosterInfo() = 0;
  virtual uint32_t GetSelfBuddyExcelID() = 0;
  virtual void UpdateOwnFigureByBuddy(const SActBuddyInfo& buddy) = 0;
  // After a companion message: the role windows (the own one, or the one
  // inspecting another player) take their attribute index again, the
  // line-up dialog is shown again to redraw, the main screen's experience
  // bar. After a whole list or a line-up: the role selection's refresh. The
  // top bar's count of free line-up places.
  virtual bool IsRoleWndVisible(bool inspecting) = 0;
  virtual void RoleWndUpdateAttrIndex(bool inspecting) = 0;
  virtual bool IsLineupVisible() = 0;
  virtual void ShowLineup() = 0;
  virtual void RefreshExpBar() = 0;
  virtual bool IsRoleSelectVisible() = 0;
  virtual void RoleSelectRefresh() = 0;
  virtual void SetLineupFreeNum(uint8_t count) = 0;
};

// The installed hooks (a do-nothing set when none is installed); null restores
// the do-nothing set.
CGameStateHooks& GetGameStateHooks();
void SetGameStateHooks(CGameStateHooks* hooks);
