/*
 * Runs a mission map on the client: it moves the fight through numbered states within stages,
 * limits where the own player may walk, and reports the result to the server. Build sets the
 * mission up and UpdateTimer drives it by mission type. SetMissionState is the central step: it
 * records stage and state, lets ApplySceneState change the scene, then readies the matching waves.
 * States 1 to 5 set the walking range, 6 is a cleared stage and 7 the end. Story and dialogs are
 * reached through the scene hooks.
 */
#include "game/mission/CSmMissionScene.h"

#include "game/battle/playback/CVisibleTo.h"
#include "game/data/CExcelBirthPointTable.h"
#include "game/data/CommonFunctions.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/ScenePendingFigures.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPlayer.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/base/GxArray.h"
#include "gx/platform/GxTime.h"
#include "gx/render/GxTextureCache.h"
#include "gx/sprites/GxSpriteFrameCache.h"

namespace {

constexpr int kFinished = 7;
constexpr int kStageCleared = 6;
// This is a rating, not a state: it goes along with kFinished to mark a mission given up.
constexpr int kAborted = -1;
// The x range (map units) the own player may walk in each scene state 1-5.
constexpr float kAreaRanges[5][2] = {{0, 10}, {0, 17}, {7, 17}, {7, 24}, {14, 24}};
constexpr float kPvpAreaRight = 11;
// Past these x the player enters area 2 and area 3.
constexpr float kAreaGates[2] = {10, 17};

}  // namespace

CSmMissionScene::CSmMissionScene() = default;

CSmMissionScene::~CSmMissionScene() { ClearPreload(); }

CSmMissionScene* GetMissionScene() { return dynamic_cast<CSmMissionScene*>(GetScene()); }

CSmPlayer* CSmMissionScene::SelfPlayer() const { return dynamic_cast<CSmPlayer*>(GetSelfPlayer()); }

bool CSmMissionScene::Build(SCENE_ID sceneId, int missionId, int leftMissionId, uint8_t missionType) {
  if (!EnterMap(sceneId, missionId, leftMissionId)) return false;
  m_nMissionID = missionId;
  m_nState = 0;
  m_nStage = -1;
  // ApplySceneState ignores a state equal to this one, so without the reset a new mission could
  // lose its first state 1.
  m_nSceneState = 0;
  m_nShownStage = -1;
  m_byMissionType = missionType;
  m_bCanStop = false;
  CSmPlayer* self = SelfPlayer();
  if (IsDeadWar() && self) {
    m_wGatesPassed = self->GetDeadWarSelGroup().m_GatesPassed;
    m_tLastBirthPoint = gx::GxPoint(0, 0);
    m_uDeadWarTarget = 0;
    m_WaveMonsters.clear();
    m_nWaveCountdown = -1;
    m_nWavesLeft = 10;
  }
  if (self) self->SetRoleBigState(BIG_STATE_NORMAL);
  if (IsBattleMission()) {
    LoadMissionMonsters();
    m_bFirstTick = true;
    m_nState = 1;
    m_nStage = 1;
    m_nShownStage = 1;
    for (int effect : kPreloadEffects) PreloadEffect(effect);
    // This reaches SetMissionState(1, 1, 0), which starts the mission clock and readies the waves
    // of the first area.
    OnSelfPlayerEnter();
  }
  return true;
}

int CSmMissionScene::SecondsSinceStart() const {
  // Whole seconds, rounded down: 2,999,999 microseconds count as 2.
  return static_cast<int>((gx::GxTime::nowMicroseconds() - m_nStartMicros) / 1000000);
}

