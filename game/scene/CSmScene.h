#pragma once

#include "game/battle/playback/CSmBattleBloodTip.h"
#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/protocol/SceneId.h"
#include "game/scene/FigureIndex.h"
#include "game/scene/CSmSceneTipOps.h"
#include "game/scene/ScenePlayerInfo.h"
#include "game/state/CSmBuddyMng.h"
#include "gx/scene/GxLayer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gx {
class GxFiniteTimeAction;
class GxTMXMapInfo;
class GxTMXObjectGroup;
class GxTMXTiledMap;
}
class CAtEffectPlayer;
class CSmDropPack;
class CSmPerson;
struct SDefaultCommand;
struct SGS2CC_GSActiveObj;
struct SMapObject;
struct SNewSync_Move;
struct SNewSync_UseSkill;
struct SObjUpdatePropMsgInfo;
struct SReceiveCommandMsgInfo;
struct SRefreshNewNpcObj;
struct SRefreshNewObjAttr;
struct SRefreshNewPlayer;
struct SRefreshObjState;
struct SSimpleComMsg;

// The layer that shows one map of the world: the tile map named by the scene
// table with the layers and objects its file describes, the figures on its
// person layer, the two battle-tip nodes and a camera that follows the own
// player. There is one scene for the life of the process; a map change resets
// and rebuilds it. Figures are found by their node tag (object id) when
// needed; the scene keeps no pointer to a figure.
class CSmScene : public gx::GxLayer {
 public:
  static constexpr int kTiledMapTag = 444445;
  static constexpr int kPersonLayerTag = 444444;
  static constexpr int kBattleLayerTag = 444443;
  static constexpr int kBattleRootTag = 444446;
  static constexpr uint32_t kNoPerson = 0xFFFFFFFFu;
  static constexpr int kShakeScaleTag = 332288;
  static constexpr int kShakeMoveTag = 332289;
  // The map of the story's opening, where the own player stands alone in
  // the middle of the walking rectangle.
  static constexpr int kSoloMap = 10;

  CSmScene();
  ~CSmScene() override;
  CSmScene(const CSmScene&) = delete;
  CSmScene& operator=(const CSmScene&) = delete;
  // The game layer's first loading step initialises the scene before adding
  // it: a map change builds it, so there is nothing to set up here.
  void Init() {}

  // The tile-map file of a map id in the scene table; empty when the key is
  // absent, the table cannot be read or the name is not a plain file name.
  static std::string GetSceneFileName(int sceneId);

  gx::GxTMXTiledMap* GetTiledMap() const;
  gx::GxNode* GetPersonLayer() const;
  gx::GxNode* GetBattleLayer() const;

  bool BuildMap(int mapId);
  gx::GxNode* BuildObjectLayer(gx::GxTMXTiledMap* map, gx::GxTMXObjectGroup* group, gx::GxTMXMapInfo* mapInfo,
                               int z);
  void SetPlayerMoveRect(const gx::GxRect& rect);
  void SetPlayerMoveRectOrigin(const gx::GxRect& rect) { m_tMoveRectOrigin = rect; }
  // Resets and builds the map. An own player kept for a mission change is
  // attached again by the first build that succeeds.
  bool EnterMap(SCENE_ID sceneId, int missionId, int leftMissionId);
  // Adds the own player to the person layer at a birth point of the table,
  // facing right, standing and held still (where < 0: where the game layer
  // saved it); the camera follows it and the build finishes on the next half
  // second.
  void AttachSelfPlayer(CSmPerson* player, int where);

  void StartFight();
  void EndBattleShow();
  void PlayScreenEffect(int effectId);
  void StopScreenEffect();
  void ShakeScene(int level);
  void StartSlowMotion();
  void OpenArenaDlg();

  virtual bool ResetScene();
  virtual void OnSelfPlayerEnter();
  virtual void UpdateScene(float dt);
  virtual void UpdateTimer(float dt);
  virtual void OnBuildFinished();
  // The own player stands on, or talks to, a transfer point: nothing on a
  // plain map.
  virtual void OnChuanSongDian(CSmPerson* npc);
  // A fallen figure leaves the map with clean-up.
  virtual void RemoveDeadPerson(CSmPerson* person);
  void onEnter() override;
  void registerWithTouchDispatcher() override;

