#pragma once

#include "gx/base/GxGeometry.h"

#include <vector>

namespace gx {
class GxNode;
}
class CSmPerson;

// What the battle tips ask of the map scene, the mission and the figures they
// float over. The scene installs its implementation while it exists; without
// one the tips show nothing that needs a scene and start nothing.
class CBattleTipSceneOps {
 public:
  virtual ~CBattleTipSceneOps() = default;

  // The tiled map whose background layers a skill may hide, or null.
  virtual gx::GxNode* GetTiledMap() = 0;
  // The rectangle the own player walks in; damage numbers stay inside it.
  virtual gx::GxRect GetPlayerMoveRect() = 0;
  // The start banner ended: the in-battle controls show and the fight starts.
  virtual void StartFight() = 0;
  // The loss banner ended: the mission is left.
  virtual void LeaveLostMission() = 0;
  // The stage countdown ran out.
  virtual void AbortMission() = 0;
  // The kill goal was reached: a slow motion, and the mission may stop.
  virtual void StartSlowMotion() = 0;
  virtual void SetCanStopMission(bool can) = 0;

  // A composed effect played as a child of the parent at z 0 and kept when it
  // ends, or null; and whether it still plays.
  virtual gx::GxNode* PlayBanner(gx::GxNode* parent, int effectId) = 0;
  virtual bool IsBannerPlaying(gx::GxNode* banner) = 0;

  // The figures: the point a number rises from (feet, lift and half the
  // figure's height, in scene points), its x, its facing, and whether it is
  // the own player.
  virtual gx::GxPoint GetTipOrigin(CSmPerson* person) = 0;
  virtual float GetPersonX(CSmPerson* person) = 0;
  virtual int GetPersonDir(CSmPerson* person) = 0;
  virtual bool IsSelfPlayer(CSmPerson* person) = 0;
  // Screen points of the visible figures of the person layer (markers).
  virtual void GetFigurePoints(std::vector<gx::GxPoint>& points) = 0;
};

// The installed scene operations, or null while no scene exists.
CBattleTipSceneOps* GetBattleTipSceneOps();
void SetBattleTipSceneOps(CBattleTipSceneOps* ops);
