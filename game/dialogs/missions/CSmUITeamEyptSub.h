#pragma once

#include "game/protocol/MissionChapterRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUITeamEyptSel;
class CSmUIXMLScrollBase;

// The team dungeon list inside the team expedition selection
// ("ui_DuoRenFuBen1_1.layout"): one row per mission of the expedition
// chapter with its picture, level, name and runs today against the daily
// limit. The selected row fills the owner's dungeon panel and asks for the
// teams recruiting for it.
class CSmUITeamEyptSub : public CSmUIXMLBase {
 public:
  // The chapter whose missions are the team dungeons.
  static constexpr int kExpeditionChapter = 10009;

  bool BuildDlg();
  void SetFahter(CSmUITeamEyptSel* owner) { m_pOwner = owner; }
  // Showing refreshes the list first; an unchanged visibility does nothing.
  void setVisible(bool visible) override;

  // 30214 for the chapter behind the waiting box; nothing for -1.
  void RequestMissionList(int chapter);
  // The chapter's missions (35217).
  void SetMissionList(const SGodMissionListStruct& list);
  // The rows again; the selected mission's panel filled and its recruiting
  // teams asked for.
  void Refresh();
  // An NPC's offer of the expedition chapter: nothing is taken from it.
  void SetTaskMission(const SGodTaskMissionStruct& /*task*/) {}

  const SGodMissionInfo* GetCurMissionInfo() const { return GetMissionInfo(m_SelIndex); }
  const SGodMissionInfo* GetMissionInfo(int row) const;
  void ShowMissionInfo(const SGodMissionInfo& mission);
  int GetSelIndex() const { return m_SelIndex; }

  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;

  // The buttons beside the list lead nowhere.
  void OnLeftClicked() {}
  void OnRightClicked() {}

 private:
  CSmUIXMLScrollBase* m_pScroll = nullptr;
  SGodMissionListStruct m_MissionList;
  int m_SelIndex = 0;
  CSmUITeamEyptSel* m_pOwner = nullptr;
};
