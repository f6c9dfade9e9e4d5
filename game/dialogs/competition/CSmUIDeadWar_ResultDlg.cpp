/*
 * Presents the outcome of a gate and then moves the run on. ShowDlg resets the dialog, fills in
 * the numbers and, after a win, lets PlayWinShow reveal the parts one after another. A touch goes
 * to OnTouchClose, which ends the battle show and sends the message that fits a win or a loss.
 * m_nLeaving lets that happen once for each showing.
 */
#include "game/dialogs/competition/CSmUIDeadWar_ResultDlg.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/battle/playback/CVisibleTo.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/competition/DeadWarMotions.h"
#include "game/dialogs/missions/CSmUIActivitySelWnd.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodePlacement.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr uint16_t kGoOn = 30222;
constexpr uint16_t kOpenDeadWar = 30221;
constexpr int kGateNumberZ = 2100;
constexpr float kResultTintAlpha = 0.35f;
constexpr char kGateFont[] = "Images/ui_datafiles/fonts/ui_fight_fu.fnt";

void SetNumber(CSmLabel* label, int value) {
  if (label != nullptr) label->SetStringFormat("%d", value);
}

}  // namespace

CSmUIDeadWar_ResultDlg::CSmUIDeadWar_ResultDlg() { SetTouchEnable(true); }

