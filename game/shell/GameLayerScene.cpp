/*
 * Moves the own player between maps and missions. A room record from the server, a mission entry
 * or a leave fills m_sEnterRoom and starts a preload; UpdateMapLoading then works through the
 * map's tilesets over several calls, and BuildLoadedScene builds the scene and sends the load
 * reports. The mission being entered, left and running are kept in three ids, with -1 for none,
 * and m_nSavedMapID remembers the map to return to. The remaining methods pass skill and effect
 * calls on to the combat code.
 */
#include <string>

#include "game/combat/skill/CCombatUnitLink.h"
#include "game/combat/skill/CSkillBulletMng.h"
#include "game/combat/skill/UnitSkillUse.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/CSmFileUtils.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/mission/CSmMissionScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/CSmGameLayer.h"
#include "game/state/GameData.h"
#include "gx/base/GxArray.h"
#include "gx/maps/GxTMXMapInfo.h"
#include "gx/maps/GxTMXTilesetInfo.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kEnterProgress = 20;
constexpr int kGoMapProgress = 10;
constexpr int kBuiltProgress = 50;
constexpr int kTilesetProgress = 2;
constexpr int kTeamMissionMode = 5;
const char kSceneFolder[] = "Images/god_res/Scene/";

// These are the dead-war kinds 0 to 2 shifted up by 3, as EnterDeadWarMission passes them.
bool IsDeadWarKind(uint8_t kind) { return kind >= 3 && kind <= 5; }

// Sends the load report and then the room answer for the same scene. Phase 0 reports a map built
// outside a mission entry, phase 1 the end of a mission.
void SendSceneLoaded(const SGS2CC_EnterRoom& room, uint8_t phase) {
  S_C_GS_ClientSceneLoadOK loaded;
  loaded.m_SceneID = room.m_SceneID;
  loaded.m_Phase = phase;
  SendMsgClientToGameServer(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded, false);
  SCC2GS_EnterRoomReturn entered;
  entered.m_Result = 0;
  entered.m_RoomKind = room.m_RoomKind;
  entered.m_SceneID = room.m_SceneID;
  SendMsgClientToGameServer(NMSG_C_GS_SCENE_EnterRoomReturn, entered, false);
}

}  // namespace

// Gives back the reference taken in StartPreload. The counter of -1 means that no map is loading,
// so it is reset even when no map is held.
void CSmGameLayer::ReleasePreloadMap() {
  if (m_pPreloadMap != nullptr) {
    m_pPreloadMap->release();
    m_pPreloadMap = nullptr;
  }
  m_nPreloadTileset = -1;
}

// Drops any preload still running, so the latest target wins. When the map has no scene file or
// cannot be read, the loading screen is hidden again and no scene will be built.
bool CSmGameLayer::StartPreload(int mapId) {
  const std::string file = CSmScene::GetSceneFileName(mapId);
  if (file.empty()) {
    gx::GxLog("StartPreload: no scene file for map <%d>", mapId);
    ReleasePreloadMap();
    GetUIRoot().m_UILoading.setVisible(false);
    return false;
  }
  ReleasePreloadMap();
  gx::GxTMXMapInfo* map = gx::GxTMXMapInfo::formatWithTMXFile((kSceneFolder + file).c_str());
  if (map == nullptr) {
    gx::GxLog("StartPreload: cannot read the tile map of map <%d>", mapId);
    GetUIRoot().m_UILoading.setVisible(false);
    return false;
  }
  // The map is needed over many later calls, so it is kept alive here until ReleasePreloadMap.
  map->retain();
  m_pPreloadMap = map;
  m_nPreloadTileset = 0;
  return true;
}

void CSmGameLayer::OnEnterRoom(const uint8_t* payload, uint32_t length) {
  if (!ReadFromSerializeBufferEx(m_sEnterRoom, payload, length, "m_sEnterRoom", __FILE__, __LINE__)) {
    return;
  }
  ShowLoading(kEnterProgress);
  StartPreload(m_sEnterRoom.m_SceneID.m_MapID);
}