void CSmMissionScene::SetMissionState(int stage, int state, int rating) {
  m_nState = state;
  m_nStage = stage;
  // The clock starts with stage 1 only, so the time rating covers all stages together.
  if (state == 1 && stage == 1) m_nStartMicros = gx::GxTime::nowMicroseconds();
  int r = rating;
  // Unless the mission is aborted, the rating passed in is replaced by one worked out from the
  // time taken; callers can therefore pass 0.
  if (state == kFinished) r = rating == kAborted ? kAborted : m_MissionRow.GetTimeRating(SecondsSinceStart());
  ApplySceneState(stage, state, r);
  // A later stage puts the player back at birth point 1, or at (2, 2) when the table has none. The
  // AI is paused while the unit is reset.
  if (state == 1 && stage >= 2) {
    if (auto* self = dynamic_cast<CSmBattleUnit*>(GetSelfPlayer())) {
      SBirthPointInfo birth;
      const gx::GxPoint at =
          GetExcelBirthPointTable().GetBirthPointInfo(1, birth) ? gx::GxPoint(birth.m_fX, birth.m_fY) : gx::GxPoint(2, 2);
      self->SetMapPos(at, true);
      CBattleUnitAI* ai = self->GetAIControl();
      if (ai) ai->Pause();
      self->ResetToNormalState();
      if (ai) ai->Continue();
    }
  }
  if (state == 1 || state == 3 || state == 5) {
    // States 1, 3 and 5 map to areas 1, 2 and 3; for state 3, (3 + 1) / 2 = 2. Only groups of kind
    // 8 to 10 set for this area and stage become ready.
    const int area = (state + 1) / 2;
    for (auto& [index, entry] : m_Waves) {
      if (entry.m_byGroupKind < 8 || entry.m_byGroupKind > 10) continue;
      if (entry.m_nCol33 == area && entry.m_nReleaseStage == stage) entry.m_byReady = 1;
    }
  }
}

void CSmMissionScene::ApplySceneState(int stage, int state, int rating) {
  // Setting the same state again does nothing here, so entering state 7 sends one result however
  // often it is repeated.
  if (state == m_nSceneState) return;
  m_nSceneState = state;
  m_nShownStage = stage;
  m_BattleShowTip.HideGoArrow();
  if (state >= 1 && state <= 5) {
    float left = kAreaRanges[state - 1][0];
    float right = kAreaRanges[state - 1][1];
    if (state == 1 && IsPVPMission()) right = kPvpAreaRight;
    const gx::GxRect& origin = m_tMoveRectOrigin;
    const float x0 = static_cast<float>(MapXtoScreenX(left));
    const float x1 = static_cast<float>(MapXtoScreenX(right));
    // Only the horizontal range changes; the vertical one stays that of the original rectangle.
    // State 3, for example, spans map x 7 to 17.
    SetPlayerMoveRect(gx::GxRect(x0, origin.getMinY(), x1 - x0, origin.size.height));
    if (state == 2 || state == 4) m_BattleShowTip.ShowGoArrow();
    return;
  }
  if (state == kStageCleared) {
    GxNode* layer = GetPersonLayer();
    if (!layer || !layer->getChildren()) return;
    for (gx::GxObject* object : *layer->getChildren()) {
      auto* npc = dynamic_cast<CSmNpc*>(object);
      if (!npc || npc->IsTransPoint() != CSmNpc::kExitTransferPoint) continue;
      // OnChuanSongDian hides the exit when it is used; this sequence ends by making it visible
      // again. The search stops at the first exit found.
      npc->runAction(gx::GxSequence::create(CVisibleTo::create(2, false), CVisibleTo::create(0.01f, true), nullptr));
      break;
    }
    return;
  }
  if (state != kFinished) return;
  SetAllAutoFight(false);
  if (auto* self = dynamic_cast<CSmBattleUnit*>(GetSelfPlayer())) self->SetAutoFight(false);
  SendMissionResult(rating);
}

