#pragma once

#include "game/battle/playback/CBattleTipSceneOps.h"

// The tips' scene operations of a test: no map, no banner, no figures, and
// nothing started or stopped. Test doubles override what they watch.
class CSilentTipSceneOps : public CBattleTipSceneOps {
 public:
  gx::GxNode* GetTiledMap() override { return nullptr; }
  gx::GxRect GetPlayerMoveRect() override { return gx::GxRect(); }
  void StartFight() override {}
  void LeaveLostMission() override {}
  void AbortMission() override {}
  void StartSlowMotion() override {}
  void SetCanStopMission(bool /*can*/) override {}
  gx::GxNode* PlayBanner(gx::GxNode* /*parent*/, int /*effectId*/) override { return nullptr; }
  bool IsBannerPlaying(gx::GxNode* /*banner*/) override { return false; }
  gx::GxPoint GetTipOrigin(CSmPerson* /*person*/) override { return gx::GxPoint(); }
  float GetPersonX(CSmPerson* /*person*/) override { return 0; }
  int GetPersonDir(CSmPerson* /*person*/) override { return 0; }
  bool IsSelfPlayer(CSmPerson* /*person*/) override { return false; }
  void GetFigurePoints(std::vector<gx::GxPoint>& /*points*/) override {}
};