// Returns true only when no map is loading. Each call handles one tileset from the end of the
// list, which spreads the file work out: a map with three tilesets takes three calls, and a fourth
// builds the scene and still returns false.
bool CSmGameLayer::UpdateMapLoading() {
  if (m_nPreloadTileset < 0) {
    return true;
  }
  gx::GxArray* tilesets = m_pPreloadMap->getTilesets();
  gx::GxObject* last = tilesets != nullptr ? tilesets->lastObject() : nullptr;
  if (last == nullptr) {
    ReleasePreloadMap();
    BuildLoadedScene();
    return false;
  }
  ++m_nPreloadTileset;
  auto* tileset = static_cast<gx::GxTMXTilesetInfo*>(last);
  if (gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils()) {
    files->converPathAndCopyFile(tileset->m_sSourceImage.c_str());
  }
  // Removed only after its image path has been used, since the array may hold the last reference
  // to the tileset.
  tilesets->removeLastObject();
  m_Screens.AddLoadingProgress(kTilesetProgress);
  return false;
}

void CSmGameLayer::BuildLoadedScene() {
  if (!m_pScene->Build(m_sEnterRoom.m_SceneID, m_nEnterMissionID, m_nLeaveMissionID, m_byMissionKind)) {
    gx::GxLog("m_Scene.Build failed <%d>", m_sEnterRoom.m_SceneID.m_MapID);
    GetUIRoot().m_UILoading.setVisible(false);
    return;
  }
  // Both tests look at the ids of the change in progress. Entering a mission sends no report, a
  // plain map change sends phase 0, and leaving a mission sends phase 0 and then phase 1.
  if (m_nEnterMissionID < 1) {
    SendSceneLoaded(m_sEnterRoom, 0);
  }
  if (m_nLeaveMissionID > 0) {
    SendSceneLoaded(m_sEnterRoom, 1);
  }
  ShowLoading(kBuiltProgress);
  if (m_nLeaveMissionID == kNewHandMissionID) {
    SendNewGutStepGoNext();
    GetUIRoot().m_UIBattle.setVisible(false);
    GetUIRoot().m_UIItemGetShowDlg.SetWaitFight(0);
  }
  // The ids move on only now, because the build and the reports above still need them. After a
  // leave the entered id is -1, so no mission counts as running.
  m_nRunningMissionID = m_nEnterMissionID;
  m_nEnterMissionID = -1;
  m_nLeaveMissionID = -1;
}

// Only asks the server and shows the loading screen; no preload starts here. The shown map needs
// no request.
void CSmGameLayer::ChangeMap(int mapId) {
  if (m_pScene->GetMapID() == mapId) {
    return;
  }
  S_C_GS_GoMap go;
  go.m_SceneID = SCENE_ID(static_cast<uint16_t>(mapId), 0);
  SendMsgClientToGameServer(NMSG_C_GS_SCENE_GoMap, go, false);
  ShowLoading(kGoMapProgress);
}

// A mission that is running or already being entered is not started again unless forced. An
// unknown id ends the loading screen before any state has changed.
void CSmGameLayer::EnterMission(int missionId, uint8_t kind, bool force) {
  const int current = m_nRunningMissionID;
  const bool another = current != missionId && m_nEnterMissionID != missionId;
  if (!force && !another) {
    return;
  }
  SExcelMissionSel mission;
  if (!GetMissionSel(missionId, mission)) {
    gx::GxLog("EnterMission: unknown mission <%d>", missionId);
    GetUIRoot().m_UILoading.setVisible(false);
    return;
  }
  if (!IsDeadWarKind(kind)) {
    // A forced restart keeps the saved map: storing it again would save the mission's own map, and
    // leaving would lead back into it.
    if (another) {
      m_nSavedMapID = m_pScene->GetMapID();
    }
  } else {
    // A dead-war run's fighter wears the bonus of its record, the last one
    // taken off first.
    if (auto* self = dynamic_cast<CSmPlayer*>(m_pScene->GetSelfPlayer())) self->ApplyDeadWarBonus();
    // Must read m_byMissionKind before it is overwritten below. Going from one dead-war run to the
    // next keeps the map from before the first run as the way back.
    if (!IsDeadWarKind(m_byMissionKind)) m_nSavedMapID = m_pScene->GetMapID();
  }
  m_nEnterMissionID = missionId;
  m_nLeaveMissionID = -1;
  m_byMissionKind = kind;
  m_sEnterRoom.m_SceneID = SCENE_ID(static_cast<uint32_t>(mission.m_nCol25));
  // No room record arrives for a mission entered this way, so the figure's present position is
  // used as its birth position.
  if (CSmPerson* self = m_pScene->GetSelfPlayer()) {
    m_sEnterRoom.m_BirthX = self->GetMapPos().x;
    m_sEnterRoom.m_BirthY = self->GetMapPos().y;
  }
  // The dungeon-end dialog learns the mission; the stage dialogs go once
  // the mission's map is ready.
  GetUIRoot().m_FuBenJieShuDlg.SetCurMissionID(static_cast<uint32_t>(missionId));
  ShowLoading(kEnterProgress);
  StartPreload(m_sEnterRoom.m_SceneID.m_MapID);
}

