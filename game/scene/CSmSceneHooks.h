#pragma once

#include "game/protocol/SceneId.h"

#include "gx/base/GxObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace gx {
class GxNode;
}
class CSmNpc;
class CSmPerson;
struct SActBuddyInfo;
struct SActPlayerInfo;
struct SNewSync_UseSkill;

// What the map scene asks of the game layer and the UI root above it. The game
// layer installs its implementation, which answers every hook.
class CSmSceneHooks {
 public:
  virtual ~CSmSceneHooks() = default;

  // The own player's record; null without a game layer.
  virtual SActPlayerInfo* GetPlayerInfo() = 0;
  // The record of a player by global id: the own one for the own id, else
  // the one kept for that other player; null when there is none.
  virtual SActPlayerInfo* GetPlayerInfoByGID(uint32_t gid) = 0;

  // The own player's map position saved when a mission was entered.
  virtual float GetBirthX() = 0;
  virtual float GetBirthY() = 0;
  // The guide mission, whose fight waits for the player's first step.
  virtual int GetGuideMissionID() = 0;
  // The running mission's id and mode (5: a team mission).
  virtual int GetMissionID() = 0;
  virtual int GetMissionMode() = 0;
  virtual void LeaveMissionScene(int reason) = 0;
  virtual void RequestLeaveMission() = 0;
  // The map is built and ready (a pending walk to an NPC resumes); the own
  // player stopped next to the person it walked to (the walk ends).
  virtual void OnSceneBuilt() = 0;
  virtual void ClearAutoWalk() = 0;

  // The loading screen at the percentage; hidden when done.
  virtual void SetLoadingProgress(int percent, bool hide) = 0;
  // The waiting box while the server is asked (an NPC talk, a robbery).
  virtual void ShowWaitingBox() = 0;
  virtual void HideWaitingBox() = 0;
  virtual bool IsWaitingBoxVisible() = 0;
  // The common message box: a notice, or a question whose OK calls the
  // target's callback (texts in UTF-8).
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void AskQuestion(const std::string& text, gx::GxObject* target, gx::SEL_CALLFUNC onOk) = 0;
  // The tutorial: its current step cuts the player's input; its guide ends
  // when the player talks to an NPC.
  virtual bool IsTutorialStepCut() = 0;
  virtual void EndTutorialGuide() = 0;
  // The task dialog's tests of an NPC on the current map: a task to accept,
  // a task to hand in. No sign until the task tracker answers.
  virtual bool HasTaskToAccept(CSmNpc* npc) = 0;
  virtual bool HasTaskToHandIn(CSmNpc* npc) = 0;
  // The main screen learns whether the built scene is a copy.
  virtual void SetSceneIsEctype(bool ectype) = 0;
  // The main screen and its top bar shown or hidden.
  virtual void ShowMainScreen(bool show) = 0;
  // The in-battle controls shown or hidden.
  virtual void ShowBattleControls(bool show) = 0;
  // A fight starts: the in-battle controls clear their summon state, show
  // and prepare the own big hero's summon skill.
  virtual void StartMissionControls() = 0;
  // The guide mission's prompt instead of the fight.
  virtual void ShowBattleKnow() = 0;
  // The tutorial overlay hidden when it shows.
  virtual void HideTutorialOverlay() = 0;
  // A node shown above every dialog (screen effects), and its removal.
  virtual void AddToUIRoot(gx::GxNode* node, int z) = 0;
  virtual void OpenArenaDlg() = 0;
  // Field combat began: every feature dialog closes; the stage, activity,
  // elite and arena dialogs, the main screen, its top menu, the story
  // dialogue and the chat input hide; the centre notice and message bars show.
  virtual void ShowFieldCombatScreen() = 0;
  // A figure's HP changed: the in-battle controls redraw their target's bar
  // when the figure is their target.
  virtual void OnPersonHpChanged(CSmPerson* person) = 0;
  // Field combat changed the HP of the unit with the target id, hit by the
  // unit with the attacker id (-1 for none): the in-battle controls redraw
  // the own bars, show the target and, when they show none, the attacker.
  virtual void OnFieldHpChanged(uint32_t targetId, uint32_t attackerId) = 0;
  // The mission scene's half-second step: the in-battle controls hide their
  // target panel 4 s after it was last shown.
  virtual void CheckTargetPanelTimeout() = 0;
  // The own figure revived: the in-battle controls and the control pad
  // show, the revive question hides.
  virtual void OnSelfPlayerRelived() = 0;
  // A player figure the server announced takes the skills of its companion
  // record (learnt and put on), then its profession's starting skills.
  virtual void AddPlayerSkills(CSmPerson* player, const SActBuddyInfo& record) = 0;
  // A unit starts the skill the server synchronised.
  virtual void StartSyncedSkill(CSmPerson* unit, const SNewSync_UseSkill& use) = 0;
  // A buffer of the skill-effect table (at a level) on a unit.
  virtual void AddBuffer(CSmPerson* unit, int effectId, int level) = 0;
  // A PVP fight: the opponent's role id and the companion records of its
  // line-up, which the arena's battle screen holds; none without it.
  virtual uint32_t GetPvpOpponentID() = 0;
  virtual const std::vector<SActBuddyInfo>* GetPvpLineUp() = 0;
  // A story waits before the mission (the first entry of the story list is of
  // kind 1); the story dialogue takes that entry, drops it from the list and
  // plays it, calling the target's callback when it ends.
  virtual bool HasSceneStory() = 0;
  virtual void StartSceneStory(gx::GxObject* target, gx::SEL_CALLFUNC onDone) = 0;
  // A map is ready (the mission scene calls these in its order): the
  // dungeon-end and card-flip dialogs hide; the stage, activity-stage,
  // elite-stage and arena dialogs hide; the story dialogue hides, or resumes
  // the story it paused; the big-hero dialog hides.
  virtual void HideMissionEndDialogs() = 0;
  virtual void HideStageDialogs() = 0;
  virtual void HideStoryDialogue() = 0;
  virtual void ResumeStoryDialogue() = 0;
  virtual void HideBigHeroDlg() = 0;
  // The centre notice and message bars.
  virtual void ShowNoticeBars(bool show) = 0;
  // After a PVP fight: the dialog of the exit kind (0 equipment strengthening,
  // 1 skill learning, 2 soul-card summoning, 4 the arena).
  virtual void OpenExitDialog(uint8_t kind) = 0;
  // The role window redraws its equipment page.
  virtual void RefreshEquipPanel() = 0;
  // The skill bullets kept per scene id (the full id, copy number included):
  // advanced every frame of a built map, dropped when the map is reset.
  virtual void UpdateSkillBullets(SCENE_ID scene, float dt) = 0;
  virtual void ClearSkillBullets(SCENE_ID scene) = 0;
};

// The installed hooks; without a game layer (a scene on its own) every
// question gets the answer of a client with no game layer and every notice
// is dropped.
CSmSceneHooks& GetSceneHooks();
void SetSceneHooks(CSmSceneHooks* hooks);