  // Appends the visible figures whose map position lies within radius plus
  // half their width of (x, y); the list's size, or -1 without a person layer.
  int GetPersonsInCircle(float x, float y, float radius, std::vector<CSmPerson*>& out) const;
  // The player figure with the global id, or the NPC with the refresh id.
  CSmPerson* FindPlayerByTag(uint64_t gid) const;
  CSmPerson* FindNpcByRefreshID(uint32_t id) const;
  // The first NPC of the attribute-table id.
  CSmPerson* FindNpcByAttrID(uint32_t id) const;
  CSmPerson* GetPlayerByTag(uint32_t tag) const;
  // The entry of each player figure's global id: id, sex, profession, name
  // and level.
  void CollectPlayerInfos(std::map<uint32_t, SScenePlayerInfo>& out) const;
  // The automatic fighters of the monsters and of the players other than
  // the own one.
  void SetAllAutoFight(bool on);

  // Touches: the scene takes a touch (and swallows it) only while it shows
  // a map outside the story's opening, runs no battle mission, is not in
  // field combat and no tutorial step cuts the input. A touch selects the
  // friendly NPC or corpse under it (the last of the layer's order); its end
  // walks the own player there.
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchCancelled(gx::GxTouch* touch, gx::GxEvent* event) override;
  void HitTestPersons(const gx::GxPoint& mapPoint);
  const gx::GxPoint& GetTouchPoint() const { return m_tTouchPoint; }
  bool IsTouchDown() const { return m_bTouchDown; }

  // Walking: the own player walks 20 points below the person at once and
  // the move is reported (not in a battle mission): the report's result.
  bool WalkToPerson(CSmPerson* person);
  // Selects the first NPC of the attribute-table (or refresh) id and walks there.
  void GoToNpc(int attrId);
  void SelectNpcByRefreshID(uint32_t refreshId);
  // Reports a figure's move to a map point: as a new-sync move in field
  // combat, else as object command 112 (leaving a talk when the point is 120
  // points or more from the talk person). True, unless there is no figure.
  bool RequestMove(CSmPerson* person, const gx::GxPoint& mapPos);
  // Sends an object command (30160); nothing goes for no command, code 0, no
  // acting figure or a code without a form. True.
  bool SendGameCommand(const SDefaultCommand* command);

  // Interaction once the own player stops: the selected person next to it
  // (an NPC talks, a fallen player may be robbed), then a searched NPC next
  // to it, and without a selection the first NPC next to it.
  void OnPersonMoveEnd(CSmPerson* person);
  // A visible friendly NPC talks; a transfer point first transfers, and
  // talks 0.1 s later.
  void TalkToNpc(CSmPerson* npc);
  // Asks the server for the NPC's talk (command 177) with the waiting box;
  // nothing while the tutorial holds the step or for the formula map's
  // special NPC. True unless nothing could be asked.
  bool OpenNpcTalk(CSmPerson* npc);
  // The question whether to rob a fallen player, then the request (30217).
  void AskRobPlayer(CSmPerson* player);
  void OnRobConfirmed();
  // The task sign over an NPC: 1 a task to accept, 2 one to hand in; with
  // the effect the screen shows it too. All visible friendly NPCs, without.
  void UpdateNpcTaskSign(CSmPerson* npc, bool playEffect);
  void UpdateAllNpcTaskSigns();
  virtual bool IsBattleMission() const { return false; }
  // The mission the scene runs; a plain map runs none (0).
  virtual int GetMissionID() const { return 0; }
  // The battle tips' countdown ran out, or their kill goal was reached: a
  // mission scene ends its mission or lets it stop; a plain map has none.
  virtual void AbortMission() {}
  virtual void SetCanStopMission(bool /*canStop*/) {}

  void UpdateFrame(float dt);
  void UpdateCamera(float dt);

