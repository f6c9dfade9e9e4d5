// The game-server messages of the stages and missions: the stage lists of the
// stage dialogs, the battle preparation that enters a mission, the stamina
// costs and counters, and the world boss's lists and running activities.
// A record that cannot be read is dropped.
#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WorldBossRecords.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/mission/CSmMissionScene.h"
#include "game/shell/CSmGameLayer.h"
#include "game/shell/DispatchRead.h"
#include "game/state/GameData.h"

namespace {

// The orders of a battle preparation.
enum EPrepareKind : int { eEnterMission = 0, eEnterDeadWar = 1, eEnterPvp = 2 };
// The mission of a PVP fight.
constexpr int kPvpMissionID = 3000;
// The bought run's tip, and the messages of the world boss.
constexpr uint16_t kExtraRunBought = 37018;
const char kExtraRunBoughtTip[] = "购买副本次数成功!";
// The consumption kinds whose stamina figures dialogs show: the stages, the
// arena, the elite stages; kinds up to the last per-kind one also change
// the activity window's selected activity, except the robbery and the elite stages.
constexpr uint8_t kStageKind = 0;
constexpr uint8_t kRobberyKind = 1;
constexpr uint8_t kArenaKind = 2;
constexpr uint8_t kEliteKind = 3;

// The low byte of a count, as the main screen's badges take it.
int LowByte(uint16_t value) { return value & 0xFF; }

}  // namespace

bool CSmGameLayer::DispatchMissionCase(uint16_t id, const NFX30::MPackHeader& header) {
  switch (id) {
    case NMSG_GS_C_GodMissionList:
      if (SGodMissionListStruct list; Read(list, header, "sMissionList", __LINE__)) OnMissionList(list);
      return true;
    case NMSG_GS_C_GodBattleNew_Prepare: {
      SGodBattleNew_Prepare* prepare = &GetUIRoot().m_UIBattle.m_sBattlePrepareData;
      if (Read(*prepare, header, "GetUI()->m_UIBattle.m_sBattlePrepareData", __LINE__)) OnBattlePrepare(prepare->m_Values);
      return true;
    }
    case kExtraRunBought:
      m_Screens.ShowTip(kExtraRunBoughtTip);
      return true;
    case NMSG_GS_C_VigorConsumeInfo:
      if (VigorConsumeInfo info; Read(info, header, "sVigorConsumeInfo", __LINE__)) OnVigorConsumeInfo(info);
      return true;
    case NMSG_GS_C_BOSS_HitBossFrontList:
      if (PlayerHitBossFrontList list; Read(list, header, "sPlayerHitBossFrontList", __LINE__)) {
        GetUIRoot().m_UIBossInner.SetFrontList(list);
      }
      return true;
    case NMSG_GS_C_BOSS_HitBossSortInfo:
      if (SHitBossSortInfo sort; Read(sort, header, "sHitBossSortInfo", __LINE__)) {
        GetUIRoot().m_UIBossResult.SetSortInfo(sort);
      }
      return true;
    case NMSG_GS_C_BOSS_SelfHitBossInfo:
      if (PlayerHitBossInfo self; Read(self, header, "sSelfInfo", __LINE__)) {
        GetUIRoot().m_UIBossInner.SetSelfInfo(self);
      }
      return true;
    case NMSG_GS_C_BOSS_ActivityStarted:
    case NMSG_GS_C_BOSS_ActivityStopped:
      if (SSimpleComMsg msg; Read(msg, header, "sCurInfo", __LINE__)) OnRunningActivity(id == NMSG_GS_C_BOSS_ActivityStarted, msg);
      return true;
    case NMSG_GS_C_ACTIVITY_NewActivitySync:
      if (Read(g_GameData.m_sCurDoingNewAcivity, header, "g_GameData.m_sCurDoingNewAcivity", __LINE__)) {
        GetUIRoot().m_UIBoss.RefreshOpenActivity();
      }
      return true;
    default:
      return false;
  }
}

