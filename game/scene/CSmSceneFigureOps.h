#pragma once

#include "game/scene/animation/SceneOps.h"

class CSmScene;

// The figures' view of the map scene and of its blood tip. The scene installs
// it while it exists.
class CSmSceneFigureOps : public CSmSceneOps, public CBattleBloodTipOps {
 public:
  explicit CSmSceneFigureOps(CSmScene& scene) : m_Scene(scene) {}

  void ShakeScene(int level) override;
  gx::GxRect GetPlayerMoveRect() const override;
  // A plain map runs no battle mission.
  bool IsBattleMission() const override { return false; }
  bool IsNeedSyncBattleInfo() const override;
  CSmPerson* GetSelfPlayer() const override;
  CBattleBloodTipOps* GetBattleBloodTip() override { return this; }
  // The own player stopped: an automatic walk to an NPC has ended.
  void OnPersonMoveEnd(CSmPerson* person) override;
  // The fallen figure leaves the map with clean-up.
  void RemoveDeadPerson(CSmPerson* person) override;
  CSmPerson* GetPersonByTag(uint32_t tag) const override;

  void ShowDamageNumber(bool secondStyle, int value, CSmPerson* attacker, CSmPerson* target) override;
  void ShowCritNumber(bool secondStyle, int value, CSmPerson* target) override;
  void ShowDodge(CSmPerson* target) override;

 private:
  CSmScene& m_Scene;
};
