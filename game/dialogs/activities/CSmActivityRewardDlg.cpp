/*
 * Runs the lottery board: it sends requests, takes the server's states and animates the frame over
 * the cells. SetPointInfo turns the old and new board cells into a number of steps, and StepRoll
 * makes them one at a time, each frame move calling it again when it ends. StepIntroLap uses the
 * same chain through MoveFrame for the lap on opening. The outcome of a roll is not computed here;
 * only the walk to the received cell is. The roll button goes off with a request and on again when
 * the walk ends or the dialog opens.
 */
#include "game/dialogs/activities/CSmActivityRewardDlg.h"

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/activities/CSmActivityGetRewardDlg.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SoundPlaying.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxDirector.h"

namespace {

constexpr int kLotteryEffectTag = 100023;
constexpr int kLotteryEffectZ = 20;
constexpr int kCellReachedEffect = 15;
constexpr int kLapDoneEffect = 23;
constexpr int kRollingEffect = 180;
constexpr float kLapStep = 0.1f;
// Seconds per cell, so a roll of five cells takes one second. The opening lap makes 23 moves at
// kLapStep, about 2.3 seconds.
constexpr float kRollStep = 0.2f;
constexpr float kFrameOffset = 5;
constexpr float kTipGap = 10;
constexpr int kMark = 8;  // the main screen's mark on bt_yaojiang
constexpr int kFrameZFactor = 15;
constexpr int kStepSoundSlot = 0;  // 113 among the formula's sound ids

}  // namespace

CSmActivityRewardDlg::CSmActivityRewardDlg() { SetTouchEnable(true); }

bool CSmActivityRewardDlg::BuildDlg() {
  if (!BuildByXml("ui_YaoJiang.layout")) {
    gx::GxLog("BuildByXml ui_YaoJiang.layouit failed!");
    return false;
  }
  RegisterCallFuncRange("grid_", static_cast<gx::SEL_OBJECTFUNC>(&CSmActivityRewardDlg::OnGridClicked), 1,
                        kCellCount + 1);
  // Layout names count from 1 and cells from 0: grid_1 is cell 0 and grid_22 is cell 21.
  for (int cell = 0; cell < kCellCount; ++cell) m_Cells[cell] = GetMenuItem(FormatToString("grid_%d", cell + 1));
  RegisterCallFunc("bt_chou", static_cast<gx::SEL_CALLFUNC>(&CSmActivityRewardDlg::OnRoll));
  RegisterCallFunc("bt_choujiang", static_cast<gx::SEL_CALLFUNC>(&CSmActivityRewardDlg::OnShowRewards));
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmActivityRewardDlg::OnClose));
  m_pRollButton = GetMenuItem("bt_chou");
  m_pRollCount = getChildByName(m_pRollButton, "lab_jici");
  m_pHint = GetLabel("lab_wenben1");
  m_pPoints = GetLabel("pic_wenben2");
  m_pFrame = GetWindow("huangkuang");
  // Over the cells; the parent keeps its order until it sorts again.
  if (m_pFrame != nullptr) m_pFrame->_setZOrder(m_pFrame->getZOrder() * kFrameZFactor);
  // The die faces are children of the roll button, as is the count label, so they are looked up
  // below it and not in the dialog.
  for (int face = 0; face < static_cast<int>(m_Dice.size()); ++face) {
    m_Dice[face] = getChildByName(m_pRollButton, FormatToString("pic_shaizi_%d", face + 1));
  }
  return true;
}

void CSmActivityRewardDlg::ShowDlg(bool show) {
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UICommonBgFullNoneDlg.ShowBg(show, true);
    ui->m_UIMainUp.SetBarHidden(show, true);
  }
  CSmUIXMLBase::setVisible(show);
  // Hiding ends here; the request, the lap and the clearing of the mark belong to opening only.
  if (!show) return;
  RequestState();
  m_nLapCounter = kCellCount;
  StepIntroLap();
  SetRollButtonEffect(-1);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMain.SetButtonTipMark(kMark, false);
}

void CSmActivityRewardDlg::RequestState() {
  SCC2GS_ChangeEveryDayGiftInfo request;
  SendMsgClientToGameServer(NMSG_C_GS_EveryDayGiftState, request, false);
  // Opening turns the button on again, also after a roll whose answer did not start a walk.
  SetRollEnabled(true);
}

// Fractions are cut before the offset: a cell at x 100.7 gives 95. A cell missing from the layout
// counts as (0, 0), which puts the frame at (-5, -5).
gx::GxPoint CSmActivityRewardDlg::FramePoint(int cell) const {
  const gx::GxPoint at = m_Cells[cell] != nullptr ? m_Cells[cell]->getPosition() : gx::GxPoint(0, 0);
  return gx::GxPoint(static_cast<float>(static_cast<int>(at.x)) - kFrameOffset,
                     static_cast<float>(static_cast<int>(at.y)) - kFrameOffset);
}

