// The big-hero chapter page's runs: the stage run rules at consumption kind
// 8, extra runs bought under VIP right 8, and the run again after a battle.
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/missions/CSmUIBigHeroChild2Dlg.h"
#include "game/dialogs/missions/StageRunRules.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/state/GameData.h"

namespace {

// The VIP right that counts the big-hero runs bought per day.
constexpr uint16_t kBigHeroRunRight = 8;

}  // namespace

void CSmUIBigHeroChild2Dlg::DoChallenge(gx::GxObject* sender) {
  const int row = RowOf(sender);
  if (row < 0 || row >= kRows || !HasRunStamina(kConsumeKind)) return;
  g_GameData.m_byCurConsumeKind = kConsumeKind;
  const SGodMissionInfo& mission = m_Rows[row];
  if (mission.IsCanFreeEnter()) {
    ShowGameWaiting(true);
    SelectMission(row);
    m_nEnteredRow = row;
    SendPrepare(m_Rows[row].m_MissionID);
    return;
  }
  OfferExtraRun(mission.m_MissionID, kBigHeroRunRight, m_nBuyMissionID, [this] { OnBuyTimesOK(); },
                [this] { OnGoVipOK(); });
}

void CSmUIBigHeroChild2Dlg::SendPrepare(uint32_t missionID) {
  S_C_GS_BattleMissionPrepare prepare;
  prepare.m_MissionID = missionID;
  SendMsgClientToGameServer(NMSG_C_GS_BattleMissionPrepare, prepare, false);
}

void CSmUIBigHeroChild2Dlg::OnBuyTimesOK() {
  SSimpleComMsg buy;
  buy.AddInt(m_nBuyMissionID);
  SendMsgClientToGameServer(NMSG_C_GS_MISSION_BuyExtraRun, buy, false);
}

void CSmUIBigHeroChild2Dlg::OnGoVipOK() {
  setVisible(false);
  // The privileges open on the next VIP level's page.
  if (CSmUIBase* ui = GetUI()) ui->m_UINewVipRightsShow.ShowDlg(false);
}

void CSmUIBigHeroChild2Dlg::DoAgain() {
  const int row = m_nEnteredRow;
  if (row < 0 || row >= kRows || !HasRunStamina(kConsumeKind)) return;
  g_GameData.m_byCurConsumeKind = kConsumeKind;
  // The run just finished counts first.
  SGodMissionInfo& mission = m_Rows[row];
  ++mission.m_RunsToday;
  if (!mission.IsCanFreeEnter()) {
    ShowMsgBox(UTF8ToGB18030("该副本今日进入免费次数已经用完！"));
    return;
  }
  ShowGameWaiting(true);
  SendPrepare(mission.m_MissionID);
}
