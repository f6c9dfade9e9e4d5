// The stage selection dialog's run rules: the bag-space warning, the stamina
// test, free runs, runs bought for ingots within the day's VIP allowance,
// and the three stars a sweep needs.
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/missions/CSmUIMissionSelDlg.h"
#include "game/dialogs/missions/StageRunRules.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/GameData.h"

namespace {

// Free bag slots below which a run warns first.
constexpr uint16_t kBagSlotsWanted = 3;
// The text spells out the number 3, so it has to change together with kBagSlotsWanted.
constexpr const char* kBagWarning = "背包空间不足，请整理背包，确保有3个以上的空位！";
// The VIP right that counts the runs of one stage bought per day.
constexpr uint16_t kExtraRunRight = 4;

}  // namespace

void CSmUIMissionSelDlg::OnDo() { RunWhenBagHasRoom(kBagSlotsWanted, kBagWarning, [this] { DoChallenge(); }); }

void CSmUIMissionSelDlg::OnSaoDang() { RunWhenBagHasRoom(kBagSlotsWanted, kBagWarning, [this] { DoFastDo(); }); }

// Null when no slot is chosen, the index lies outside the cells or the stage is locked, so callers
// test the result first. The pointer leads into m_Slots, whose entries OnMissionList overwrites.
const SGodMissionInfo* CSmUIMissionSelDlg::SelectedStage() const {
  if (m_nSelSlot < 0 || m_nSelSlot >= kCells || m_Slots[m_nSelSlot].IsLock()) return nullptr;
  return &m_Slots[m_nSelSlot];
}

bool CSmUIMissionSelDlg::HasStamina() const { return HasRunStamina(GetConsumeKind()); }

void CSmUIMissionSelDlg::OfferPurchase(const SGodMissionInfo& stage) {
  OfferExtraRun(stage.m_MissionID, kExtraRunRight, m_nBuyStageID, [this] { OnBuyTimesOK(); }, [this] { OnGoVipOK(); });
}

// The callback takes no argument and reads the stage from m_nBuyStageID. It sends the purchase and
// nothing more; no run starts from here.
void CSmUIMissionSelDlg::OnBuyTimesOK() {
  SSimpleComMsg buy;
  buy.AddInt(m_nBuyStageID);
  SendMsgClientToGameServer(NMSG_C_GS_MISSION_BuyExtraRun, buy, false);
}

void CSmUIMissionSelDlg::OnGoVipOK() {
  setVisible(false);
  // The privileges open on the next VIP level's page.
  if (CSmUIBase* ui = GetUI()) ui->m_UINewVipRightsShow.ShowDlg(false);
}

void CSmUIMissionSelDlg::SendPrepare(uint32_t stageID) {
  ShowGameWaiting(true);
  S_C_GS_BattleMissionPrepare prepare;
  prepare.m_MissionID = stageID;
  SendMsgClientToGameServer(NMSG_C_GS_BattleMissionPrepare, prepare, false);
}

void CSmUIMissionSelDlg::DoChallenge() {
  const SGodMissionInfo* stage = SelectedStage();
  if (stage == nullptr || !HasStamina()) return;
  // Recorded before the free-run test, so the value is set even when the purchase is offered
  // instead of a run.
  g_GameData.m_byCurConsumeKind = GetConsumeKind();
  if (!stage->IsCanFreeEnter()) {
    OfferPurchase(*stage);
    return;
  }
  SendPrepare(stage->m_MissionID);
  // The comparison needs the task's stage before the next line clears it. With task stage 12,
  // starting 12 gives true; a later start compares against kNoID.
  m_bLastMissionTask = m_TaskSceneID == stage->m_MissionID;
  m_TaskSceneID = kNoID;
}

void CSmUIMissionSelDlg::DoFastDo() {
  HideItemTips();
  const SGodMissionInfo* stage = SelectedStage();
  if (stage == nullptr || !HasStamina()) return;
  // Tested before the stars, so a stage without a free run leads to the purchase offer whatever
  // its star count.
  if (!stage->IsCanFreeEnter()) {
    OfferPurchase(*stage);
    return;
  }
  if (!stage->IsCanFastDo()) {
    ShowMsgBox(UTF8ToGB18030("必须3星才能扫荡！"));
    return;
  }
  SendSweep(stage->m_MissionID);
}

// A sweep sends the begin request directly; the prepare request of a normal run is left out.
void CSmUIMissionSelDlg::SendSweep(uint32_t stageID) {
  S_C_GS_BattleMissionBegin sweep;
  sweep.m_MissionID = stageID;
  sweep.m_Sweep = 1;
  sweep.m_SecondFlag = 1;
  SendMsgClientToGameServer(NMSG_C_GS_BattleMissionBegin, sweep, false);
}

// Serves the repeated run. Unlike DoChallenge it offers no purchase: without a free run the
// caller's text is shown and false returned.
bool CSmUIMissionSelDlg::PrepareIfFree(const SGodMissionInfo& stage, const char* noRunText) {
  if (!stage.IsCanFreeEnter()) {
    ShowMsgBox(UTF8ToGB18030(noRunText));
    return false;
  }
  SendPrepare(stage.m_MissionID);
  return true;
}

void CSmUIMissionSelDlg::DoAgain() {
  if (SelectedStage() == nullptr || !HasStamina()) return;
  RunAgain("今天的免费次数已经用完");
}

// Needs a valid m_nSelSlot, which DoAgain secures by testing SelectedStage first.
bool CSmUIMissionSelDlg::RunAgain(const char* noRunText) {
  // The run just finished counts first.
  SGodMissionInfo& stage = m_Slots[m_nSelSlot];
  // This raises the count in the dialog's own copy before IsCanFreeEnter is asked; the next stage
  // list replaces that copy through FillCell.
  ++stage.m_RunsToday;
  return PrepareIfFree(stage, noRunText);
}
