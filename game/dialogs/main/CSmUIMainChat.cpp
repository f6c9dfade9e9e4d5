// The main screen's chat parts: the strip of the newest world lines, the
// chat button's new-line hint, the one-line ticker, and the system notices
// it passes to the chat lists and the centre message bar.
#include <algorithm>
#include <cstdint>

#include "game/data/TextConvert.h"
#include "game/dialogs/main/CSmUICenterMessageTop.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/ChatRowDrawer.h"
#include "game/dialogs/social/ChatTextMeasurer.h"
#include "game/dialogs/social/SendText.h"
#include "game/protocol/ChatRecords.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr int kChatButtonImageTag = 1;
constexpr int kChatHintTag = 110;
constexpr float kHintFade = 0.25f;
constexpr float kHintPause = 0.3f;
constexpr float kTickerFadeIn = 0.1f;
constexpr float kTickerStay = 5.1f;
constexpr float kTickerRise = 0.5f;
constexpr float kTickerRiseBy = 20;
// This equals the fade-in plus the stay, 0.1 + 5.1 = 5.2 seconds, so the fade-out starts together
// with the rise. Both last 0.5 seconds and end at 5.7. Change these times together or the two
// movements drift apart.
constexpr float kTickerFadeOutAfter = 5.2f;
constexpr float kTickerFadeOut = 0.5f;
constexpr int kRowZOrder = 0;
constexpr float kRowFontSize = 18;
constexpr int kVoiceButtonZOrder = 20;
// The strip's list above the other chat windows, with its 99 rows at start.
constexpr int kChatListZOrder = 20;
constexpr int kChatListStartRows = 99;
// The announcement prefix of a kind-1 notice.
constexpr char kAnnouncementPrefix[] = "【系统公告】";
constexpr gx::_gxColor3B kNoticeGreen{0, 255, 0};
constexpr gx::_gxColor3B kNoticeRed{255, 0, 0};

}  // namespace

// Needs m_pChatTextWnd to be set already. If it is null or no scroll list, m_pChatList becomes
// null and RefreshChatList does nothing from then on.
void CSmUIMain::PrepareChat() {
  m_pChatList = dynamic_cast<CSmUIXMLScrollBase*>(m_pChatTextWnd);
  if (m_pChatList != nullptr) {
    m_pChatList->setZOrder(kChatListZOrder);
    m_pChatList->RefreshTableView(kChatListStartRows, false, true);
    // The newest line is the bottom row.
    m_pChatList->SetFillTopDown(false);
  }
  RegisterCallFuncWithSender("bt_VoiceChat", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIMain::OnVoiceChatClicked));
  RegisterCallFunc("main_screen_chat_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIMain::OnTickerClicked));
  m_pTickerWnd = Find("main_chat");
  m_pTickerLabel = dynamic_cast<CSmLabel*>(Find("main_screen_chat"));
  m_pTickerButton = Find("main_screen_chat_bt");
  if (m_pTickerLabel != nullptr) {
    m_pTickerLabel->SetShadow(false);
    // The laid-out position is kept as the ticker's rest point, because each run leaves the label
    // 20 units higher.
    m_TickerPos = m_pTickerLabel->getPosition();
  }
}

// A measurer passed in is not owned and must outlive its use here. Rows already in the cache keep
// the layout they were built with; only rows built later use the new one.
void CSmUIMain::SetChatMeasurer(CChatTextMeasurer* measurer) {
  m_pChatMeasurer = measurer != nullptr ? measurer : m_pLabelMeasurer.get();
}

void CSmUIMain::RefreshChatList() {
  // Lines that arrive while the screen is hidden are not drawn by this call, so another refresh is
  // needed once it is shown.
  if (!isVisible() || m_pChatList == nullptr) return;
  const int lines = GetClientChatSystem()->GetChatCount(CClientChat::kWorld);
  // The row count is capped at kStripRows: fewer world lines give fewer rows, and more lines add
  // none.
  m_pChatList->RefreshTableView(std::min(lines, static_cast<int>(CClientChat::kStripRows)), true, true);
}