void CSmMissionScene::SendMissionResult(int rating) {
  // Only an abort or a rating of 1 to 3 is reported; a rating of 0 sends nothing.
  if (rating != kAborted && (rating < 1 || rating > 3)) return;
  // The map a PVP fight returned to keeps its type but runs no fight: a
  // fall there gives no arena fight up.
  if (IsPVPMission() && IsBattleMission()) {
    SCC2CS_CreditBoardFight fight;
    fight.m_RoleID = GetSceneHooks().GetPvpOpponentID();
    fight.m_Byte = rating == kAborted ? 0 : 1;
    SendMsgClientToCenterServer(NMSG_C_CS_BOARD_CreditBoardFightResult, fight, false);
  } else if (IsMonsterMission()) {
    S_C_GS_BattleMissionBegin result;
    result.m_MissionID = static_cast<uint32_t>(m_nMissionID);
    // An abort goes out as 0, since casting -1 to uint8_t would give 255.
    result.m_Sweep = rating == kAborted ? 0 : static_cast<uint8_t>(rating);
    SendMsgClientToGameServer(NMSG_C_GS_BattleMissionBegin, result, false);
  }
}

// The first call sends the abort result, unless the scene is already finished. The second finds
// the scene state at 7 and only records the mission's state.
void CSmMissionScene::AbortMission() {
  ApplySceneState(m_nShownStage, kFinished, kAborted);
  SetMissionState(m_nShownStage, kFinished, kAborted);
}

void CSmMissionScene::FinishMission() { SetMissionState(m_nShownStage, kFinished, 0); }

void CSmMissionScene::CheckAreaAdvance() {
  CSmPerson* self = GetSelfPlayer();
  if (!self) return;
  const float x = self->GetMapPos().x;
  int next = 0;
  // State 2 lets the player walk to x 17, so x can pass 10. At 10.5 the next state is 3, whose
  // range starts at 7 and closes off the way back to the start.
  if (m_nState == 2 && x > kAreaGates[0]) next = 3;
  if (m_nState == 4 && x > kAreaGates[1]) next = 5;
  if (next == 0) return;
  ApplySceneState(m_nShownStage, next, 0);
  SetMissionState(m_nShownStage, next, 0);
}

void CSmMissionScene::UpdateTimer(float dt) {
  CSmScene::UpdateTimer(dt);
  if (m_nMissionID < 1) return;
  // A copy is kept because the cases below clear the flag themselves after using it.
  const bool first = m_bFirstTick;
  switch (m_byMissionType) {
    case 0:
      UpdateMonsterMission(first);
      if (first) SetAllAutoFight(false);
      m_bFirstTick = false;
      CheckAreaAdvance();
      break;
    case kPvpMission: {
      if (first) {
        m_PvpCompanions.clear();
        if (const std::vector<SActBuddyInfo>* lineUp = GetSceneHooks().GetPvpLineUp()) {
          for (const SActBuddyInfo& record : *lineUp) {
            auto* opponent = dynamic_cast<CSmBattleUnit*>(CreatePvpOpponent(record));
            if (!opponent) continue;
            // The tag is the client object ID that CreatePvpOpponent assigned.
            m_PvpCompanions.insert(static_cast<uint32_t>(opponent->getTag()));
            for (uint32_t buffer : kPvpBuffers) opponent->AddBufferByID(buffer);
          }
        }
        SetAllAutoFight(false);
      }
      // The own player wears the three buffers once; re-adding them every
      // tick would stack them without end.
      if (auto* self = dynamic_cast<CSmBattleUnit*>(GetSelfPlayer())) {
        for (uint32_t buffer : kPvpBuffers)
          if (!self->HasBuffer(buffer)) self->AddBufferByID(buffer);
      }
      m_bFirstTick = false;
      CheckAreaAdvance();
      break;
    }
    case 3:
      UpdateDeadWarWaves(first);
      m_bFirstTick = false;
      break;
    case 4:
      PlaceRandomBirthPointMonster(first);
      m_bFirstTick = false;
      break;
    case 5:
      UpdateStoneWaves(first);
      m_bFirstTick = false;
      break;
    default:
      break;
  }
}

void CSmMissionScene::RemoveDeadPerson(CSmPerson* person) {
  if (person) person->removeFromParentAndCleanup(true);
  // Once m_bCanStop is set, taking a body away ends the mission; before that it changes nothing
  // else.
  if (m_bCanStop) SetMissionState(m_nStage, kFinished, 0);
}

