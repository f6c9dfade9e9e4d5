#pragma once

// What the game layer asks of the running mission scene beyond the map it
// shows: the walk to an NPC and the dead war's state. The game layer asks
// the mission scene (CGameMissionSceneOps); its tests hand it a recording
// one. This one walks nowhere and runs no dead war.
class CMissionSceneOps {
 public:
  virtual ~CMissionSceneOps() = default;

  // Selects the first NPC of the attribute-table id on the map and walks the
  // own figure to it; nothing when the map has none.
  virtual void GoToNpc(int /*npcId*/) {}
  // The running mission is a dead war (mission kinds 3, 4 and 5).
  virtual bool IsDeadWar() { return false; }
  // The dead war's waves reset as its mission is left.
  virtual void ResetDeadWarWaves() {}
};

// The client's mission scene as the game layer drives it.
class CGameMissionSceneOps : public CMissionSceneOps {
 public:
  void GoToNpc(int npcId) override;
  bool IsDeadWar() override;
  void ResetDeadWarWaves() override;
};