  // Figures of the game server. The older object messages: an activation
  // creates a player (kind 1100) or gives a map NPC its object id (kind
  // 1111); the removal takes a player off the map and only hides any other
  // figure; a command goes to the figure of its object id, except that the
  // own player ignores the server's moves (kind 7): the client alone moves it.
  void OnActiveObj(const SGS2CC_GSActiveObj& record);
  // A property update of an object: the client uses none of its data.
  void OnUpdateObjProp(const SObjUpdatePropMsgInfo& record);
  bool AddActivePlayer(const SGS2CC_GSActiveObj& record);
  // A map NPC (by its refresh id) takes its object id, green name and
  // attribute-table id; false when none has the refresh id.
  bool ActivateMapNpc(const SGS2CC_GSActiveObj& record);
  bool RemovePersonByTag(uint32_t tag);
  void OnObjectCommand(const SReceiveCommandMsgInfo& record);
  // The new-sync messages of field combat. New players and monsters that
  // arrive while no map is built wait for the next build.
  void AddNewPlayer(const SRefreshNewPlayer& record);
  void AddNewMonster(const SRefreshNewNpcObj& record);
  void OnObjState(const SRefreshObjState& record);
  void OnObjAttr(const SRefreshNewObjAttr& record);
  void OnSyncUseSkill(const SNewSync_UseSkill& record);
  void OnSyncMove(const SNewSync_Move& record);
  // Field combat begins: figures follow the new-sync messages and the
  // screen switches to the fight (also before a map is built).
  void EnterSyncBattleMode();
  // The figure of unsigned long 1 leaves the map.
  void RemoveNewPlayer(const SSimpleComMsg& msg);
  void RemoveNewNpc(const SSimpleComMsg& msg);
  void OnPlayerRelive(const SSimpleComMsg& msg);

  // A drop pack the server announced on a built map: object id, presentation
  // effect and item quality are unsigned longs 1 to 3, its place floats 1
  // and 2 (map units), its name string 1; nothing when one is missing. A
  // pack of the same id is replaced (and taken off the map).
  void AddDropPack(const SSimpleComMsg& msg);
  // Takes the pack of unsigned long 1 off the map.
  void RemoveDropPack(const SSimpleComMsg& msg);
  CSmDropPack* GetDropPack(uint32_t id) const;
  // Of the packs lying inside the player move rectangle, the one nearest the
  // map point, if its squared distance (map units) is below 100000; or null.
  CSmDropPack* GetNearestDropPack(const gx::GxPoint& mapPoint) const;

  const gx::GxRect& GetPlayerMoveRect() const { return m_tMoveRect; }
  const gx::GxRect& GetPlayerMoveRectOrigin() const { return m_tMoveRectOrigin; }
  const std::string& GetBgMusicName() const { return m_strBgMusic; }
  void SetBgMusicName(const char* name) { m_strBgMusic = name ? name : ""; }
  bool IsBuild() const { return m_bBuilt; }
  int GetMapID() const { return m_nMapID; }
  SCENE_ID GetSceneID() const { return m_SceneID; }
  bool IsBattleState() const { return m_nBattleState >= 1 && m_nBattleState <= 5; }
  int GetBattleState() const { return m_nBattleState; }
  int GetSceneState() const { return m_nSceneState; }
  void SetSceneState(int state) { m_nSceneState = state; }
  bool IsNeedSyncBattleInfo() const { return m_bNewSync; }
  int GetShakeLevel() const { return m_nShakeLevel; }
  int GetBuildFinishedCountdown() const { return m_nBuildFinishedCountdown; }
  CSmBattleShowTip* GetBattleShowTip() { return &m_BattleShowTip; }
  CSmBattleBloodTip* GetBattleBloodTip() { return &m_BattleBloodTip; }
  // The own player's companions, and those of a player being inspected.
  CSmBuddyMng* GetMyBuddyMng() { return &m_MyBuddyMng; }
  CSmBuddyMng* GetCheckBuddyMng() { return &m_CheckBuddyMng; }

  // Figures on the person layer by node tag (object id), or null; the own,
  // selected, talk and searched persons are kept as ids and found on use, so
  // a figure that left the map is never returned.
  CSmPerson* GetPersonByTag(uint32_t tag) const;
  CSmPerson* GetSelfPlayer() const { return GetPersonByTag(m_uSelfPlayer); }
  CSmPerson* GetSelectPerson() const { return GetPersonByTag(m_uSelectPerson); }
  void SetSelectPerson(CSmPerson* person);
  CSmPerson* GetTalkPerson() const { return GetPersonByTag(m_uTalkPerson); }
  void SetTalkPerson(CSmPerson* person);
  CSmPerson* GetSearchedNpc() const { return GetPersonByTag(m_uSearchedNpc); }
  void SetSearchedNpc(CSmPerson* person);
  // Clears only when the person is the searched one.
  void ClearSearchedNpc(CSmPerson* person);