void CSmActivityRewardDlg::MoveFrame(int cell, float seconds, gx::SEL_CALLFUNC next) {
  // The cell's effect starts together with the move, before the frame arrives.
  SetNodeEffect(m_Cells[cell], kCellReachedEffect, kLotteryEffectZ, 0, kLotteryEffectTag, 0);
  if (m_pFrame == nullptr) return;
  // The next step is reached only through this sequence, so without a frame the chain stops at its
  // current step.
  m_pFrame->runAction(gx::GxSequence::create(gx::GxMoveTo::create(seconds, FramePoint(cell)),
                                             gx::GxCallFunc::create(this, next), nullptr));
}

// Starting from 22, the counter leads the frame to cells 0 to 21, then at 0 back to cell 0 with
// the button's effect. The call at -1 starts no move, which ends the chain.
void CSmActivityRewardDlg::StepIntroLap() {
  if (m_nLapCounter >= 1) {
    MoveFrame(kCellCount - m_nLapCounter, kLapStep, static_cast<gx::SEL_CALLFUNC>(&CSmActivityRewardDlg::StepIntroLap));
  } else if (m_nLapCounter == 0) {
    MoveFrame(0, kLapStep, static_cast<gx::SEL_CALLFUNC>(&CSmActivityRewardDlg::StepIntroLap));
    SetRollButtonEffect(kLapDoneEffect);
  } else if (m_pFrame != nullptr) {
    // The board cell is read only now, so a state received during the lap is the one used.
    m_pFrame->setPosition(FramePoint(m_PointInfo.m_nBoardPos));
  }
  --m_nLapCounter;
  PlayUISound(gFormulaPara_Orlyx.m_SoundIDs2[kStepSoundSlot]);
}

void CSmActivityRewardDlg::OnGridClicked(gx::GxObject* sender) {
  // Turns the number in the button's name back into a cell index, the reverse of the lookup in
  // BuildDlg.
  const int cell = GetNameIndex(dynamic_cast<gx::GxNode*>(sender)) - 1;
  if (cell < 0 || cell >= kCellCount) return;
  if (m_pTips != nullptr) m_pTips->HideItemTips();
  if (static_cast<size_t>(cell) < m_Board.m_Items.size()) ShowGridItemTip(m_Board.m_Items[cell], m_Cells[cell], cell);
}

void CSmActivityRewardDlg::ShowGridItemTip(const SGLItemInfo& item, gx::GxNode* button, int /*cell*/) {
  if (m_pTips == nullptr) return;
  CSmUIItemTip& tip = m_pTips->TipFor(item.m_Kind);
  tip.ShowItemTip(item, ITEM_TIP_VIEW);
  // A cell the layout lacks gives no place: the tip stays where it was.
  if (button == nullptr) return;
  const gx::GxSize window = gx::GxDirector::sharedDirector()->getWinSize();
  const gx::GxPoint at = button->getPosition();
  // Measured after ShowItemTip, so a size that changed with the item is the one used for placing.
  const gx::GxSize size = tip.getContentSize();
  gx::GxPoint place(at.x, at.y - size.height - kTipGap);
  // Kept on the screen: left of the cell near the right edge, resting on
  // the bottom near it.
  if (size.width + at.x >= window.width) place.x = at.x - size.width;
  if (at.y - size.height <= 0) place.y = 0;
  tip.setPosition(place);
}

void CSmActivityRewardDlg::OnRoll() {
  // The sign is tested before the cast, because -1 as an unsigned number would be 4294967295 and
  // pass as enough points.
  if (m_PointInfo.m_nActivePoint < 0 ||
      static_cast<uint32_t>(m_PointInfo.m_nActivePoint) < gFormulaPara_Orlyx.m_nLotteryPointCost) {
    if (CSmUIBase* ui = GetUI()) {
      std::string tip = UTF8ToGB18030("活跃度不足，完成日常任务可以积累活跃度   ！");
      ui->m_UIMessageTip.ShowTip(tip);
    }
    return;
  }
  SCC2GS_ChangeEveryDayGiftInfo request;
  SendMsgClientToGameServer(NMSG_C_GS_EveryDayGiftRoll, request, false);
  // Blocks a second roll while this one is awaiting its answer.
  SetRollEnabled(false);
}

void CSmActivityRewardDlg::OnShowRewards() {
  SCC2GS_GetGainRewardListInfo request;
  SendMsgClientToGameServer(NMSG_C_GS_GainRewardList, request, false);
}

