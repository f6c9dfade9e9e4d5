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
  bool IsBattleMission() const override;
  bool IsNeedSyncBattleInfo() const override;
  CSmPerson* GetSelfPlayer() const override;
  CBattleBloodTipOps* GetBattleBloodTip() override { return this; }
  // The own player stopped: an automatic walk to an NPC has ended, and what
  // it stopped next to talks.
  void OnPersonMoveEnd(CSmPerson* person) override;
  // The fallen figure leaves the map (the scene's own rule).
  void RemoveDeadPerson(CSmPerson* person) override;
  CSmPerson* GetPersonByTag(uint32_t tag) const override;
  gx::GxNode* GetPersonLayer() const override;
  bool IsBattleState() const override;
  bool IsWaitingBoxVisible() const override;
  void SetSearchedNpc(CSmPerson* npc) override;
  void ClearSearchedNpc(CSmPerson* npc) override;
  void OnChuanSongDian(CSmPerson* npc) override;
  bool OpenNpcTalk(CSmPerson* npc) override;

  void ShowDamageNumber(bool secondStyle, int value, CSmPerson* attacker, CSmPerson* target) override;
  void ShowCritNumber(bool secondStyle, int value, CSmPerson* target) override;
  void ShowDodge(CSmPerson* target) override;

 private:
  CSmScene& m_Scene;
};
