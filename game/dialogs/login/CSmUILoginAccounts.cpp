/*
 * Lets the player enter a game account or register a new one, in two dialogs that work through the
 * login dialog. The selection passes its name and password to SetAccount and then takes the same
 * road as the start button. The registration connects to the login server itself, sends its
 * request and hides; the answer arrives at the login dialog, which saves the account or reports
 * the failure. The boxes hold UTF-8 while the login dialog and the messages use GBK, so texts are
 * converted on the way in and out.
 */
#include "game/dialogs/login/CSmUILoginAccounts.h"

#include <cstdlib>

#include "extensions/gui/GxEditBox.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/protocol/SendMsg.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmRepeatForever.h"
#include "game/ui/ScreenFitting.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/platform/GxLog.h"

namespace {

CSmUILogin_SelAccounts* g_pSelAccounts = nullptr;
CSmUILogin_Register* g_pRegister = nullptr;

// A text box of at most length characters, masked for a password.
CSmEditBox* Field(CSmUIXMLBase* window, const char* name, int length, bool password) {
  // A null window is accepted, so callers can pass the result of GetWindow unchecked; they get
  // null back when the window or box is missing.
  CSmEditBox* box = window != nullptr ? window->GetTextInput(name) : nullptr;
  if (box != nullptr && box->GetEdit() != nullptr) {
    box->GetEdit()->setMaxLength(length);
    if (password) {
      box->GetEdit()->setInputFlag(gx::extension::kGxEditBoxInputFlagPassword);
    }
  }
  return box;
}

// The box's text in GBK; empty for a missing box or a text that does not convert.
std::string FieldText(CSmEditBox* box) {
  const char* text = box != nullptr ? box->GetText() : nullptr;
  return text != nullptr ? UTF8ToGB18030(text) : std::string();
}

// Moves for ever from the node's place: by -8, back, by -8 again on one axis.
void Sway(gx::GxNode* node, bool horizontal) {
  if (node == nullptr) {
    return;
  }
  const gx::GxPoint at = node->getPosition();
  const gx::GxPoint step = horizontal ? gx::GxPoint(8, 0) : gx::GxPoint(0, 8);
  // Along x from 100 the stops are 92, 108, 92; along y from 100 they are 92, 100, 92. The targets
  // are fixed points, so repeating never shifts the picture. Each later round begins where the
  // last one ended, which gives a rest of half a second.
  const gx::GxPoint second = horizontal ? at + step : at;
  auto* sway = gx::GxSequence::create(gx::GxMoveTo::create(0.5f, at - step), gx::GxMoveTo::create(0.5f, second),
                                      gx::GxMoveTo::create(0.5f, at - step));
  node->runAction(CSmRepeatForever::create(static_cast<gx::GxActionInterval*>(sway)));
}

}  // namespace

CSmUILogin_SelAccounts* GetSelAccountsDlg() { return g_pSelAccounts; }
CSmUILogin_Register* GetRegisterDlg() { return g_pRegister; }

CSmUILogin_SelAccounts::CSmUILogin_SelAccounts() { g_pSelAccounts = this; }

CSmUILogin_SelAccounts::~CSmUILogin_SelAccounts() {
  if (g_pSelAccounts == this) {
    g_pSelAccounts = nullptr;
  }
}

bool CSmUILogin_SelAccounts::BuildDlg() {
  if (!BuildByXml("ui_Login_Sel_Accounts.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  m_pNameEdit = Field(this, "edit_name", kFieldLength, false);
  m_pPswEdit = Field(this, "edit_psw", kFieldLength, true);
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUILogin_SelAccounts::OnClose));
  RegisterCallFunc("bt_login", static_cast<gx::SEL_CALLFUNC>(&CSmUILogin_SelAccounts::OnLogin));
  RegisterCallFunc("bt_reg", static_cast<gx::SEL_CALLFUNC>(&CSmUILogin_SelAccounts::OnRegister));
  return true;
}

// Also opened by OnLoginReturn after results 10 and 15, so the player can correct the account that
// was refused.
void CSmUILogin_SelAccounts::ShowWithAccount() {
  setVisible(true);
  CSmUILogin* login = GetUILogin();
  if (login == nullptr) {
    return;
  }
  if (m_pNameEdit != nullptr) m_pNameEdit->SetText(GB18030ToUTF8(login->GetUserName()).c_str());
  if (m_pPswEdit != nullptr) m_pPswEdit->SetText(GB18030ToUTF8(login->GetPassword()).c_str());
}