// Fills one cell of the strip with the world line at that row index. Cells are reused, so
// leftovers of the previous line are cleared before the row node is attached. A missing label,
// line or root window ends the fill early.
void CSmUIMain::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned row) {
  if (cell == nullptr) return;
  CSmLabel* text = cell->GetLabel("label_text");
  if (text == nullptr) return;
  text->setZOrder(kRowZOrder);
  text->setFontSize(kRowFontSize);
  // The cell's own label is left empty because the text is drawn by the row node put under the
  // root window.
  text->setString("");
  SListChat line;
  if (!GetClientChatSystem()->GetChatByIndex(CClientChat::kWorld, static_cast<int>(row), line)) return;
  CSmUIXMLBase* root = cell->GetWindow("DynimicRoot");
  if (root == nullptr) return;
  gx::GxMenuItem* voiceButton = cell->GetMenuItem("bt_VoiceChat");
  if (voiceButton != nullptr) voiceButton->setZOrder(kVoiceButtonZOrder);
  gx::GxNode* timeLabel = cell->FindWnd("lbl_VoiceChatTime");
  gx::GxNode* mark = cell->GetImage("pic_voiceDataDownloadedFlag");
  if (mark != nullptr) mark->setVisible(false);
  root->removeAllChildrenWithCleanup(true);
  // The button's voice is reset before the row is rebuilt, so a reused cell does not keep the
  // previous line's clip; the line's own id is stored at the end.
  if (voiceButton != nullptr) m_VoiceOfButton[voiceButton] = kNoVoiceID;
  float x = 0;
  if (SChatControlInfo* cached = m_ChatControls.Find(line.m_nLineID)) {
    // A cached node may still hang in another cell, and it can have only one parent, so it is
    // detached first. Passing false detaches it without cleanup, since it is about to be used
    // again.
    if (cached->m_pNode->getParent() != nullptr) cached->m_pNode->removeFromParentAndCleanup(false);
    root->addChild(cached->m_pNode);
    // Build reports the row's width through x. A cached row skips Build, so the stored width
    // stands in for it and the voice part is placed as it was the first time.
    x = cached->m_fWidth;
  } else {
    gx::GxNode* node =
        CChatRowDrawer(*m_pChatMeasurer, CChatRowDrawer::EDisplay::kMainStrip).Build(line, x, nullptr);
    m_ChatControls.Add(node, line.m_nLineID, x);
    root->addChild(node);
  }
  CChatRowDrawer::LayoutVoicePart(line, x, voiceButton, timeLabel, mark);
  if (voiceButton != nullptr) m_VoiceOfButton[voiceButton] = line.m_VoiceID;
}

void CSmUIMain::RemoveChatControl(int lineID) { m_ChatControls.Remove(lineID); }

// The hint is a nested child: the node with tag 110 under the node with tag 1 of the chat button.
// If any of the three is missing, nothing happens.
void CSmUIMain::SetChatHint(bool blink) {
  gx::GxNode* button = Find("bt_chat");
  gx::GxNode* image = button != nullptr ? button->getChildByTag(kChatButtonImageTag) : nullptr;
  gx::GxNode* hint = image != nullptr ? image->getChildByTag(kChatHintTag) : nullptr;
  if (hint == nullptr) return;
  // An earlier blink repeats forever, so it has to be stopped first; otherwise it would go on
  // changing the opacity against the new action.
  hint->stopAllActions();
  if (!blink) {
    hint->runAction(gx::GxFadeIn::create(kHintFade));
    return;
  }
  // One cycle takes 0.25 + 0.3 + 0.25 + 0.3 = 1.1 seconds and ends faded in, so the repeats join
  // without a jump.
  auto* cycle = static_cast<gx::GxActionInterval*>(
      gx::GxSequence::create(gx::GxFadeOut::create(kHintFade), gx::GxDelayTime::create(kHintPause),
                             gx::GxFadeIn::create(kHintFade), gx::GxDelayTime::create(kHintPause)));
  hint->runAction(gx::GxRepeatForever::create(cycle));
}

