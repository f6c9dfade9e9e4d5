#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/net/GameConnection.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/mission/CSmMissionScene.h"
#include "game/scene/animation/SceneDialogEffects.h"
#include "game/shell/CSmGameLayerUi.h"
#include "game/shell/GameUnitLink.h"
#include "game/shell/GameStateLink.h"
#include "game/shell/NetPoll.h"
#include "game/ui/GameLayerOps.h"
#include "gx/scene/GxLayer.h"

namespace gx {
class GxScene;
class GxSprite;
class GxTMXMapInfo;
}
struct SBuddySpermCmd;
struct SCS2CC_QueryRoleCreditBoardInfoRet;
struct SCommonTipsInfo;
struct SGS2CAskItemListRt;
struct SGS2CC_ApplyPanelItemReturn;
struct SMallGoodsInfoCmd;
struct SDynamicActivityToClientGroup;
struct SGetActivityInfoCmd;
struct SGS2CC_TxpReliveR;
struct S_GS_C_DynamicSceneShowRule;
struct SSimpleComMsg;
struct SGodMissionListStruct;
struct VigorConsumeInfo;

// The main game layer: the one layer of the one scene the application runs.
// It owns the map scene, the game-server connection with its per-frame poll,
// the own player's record and those of other players, and the state of
// entering rooms and missions; it runs the start-up loading steps and
// dispatches every game-server message. It calls its own screens and the
// dialogs of its UI root directly. It hands the team, mail and skill messages
// to the client's team, mail and skill systems. One exists; GetGame reaches
// it.
class CSmGameLayer : public gx::GxLayer, public CGameLayerOps, public CSmSceneHooks {
 public:
  static constexpr int kNewHandMissionID = 100;
  static constexpr int kBuildSteps = 70;  // the nominal count behind the progress figure

  CSmGameLayer();
  CSmGameLayer(const CSmGameLayer&) = delete;
  CSmGameLayer& operator=(const CSmGameLayer&) = delete;
  ~CSmGameLayer() override;

  // The layer's UI root, whose dialogs the layer calls directly.
  CSmUIBase& GetUIRoot() { return m_Screens.GetUIBase(); }
  // The layer's own screens (the logo, the update screen and the UI root),
  // whose steps over several dialogs it calls directly.
  CSmGameLayerUi& GetScreens() { return m_Screens; }
  // True for the first VIP record (37013) since the layer started, false after.
  bool TakeFirstVipInfo() { return std::exchange(m_bFirstVipInfo, false); }

  void onEnter() override;
  void onExit() override;
  // The layer never takes touches itself: dialogs and the scene register their own.
  void registerWithTouchDispatcher() override {}
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  // Once loading is done, the quit prompt.
  void keyBackClicked() override;
  void keyMenuClicked() override {}
  // The quit prompt's OK: the director ends, then the process.
  void QuitGame() override;
  // The channel id of "Images/business_cfg.xml": the text under
  // "Adverinfo_<n>" for the number n under "CurAdverID"; empty when any is missing.
  static std::string GetAdverInfo();

  CSmMissionScene* GetScene() const { return m_pScene; }
  void SetGlobalScene(gx::GxScene* scene) { m_pGlobalScene = scene; }
  gx::GxScene* GetGlobalScene() const { return m_pGlobalScene; }
  bool CanQuit() const { return m_bCanQuit; }

  // The own player's record and those of others.
  SActPlayerInfo* GetPlayerInfo() override { return &m_PlayerInfo; }
  void SetPlayerInfo(const SActCharacterInfo& info) override { m_PlayerInfo.m_CharInfo = info; }
  // The own record for the own GID (even when the map holds that GID too),
  // else the other player's, else null.
  SActPlayerInfo* GetPlayerInfoByGID(uint32_t gid) override;
  // Merges a received record by its kind into the own record, a held one or
  // a new one; false (nothing stored) for GID -1.
  bool StorePlayerInfo(uint32_t gid, const SActPlayerInfo& received);
  size_t GetOtherPlayerCount() const { return m_OtherPlayerInfo.size(); }
  // A new game connection for another character than the last one: the other
  // players' records, the VIP counters, the chat, mail and team of the last
  // character are dropped, and the activities with the progress in them.
  void OnEnterGameServer();

  float GetBirthX() override { return m_sEnterRoom.m_BirthX; }
  float GetBirthY() override { return m_sEnterRoom.m_BirthY; }
  const SGS2CC_EnterRoom& GetEnterRoom() const { return m_sEnterRoom; }

  // Story steps of the new-player guide.
  int GetNewGutStep() const { return m_nNewGutStep; }
  void SetNewGutStep(int step) { m_nNewGutStep = step; }
  void SendNewGutStepGoNext();
  void ContinueStory() override { SendNewGutStepGoNext(); }
  // The hero-table id of the player's own hero, by class.
  int GetSelfBuddyExcelID() const;