void CSmGameLayer::OnMissionList(const SGodMissionListStruct& list) {
  // The first dialog shown takes it: the stages, the elite stages, the
  // activity stages (their dialog or the activity window), the team
  // expedition's sub-window, the big-hero chapters.
  CSmUIBase& ui = GetUIRoot();
  if (ui.m_UIMissionSelDlg.isVisible()) {
    ui.m_UIMissionSelDlg.OnMissionList(list);
  } else if (ui.m_UIJingYingMissionSelDlg.isVisible()) {
    ui.m_UIJingYingMissionSelDlg.OnMissionList(list);
  } else if (ui.m_UIActivityMissionDlg.isVisible() || ui.m_UIActivitySelWnd.isVisible()) {
    ui.m_UIActivityMissionDlg.OnMissionList(list);
  } else if (ui.m_UITeamEyptSel.isVisible()) {
    ui.m_UITeamEyptSel.GetEypteWnd()->SetMissionList(list);
    ShowWaiting(false);
  } else if (ui.m_UIBigHeroDlg.isVisible()) {
    ui.m_UIBigHeroDlg.GetBigHeroChild2Dlg()->OnMissionList(list);
  }
}

void CSmGameLayer::OnVigorConsumeInfo(const VigorConsumeInfo& info) {
  if (!g_GameData.ApplyVigorConsume(info)) return;
  const VigorConsumeInfo& stored = g_GameData.m_VigorConsumeInfo;
  const uint8_t kind = info.m_Selector;
  const bool whole = kind == VigorConsumeInfo::kWholeTable;
  if (whole || kind == kStageKind) GetUIRoot().m_UIMissionSelDlg.RefreshTiLi();
  if (whole || kind == kEliteKind) GetUIRoot().m_UIJingYingMissionSelDlg.RefreshTiLi();
  CSmUIMain& main = GetUIRoot().m_UIMain;
  if (whole || kind == kArenaKind) main.RefreshMoneyAndVigor();
  // The stages' runs badge the task button; the stages' and the elite
  // stages' runs go to the screen's count hook.
  if (whole || kind == kStageKind) {
    main.SetTrackBadge(LowByte(stored.m_B[kStageKind]));
    main.OnVigorCountHook(LowByte(stored.m_B[kStageKind]));
  }
  if (whole || kind == kEliteKind) main.OnVigorCountHook(LowByte(stored.m_B[kEliteKind]));
  if (kind == kArenaKind) GetUIRoot().m_UIGymkhana.RefreshPlayerInfo();
  if (kind != kRobberyKind && kind != kEliteKind) GetUIRoot().m_UIActivitySelWnd.RefreshSelectedInfo();
}

void CSmGameLayer::OnRunningActivity(bool started, const SSimpleComMsg& msg) {
  uint32_t activity = 0xFFFFFFFF;
  if (!msg.GetULong(1, activity)) return;
  std::map<uint32_t, uint8_t>& running = g_GameData.m_sCurDoingNewAcivity.m_Activities;
  const bool known = running.count(activity) != 0;
  if (started == known) return;
  if (started) {
    running[activity] = 0;
  } else {
    running.erase(activity);
  }
  GetUIRoot().m_UIBoss.RefreshOpenActivity();
}

void CSmGameLayer::OnBattlePrepare(const SSimpleComMsg& orders) {
  ShowWaiting(false);
  int kind = -1;
  orders.GetInt(1, kind);
  int value = -1;
  const bool hasValue = orders.GetInt(2, value);
  switch (kind) {
    case eEnterMission:
      // Without a mission id there is nothing to enter.
      if (hasValue) EnterMission(value, 0, true);
      break;
    case eEnterPvp:
      EnterMission(kPvpMissionID, CSmMissionScene::kPvpMission, true);
      break;
    case eEnterDeadWar: {
      auto* self = dynamic_cast<CSmPlayer*>(m_pScene->GetSelfPlayer());
      if (!self) break;
      self->SetDeadWarGroup(value);
      GetUIRoot().m_UIDeadWar_BgDlg.SetShowBattle(true);
      EnterDeadWarMission(self->GetDeadWarRollA(), self->GetDeadWarRollB());
      break;
    }
    default:
      break;
  }
}
