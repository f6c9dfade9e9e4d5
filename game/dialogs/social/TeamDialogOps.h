#pragma once

struct STeamRoomReadyReturn;
struct SGodMissionInfo;
struct SCS2CC_ReturnTeamTerraceInfo_ZhaoMu;

// What the team system and its notices ask of the team expedition dialogs
// (the team room, the team header and the team dungeon selection), which
// install themselves; without them nothing is shown.
class CTeamDialogOps {
 public:
  virtual ~CTeamDialogOps() = default;

  // The team room.
  virtual bool IsRoomVisible() { return false; }
  virtual void ShowRoom() {}
  virtual void RefreshMembers() {}
  virtual void RefreshRoomInfo() {}
  virtual void LeaveRoom() {}
  virtual void OnReadyResult(const STeamRoomReadyReturn& /*reply*/) {}
  virtual void SetMissionInfo(const SGodMissionInfo& /*mission*/) {}
  // The team header's member list.
  virtual void RefreshList() {}
  // The team dungeon selection's recruiting list.
  virtual bool IsDungeonSelVisible() { return false; }
  virtual void SetTerraceList(const SCS2CC_ReturnTeamTerraceInfo_ZhaoMu& /*list*/) {}
  virtual void RefreshTerraceList() {}
};