void CSmMissionScene::OnChuanSongDian(CSmPerson* npc) {
  // The mission's exit leads to the next stage and is gone until that
  // stage is cleared.
  auto* exit = dynamic_cast<CSmNpc*>(npc);
  if (exit && exit->IsTransPoint() == CSmNpc::kExitTransferPoint) {
    // Leaving stage 1 gives stage 2 in state 1, which also moves the player to the birth point, so
    // the effect below is played after the move.
    SetMissionState(m_nStage + 1, 1, 0);
    exit->setVisible(false);
  }
  if (CSmBattleUnit* self = dynamic_cast<CSmBattleUnit*>(GetSelfPlayer())) self->PlayEffectOnSelf(kTransferEffect);
}

void CSmMissionScene::OnSelfPlayerEnter() {
  CSmScene::OnSelfPlayerEnter();
  if (IsBattleMission()) SetMissionState(1, 1, 0);
}

void CSmMissionScene::OnBuildFinished() {
  CSmScene::OnBuildFinished();
  // The story before a mission is the story dialogue's: without one the
  // scene is ready at once.
  CSmSceneHooks& hooks = GetSceneHooks();
  if (!hooks.HasSceneStory()) {
    OnSceneReady();
    return;
  }
  // OnSceneReady, handed over as the callback below, takes this colour away again.
  m_BattleShowTip.ShowSceneColor(-1, 0.5f, 0.5f, 0, 0, 0, 0.35f);
  hooks.StartSceneStory(this, static_cast<gx::SEL_CALLFUNC>(&CSmMissionScene::OnSceneReady));
}

void CSmMissionScene::OnSceneReady() {
  StartMission();
  ResetSceneDialogs();
  RefreshSceneInfo();
  UpdateNpcTaskSigns();
  m_BattleShowTip.HideSceneColor(0.5f);
  // ResetSceneDialogs leaves the battle controls alone under m_bNewSync, so they are shown here.
  if (m_bNewSync) GetSceneHooks().ShowBattleControls(true);
}

void CSmMissionScene::StartMission() {
  if (!IsBattleMission()) return;
  m_BattleShowTip.ShowBattleStart();
  // When Build has already put the scene into state 1, this returns at once and stage 0 does not
  // replace m_nShownStage.
  ApplySceneState(0, 1, 0);
  // The same goal value serves as a time for display kind 2 and as a kill count for kind 1; other
  // kinds show neither.
  if (m_MissionRow.m_nGoalDisplay == 2) m_BattleShowTip.ShowBattleTimer(static_cast<float>(m_MissionRow.m_nGoalValue));
  if (m_MissionRow.m_nGoalDisplay == 1) m_BattleShowTip.ShowKillCount(m_MissionRow.m_nGoalValue);
  SummonBigHero();
}

void CSmMissionScene::ResetSceneDialogs() {
  CSmSceneHooks& hooks = GetSceneHooks();
  hooks.HideMissionEndDialogs();
  if (IsBattleMission() || m_bNewSync) {
    if (!m_bNewSync) hooks.ShowBattleControls(false);
    hooks.HideStageDialogs();
    hooks.ShowMainScreen(false);
    hooks.HideStoryDialogue();
  } else {
    hooks.ShowBattleControls(false);
    hooks.HideStageDialogs();
    // The main screen shows before a paused story resumes, which covers it.
    if (m_nMapID != kSoloMap) hooks.ShowMainScreen(true);
    hooks.ResumeStoryDialogue();
  }
  hooks.HideBigHeroDlg();
  hooks.ShowNoticeBars(m_nMapID != kSoloMap);
  if (IsPVPMission() && m_byExitKind != kNoExit) {
    hooks.OpenExitDialog(m_byExitKind);
    // Cleared so that the next reset does not open the exit dialog again.
    m_byExitKind = kNoExit;
  }
}

void CSmMissionScene::UpdateNpcTaskSigns() { UpdateAllNpcTaskSigns(); }