void CSmUILogin_SelAccounts::OnClose() {
  setVisible(false);
  if (CSmUILogin* login = GetUILogin()) {
    login->ShowLoginButtons(true);
  }
}

void CSmUILogin_SelAccounts::OnLogin() {
  const std::string name = FieldText(m_pNameEdit);
  const std::string password = FieldText(m_pPswEdit);
  CSmUILogin* login = GetUILogin();
  if (name.empty() || password.empty() || login == nullptr) {
    return;
  }
  // Comes before OnStart and saves the account at once, whether or not the sign-in succeeds.
  // OnStart still applies its own checks and may stop there.
  login->SetAccount(name, password);
  setVisible(false);
  login->OnStart();
}

void CSmUILogin_SelAccounts::OnRegister() {
  if (g_pRegister != nullptr) {
    g_pRegister->setVisible(true);
  }
  setVisible(false);
}

CSmUILogin_Register::CSmUILogin_Register() { g_pRegister = this; }

CSmUILogin_Register::~CSmUILogin_Register() {
  if (g_pRegister == this) {
    g_pRegister = nullptr;
  }
}

bool CSmUILogin_Register::BuildDlg() {
  if (!BuildByXml("xinzhuce.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // Each box sits in a frame of its own, and the names must match the layout exactly, uneven as
  // they are.
  m_pNameEdit = Field(GetWindow("login_frame_0"), "edit_name", kFieldLength, false);
  m_pPswEdit = Field(GetWindow("login_frame_1"), "edit_psw_0", kFieldLength, true);
  m_pPswEdit2 = Field(GetWindow("login_frame_2"), "edit_psw1", kFieldLength, true);
  RegisterCallFunc("bt_fanhui", static_cast<gx::SEL_CALLFUNC>(&CSmUILogin_Register::OnBack));
  RegisterCallFunc("bt_zhuce", static_cast<gx::SEL_CALLFUNC>(&CSmUILogin_Register::OnRegister));
  FitImageToScreenWidth(GetImage("pic_back"));
  FitImageToScreenWidth(GetImage("pic_QianJing"));
  DriftLoginClouds(this);
  Sway(GetImage("pic_XiaoHai_1"), true);
  Sway(GetImage("pic_XiaoHai_2"), false);
  AddLoginEffect(this);
  return true;
}

void CSmUILogin_Register::OnBack() {
  setVisible(false);
  if (CSmUILogin* login = GetUILogin()) {
    login->ShowDlg(true);
  }
}

void CSmUILogin_Register::OnRegister() {
  const std::string name = FieldText(m_pNameEdit);
  const std::string password = FieldText(m_pPswEdit);
  const std::string again = FieldText(m_pPswEdit2);
  // A text that cannot be converted comes back empty from FieldText, so it gets this message too.
  if (name.empty() || password.empty() || again.empty()) {
    ShowMsgBox(UTF8ToGB18030("用户名、密码不能为空！"));
    return;
  }
  if (password != again) {
    ShowMsgBox(UTF8ToGB18030("两次密码不一致！"));
    return;
  }
  CSmUILogin* login = GetUILogin();
  if (login == nullptr) {
    return;
  }
  // With true, no check-code request is sent and the login state stays idle.
  login->ConnectLoginServer(true);
  // ConnectLoginServer returns nothing, so the connection itself is asked. Without a server list,
  // for example, it only requests one; this dialog then stays open with the input intact.
  if (!login->GetLoginNet().IsBuild()) {
    return;
  }
  SLoginAutoRegister request;
  // The reply handler tells modes apart: a refusal with mode 0 is reported as a failed automatic
  // account, one with another mode as a name already taken.
  request.m_Mode = 1;
  request.m_RequestNumber = std::rand();
  request.m_strUserName = name;
  request.m_strPassword = password;
  SendMsgClientToLoginServer(NMSG_C_LS_AutoRegister, request, false);
  // Hidden before the answer is known; OnAutoRegisterReturn shows it again when the name is taken.
  setVisible(false);
  login->ShowDlg(true);
}
