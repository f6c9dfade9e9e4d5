#pragma once

#include "game/scene/CSmSceneHooks.h"

// The scene hooks of a test: every question gets the answer of a client with
// no game layer, every notice is dropped. Test doubles override what they watch.
class CSilentSceneHooks : public CSmSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return nullptr; }
  SActPlayerInfo* GetPlayerInfoByGID(uint32_t /*gid*/) override { return nullptr; }
  float GetBirthX() override { return 0; }
  float GetBirthY() override { return 0; }
  int GetGuideMissionID() override { return 100; }
  int GetMissionID() override { return -1; }
  int GetMissionMode() override { return 0; }
  void LeaveMissionScene(int /*reason*/) override {}
  void RequestLeaveMission() override {}
  void OnSceneBuilt() override {}
  void ClearAutoWalk() override {}
  void SetLoadingProgress(int /*percent*/, bool /*hide*/) override {}
  void ShowWaitingBox() override {}
  void HideWaitingBox() override {}
  bool IsWaitingBoxVisible() override { return false; }
  void ShowMessage(const std::string& /*text*/) override {}
  void AskQuestion(const std::string& /*text*/, gx::GxObject* /*target*/, gx::SEL_CALLFUNC /*onOk*/) override {}
  bool IsTutorialStepCut() override { return false; }
  void EndTutorialGuide() override {}
  bool HasTaskToAccept(CSmNpc* /*npc*/) override { return false; }
  bool HasTaskToHandIn(CSmNpc* /*npc*/) override { return false; }
  void SetSceneIsEctype(bool /*ectype*/) override {}
  void ShowMainScreen(bool /*show*/) override {}
  void ShowBattleControls(bool /*show*/) override {}
  void StartMissionControls() override {}
  void ShowBattleKnow() override {}
  void HideTutorialOverlay() override {}
  void AddToUIRoot(gx::GxNode* /*node*/, int /*z*/) override {}
  void OpenArenaDlg() override {}
  void ShowFieldCombatScreen() override {}
  void OnPersonHpChanged(CSmPerson* /*person*/) override {}
  void OnFieldHpChanged(uint32_t /*targetId*/, uint32_t /*attackerId*/) override {}
  void CheckTargetPanelTimeout() override {}
  void OnSelfPlayerRelived() override {}
  void AddPlayerSkills(CSmPerson* /*player*/, const SActBuddyInfo& /*record*/) override {}
  void StartSyncedSkill(CSmPerson* /*unit*/, const SNewSync_UseSkill& /*use*/) override {}
  void AddBuffer(CSmPerson* /*unit*/, int /*effectId*/, int /*level*/) override {}
  uint32_t GetPvpOpponentID() override { return 0xFFFFFFFF; }
  const std::vector<SActBuddyInfo>* GetPvpLineUp() override { return nullptr; }
  bool HasSceneStory() override { return false; }
  void StartSceneStory(gx::GxObject* /*target*/, gx::SEL_CALLFUNC /*onDone*/) override {}
  void HideMissionEndDialogs() override {}
  void HideStageDialogs() override {}
  void HideStoryDialogue() override {}
  void ResumeStoryDialogue() override {}
  void HideBigHeroDlg() override {}
  void ShowNoticeBars(bool /*show*/) override {}
  void OpenExitDialog(uint8_t /*kind*/) override {}
  void RefreshEquipPanel() override {}
  void UpdateSkillBullets(SCENE_ID /*scene*/, float /*dt*/) override {}
  void ClearSkillBullets(SCENE_ID /*scene*/) override {}
};