void CSmMissionScene::RefreshSceneInfo() {
  GetSceneHooks().RefreshEquipPanel();
  GetSceneHooks().OnSceneBuilt();
}

void CSmMissionScene::UpdateScene(float dt) {
  CSmScene::UpdateScene(dt);
  if (IsBattleMission()) GetSceneHooks().CheckTargetPanelTimeout();
}

bool CSmMissionScene::ResetScene() {
  CSmScene::ResetScene();
  ClearPreload();
  m_byMissionType = 0;
  m_bCanStop = false;
  // Frames go before textures, because a cached frame keeps its texture in use.
  gx::GxSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
  gx::GxTextureCache::sharedTextureCache()->removeUnusedTextures();
  return true;
}

CSmPerson* CSmMissionScene::CreatePvpOpponent(const SActBuddyInfo& record) {
  GxNode* layer = GetPersonLayer();
  // The caller skips a null opponent and goes on with the rest of the line-up.
  if (!m_bBuilt || !layer) return nullptr;
  CSmPlayer* player = CSmPlayer::create();
  player->setTag(static_cast<int>(NextClientObjectID()));
  player->SetAlias(record.m_strTexts[0]);
  player->SetPersonType(PERSON_TYPE_PLAYER);
  // The ID itself is stored in the pointer's bits, so it must be cast back to an integer and never
  // dereferenced.
  player->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(record.m_ExcelID)));
  player->SetPersonDir(0);
  player->BuildPlayer(1, record.m_Kind7Byte, record.m_strTexts[1], -1, false);
  player->setVisible(true);
  player->setAnchorPoint(gx::GxPoint(0, 0));
  layer->addChild(player);
  player->SetMapPos(gx::GxPoint(7.0f, 1.5f), true);
  player->SetCorpse(true);
  player->SetGodCamp(2);
  player->InitFromBuddyInfo(record);
  GetSceneHooks().AddPlayerSkills(player, record);
  player->SetSpeed(2.2f);
  // The AI is made last, after the record's data, the skills and the speed are in place.
  player->CreateAIControl();
  return player;
}

// The own player's death loses the fight and the target's death wins it. Otherwise only wave
// monsters matter, handled by the kind of dead war; deaths of other players are ignored.
void CSmMissionScene::OnDeadWarPersonDead(CSmPerson* person) {
  if (!IsDeadWar() || !person) return;
  if (person == GetSelfPlayer()) {
    ReportDeadWarLose();
    return;
  }
  if (person->IsPlayer()) return;
  const auto id = static_cast<uint32_t>(person->getTag());
  if (id == m_uDeadWarTarget) {
    EndDeadWarWaves();
    ReportDeadWarWin();
    // The target's ID is replaced so that a second call for the same death does not report another
    // win.
    m_uDeadWarTarget = 0xFFFFFFFF;
    return;
  }
  if (!IsWaveMonster(id)) return;
  if (IsNormalDeadWar()) {
    RemoveWaveMonster(id);
  } else if (IsEntrtmDeadWar()) {
    auto* npc = dynamic_cast<CSmNpc*>(person);
    // An NPC already waiting to die is passed over; a wave monster that is no CSmNpc still counts.
    if (!npc || !npc->IsAIWaitDie()) OnStoneWaveMonsterDead(person);
  }
}

void CSmMissionScene::ReportDeadWarWin() { SendDeadWarResult(true); }

void CSmMissionScene::ReportDeadWarLose() { SendDeadWarResult(false); }

void CSmMissionScene::SendDeadWarResult(bool win) {
  GetSceneHooks().ShowBattleControls(false);
  S_C_GS_DeadWar_SelGroupRt result;
  const CSmPlayer* self = SelfPlayer();
  // Without an own player the result goes out for group 0.
  result.m_Group = self ? self->GetDeadWarSelGroup().m_ChosenGroup : 0;
  result.m_Byte = 0;
  result.m_bFlag = win;
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarSelGroupRt, result, false);
}
