/*
 * Drives a simple chat dialog that shows stored lines in a fixed number of rows and sends typed
 * text to the center server. BuildDlg finds the list and the input box, and the later methods
 * check these pointers because either may be missing. Rows are filled on request from m_Lines,
 * while OnSend goes the other way and does not add the sent text to the list itself.
 */
#include "game/dialogs/social/CSmUIChatDlg.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "extensions/gui/GxEditBox.h"

CSmUIChatDlg::CSmUIChatDlg() { SetTouchEnable(true); }

bool CSmUIChatDlg::BuildDlg() {
  if (!BuildByXml("ui_chat_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIChatDlg::OnClose));
  RegisterCallFunc("bt_send", static_cast<gx::SEL_CALLFUNC>(&CSmUIChatDlg::OnSend));
  RegisterCallFunc("bt_Record", static_cast<gx::SEL_CALLFUNC>(&CSmUIChatDlg::OnRecordStart));
  if (gx::GxMenuItem* record = GetMenuItem("bt_Record")) {
    record->setTouchLister(this);
    // The press arrives through the ordinary button callback, and the release needs this separate
    // touch callback.
    record->setTouchEndCallback(static_cast<gx::SEL_TOUCHFUNC>(&CSmUIChatDlg::OnRecordEnd));
  }
  m_pScrollWnd = GetScrollWindow("chat_text_wnd");
  if (m_pScrollWnd != nullptr) {
    m_pScrollWnd->RefreshTableView(kRowCount, true, false);
    m_pScrollWnd->SetFillTopDown(false);
  }
  if (CSmUIXMLBase* container = GetWindow("win_inputContainer")) {
    m_pInputBox = container->GetTextInput("chat_input");
    if (m_pInputBox != nullptr && m_pInputBox->GetEdit() != nullptr) m_pInputBox->GetEdit()->setMaxLength(kMaxInput);
  }
  return true;
}

void CSmUIChatDlg::setVisible(bool visible) {
  gx::GxLog("CSmUIChatDlg visible changed!!!");
  CSmUIBase* ui = GetUI();
  // The UI root may be missing, and the dialog then still changes its own visibility. The
  // accelerometer follows the visibility, so it is on only while the dialog is shown.
  if (ui != nullptr) ui->m_UICommonBgDlg.ShowBg(visible, false);
  CSmUIXMLBase::setVisible(visible);
  if (ui != nullptr && visible) ui->m_UIMainUp.ShowCloseButton();
  setAccelerometerEnabled(visible);
}

void CSmUIChatDlg::OnClose() { setVisible(false); }

void CSmUIChatDlg::OnSend() {
  gx::GxLog("Send chat message !!!");
  if (m_pInputBox == nullptr) return;
  // The text is copied before the box is emptied, since the message is built from it afterwards.
  // Empty input sends nothing and leaves the box alone.
  const std::string text = m_pInputBox->GetText();
  if (text.empty()) return;
  m_pInputBox->SetText("");
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player == nullptr) return;
  SCC2CS_ChanelChat line;
  line.m_Channel = kWorldCode;
  line.m_strSenderName = player->m_CharInfo.m_strName;
  line.m_SenderID = player->GetGID();
  // The box holds UTF-8 while the message carries GB18030, so the text is converted here.
  line.m_strText = UTF8ToGB18030(text);
  SendMsgClientToCenterServer(NMSG_C_CS_CHAT_ChanelChat, line, false);
}

void CSmUIChatDlg::OnRecordStart() { gx::GxLog("Record start!!!"); }

void CSmUIChatDlg::OnRecordEnd(gx::GxTouch*) { gx::GxLog("Record stop!!!"); }

CSmUIChatDlg::SListChat& CSmUIChatDlg::GetChatLine(unsigned index) {
  // A static row lets the method return a reference even past the end. It is reset on each such
  // call, because a caller could have written into it.
  static SListChat s_Empty;
  if (index >= m_Lines.size()) {
    s_Empty = SListChat();
    return s_Empty;
  }
  auto line = m_Lines.begin();
  // A list has no direct indexing, so this walks from the front; the range check above keeps it
  // from running off the end.
  std::advance(line, index);
  return *line;
}

void CSmUIChatDlg::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  CSmLabel* label = cell != nullptr ? cell->GetLabel("label_text") : nullptr;
  if (label == nullptr) return;
  // The table has 200 rows however few lines are stored: with three lines, rows 3 to 199 get an
  // empty text in black.
  const SListChat& line = GetChatLine(index);
  label->setString(line.m_strText.c_str());
  label->setColor(line.m_Color);
}
