#pragma once

#include "game/battle/playback/CBattleTipSceneOps.h"

class CSmScene;

// The battle tips' view of the map scene and its figures. The scene installs
// it while it exists.
class CSmSceneTipOps : public CBattleTipSceneOps {
 public:
  explicit CSmSceneTipOps(CSmScene& scene) : m_Scene(scene) {}

  gx::GxNode* GetTiledMap() override;
  gx::GxRect GetPlayerMoveRect() override;
  void StartFight() override;
  void LeaveLostMission() override;
  void AbortMission() override;
  void StartSlowMotion() override;
  void SetCanStopMission(bool can) override;
  gx::GxNode* PlayBanner(gx::GxNode* parent, int effectId) override;
  bool IsBannerPlaying(gx::GxNode* banner) override;
  gx::GxPoint GetTipOrigin(CSmPerson* person) override;
  float GetPersonX(CSmPerson* person) override;
  int GetPersonDir(CSmPerson* person) override;
  bool IsSelfPlayer(CSmPerson* person) override;
  void GetFigurePoints(std::vector<gx::GxPoint>& points) override;

 private:
  CSmScene& m_Scene;
};
