#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/protocol/MissionChapterRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmUIItemTip;

// The big-hero dialog's chapter page ("ui_DaXiaB1.layout"): up to ten
// chapter buttons, one per chapter of the server's big-hero offer, and for
// the chosen chapter a mission page of five rows (card head, name, stars,
// runs today against free runs, fight and select buttons) with a panel for
// the selected mission: its rewards, the chapter's hero text, the player's
// stamina and a run's stamina cost. Runs follow the stage rules at
// consumption kind 8, with extra runs bought under VIP right 8.
class CSmUIBigHeroChild2Dlg : public CSmUIXMLBase {
 public:
  static constexpr int kChapterButtons = 10;
  static constexpr int kRows = 5;
  static constexpr int kRewardButtons = 4;
  static constexpr uint8_t kConsumeKind = 8;

  bool BuildDlg();
  void ShowDlg(bool show);
  // The chapter page with its buttons refreshed; the mission page hidden.
  void ShowChapterList() { ShowPage(true); }
  // Chooses chapter button index (0 to 9) and asks for the chapter that
  // button holds (-1 when it never held one).
  void SelectChapter(int index);
  // The server's big-hero chapters (35374); kept also while hidden.
  void SetTaskMission(const SGodTaskMissionStruct& task);
  // A chapter's missions (35217).
  void OnMissionList(const SGodMissionListStruct& list);
  // After a finished run: the entered row's mission again, the finished run
  // counted first.
  void DoAgain();

  // Button handlers.
  void OnChapterClicked(gx::GxObject* sender);
  void OnBackClicked() { ShowChapterList(); }
  // A row's fight button: the row's mission by the stage rules at kind 8.
  void DoChallenge(gx::GxObject* sender);
  void OnRowSelClicked(gx::GxObject* sender);
  void OnAwardClicked(gx::GxObject* sender);
  // OK of the extra-run purchase and of the VIP prompt.
  void OnBuyTimesOK();
  void OnGoVipOK();

  void tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell*) override {}
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;

  // Where the item tip lives; the reward icons open it.
  void SetItemTip(CSmUIItemTip* tip) { m_pItemTip = tip; }

  int GetSelectedChapter() const { return m_nSelChapter; }
  int GetChapterID(int button) const { return m_ChapterIDs[button]; }
  int GetSelectedRow() const { return m_nSelRow; }
  int GetEnteredRow() const { return m_nEnteredRow; }
  const SGodMissionInfo& GetRow(int i) const { return m_Rows[i]; }
  // The NPC's offer of chapters held, and whether a chapter's stage list came.
  const SGodTaskMissionStruct& GetTaskMission() const { return m_TaskStruct; }
  bool HasChapterList(uint32_t chapterID) const { return m_ReceivedChapters.count(chapterID) != 0; }
  // The row window of list cell i; null when the cell is not laid out.
  CSmUIXMLBase* RowWindow(int i) const;

 private:
  // One page shown, the other hidden.
  void ShowPage(bool chapterPage);
  // The chapter page with its buttons refreshed, or hidden.
  void ShowChapterPage(bool show);
  // The mission page asking for the selected chapter, or hidden.
  void ShowMissionPage(bool show);
  void RefreshChapterButtons();
  void RequestChapter();
  void FillMissionRow(int i, const SGodMissionInfo& mission);
  void SelectMission(int i);
  void RefreshMissionInfo();
  // The row of a button inside a list row; -1 when none.
  static int RowOf(gx::GxObject* sender);
  void SendPrepare(uint32_t missionID);
  uint32_t SelectedChapterID() const;

  CSmUIXMLBase* m_pB1 = nullptr;
  CSmUIXMLBase* m_pB2 = nullptr;
  CSmUIXMLBase* m_pB2Top = nullptr;
  CSmUIXMLBase* m_pB2Xia = nullptr;
  int m_nSelChapter = -1;
  int m_ChapterIDs[kChapterButtons] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  SGodTaskMissionStruct m_TaskStruct;
  std::map<uint32_t, std::vector<SGLItemInfo>> m_Rewards;
  std::map<uint32_t, bool> m_ReceivedChapters;
  int m_nSelRow = -1;
  int m_nEnteredRow = -1;
  SGodMissionInfo m_Rows[kRows];
  int m_nBuyMissionID = -1;
  CSmUIItemTip* m_pItemTip = nullptr;
};
