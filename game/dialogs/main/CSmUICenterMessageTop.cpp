/*
 * Scrolls queued notices from right to left across a bar, using two labels for the first two
 * messages of the queue. AddMessage queues a text and places it at the start position if a label
 * is free. UpdateMessage moves the labels each frame and, once a message has run its time,
 * RemoveFirstMessage shifts the queue forward. BuildDlg must come first, since it finds the
 * labels, measures the path and starts the updates. PlayEffect is separate from the queue and
 * plays an effect at a point taken from the layout.
 */
#include "game/dialogs/main/CSmUICenterMessageTop.h"

#include <iterator>

#include "game/data/TextConvert.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeEffect.h"

CSmUICenterMessageTop::~CSmUICenterMessageTop() {
  unschedule(static_cast<gx::SEL_SCHEDULE>(&CSmUICenterMessageTop::UpdateMessage));
}

bool CSmUICenterMessageTop::BuildDlg() {
  if (!BuildByXml("ui_CenterMessage_top.layout")) return false;
  SetWndScissor(true);
  m_pMsgLabel[0] = GetLabel("label_center_notice");
  m_pMsgLabel[1] = GetLabel("label_center_notice1");
  for (CSmLabel* label : m_pMsgLabel) {
    if (label == nullptr) continue;
    label->SetShadow(false);
    label->setMultiQuad(true);
  }
  m_pBackPic = FindWnd("main_up_pic");
  if (m_pBackPic != nullptr) m_pBackPic->setVisible(false);
  // Read before anything scrolls, because the label's position changes later and this value
  // remains the start for new messages.
  if (m_pMsgLabel[1] != nullptr) m_fStartX = m_pMsgLabel[1]->getPosition().x;
  if (m_pMsgLabel[0] != nullptr) m_fScrollWidth = m_pMsgLabel[0]->getContentSize().width;
  if (gx::GxNode* effectPoint = FindWnd("lbl_center_pos")) m_ptEffect = effectPoint->getPosition();
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUICenterMessageTop::UpdateMessage));
  return true;
}

void CSmUICenterMessageTop::AddMessage(std::string text) {
  // In this mission the message is dropped, not kept for later.
  if (GetSceneHooks().GetMissionID() == kNoNoticeMission) return;
  if (m_pBackPic != nullptr && !m_pBackPic->isVisible()) m_pBackPic->setVisible(true);
  SMessageInfo message;
  message.m_strText = std::move(text);
  message.m_fDuration = kMessageDuration;
  message.m_fStartX = m_fStartX;
  message.m_fEndX = -m_fStartX;
  m_listMsg.push_back(std::move(message));
  // A third or later message just waits in the queue until RemoveFirstMessage brings it to the
  // second row.
  if (m_listMsg.size() <= 2) ShowOnRow(static_cast<int>(m_listMsg.size()) - 1, m_listMsg.back(), m_fStartX);
}

void CSmUICenterMessageTop::UpdateMessage(float dt) {
  if (m_listMsg.empty()) {
    if (m_pBackPic != nullptr && m_pBackPic->isVisible()) m_pBackPic->setVisible(false);
    return;
  }
  bool mayMove = true;
  bool finished = false;
  int row = 0;
  for (auto it = m_listMsg.begin(); it != m_listMsg.end() && row < 2; ++it, ++row) {
    CSmLabel* label = m_pMsgLabel[row];
    if (mayMove) {
      // Time is counted per message and only while it may move, so the waiting second message
      // loses none of its duration.
      it->m_fElapsed += dt;
      float x = -m_fStartX;
      if (it->m_fElapsed < it->m_fDuration) {
        // Covers twice the label width over the duration: with a start of 400 and a width of 300,
        // x is 100 at half time.
        x = m_fStartX - 2 * m_fScrollWidth * it->m_fElapsed / it->m_fDuration;
      } else {
        finished = true;
      }
      if (label != nullptr) label->setPositionX(x);
    }
    // The second message waits until the first has passed the bar's middle.
    if (m_pMsgLabel[0] != nullptr && m_pMsgLabel[0]->getPosition().x > 0) mayMove = false;
  }
  if (finished) RemoveFirstMessage();
}

void CSmUICenterMessageTop::RemoveFirstMessage() {
  if (!m_listMsg.empty()) m_listMsg.pop_front();
  if (m_listMsg.empty()) {
    if (m_pBackPic != nullptr) m_pBackPic->setVisible(false);
    for (CSmLabel* label : m_pMsgLabel) {
      if (label != nullptr) label->setVisible(false);
    }
    return;
  }
  // The second message takes over the first label where the second label stands now, so it scrolls
  // on without a jump. This must be read before the second label is sent back to the start for the
  // next message.
  const float x = m_pMsgLabel[1] != nullptr ? m_pMsgLabel[1]->getPosition().x : m_fStartX;
  ShowOnRow(0, m_listMsg.front(), x);
  if (m_listMsg.size() >= 2) {
    ShowOnRow(1, *std::next(m_listMsg.begin()), m_fStartX);
  } else if (m_pMsgLabel[1] != nullptr) {
    m_pMsgLabel[1]->setVisible(false);
  }
}

void CSmUICenterMessageTop::PlayEffect(const SSimpleComMsg& msg) {
  uint32_t effectId = 0;
  uint32_t second = 0;
  // The second value is not used further, but a message lacking it plays no effect.
  if (!msg.GetULong(1, effectId) || !msg.GetULong(2, second)) return;
  CreateEffectOnNodeAttachFirst(m_ptEffect, kNodeEffectZ, static_cast<int>(effectId), this);
}

void CSmUICenterMessageTop::ShowOnRow(int row, const SMessageInfo& message, float x) {
  CSmLabel* label = m_pMsgLabel[row];
  if (label == nullptr) return;
  label->setPositionX(x);
  // Queued texts stay in their GBK form and are converted here, as they are put on a label.
  label->setString(GB18030ToUTF8(message.m_strText).c_str());
  label->setVisible(true);
}
