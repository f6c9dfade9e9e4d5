/*
 * Shows the state of the run and lets the player pick the next group. ShowDlg fills the labels and
 * then either opens over the backdrop or drops in, and both ways end in FlipInItems, whose
 * pictures get their final image in OnFlipDone. OnGroupClicked sends the choice, while
 * OnCloseClicked gives up the selection and may leave the scene. m_bNeedBg decides both how the
 * dialog opens and what closing does.
 */
#include "game/dialogs/competition/CSmUIDeadWar_SelGroupDlg.h"

#include <string>

#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/competition/DeadWarMotions.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/GameLayerOps.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr const char* kPictureNames[] = {"pic_normal", "pic_mid", "pic_hard"};
constexpr const char* kBonusNames[] = {"lab_JiaXue", "lab_JiaGong", "lab_JiaFang"};
constexpr int kGatesPerDraw = 3;

}  // namespace

CSmUIDeadWar_SelGroupDlg::CSmUIDeadWar_SelGroupDlg() { SetTouchEnable(true); }

bool CSmUIDeadWar_SelGroupDlg::BuildDlg() {
  if (!BuildByXml("ui_XueZhan_2.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_SelGroupDlg::OnCloseClicked));
  RegisterCallFuncRange("bt_GuanKa_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIDeadWar_SelGroupDlg::OnGroupClicked), 0,
                        kGroupCount);
  for (int i = 0; i < kGroupCount; ++i) {
    m_pGroups[i] = GetMenuItem("bt_GuanKa_" + std::to_string(i));
    m_pPictures[i] = GetImage(kPictureNames[i]);
  }
  m_pStars1 = GetLabel("lab_Xing_1");
  m_pStars2 = GetLabel("lab_Xing_2");
  for (int i = 0; i < 3; ++i) m_pBonuses[i] = GetLabel(kBonusNames[i]);
  m_pDraw = GetLabel("lab_ChouJiang");
  // Taken before the first drop-in, which needs it as the place to end.
  m_RestPos = getPosition();
  return true;
}

bool CSmUIDeadWar_SelGroupDlg::ShowDlg(const S_GS_C_DeadWar_SelGroup& record) {
  if (m_pStars1 != nullptr) m_pStars1->SetStringFormat("%d", record.m_Stars1);
  if (m_pStars2 != nullptr) m_pStars2->SetStringFormat("%d", record.m_Stars2);
  // Only %d is a conversion; the full-width plus and percent signs are printed as they are.
  const std::string bonus = UTF8ToGB18030("＋ %d％");
  for (int i = 0; i < 3; ++i)
    if (m_pBonuses[i] != nullptr) m_pBonuses[i]->SetStringFormat(bonus.c_str(), record.m_Bonuses[i]);
  // The remainder gives the gates still to go, from 3 down to 1: 4 passed gives 3 - 1 = 2, and 3
  // passed gives 3 again, not 0.
  if (m_pDraw != nullptr)
    m_pDraw->SetStringFormat(UTF8ToGB18030("再过%d关可幸运抽奖").c_str(),
                             kGatesPerDraw - record.m_GatesPassed % kGatesPerDraw);
  // Done before the flip starts, because OnFlipDone asks the same figure for the gate kinds.
  if (CSmPlayer* own = GetOwnFigure()) own->RollDeadWarConfig();
  if (m_bNeedBg) {
    ShowDeadWarBackdrop(true, false);
    setVisible(true);
    FlipInItems();
  } else {
    PlayDropIn();
  }
  return true;
}

void CSmUIDeadWar_SelGroupDlg::PlayDropIn() {
  PlayDeadWarDropIn(this, m_RestPos);
  // The flip waits 0.62 seconds from the start of the drop-in, whereas over the backdrop it starts
  // at once.
  runAction(gx::GxSequence::create(
      gx::GxDelayTime::create(0.62f),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_SelGroupDlg::FlipInItems)), nullptr));
}

void CSmUIDeadWar_SelGroupDlg::FlipInItems() {
  for (gx::GxMenuItem* group : m_pGroups) FlipLikeACard(group);
  for (int i = 0; i < kGroupCount; ++i) {
    gx::GxNode* picture = m_pPictures[i];
    if (picture == nullptr) continue;
    FlipLikeACard(picture);
    // The tag carries the group's index to OnFlipDone, which receives only the node.
    picture->setTag(i);
    picture->runAction(gx::GxSequence::create(
        gx::GxDelayTime::create(2 * kFlipHalfSeconds),
        gx::GxCallFuncN::create(this, static_cast<gx::SEL_NODEFUNC>(&CSmUIDeadWar_SelGroupDlg::OnFlipDone)), nullptr));
  }
}

void CSmUIDeadWar_SelGroupDlg::OnFlipDone(gx::GxNode* node) {
  if (node == nullptr) return;
  CSmPlayer* own = GetOwnFigure();
  // The kind is looked up when the flip ends, not when it starts. Without the own figure it is -1,
  // and the image is chosen for that value.
  const int kind = own != nullptr ? own->GetDeadWarGateKind(node->getTag()) : -1;
  node->setVisible(true);
  SetNodeGUIImage(node, CSmPlayer::GetDeadWarGroupImage(kind), 0, 0);
}

void CSmUIDeadWar_SelGroupDlg::OnGroupClicked(gx::GxObject* sender) {
  S_C_GS_DeadWar_SelGroupRtPrepare choice;
  choice.m_Gate = static_cast<uint8_t>(GetNameIndex(dynamic_cast<gx::GxNode*>(sender)));
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarSelGroupRtPrepare, choice, false);
  if (CSmUIBase* ui = GetUI()) ui->m_BattleControlDlg.ShowTargetPanel(false);
  if (CSmBattleShowTip* tip = GetSceneBattleTip()) tip->HideSceneColor(kDeadWarTintFade);
  ShowCompetitionWaiting();
  setVisible(false);
  // The next ShowDlg drops in over the scene, unless setNeedBg asks for the backdrop again.
  m_bNeedBg = false;
  ShowDeadWarBackdrop(false, false);
}

void CSmUIDeadWar_SelGroupDlg::OnCloseClicked() {
  setVisible(false);
  ShowDeadWarBackdrop(false, false);
  // Leaving the run lifts the dimming a won gate's result left, as a chosen
  // group does: no map rebuild may follow to clear it.
  if (CSmBattleShowTip* tip = GetSceneBattleTip()) tip->HideSceneColor(kDeadWarTintFade);
  if (CSmUIBase* ui = GetUI()) ui->m_UIDeadWar_ViewDlg.setVisible(false);
  CGameLayerOps* game = GetGameLayerOps();
  // Outside the dead-war scene there is nothing more to leave. The steps above run in either case,
  // so the dialog, the backdrop, the tint and the overview are dealt with first.
  if (!game || !game->IsDeadWarMission()) return;
  HideDeadWarDialogs();
  // A selection opened over the backdrop leaves the scene alone; one that dropped in over the
  // scene takes the player out of it.
  if (!m_bNeedBg) GetSceneHooks().LeaveMissionScene(kDeadWarLeaveReason);
}
