// The gift-code exchange: the code sent as typed, never logged.
#include "game/dialogs/activities/CSmUIGiftDuiHuan.h"

#include <string>

#include "extensions/gui/GxEditBox.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/ui/CSmEditBox.h"
#include "gx/platform/GxLog.h"

bool CSmUIGiftDuiHuan::BuildDlg() {
  if (!BuildByXml("ui_gift_duihuan.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_Cancel", static_cast<gx::SEL_CALLFUNC>(&CSmUIGiftDuiHuan::OnCancel));
  RegisterCallFunc("bt_duihuan", static_cast<gx::SEL_CALLFUNC>(&CSmUIGiftDuiHuan::OnExchange));
  m_pCodeInput = GetTextInput("edit_gift_code");
  if (m_pCodeInput != nullptr && m_pCodeInput->GetEdit() != nullptr) {
    // The length limit is enforced only while typing, by the edit box; OnExchange does not check
    // it again.
    m_pCodeInput->GetEdit()->setMaxLength(kMaxCodeLength);
  }
  return true;
}

void CSmUIGiftDuiHuan::OnExchange() {
  if (m_pCodeInput == nullptr) return;
  const char* typed = m_pCodeInput->GetText();
  // A null text counts as empty. The test below runs on the converted code, so a text that
  // converts to nothing is refused as well.
  const std::string code = UTF8ToGB18030(typed != nullptr ? typed : "");
  if (code.empty()) {
    ShowMsgBox(UTF8ToGB18030("礼品卡兑换码不能为空！"));
    return;
  }
  SSimpleComMsg request;
  request.AddString(code);
  SendMsgClientToGameServer(NMSG_C_GS_GIFT_Code, request, false);
  // Closes without waiting for the answer. An empty code returns earlier, so the dialog then stays
  // open for another try.
  setVisible(false);
}