void CSmActivityRewardDlg::SetPointInfo(const SActiveSwardPointInfo& info) {
  if (info.m_nBoardPos >= kCellCount) {
    gx::GxLog("lottery cell %d refused", info.m_nBoardPos);
    return;
  }
  // The old cell must be saved before the record is overwritten, since it is where the walk
  // starts.
  m_nOldPos = m_PointInfo.m_nBoardPos;
  m_PointInfo = info;
  const int newPos = m_PointInfo.m_nBoardPos;
  SetLabelText(dynamic_cast<CSmLabel*>(m_pRollCount), "%d", m_PointInfo.m_nDrawCount);
  SetLabelText(m_pPoints, "%s%d/%u", UTF8ToGB18030("当前活跃度").c_str(), m_PointInfo.m_nActivePoint,
               gFormulaPara_Orlyx.m_nLotteryPointCost);
  SetLabelText(m_pHint, "%s", UTF8ToGB18030("日常任务可以累计活跃度").c_str());
  // The frame only walks forward, so a lower new cell means passing the end of the ring: from 20
  // to 3 is 22 - 20 + 3 = 5 steps, over 21, 0, 1, 2 and 3.
  m_nMoveSteps = m_nOldPos <= newPos ? newPos - m_nOldPos : kCellCount - m_nOldPos + newPos;
  m_nStepsLeft = m_nMoveSteps;
  if (m_nMoveSteps > 0) {
    SetRollButtonEffect(kRollingEffect);
    StepRoll();
  } else {
    // A roll answered on the same cell leaves the button off until the
    // dialog opens again.
    ShowDice(0);
  }
  // Points above zero raise the mark even when they do not cover a roll; ShowDlg takes it down on
  // opening.
  if (m_PointInfo.m_nActivePoint > 0) if (CSmUIBase* ui = GetUI()) ui->m_UIMain.SetButtonTipMark(kMark, true);
}

void CSmActivityRewardDlg::StepRoll() {
  if (m_nStepsLeft <= 0) {
    // Faces count from 0, so a move of five cells shows face 4, the picture pic_shaizi_5.
    ShowDice(m_nMoveSteps - 1);
    SetRollEnabled(true);
    return;
  }
  // After cell 21 the walk goes on at cell 0.
  const int next = m_nOldPos + 1 < kCellCount ? m_nOldPos + 1 : 0;
  MoveFrame(next, kRollStep, static_cast<gx::SEL_CALLFUNC>(&CSmActivityRewardDlg::StepRoll));
  m_nOldPos = next;
  --m_nStepsLeft;
}

void CSmActivityRewardDlg::ShowDice(int n) {
  // An index outside the six faces falls back to the first one, which also keeps the array access
  // in range.
  if (n < 0 || n > 5) n = 0;
  for (gx::GxNode* face : m_Dice) {
    if (face != nullptr) face->setVisible(false);
  }
  if (m_Dice[n] != nullptr) m_Dice[n]->setVisible(true);
}

int CSmActivityRewardDlg::GetShownDice() const {
  for (size_t face = 0; face < m_Dice.size(); ++face) {
    if (m_Dice[face] != nullptr && m_Dice[face]->isVisible()) return static_cast<int>(face) + 1;
  }
  return 0;
}

void CSmActivityRewardDlg::SetBoard(const SGS2CAskItemListRt& board) {
  m_Board = board;
  // Icons are set from the stored copy, not from the argument. Items past the last cell stay in
  // m_Board, but SetGridItem refuses them.
  for (size_t i = 0; i < m_Board.m_Items.size(); ++i) SetGridItem(&m_Board.m_Items[i], static_cast<int>(i));
}

bool CSmActivityRewardDlg::SetGridItem(const SGLItemInfo* item, int cell) {
  if (item == nullptr || cell < 0 || cell >= kCellCount || m_Cells[cell] == nullptr) return false;
  SetItemIconInfo(m_Cells[cell], item, 0);
  m_Cells[cell]->setVisible(true);
  return true;
}

void CSmActivityRewardDlg::OnRewardList(const std::vector<SGLItemInfo>& items) {
  if (m_pGetRewardDlg != nullptr) m_pGetRewardDlg->SetRewardList(items);
}

void CSmActivityRewardDlg::SetRollButtonEffect(int effectId) {
  SetNodeEffect(m_pRollButton, effectId, kLotteryEffectZ, 0, kLotteryEffectTag, 0);
}

void CSmActivityRewardDlg::SetRollEnabled(bool enabled) {
  if (m_pRollButton != nullptr) m_pRollButton->setEnabled(enabled);
}
