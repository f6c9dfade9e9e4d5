/*
 * Runs the draw as a short sequence of states. ShowDlg clears the flags, turns the squares face
 * down and drops the dialog in; the first tap sends the pick, and ShowAwardResult stores the
 * answer and starts the flip. TurnOver then swaps the faces and fills in the awards, and a later
 * tap reaches Close. m_nPicked, m_bResultShown and m_nClosing decide what a tap does.
 */
#include "game/dialogs/competition/CSmUIDeadWar_RandAward.h"

#include <cstdio>
#include <string>

#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/competition/DeadWarMotions.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodePlacement.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The format must hold exactly one integer conversion. A name longer than 31 characters would be
// cut to fit the buffer.
std::string SquarePart(const char* format, int i) {
  char name[32];
  std::snprintf(name, sizeof name, format, i);
  return name;
}

// The item picture an award kind shows.
int AwardIcon(uint32_t kind) {
  switch (kind) {
    case 1:
      return 2;
    case 2:
      return 49;
    default:
      return 1;
  }
}

}  // namespace

CSmUIDeadWar_RandAward::CSmUIDeadWar_RandAward() { SetTouchEnable(true); }

bool CSmUIDeadWar_RandAward::BuildDlg() {
  if (!BuildByXml("ui_XingYunShiJian.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // Layout names count from 1 and the array from 0. The back decorations go on from the buttons'
  // numbers: square 1 has bt_fangkuai1 and pic_fangkuai5.
  for (int i = 1; i <= kSquareCount; ++i) {
    SSquare& square = m_Squares[i - 1];
    square.m_pBorder = GetImage(SquarePart("pic_bian%d", i));
    square.m_pButton = GetMenuItem(SquarePart("bt_fangkuai%d", i));
    square.m_pFront = GetImage(SquarePart("pic_Zheng_%d", i));
    square.m_pBack = GetImage(SquarePart("pic_Fan_%d", i));
    square.m_pBackDecor = GetImage(SquarePart("pic_fangkuai%d", i + kSquareCount));
    square.m_pAwardFrame = GetImage(SquarePart("pic_xiaokuang%d", i));
    square.m_pAmount = GetLabelBMFont(SquarePart("lab_yuanbao%d", i));
  }
  RegisterCallFuncRange("bt_fangkuai", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIDeadWar_RandAward::OnSquareClicked), 1,
                        kSquareCount + 1);
  // Read once, before a motion can move the dialog; dropping in and leaving both work from this
  // position.
  m_RestPos = getPosition();
  return true;
}

void CSmUIDeadWar_RandAward::ShowDlg() {
  m_nPicked = 0;
  m_nClosing = 0;
  ResetSquares();
  PlayDropIn();
}

void CSmUIDeadWar_RandAward::ResetSquares() {
  m_bResultShown = false;
  for (SSquare& square : m_Squares) {
    SetNodeShown(square.m_pBorder, false);
    ShowFace(square, false);
  }
}

void CSmUIDeadWar_RandAward::ShowFace(SSquare& square, bool back) {
  SetNodeShown(square.m_pFront, !back);
  for (gx::GxNode* node :
       {square.m_pBack, square.m_pBackDecor, square.m_pAwardFrame, static_cast<gx::GxNode*>(square.m_pAmount)})
    SetNodeShown(node, back);
}

void CSmUIDeadWar_RandAward::PlayDropIn() { PlayDeadWarDropIn(this, m_RestPos); }

void CSmUIDeadWar_RandAward::OnSquareClicked(gx::GxObject* sender) {
  if (m_bResultShown) {
    Close();
    return;
  }
  // One pick for each showing: taps between the request and the answer are ignored until ShowDlg
  // clears the flag.
  if (m_nPicked != 0) return;
  m_nPicked = 1;
  S_C_GS_DeadWar_DoOpenRandAwardRt pick;
  pick.m_Card = static_cast<uint8_t>(GetNameIndex(dynamic_cast<gx::GxNode*>(sender)));
  ShowCompetitionWaiting();
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarTurnCard, pick, false);
}

void CSmUIDeadWar_RandAward::ShowAwardResult(S_GS_C_DeadWar_DoAwardRst result) {
  m_Result = result;
  // The chosen square indexes the squares: any other value (the server's
  // cleared 255) leaves them face down, and the next tap closes.
  m_bResultShown = true;
  if (result.m_Card < 1 || result.m_Card > kSquareCount) return;
  // Cards count from 1, so card 3 marks m_Squares[2].
  SetNodeShown(m_Squares[result.m_Card - 1].m_pBorder, true);
  FlipSquares();
}

void CSmUIDeadWar_RandAward::FlipSquares() {
  FlipLikeACard(m_Squares[m_Result.m_Card - 1].m_pBorder);
  for (SSquare& square : m_Squares) {
    for (gx::GxNode* node : {static_cast<gx::GxNode*>(square.m_pButton), square.m_pFront, square.m_pBack,
                             square.m_pBackDecor, square.m_pAwardFrame, static_cast<gx::GxNode*>(square.m_pAmount)})
      FlipLikeACard(node);
  }
  // The faces change only after both halves of the flip have had their time. The result already
  // counts as shown, so a tap during the turn closes the dialog.
  runAction(gx::GxSequence::create(
      gx::GxDelayTime::create(2 * kFlipHalfSeconds),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmUIDeadWar_RandAward::TurnOver)), nullptr));
}

void CSmUIDeadWar_RandAward::TurnOver() {
  for (SSquare& square : m_Squares) ShowFace(square, true);
  FillAwards();
}

void CSmUIDeadWar_RandAward::FillAwards() {
  const auto fill = [](SSquare& square, uint32_t amount, uint32_t kind) {
    if (square.m_pAmount != nullptr) square.m_pAmount->setString(std::to_string(amount).c_str());
    if (square.m_pAwardFrame != nullptr) SetItemIcon(AwardIcon(kind), square.m_pAwardFrame, 0, true, false);
  };
  // Needs a card from 1 to 4, which ShowAwardResult has checked before it starts the flip that
  // leads here.
  const int chosen = m_Result.m_Card - 1;
  fill(m_Squares[chosen], m_Result.m_Value2, m_Result.m_Value1);
  // The others in ascending order take the record's other awards in order.
  int other = 0;
  // With card 2 chosen, squares 0, 2 and 3 take CardValues 0, 1 and 2. In those pairs the amount
  // comes first and the kind second, while the chosen award has its kind in Value1 and its amount
  // in Value2.
  for (int i = 0; i < kSquareCount; ++i) {
    if (i == chosen) continue;
    fill(m_Squares[i], m_Result.m_CardValues[other][0], m_Result.m_CardValues[other][1]);
    ++other;
  }
}

void CSmUIDeadWar_RandAward::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) {
  CSmUIXMLBase::gxTouchEnded(touch, event);
  // Once the result is shown a touch anywhere that reaches the dialog closes it, not just one on a
  // square.
  if (m_bResultShown) Close();
}

void CSmUIDeadWar_RandAward::Close() {
  // A single tap may arrive both through a square's button and through gxTouchEnded; the flag lets
  // only the first send the message and start the leave.
  if (m_nClosing != 0) return;
  m_nClosing = 1;
  S_C_GS_DeadWar_DoOpenRandAwardRt done;
  SendMsgClientToGameServer(NMSG_C_GS_DeadWarDrawOnce, done, false);
  PlayLeave();
}

// The turn still under way finishes: its squares show their awards while
// the dialog leaves.
void CSmUIDeadWar_RandAward::PlayLeave() { PlayDeadWarLeaveMoves(this, m_RestPos); }
