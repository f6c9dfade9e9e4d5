#include "game/dialogs/battle/CBattleFinish.h"

#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"
#include "game/dialogs/battle/BattleControlDlg_2.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/main/CSmUINewHand.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/SoundPlaying.h"

namespace {

// A queued story dialogue of this kind plays before the win of a stage battle.
constexpr uint8_t kWinTalkKind = 2;
constexpr float kTintAlpha = 0.35f;
constexpr float kTintFade = 0.5f;
// The mission scene's exit type and the leave reason of a battle that ends
// the mission.
constexpr int kBattleExitType = 4;
constexpr int kBattleLeaveReason = 11;

CSmBattleShowTip* BattleTip() {
  CSmScene* scene = GetScene();
  return scene ? scene->GetBattleShowTip() : nullptr;
}

void SendBattleFinished() {
  SCC2GSMessageBase finished;
  SendMsgClientToGameServer(NMSG_C_GS_BattleFinished, finished, false);
}

// The HUD, its pad and the battle-knowledge dialog give way; the tip layer
// hides its countdown and kill counter.
void HideFieldControls() {
  if (CSmUIBase* ui = GetUI()) {
    ui->m_BattleControlDlg.setVisible(false);
    ui->m_BattleControlDlg_2.setVisible(false);
    ui->m_BattleKnow.setVisible(false);
  }
  if (CSmBattleShowTip* tip = BattleTip()) tip->HideBattleInfo(true);
}

// A tutorial step that came with the battle points on: the top bar's menu
// entry or the main screen's panel entry of its type (neither for others).
void PointTutorialOn(CSmUIBase& ui) {
  const uint8_t type = ui.m_UINewHand.GetCurNewHandType();
  ui.m_UIMainUp.InsertMenuButton(CSmUINewHand::GetTopBarMenuIndex(type));
  ui.m_UIMain.FlyInFirstRowButton(CSmUINewHand::GetMainMenuIndex(type));
}

void PlaySceneMusic() {
  if (CSmScene* scene = GetScene()) PlayBgMusic(scene->GetBgMusicName().c_str(), true);
}

}  // namespace

void CBattleFinish::Finish(const SGodBattle_Result& result, bool repeatedLoss) {
  m_Result = result;
  if (CSmBattleUnit* self = GetMyBattleUnit()) {
    self->SetAutoFight(false);
    if (result.m_Won != 0) self->SetRoleBigState(BIG_STATE_WIN);
    if (CGLSkillDataMng_SwardSoul* skills = self->GetSkillDataMng()) skills->ClearCurIntonateSkill();
  }
  switch (result.m_Kind) {
    case eGodBattle_Stage:
      if (result.m_NoShow == 0) FinishStage(result);
      break;
    case eGodBattle_LeaveMission:
      if (CGameLayerOps* game = GetGameLayerOps()) game->SetMissionExitType(kBattleExitType);
      GetSceneHooks().LeaveMissionScene(kBattleLeaveReason);
      SendBattleFinished();
      break;
    case eGodBattle_DeadWar:
      if (CSmUIBase* ui = GetUI()) {
        ui->m_BattleControlDlg.setVisible(false);
        ui->m_UIDeadWar_ResultDlg.ShowDlg(result.m_Won != 0, result.m_DeadWar);
      }
      break;
    case eGodBattle_Arena:
      if (result.m_Won == 0) {
        if (CSmUIBase* ui = GetUI()) ui->m_UIMissionFail.ShowFail(true, repeatedLoss);
      } else {
        if (CSmUIBase* ui = GetUI()) ui->m_UIPVPResult.ShowDlg(result.m_Arena);
      }
      SendBattleFinished();
      break;
    case eGodBattle_Story:
      if (CGameLayerOps* game = GetGameLayerOps()) game->ContinueStory();
      m_Screen.setVisible(false);
      // The top bar the playback hid comes back with the map.
      if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.SetBarHidden(false, true);
      PlaySceneMusic();
      if (CSmUIBase* ui = GetUI()) ui->m_UIItemGetShowDlg.SetWaitFight(0);
      break;
    default:
      break;
  }
}

void CBattleFinish::FinishStage(const SGodBattle_Result& result) {
  HideFieldControls();
  CSmBattleShowTip* tip = BattleTip();
  if (result.m_Won == 0) {
    if (tip) tip->ShowBattleLose();
    PlayBgMusic("gameover.mp3", true);
    return;
  }
  SCorrespondControlMng& queue = GetCorrespondControlMng();
  const auto& talks = queue.GetGutTalks();
  CSmUIBase* ui = GetUI();
  if (!talks.empty() && talks.front().m_Byte == kWinTalkKind && ui != nullptr) {
    if (tip) tip->ShowSceneColor(-1.0f, kTintFade, kTintFade, 0.0f, 0.0f, 0.0f, kTintAlpha);
    // The entry leaves the queue once its dialogue has started.
    ui->m_UIGutTalk.SetTalkInfo(talks.front());
    ui->m_UIGutTalk.StartTalk(this, gx::gxSelector(&CBattleFinish::ShowWin));
    SExcelGutTalkTableListInfo started;
    queue.TakeFirstGutTalk(started);
    return;
  }
  ShowWin();
}

void CBattleFinish::ShowWin() {
  PlayBgMusic("win.mp3", false);
  if (CSmBattleShowTip* tip = BattleTip()) tip->HideSceneColor(kTintFade);
  ShowStageSucceed();
}

void CBattleFinish::ShowStageSucceed() {
  if (CSmUIBase* ui = GetUI()) ui->m_UIMissionSucceed.ShowResult(m_Result.m_Mission);
}

void CBattleFinish::Leave(bool returning, const SGodBattle_Result& result, bool commonMission) {
  m_Screen.setVisible(false);
  if (result.m_Kind == eGodBattle_Arena) {
    if (CGameLayerOps* game = GetGameLayerOps()) game->CloseAllDlgs();
    if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(true, false);
  }
  if (CSmUIBase* ui = GetUI()) {
    PointTutorialOn(*ui);
    ui->m_UIMainUp.SetBarHidden(false, true);
  }
  PlaySceneMusic();
  CSmUIBase* ui = GetUI();
  if (!ui) return;
  CSmUIMissionSelDlg& stages = ui->m_UIMissionSelDlg;
  // Returning from the task's own stage walks on with the task and leaves
  // the stage list closed.
  const bool taskGoesOn = stages.IsLastMissionTask() && returning;
  if (taskGoesOn) ui->m_UIMain.OnZhuiZongClicked();
  stages.ResetLastMissionTask();
  if (result.m_Kind == eGodBattle_Stage && commonMission && !taskGoesOn) stages.ReShowDlg();
  // The items the battle gave pop up now that its view is gone.
  ui->m_UIItemGetShowDlg.SetWaitFight(0);
}
