// The card-flip award's draw: the start button's free and paid draws, the
// highlight's roll from card to card, and its end on the server's card.
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/missions/CBattleRandAwardDlg.h"
#include "game/dialogs/missions/HintGlow.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeEffect.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr uint8_t kDrawType = 1;
constexpr uint8_t kTakeType = 2;
constexpr uint8_t kFreeKind = 6;
constexpr uint8_t kPaidKind = 7;
// The mark on the won card, under the hint glow's tag.
constexpr int kWonEffect = 42;
// The draw and take requests carry no mission.
constexpr int32_t kNoMission = -1;
constexpr uint8_t kRolling = 0;
constexpr uint8_t kRollOver = 2;
constexpr float kRollInterval = 0.01f;

}  // namespace

void CBattleRandAwardDlg::OnStartClicked() {
  if (m_bRolling) return;
  gx::GxMenuItem* start = GetMenuItem("bt_kaishi");
  if (m_bFreeDraw) {
    if (CSmLabel* count = PanelLabel("lab_cishu")) count->setString("0");
    SendRequest(kDrawType, kFreeKind, kNoMission);
  } else {
    if (!CanPay()) {
      ShowMsgBox(UTF8ToGB18030("没有足够的元宝进行抽奖"));
      return;
    }
    if (start != nullptr) start->setEnabled(false);
    SendRequest(kDrawType, kPaidKind, kNoMission);
  }
  StartRoll();
  if (start != nullptr) ResetNodeEffect(start, -1, kNodeEffectZ, kHintTag);
}

void CBattleRandAwardDlg::StartRoll() {
  m_fRollTime = 0;
  m_fLastStepTime = 0;
  m_byRollPhase = kRolling;
  m_bRolling = true;
  schedule(static_cast<gx::SEL_SCHEDULE>(&CBattleRandAwardDlg::UpdateRoll), kRollInterval);
}

void CBattleRandAwardDlg::UpdateRoll(float dt) {
  m_fRollTime += dt;
  if (m_byRollPhase == kRolling) {
    if (m_fRollTime - m_fLastStepTime >= kRollStep) {
      NextRollCard();
      ShowRollFrame();
      m_fLastStepTime = m_fRollTime;
    }
    if (m_fRollTime > kRollSeconds) {
      m_byRollPhase = kRollOver;
      m_fRollTime = 0;
      m_fLastStepTime = 0;
    }
    return;
  }
  // Two seconds, whether or not the drawn card has come: the card marked is
  // that of the last drawn-card reply.
  StopRoll();
}

void CBattleRandAwardDlg::NextRollCard() {
  m_nRollCard = (m_nRollCard + 1) % kCards;
  if (!m_bFreeDraw && !m_TakenCards.empty() && static_cast<uint32_t>(m_nRollCard) == m_TakenCards.front()) {
    m_nRollCard = (m_nRollCard + 1) % kCards;
  }
}

void CBattleRandAwardDlg::ShowRollFrame() {
  for (gx::GxNode* frame : m_pFrames) {
    if (frame != nullptr) frame->setVisible(false);
  }
  if (gx::GxNode* frame = m_pFrames[m_nRollCard]) frame->setVisible(true);
}

void CBattleRandAwardDlg::StopRoll() {
  m_fRollTime = 0;
  m_bRolling = false;
  m_byRollPhase = kRolling;
  unschedule(static_cast<gx::SEL_SCHEDULE>(&CBattleRandAwardDlg::UpdateRoll));
  if (m_bFreeDraw) {
    SendRequest(kTakeType, kFreeKind, kNoMission);
    m_bFreeDraw = false;
  } else {
    SendRequest(kTakeType, kPaidKind, kNoMission);
  }
  // The highlight stays where the roll ended; the won card is marked.
  const uint32_t won = m_LastMsg.m_CardIndex;
  if (won >= static_cast<uint32_t>(kCards)) return;
  if (gx::GxMenuItem* card = m_pCards[won]) {
    SetItemIconInfo(card, nullptr, 0);
    SetNodeEffect(card, kWonEffect, kNodeEffectZ, 0, kHintTag, 0);
  }
}