  // The automatic walk of the own player to an NPC by its union id (map id
  // × 10000 + NPC id): on the shown map (or map 0) at once, else after a map
  // change, once the new scene is built; it waits while the tutorial task
  // manager is busy with something else. -1 only clears a pending walk.
  void AutoWalkToNpc(int npc) override;
  int GetAutoWalkNpc() const { return m_nAutoWalkNpc; }
  void OnSceneBuilt() override;
  void ClearAutoWalk() override { m_nAutoWalkNpc = -1; }

  // Per-frame network poll and the start-up loading step.
  void UpdateNet(float delta);
  void UpdateLoading(float delta);
  int GetLoadingStep() const { return m_nLoadingStep; }
  // The data tables of the catalogue, then the fight-process tables.
  static void LoadDataTables();
  bool OnLoadingDone();

  // Scene entering and map change.
  void OnEnterRoom(const uint8_t* payload, uint32_t length);
  void ChangeMap(int mapId) override;
  void EnterMission(int missionId, uint8_t kind, bool force);
  void EnterDeadWarMission(int missionId, int deadWarKind);
  // Back from the running mission to the map saved on entering it; outside
  // a mission, out of field combat by building the shown map again.
  void LeaveMissionScene(int code) override;
  void RequestLeaveMission() override;
  // The map's rule (36024) takes effect: kept in the game state, then by
  // its kind the world boss's wait starts (4), the party's header shows (5),
  // or the boss's fight panel and the party's header hide (any other).
  void ApplySceneRule(const S_GS_C_DynamicSceneShowRule& rule);
  bool UpdateMapLoading() override;
  bool IsMapLoading() const override { return m_nPreloadTileset >= 0; }
  void BuildLoadedScene();
  int GetMissionID() override { return m_nRunningMissionID; }
  int GetMissionMode() override;
  int GetSavedMapID() const { return m_nSavedMapID; }
  int GetEnterMissionID() const { return m_nEnterMissionID; }
  int GetLeaveMissionID() const { return m_nLeaveMissionID; }
  uint8_t GetMissionKind() const { return m_byMissionKind; }
  // The mission scene's kind, players, abort and exit kind, for the dialogs.
  bool IsMonsterMission() override;
  bool IsDeadWarMission() override;
  bool IsPVPMission() override;
  std::vector<uint32_t> GetMissionPlayers() override;
  void AbortMission() override;
  void SetMissionExitType(int kind) override;

  // Game-server messages the layer handles itself.
  bool DispatchNetMessage(uint16_t id, const uint8_t* payload, uint32_t length,
                          const NFX30::MPackHeader& header) override;
  void OnFormulaPara();
  void OnCommonTips(const SCommonTipsInfo& tips);
  void OnServerMsg(const SSimpleComMsg& msg);
  void OnDynamicActivityRefresh(const SDynamicActivityToClientGroup& group);
  void OnDynamicActivityCoff();
  void OnTxpRelive(const SGS2CC_TxpReliveR& answer);
  void OnPlayerInfo(const SActPlayerInfo& received);
  // 35004: the new-player guide's story steps.
  void OnSimpleMsg(const SSimpleComMsg& msg);
  // The story dialogue's part of a story step of a kind: 2 (camp chosen:
  // prepared, let go once the choice and the step went), 1 (guide mission:
  // hidden), 0 (walk to a person: the dialogue, the main screen and its top
  // bar hidden).
  void ShowStoryStep(int kind);

