#pragma once

#include <string>
#include <vector>

#include "game/dialogs/missions/CSmUITeamEyptSub.h"
#include "game/protocol/TeamTerraceRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUIEyptCreate;
class CSmUIXMLScrollBase;

// The team expedition selection ("ui_DuoRenFuBen1.layout"): the team
// dungeon list (its sub-window), the chosen dungeon's panel, and the teams
// recruiting for that dungeon. Its buttons join the selected team or found a
// team for the dungeon; either leads into the team room once the team system
// has sent the request.
class CSmUITeamEyptSel : public CSmUIXMLBase {
 public:
  CSmUITeamEyptSel();
  ~CSmUITeamEyptSel() override;

  bool BuildDlg();
  // The team room both buttons lead into.
  void SetRoom(CSmUIEyptCreate* room) { m_pRoom = room; }
  // Showing brings the full-screen background, hides the top bar and
  // refreshes both lists.
  void setVisible(bool visible) override;

  CSmUITeamEyptSub* GetEypteWnd() { return &m_MissionWnd; }
  void ShowMissionInfo(const SGodMissionInfo& mission);
  // The dungeon's picture on the panel's "pic_role".
  void SetMissionHead(const std::string& picture);
  // 40232: the teams recruiting for the mission.
  static void RequestTeamTerraceInfo(uint32_t missionID);
  // The recruiting list (45251): the rows emptied, the list kept.
  void SetTerraceList(const SCS2CC_ReturnTeamTerraceInfo_ZhaoMu& list);
  // The rows of the kept list, padded with blank rows to fill the window.
  void RefreshTerraceList();
  void Refresh();
  const STeamTerrace_ZhaoRen* GetTerraceInfo(int row) const;
  int GetSelIndex() const { return m_SelIndex; }

  // bt_anniu1 and bt_anniu2; the other two buttons lead nowhere.
  void OnJoinClicked();
  void OnCreateClicked();
  void OnCloseClicked() { setVisible(false); }
  void OnNothingClicked() {}

  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;

 private:
  // The selected mission when runs are left today; otherwise the refusal
  // text (GB18030) and null.
  const SGodMissionInfo* RunnableMission(std::string& refusal);

  CSmUIXMLScrollBase* m_pScroll = nullptr;
  int m_SelIndex = 0;
  CSmUITeamEyptSub m_MissionWnd;
  std::vector<STeamTerrace_ZhaoRen> m_TerraceList;
  CSmUIEyptCreate* m_pRoom = nullptr;
};