bool CSmUIDeadWar_ResultDlg::BuildDlg() {
  if (!BuildByXml("ui_ChuangGuanShengLi.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pWonMarks[0] = GetImage("pic_BenGuan");
  m_pWonMarks[1] = GetImage("pic_sheng");
  m_pLostMarks[0] = GetImage("pic_shibai");
  m_pLostMarks[1] = GetImage("pic_bai");
  const char* rows[] = {"pic_benguan", "pic_shengyu", "pic_jinqian", "pic_xiuzhen"};
  for (int i = 0; i < 4; ++i) m_pRows[i] = GetImage(rows[i]);
  for (int i = 0; i < kStarCount; ++i) m_pStars[i] = GetImage("pic_xingxing" + std::to_string(i));
  m_pGained = GetLabel("lbl_dexiing");
  for (int i = 0; i < 3; ++i) m_pRowLabels[i] = GetLabel("lab_" + std::to_string(i + 1));
  m_pGateAnchor = GetLabel("lab_guanshu");
  m_RestPos = getPosition();
  return true;
}

bool CSmUIDeadWar_ResultDlg::ShowDlg(bool win, const SGodBattle_ResultDeadWar& result) {
  HideDeadWarDialogs();
  GetBattleUnitHooks().SetAutoFightMark(false);
  stopAllActions();
  // A jolt or a leave cut short by stopAllActions can leave the dialog off its place, so it is put
  // back before anything new plays.
  setPosition(m_RestPos);
  for (gx::GxNode* mark : m_pWonMarks) SetNodeShown(mark, win);
  for (gx::GxNode* mark : m_pLostMarks) SetNodeShown(mark, !win);
  if (!win) CSmUIActivitySelWnd::RequestActivityInfo(kDeadWarActivity);
  setVisible(true);
  m_Result = result;
  m_bWin = win;
  // Stars start hidden in both cases; only PlayWinShow brings back those that are lit, so a loss
  // shows none.
  for (gx::GxNode* star : m_pStars) SetNodeShown(star, false);
  // A loss counts as no stars gained, whatever the record says, and so adds nothing to the run's
  // line below.
  const int gained = win ? result.m_StarsWon : 0;
  if (m_pGained != nullptr) m_pGained->SetStringFormat(UTF8ToGB18030("×%d").c_str(), gained);
  // The run's line comes from the own figure's last gate; without the figure
  // there is none to show.
  const CSmPlayer* own = GetOwnFigure();
  const std::optional<S_GS_C_DeadWar_SelGroup> gate =
      own != nullptr ? std::optional(own->GetDeadWarSelGroup()) : std::nullopt;
  if (gate) {
    SetNumber(m_pRowLabels[0], gate->m_Stars2 + gained);
  } else if (m_pRowLabels[0] != nullptr) {
    m_pRowLabels[0]->SetStringFormat("%s", "");
  }
  SetNumber(m_pRowLabels[1], 0);
  SetNumber(m_pRowLabels[2], 0);
  // The number is created at the first showing and reused after that. It is added beside the
  // anchor label, under the same parent, so the anchor's position plus an offset is valid for it.
  if (m_pGateNumber == nullptr && m_pGateAnchor != nullptr && m_pGateAnchor->getParent() != nullptr) {
    m_pGateNumber = gx::GxLabelBMFont::create("", kGateFont, 200, 2);
    if (m_pGateNumber != nullptr) {
      m_pGateAnchor->getParent()->addChild(m_pGateNumber, kGateNumberZ);
      m_pGateNumber->setPosition(m_pGateAnchor->getPosition() + gx::GxPoint(50, 20));
    }
  }
  if (m_pGateNumber != nullptr) {
    std::string number;
    // With 4 gates passed a win shows 5 and a loss 4. Without the own figure the text stays empty,
    // which also clears the number of an earlier showing.
    if (gate) number = std::to_string(gate->m_GatesPassed + (win ? 1 : 0));
    m_pGateNumber->setString(number.c_str());
  }
  // Has to follow the copy into m_Result, from which it reads the lit stars.
  if (win) PlayWinShow();
  if (CSmBattleShowTip* tip = GetSceneBattleTip())
    tip->ShowSceneColor(-1.0f, kDeadWarTintFade, kDeadWarTintFade, 0.0f, 0.0f, 0.0f, kResultTintAlpha);
  // Makes the next touch count again; OnTouchClose sets the flag.
  m_nLeaving = 0;
  return true;
}

// Hides the node at once, keeps it hidden for the delay and then shows it. Stopping its actions
// first keeps a reveal from an earlier showing from mixing with this one.
void CSmUIDeadWar_ResultDlg::ShowLater(gx::GxNode* node, float delay) {
  if (node == nullptr) return;
  node->stopAllActions();
  node->setVisible(false);
  node->runAction(gx::GxSequence::create(CVisibleTo::create(delay, false), CVisibleTo::create(0.01f, true), nullptr));
}

// The mark shrinks from three times its size in 0.4 seconds, and the dialog's jolt waits just as
// long. The jolt's two moves cancel out, (-5, -10) and then (5, 10), so the dialog ends where it
// began.
void CSmUIDeadWar_ResultDlg::PlayWinShow() {
  if (gx::GxNode* mark = m_pWonMarks[1]) {
    mark->stopAllActions();
    mark->setScale(3.0f);
    mark->runAction(gx::GxSequence::create(gx::GxScaleTo::create(0.4f, 1.0f), gx::GxScaleTo::create(0.1f, 1.1f),
                                           gx::GxScaleTo::create(0.1f, 1.0f), nullptr));
  }
  // A jolt when the mark lands.
  runAction(gx::GxSequence::create(gx::GxDelayTime::create(0.4f), gx::GxMoveBy::create(0.05f, gx::GxPoint(-5, -10)),
                                   gx::GxMoveBy::create(0.05f, gx::GxPoint(5, 10)), nullptr));
  ShowLater(m_pRows[0], 0.7f);
  // Limited to the three star pictures: a record with 5 lit stars would still light 3 and not run
  // past the array.
  const int lit = std::min<int>(m_Result.m_StarsLit, kStarCount);
  for (int i = 0; i < lit; ++i) ShowLater(m_pStars[i], 0.7f);
  for (int i = 0; i < 3; ++i) {
    // The delays are 0.8, 0.9 and 1.0 seconds. Row i + 1 goes with label i, because the first row
    // has no label here and was started above.
    const float delay = 0.8f + 0.1f * static_cast<float>(i);
    ShowLater(m_pRows[i + 1], delay);
    ShowLater(m_pRowLabels[i], delay);
  }
}

void CSmUIDeadWar_ResultDlg::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) {
  CSmUIXMLBase::gxTouchEnded(touch, event);
  if (isVisible()) OnTouchClose();
}

void CSmUIDeadWar_ResultDlg::OnTouchClose() {
  if (m_nLeaving != 0) return;
  m_nLeaving = 1;
  PlayLeave();
  g_BattlePresentMng.ExitBattleShow(true);
  // A win leaves the scene tint on and goes on with the run; a loss leaves the scene first and
  // lifts the tint itself.
  if (m_bWin) {
    SendBareToGame(kGoOn);
  } else {
    GetSceneHooks().LeaveMissionScene(kDeadWarLeaveReason);
    SendBareToGame(kOpenDeadWar);
    if (CSmBattleShowTip* tip = GetSceneBattleTip()) tip->HideSceneColor(kDeadWarTintFade);
  }
  ShowCompetitionWaiting();
}

void CSmUIDeadWar_ResultDlg::PlayLeave() { PlayDeadWarLeave(this, m_RestPos); }