  CSmNet& GetNet() override { return m_Connection.GetNet(); }
  void ShowLoading(int progress) override;
  void CloseAllDlgs() override { m_Screens.CloseAllDlgs(); }
  void ShowWaiting(bool show) override { GetUIRoot().m_UIMessageWaiting.ShowWaiting(show); }
  void SetLoadingProgress(int percent, bool hide) override;
  void HideWaitingBox() override { ShowWaiting(false); }
  void ShowWaitingBox() override { ShowWaiting(true); }
  // The waiting box counts as shown only while it stands in the root.
  bool IsWaitingBoxVisible() override;
  void ShowMessage(const std::string& text) override { m_Screens.ShowMessage(text); }
  // The common message box with OK and cancel, its OK calling the target's callback.
  void AskQuestion(const std::string& text, gx::GxObject* target, gx::SEL_CALLFUNC onOk) override;
  bool IsTutorialStepCut() override { return GetUIRoot().m_UINewHand.GetCurStepCutState(); }
  void EndTutorialGuide() override { GetUIRoot().m_UINewHand.EndNewHand(); }
  void HideTutorialOverlay() override { GetUIRoot().m_UINewHand.setVisible(false); }
  void AddToUIRoot(gx::GxNode* node, int z) override { m_Screens.AddToUIRoot(node, z); }
  // The task dialog's tests of an NPC by map and attribute-table id.
  bool HasTaskToAccept(CSmNpc* npc) override {
    return GetUIRoot().m_UITask.HasAcceptableTaskAt(npc);
  }
  bool HasTaskToHandIn(CSmNpc* npc) override {
    return GetUIRoot().m_UITask.HasHandInTaskAt(npc);
  }
  // The field-combat HUD and its pad: prepared for the mission and shown,
  // or hidden; shown again when field combat starts or the own figure
  // revives. A figure's HP change redraws the bars of the HUD.
  void ShowBattleControls(bool show) override;
  void StartMissionControls() override;
  // The main screen's instance buttons follow the built scene; the screen
  // and its top bar show on a ready map outside map 10 and battle missions.
  void SetSceneIsEctype(bool ectype) override { GetUIRoot().m_UIMain.SetEctypeMode(ectype); }
  // The main screen and its top bar shown or hidden; level-ups that came
  // while the screen was away show when it is back.
  void ShowMainScreen(bool show) override;
  void ShowFieldCombatScreen() override;
  // The centre notice and message bars shown or hidden.
  void ShowNoticeBars(bool show) override;
  void ShowBattleKnow() override { GetUIRoot().m_BattleKnow.setVisible(true); }
  // A map is ready: the dungeon-end, card-flip, stage, activity-stage,
  // elite-stage and arena dialogs hide; in battle the story dialogue hides,
  // outside it a paused story goes on; a shown big-hero dialog closes.
  void HideMissionEndDialogs() override;
  void HideStageDialogs() override;
  void HideStoryDialogue() override;
  void ResumeStoryDialogue() override;
  void HideBigHeroDlg() override;
  // After a PVP fight: 0 equipment strengthening (first tab), 1 skill
  // learning (first page), 2 soul-card summoning, 4 the arena; others none.
  void OpenExitDialog(uint8_t kind) override;
  void OpenArenaDlg() override;
  void RefreshEquipPanel() override;
  int GetGuideMissionID() override { return kNewHandMissionID; }
  // The PVP challenge the battle screen holds: its opponent (all bits set
  // without one) and the companions of the opponent's line-up.
  uint32_t GetPvpOpponentID() override;
  const std::vector<SActBuddyInfo>* GetPvpLineUp() override;
  // The story before a mission: the first story dialogue the tutorial
  // manager keeps, when it is of kind 1.
  bool HasSceneStory() override;
  void StartSceneStory(gx::GxObject* target, gx::SEL_CALLFUNC onDone) override;
  void OnSelfPlayerRelived() override;
  void OnPersonHpChanged(CSmPerson* person) override;
  void OnFieldHpChanged(uint32_t targetId, uint32_t attackerId) override;
  void CheckTargetPanelTimeout() override;
  void AddPlayerSkills(CSmPerson* player, const SActBuddyInfo& record) override;
  void StartSyncedSkill(CSmPerson* unit, const SNewSync_UseSkill& use) override;
  void AddBuffer(CSmPerson* unit, int effectId, int level) override;
  void UpdateSkillBullets(SCENE_ID scene, float dt) override;
  void ClearSkillBullets(SCENE_ID scene) override;

 protected:
  // The saved preload step and the free-space check of the file utilities.
  virtual int GetSavedPreloadStep();
  virtual bool HasFreeSpace(int megabytes);
  virtual void SavePreloadStep(int step);