 protected:
  // Calls the step of every visible figure of the battle layer (in battle)
  // or the person layer. The figures are held while the walk runs, so a step
  // may take itself or another figure off the map; one that left is skipped.
  void WalkFigures(void (CSmPerson::*step)(float), float dt);
  // Forgets every drop pack (their nodes go with the map).
  void ClearDropPacks();
  // Creates the figures that waited for this map, players first.
  void ReplayPendingFigures();
  // The middle of the walking rectangle (map units) on the solo map.
  float SoloMapCentreX() const;
  // Takes a figure off the map with clean-up; the own player is forgotten.
  void TakeOffMap(CSmPerson* person);
  // The figure of an "Npc", "Monster" or "Corpse" object.
  void BuildMapFigure(SMapObject& object, gx::GxNode* layer, bool personLayer, float tileWidth);
  // The talk person's talk once the transfer's short move is done.
  void OnTransferMoveDone();
  // The first visible NPC figure next to the own player on the layer.
  CSmPerson* FindNpcNear(gx::GxNode* layer, const CSmPerson* self) const;
  // Takes the own player off the map, bare, to survive the reset of a
  // mission change.
  void KeepSelfPlayer(CSmPerson* self);

  gx::GxRect m_tMoveRectOrigin;
  gx::GxRect m_tMoveRect;
  std::string m_strBgMusic;
  bool m_bBuilt = false;
  int m_nMapID = -1;
  int m_nGodBattleShowMode = 0;
  int m_nBattleState = 0;
  int m_nBattleValues[3] = {0, -1, 0};
  bool m_bTouchDown = false;
  gx::GxPoint m_tTouchPoint;
  SCENE_ID m_SceneID;
  gx::GxPoint m_tSelfEntryPoint;
  int m_nSceneState = 0;
  uint32_t m_uSelfPlayer = kNoPerson;
  uint32_t m_uSelectPerson = kNoPerson;
  uint32_t m_uTalkPerson = kNoPerson;
  CAtEffectPlayer* m_pScreenEffect = nullptr;
  uint32_t m_uSearchedNpc = kNoPerson;
  int m_nBuildFinishedCountdown = -1;
  CSmBattleShowTip m_BattleShowTip;
  CSmBattleBloodTip m_BattleBloodTip;
  CSmBuddyMng m_MyBuddyMng;
  CSmBuddyMng m_CheckBuddyMng;
  int m_nShakeLevel = 0;
  // The scale of scene shake levels 1 and 2, made on first use, retained.
  gx::GxFiniteTimeAction* m_pShakes[3] = {};
  bool m_bNewSync = false;
  CSmSceneTipOps m_TipOps;
  std::vector<CSmPerson*> m_FigureWalk;
  // The figures of the person and battle layers, the tiled map and its
  // person layer, found again only when those nodes' children change.
  mutable CFigureIndex m_PersonFigures;
  mutable CFigureIndex m_BattleFigures;
  mutable gx::GxTMXTiledMap* m_pTiledMap = nullptr;
  mutable uint64_t m_uTiledMapStamp = 0;
  mutable gx::GxNode* m_pPersonLayer = nullptr;
  mutable gx::GxTMXTiledMap* m_pPersonLayerMap = nullptr;
  mutable uint64_t m_uPersonLayerStamp = 0;
  // The drop packs on the map by object id, each held until it leaves.
  std::map<uint32_t, CSmDropPack*> m_DropPacks;
  // The own player between a reset for a mission change and its next map.
  CSmPerson* m_pKeptSelfPlayer = nullptr;
  // The fallen player a robbery question is about; -1 none.
  uint32_t m_uRobGID = 0xFFFFFFFF;
};

// The one scene, or null before it is made.
CSmScene* GetScene();
