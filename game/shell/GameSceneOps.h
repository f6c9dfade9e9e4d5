#pragma once

#include "game/scene/figures/BattleUnitHooks.h"
#include "game/shell/MissionSceneOps.h"

// What the client's battle units ask of the map scene: the own player's
// moves by the direction pads are reported by the scene.
class CGameUnitHooks : public CBattleUnitHooks {
 public:
  void SendSelfMove(const gx::GxPoint& target) override;
};

// The client's mission scene as the game layer drives it: the walk to an NPC
// of the shown map.
class CGameMissionSceneOps : public CMissionSceneOps {
 public:
  void GoToNpc(int npcId) override;
};
