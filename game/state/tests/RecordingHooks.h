/*
 * Stands in for the game's screens in state tests: queries answer from public fields, and commands
 * append a line of text to m_Notes. The constructor registers the object with SetGameStateHooks
 * and the destructor registers null, so a test declares one before running the state code and
 * compares m_Notes afterwards. Queries leave no note, so asking whether a dialog is open does not
 * disturb the expected list. Because a note holds its call's main arguments and notes keep call
 * order, comparing whole lists checks calls, values and sequence together. GetRoleAttrIndex is not
 * overridden and keeps the base answer.
 */
#pragma once

#include <string>
#include <vector>

#include "game/state/GameStateHooks.h"
#include "game/state/tests/SilentStateHooks.h"

// Hooks that answer as a test sets them and write down every notice.
class CRecordingHooks : public CSilentStateHooks {
 public:
  CRecordingHooks() { SetGameStateHooks(this); }
  // Registers null rather than the hooks that were set before, so nested objects would not restore
  // one another.
  ~CRecordingHooks() override { SetGameStateHooks(nullptr); }

  // Fills both outputs even when it answers false, so a caller that ignores the result still sees
  // the test's profession and level.
  bool GetOwnFigure(uint32_t& profession, int& level) override {
    profession = m_Profession;
    level = m_Level;
    return m_bHasFigure;
  }
  SGodLineupSInfo GetOwnLineup() override { return m_Lineup; }
  // Shares m_Level with GetOwnFigure; a test cannot give the two different levels.
  int GetPlayerShowLevel() override { return m_Level; }
  void PlayUISound(int soundID) override { Note("sound " + std::to_string(soundID)); }
  void RefreshItemPanel() override { Note("RefreshItemPanel"); }
  // Position 4 gives "cell 4", or "cell 4 removed" when the item leaves.
  void UpdateItemPanelCell(const SGLItemInfo& item, bool removed) override {
    Note("cell " + std::to_string(item.m_Pos) + (removed ? " removed" : ""));
  }
  // Slot 2 at line-up position 0 gives "slot 2 of 0", with " removed" added when the item is taken
  // off.
  void UpdateEquipSlot(const SGLItemInfo& item, int lineupPos, bool removed) override {
    Note("slot " + std::to_string(item.m_EquipSlot) + " of " + std::to_string(lineupPos) + (removed ? " removed" : ""));
  }
  void AddShowItemInfo(const SGLItemInfo& item) override { Note("show " + std::to_string(item.m_ItemID)); }
  bool IsEquipGetTipsVisible() override { return m_bTipsVisible; }
  void ShowEquipGetTip(const SGLItemInfo& item, bool slotEmpty) override {
    Note("tip " + std::to_string(item.m_ItemID) + (slotEmpty ? " empty" : " compare"));
  }
  bool IsMingGeDlgVisible() override { return m_bDialogsVisible; }
  void MingGeSetBagPage(int page) override { Note("MingGe page " + std::to_string(page)); }
  void MingGeRefreshBagPage() override { Note("MingGe bag"); }
  void MingGeRefreshEquipPanel() override { Note("MingGe worn"); }
  void MingGeRefreshOpenSlots() override { Note("MingGe slots"); }
  bool IsZhaoHunVisible() override { return m_bDialogsVisible; }
  void ZhaoHunSetBagPage(int page) override { Note("ZhaoHun page " + std::to_string(page)); }
  void ZhaoHunRefreshBagPage() override { Note("ZhaoHun bag"); }
  void ZhaoHunRefreshLevelButtons() override { Note("ZhaoHun levels"); }
  void ZhaoHunRefreshCostTexts() override { Note("ZhaoHun costs"); }
  void ZhaoHunShowSummonResult(bool success, const std::string& text) override {
    Note(std::string(success ? "summoned " : "failed ") + text);
  }
  void ZhaoHunShowSummonedSoul(const SGLItemInfo& soul) override { Note("soul " + std::to_string(soul.m_ItemID)); }
  bool IsHeChengVisible() override { return m_bDialogsVisible; }
  void HeChengSetPage(int page) override { Note("HeCheng page " + std::to_string(page)); }
  void HeChengRebuildSoulList() override { Note("HeCheng list"); }
  void HeChengRefreshSoulGrid() override { Note("HeCheng grid"); }
  void HeChengUpdateSoul(const SGLItemInfo& soul) override { Note("HeCheng update " + std::to_string(soul.m_ItemID)); }
  void HeChengRemoveSoul(unsigned long long itemID) override { Note("HeCheng remove " + std::to_string(itemID)); }
  void HeChengShowExpGain(int experience) override { Note("HeCheng exp " + std::to_string(experience)); }
  void HeChengShowLevelUp(int level) override { Note("HeCheng level " + std::to_string(level)); }
  // Ignores the record passed in: one switch decides for player and companion records alike, so a
  // test cannot mix own and foreign records without changing it in between.
  bool IsOwnPlayerRecord(const SActPlayerInfo& /*record*/) override { return m_bOwnRecords; }
  // A gain of 500 silver is noted as "jinbijia.png ui_fight_fu_1.fnt 500", so the image and font
  // names are part of what a test checks.
  void QueueGainNotice(const std::string& image, const std::string& font, long long gain) override {
    Note(image + " " + font + " " + std::to_string(gain));
  }
  void ShowFightPowerUp(long long change) override { Note("power up " + std::to_string(change)); }
  // The sign is kept, so a fall by 34 reads "power down -34".
  void ShowFightPowerDown(long long change) override { Note("power down " + std::to_string(change)); }
  void RefreshMainLevel() override { Note("main level"); }
  void RefreshMainMoneyAndVigor() override { Note("main money and vigor"); }
  bool IsRefinePageVisible() override { return m_bDialogsVisible; }
  void RefineRefreshCostAndMoney() override { Note("refine cost and money"); }
  void SkillPageRefresh() override { Note("skill page"); }
  void ArenaRefreshSelfInfo() override { Note("arena"); }
  void RefreshStageVigor() override { Note("stage vigor"); }
  void HideWaiting() override { Note("waiting hidden"); }
  bool IsFosterPageVisible() override { return m_bDialogsVisible; }
  void FosterRefreshZhanHun() override { Note("foster ZhanHun"); }
  void RoleWndRefreshEquipPanel() override { Note("role equipment"); }
  bool IsOwnBuddyRecord(const SActBuddyInfo& /*record*/) override { return m_bOwnRecords; }
  // Companion 12 rising from level 3 to 4 gives "level-up 12 3>4".
  void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& info) override {
    Note("level-up " + std::to_string(info.m_Info.m_ExcelID) + " " + std::to_string(info.m_OldLevel) + ">" +
         std::to_string(info.m_NewLevel));
  }
  void AddSystemChatMsg(const std::string& text) override { Note("chat " + text); }
  void UpdateFosterInfo() override { Note("foster page"); }
  uint32_t GetSelfBuddyExcelID() override { return m_SelfBuddyID; }
  void UpdateOwnFigureByBuddy(const SActBuddyInfo& buddy) override {
    Note("own figure level " + std::to_string(buddy.m_Level));
  }
  // Gives the same answer for the own and the inspected window; RoleWndUpdateAttrIndex notes which
  // of them was refreshed.
  bool IsRoleWndVisible(bool) override { return m_bRoleWndVisible; }
  void RoleWndUpdateAttrIndex(bool inspecting) override { Note(inspecting ? "inspect window" : "role window"); }
  bool IsLineupVisible() override { return m_bLineupVisible; }
  void ShowLineup() override { Note("line-up shown"); }
  void RefreshExpBar() override { Note("exp bar"); }
  bool IsRoleSelectVisible() override { return m_bRoleSelectVisible; }
  void RoleSelectRefresh() override { Note("role select"); }
  // std::to_string promotes the uint8_t to int, so a count of 3 is written as the digit 3, not as
  // a character.
  void SetLineupFreeNum(uint8_t count) override { Note("free places " + std::to_string(count)); }

  // True from the start, so combat power notices appear without any set-up; a test clears it to
  // check the case without a figure.
  bool m_bHasFigure = true;
  uint32_t m_Profession = 1;
  int m_Level = 30;
  SGodLineupSInfo m_Lineup;
  bool m_bTipsVisible = false;
  // Shared by the MingGe, ZhaoHun, HeCheng, refine and foster queries, which therefore open and
  // close together. The role window, line-up and role selection have switches of their own.
  bool m_bDialogsVisible = false;
  uint32_t m_SelfBuddyID = 0xFFFFFFFF;
  bool m_bRoleWndVisible = false;  // both role windows
  bool m_bLineupVisible = false;
  bool m_bRoleSelectVisible = false;
  bool m_bOwnRecords = true;  // every merged player or companion record is the own
  // Grows until the test clears it; a test that loops over cases must do so before each one.
  std::vector<std::string> m_Notes;

 private:
  // Takes the text by value and moves it into the list, so the temporaries built by the callers
  // are not copied.
  void Note(std::string note) { m_Notes.push_back(std::move(note)); }
};