void CSmUIMain::ShowTicker(const std::string& text) {
  // The text is stored before the idle check, so during a run it replaces the held one while the
  // label goes on showing the old text. OnTickerEnd clears whichever is held.
  m_strTickerText = text;
  if (!m_bTickerIdle || m_pTickerLabel == nullptr) return;
  m_bTickerIdle = false;
  // The cast gives all list entries the same pointer type, which a braced list in a range-for
  // requires.
  for (gx::GxNode* node : {m_pTickerButton, static_cast<gx::GxNode*>(m_pTickerLabel), m_pTickerWnd}) {
    if (node != nullptr) node->setVisible(true);
  }
  m_pTickerLabel->setString(GB18030ToUTF8(text).c_str());
  // The previous run ended 20 units higher, so the label is put back before the new rise starts.
  m_pTickerLabel->setPosition(m_TickerPos);
  m_pTickerLabel->runAction(gx::GxSequence::create(
      gx::GxFadeIn::create(kTickerFadeIn), gx::GxDelayTime::create(kTickerStay),
      gx::GxMoveTo::create(kTickerRise, gx::GxPoint(m_TickerPos.x, m_TickerPos.y + kTickerRiseBy))));
  // This second sequence runs beside the first, which lets the label fade while it rises. Its last
  // step, OnTickerEnd, sets the ticker idle again; without it no later text would play.
  m_pTickerLabel->runAction(gx::GxSequence::create(
      gx::GxDelayTime::create(kTickerFadeOutAfter), gx::GxFadeOut::create(kTickerFadeOut),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmUIMain::OnTickerEnd))));
}

void CSmUIMain::OnTickerEnd() {
  m_strTickerText.clear();
  m_bTickerIdle = true;
  if (m_pTickerLabel != nullptr) m_pTickerLabel->setString("");
  for (gx::GxNode* node : {m_pTickerButton, static_cast<gx::GxNode*>(m_pTickerLabel), m_pTickerWnd}) {
    if (node != nullptr) node->setVisible(false);
  }
}

void CSmUIMain::OnTickerClicked() {
  // The text is empty between runs, so only a click during a run opens the chat dialog.
  if (m_strTickerText.empty()) return;
  if (CSmUIBase* ui = GetUI()) ui->m_ChatTotalDlg.ShowDlg(true);
}

void CSmUIMain::OnVoiceChatClicked(gx::GxObject* sender) {
  // A sender that is no node casts to null. Null is never stored as a key, so the search fails and
  // the click is ignored.
  const auto voice = m_VoiceOfButton.find(dynamic_cast<gx::GxNode*>(sender));
  // A voice id negative as a signed number names no clip.
  if (voice == m_VoiceOfButton.end() || static_cast<int32_t>(voice->second) < 0) return;
  CClientChat& chat = *GetClientChatSystem();
  if (chat.IsHaveVoiceData(voice->second)) {
    chat.PlayVoice(voice->second);
  } else {
    // Only the request is sent here; nothing in this method plays the clip once it arrives.
    chat.RequestVoiceData(voice->second);
  }
}

void CSmUIMain::AddSystemNotice(const std::string& text, int kind) {
  // The prefix literal is UTF-8 while the text is already GBK, so the prefix is converted before
  // the two are joined; joining first would mix encodings in one string.
  const std::string notice = kind == 1 ? UTF8ToGB18030(kAnnouncementPrefix) + text : text;
  if (kind == 0 || kind == 1 || kind == 3) {
    SCS2CC_ChanelChat record;
    record.Clear();
    record.m_Info.m_strText = notice;
    GetClientChatSystem()->AddSystemNotice(record, false, kind == 3 ? kNoticeRed : kNoticeGreen);
  }
  // A kind such as 2 skips the chat block and reaches only the centre bar, while kind 0 reaches
  // only the chat lists.
  if (kind != 0 && m_pCenterMessage != nullptr) m_pCenterMessage->AddMessage(notice);
}
