#pragma once

#include "gx/base/GxGeometry.h"

#include <cstdint>

namespace gx {
class GxNode;
}

class CSmPerson;

// The floating numbers and marks over hit figures (the scene's battle blood
// tip implements it).
class CBattleBloodTipOps {
 public:
  virtual ~CBattleBloodTipOps() = default;

  virtual void ShowDamageNumber(bool secondStyle, int value, CSmPerson* attacker, CSmPerson* target) = 0;
  virtual void ShowCritNumber(bool secondStyle, int value, CSmPerson* target) = 0;
  virtual void ShowDodge(CSmPerson* target) = 0;
};

// What the figures and their animation players ask of the one map scene. The
// scene installs itself while it exists (SetSceneOps); without it the
// figures work on their own and skip what needs a scene.
class CSmSceneOps {
 public:
  virtual ~CSmSceneOps() = default;

  // Screen shake of a level from 1 to 4.
  virtual void ShakeScene(int level) = 0;
  // Where the player may walk, in screen points.
  virtual gx::GxRect GetPlayerMoveRect() const = 0;
  // A battle mission runs on the map.
  virtual bool IsBattleMission() const = 0;
  // The map's figures are synchronised through the new-sync messages.
  virtual bool IsNeedSyncBattleInfo() const = 0;
  // The own player's figure, or null.
  virtual CSmPerson* GetSelfPlayer() const = 0;
  // The scene's blood tip, or null.
  virtual CBattleBloodTipOps* GetBattleBloodTip() = 0;
  // A figure's move has ended.
  virtual void OnPersonMoveEnd(CSmPerson* person) = 0;
  // A fallen figure leaves the map.
  virtual void RemoveDeadPerson(CSmPerson* person) = 0;
  // The figure of that object id on the map, or null.
  virtual CSmPerson* GetPersonByTag(uint32_t /*tag*/) const { return nullptr; }
  // The layer the figures stand on, or null.
  virtual gx::GxNode* GetPersonLayer() const { return nullptr; }

  // What the NPC and monster figures ask: the battle state and the waiting
  // box (a monster's contact waits for both to end); the search of a figure
  // that found the own player; a transfer point the own player stands on; a
  // talk asked of the server.
  virtual bool IsBattleState() const { return false; }
  virtual bool IsWaitingBoxVisible() const { return false; }
  virtual void SetSearchedNpc(CSmPerson* /*npc*/) {}
  virtual void ClearSearchedNpc(CSmPerson* /*npc*/) {}
  virtual void OnChuanSongDian(CSmPerson* /*npc*/) {}
  virtual bool OpenNpcTalk(CSmPerson* /*npc*/) { return false; }
};

// The scene in place, or null.
CSmSceneOps* GetSceneOps();
void SetSceneOps(CSmSceneOps* scene);