 private:
  // Parses the target map's tile map for preloading; false, with the loading
  // screen hidden, when the map has no scene file or its tile map cannot be read.
  bool StartPreload(int mapId);
  void LeaveFieldCombat();
  void RunFirstLoadingStep();
  void ReleasePreloadMap();
  // The cases the layer runs itself; the game state keeps the records of the
  // table's other ids.
  void DispatchOwnCase(uint16_t id, const uint8_t* payload, uint32_t length, const NFX30::MPackHeader& header);
  // Messages about the map scene's figures; false for another id.
  bool DispatchSceneCase(uint16_t id, const NFX30::MPackHeader& header);
  // Chat, notice and message-box messages; false for another id.
  bool DispatchChatCase(uint16_t id, const NFX30::MPackHeader& header);
  // The main screen's and the top bar's messages; false for another id.
  bool DispatchMainCase(uint16_t id, const NFX30::MPackHeader& header);
  // An NPC's offers, the stage and big-hero messages and the NPC shop;
  // false for another id.
  bool DispatchNpcCase(uint16_t id, const NFX30::MPackHeader& header);
  // The board replies, the arena prize and the event log; false for another id.
  bool DispatchCompetitionCase(uint16_t id, const NFX30::MPackHeader& header);
  void OnCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply);
  // The home's, its reward viewer's, the wish seeds', the recharge dialog's
  // and the mall's messages; false for another id.
  bool DispatchShopsCase(uint16_t id, const NFX30::MPackHeader& header);
  // A goods list to the mall (shown when it answers an opening), or a
  // purchase answer: counted, or refused with its message.
  void DispatchMallAnswer(const SMallGoodsInfoCmd& record);
  // The dynamic activities, their factors, the activity information and the
  // cook-pill records; see GameDispatcherActivities.cpp.
  bool DispatchActivitiesCase(uint16_t id, const NFX30::MPackHeader& header);
  // The rewards' messages (GameDispatcherRewards.cpp).
  bool DispatchRewardsCase(uint16_t id, const NFX30::MPackHeader& header);
  // The dynamic activity dialog's content rebuilt while it is up.
  void RefreshShownActivity();
  // 37164: kept; kind 0 the activity window's list and the main screen's
  // badge, kind 1 the window's selected activity.
  void OnActivityInfo(const SGetActivityInfoCmd& info);
  // The item panels, the equipment-strengthening and identify replies and
  // the requested item lists; false for another id.
  bool DispatchItemCase(uint16_t id, const NFX30::MPackHeader& header);
  void OnPanelItems(const SGS2CC_ApplyPanelItemReturn& panel);
  void OnAskItemList(const SGS2CAskItemListRt& list);
  // Messages whose records the game state keeps.
  void ApplyToGameState(uint16_t id, const NFX30::MPackHeader& header);
  // Companion lists, line-ups, the own hero's flag, pills, blood essence,
  // dice and fostering; false for another id.
  bool DispatchCompanionCase(uint16_t id, const NFX30::MPackHeader& header);
  // Turn-based battles: the fighters, the course, the result, the card-flip
  // draw and the robbery result; false for another id.
  bool DispatchBattleCase(uint16_t id, const NFX30::MPackHeader& header);
  // Stage lists, battle preparation and the missions it enters, stamina
  // costs and the world boss; false for another id.
  bool DispatchMissionCase(uint16_t id, const NFX30::MPackHeader& header);
  // 35217: the list goes to the first stage dialog shown, or nowhere.
  void OnMissionList(const SGodMissionListStruct& list);
  // 35218: the server's order in the battle screen's preparation record.
  void OnBattlePrepare(const SSimpleComMsg& orders);
  // 37110: stored by kind, then the displays of that kind redrawn.
  void OnVigorConsumeInfo(const VigorConsumeInfo& info);
  // 37235, 37236: a running activity added or removed; the list is redrawn
  // only when it changed.
  void OnRunningActivity(bool started, const SSimpleComMsg& msg);
  // 35183: a rebirth or recruiting result of one essence entry, or the list.
  void OnBuddySperm(const SBuddySpermCmd& cmd);

  gx::GxSprite* m_pChannelLogo = nullptr;
  gx::GxScene* m_pGlobalScene = nullptr;
  CSmMissionScene* m_pScene = nullptr;  // retained for the layer's life
  bool m_bCanQuit = false;
  bool m_bFirstVipInfo = true;
  SGS2CC_EnterRoom m_sEnterRoom;
  gx::GxTMXMapInfo* m_pPreloadMap = nullptr;  // retained while preloading
  int m_nPreloadTileset = -1;
  int m_nSavedMapID = -1;
  int m_nEnterMissionID = -1;
  int m_nLeaveMissionID = -1;
  int m_nRunningMissionID = -1;  // the mission whose scene is shown
  uint8_t m_byMissionKind = 0;
  int m_nAutoWalkNpc = -1;
  CGameConnection m_Connection;
  CNetPoll m_Poll;
  uint32_t m_nSeenConnection = 0;  // the game connection (by connect count) last entered
  std::optional<uint32_t> m_EnteredCharacter;  // the global id that connection entered
  int m_nLoadingStep = 0;
  SActPlayerInfo m_PlayerInfo;
  std::map<uint32_t, SActPlayerInfo> m_OtherPlayerInfo;
  int m_nNewGutStep = 0;
  CSmGameLayerUi m_Screens;
  CGameStateLink m_StateLink;
  CGameUnitLink m_UnitLink;
  // The dialogs' effects (soul icons, button effects) are the scene's effect
  // players while the layer exists.
  CSceneDialogEffects m_DialogEffects;
};

// The layer registered by its constructor; null before and after it.
CSmGameLayer* GetGame();

// A tip template filled from the record's parameters: "&name<k>" by texts
// and by text ids, "&<k as three digits>" by numbers.
std::string FormatCommonTips(const SCommonTipsInfo& tips);