void CSmGameLayer::EnterDeadWarMission(int missionId, int deadWarKind) {
  if (deadWarKind < 0 || deadWarKind > 2) {
    return;
  }
  // Forced, so the same mission can be started again for a new run; kind 0 becomes 3 and kind 2
  // becomes 5.
  EnterMission(missionId, static_cast<uint8_t>(deadWarKind + 3), true);
}

void CSmGameLayer::LeaveMissionScene(int code) {
  // With no mission running and no map loading, leaving can only mean the combat on the shown map,
  // which is ended by building that map again.
  if (m_nRunningMissionID < 1 && !IsMapLoading() && m_pScene->IsBuild() && m_pScene->IsNeedSyncBattleInfo()) {
    LeaveFieldCombat();
    return;
  }
  // Stops when there is no map to return to, or when the mission named by code is already being
  // left.
  if (m_nSavedMapID == -1 || m_nLeaveMissionID == code) {
    return;
  }
  m_Screens.HideMessageBox();
  if (CSmMissionScene* scene = GetMissionScene(); scene != nullptr && scene->IsDeadWar()) {
    scene->ResetDeadWarWaves();
  }
  m_sEnterRoom.m_SceneID = SCENE_ID(static_cast<uint16_t>(m_nSavedMapID), 0);
  m_nEnterMissionID = -1;
  // The running id is kept as the one being left, so that BuildLoadedScene can send phase 1 and go
  // on with the story after the new-hand mission.
  m_nLeaveMissionID = m_nRunningMissionID;
  ShowLoading(kEnterProgress);
  StartPreload(m_nSavedMapID);
}

void CSmGameLayer::LeaveFieldCombat() {
  // The shown map is built again: its field combat ends with it, the main
  // screen comes back, and the load report has the server stand the map's
  // figures anew.
  m_Screens.HideMessageBox();
  // The whole scene id is taken over, copy number included, so the same scene is built again
  // rather than just the same map.
  m_sEnterRoom.m_SceneID = m_pScene->GetSceneID();
  m_nLeaveMissionID = -1;
  ShowLoading(kEnterProgress);
  StartPreload(m_sEnterRoom.m_SceneID.m_MapID);
}

// Only sends the request, with an empty message; the scene itself is left through
// LeaveMissionScene. In a team mission the player also leaves the team.
void CSmGameLayer::RequestLeaveMission() {
  SSimpleComMsg msg;
  SendMsgClientToGameServer(NMSG_C_GS_SCENE_LeaveCopy, msg, false);
  if (GetMissionMode() == kTeamMissionMode) {
    GetTeamClientSystem()->LeaveTeam();
  }
}

int CSmGameLayer::GetMissionMode() { return g_GameData.m_byMissionMode; }

// The leading :: is needed: without it the call would find this method again and never end.
void CSmGameLayer::AddPlayerSkills(CSmPerson* player, const SActBuddyInfo& record) { ::AddPlayerSkills(player, record); }

void CSmGameLayer::StartSyncedSkill(CSmPerson* unit, const SNewSync_UseSkill& use) {
  // A figure that is not a battle unit cannot use the skill, so the sync is ignored for it, as it
  // is for a null unit.
  if (auto* battleUnit = dynamic_cast<CSmBattleUnit*>(unit)) ::StartSyncedSkill(*battleUnit, use);
}

void CSmGameLayer::AddBuffer(CSmPerson* unit, int effectId, int level) { AddTableBuffer(unit, effectId, level); }

void CSmGameLayer::UpdateSkillBullets(SCENE_ID scene, float dt) { GetSkillBulletMng().UpdateSkillBullets(scene, dt); }

void CSmGameLayer::ClearSkillBullets(SCENE_ID scene) { GetSkillBulletMng().ClearSkillBullets(scene); }
