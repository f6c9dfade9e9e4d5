#pragma once

#include "game/dialogs/social/TeamDialogOps.h"

class CSmUIEyptCreate;
class CSmUITeamEyptSel;
class CSmUITeamHeader;

// The root's team dialogs as the team system reaches them: the team
// header's member list, the team room and the team expedition selection's
// recruiting list.
class CRootTeamDialogs : public CTeamDialogOps {
 public:
  CRootTeamDialogs(CSmUITeamHeader& header, CSmUITeamEyptSel& selection, CSmUIEyptCreate& room)
      : m_Header(header), m_Selection(selection), m_Room(room) {}

  bool IsRoomVisible() override;
  void ShowRoom() override;
  void RefreshMembers() override;
  void RefreshRoomInfo() override;
  void LeaveRoom() override;
  void OnReadyResult(const STeamRoomReadyReturn& reply) override;
  void SetMissionInfo(const SGodMissionInfo& mission) override;
  void RefreshList() override;
  bool IsDungeonSelVisible() override;
  void SetTerraceList(const SCS2CC_ReturnTeamTerraceInfo_ZhaoMu& list) override;
  void RefreshTerraceList() override;

 private:
  CSmUITeamHeader& m_Header;
  CSmUITeamEyptSel& m_Selection;
  CSmUIEyptCreate& m_Room;
};
