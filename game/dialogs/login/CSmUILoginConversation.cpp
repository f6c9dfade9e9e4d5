// The login dialog's conversation with the login server: connecting, the
// check-code and sign-in requests, and the login, character-list, enter-game
// and registration replies.

#include <cstdio>

#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/CSmUILoginAccounts.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/ui/GameLayerOps.h"
#include "gx/platform/GxLog.h"
#include "gx/scene/GxScheduler.h"

namespace {

struct SResultText {
  int result;
  const char* text;
};

constexpr SResultText kLoginTexts[] = {
    {2, "超过最大尝试次数。"},   {10, "用户名或密码不对。"},
    {11, "验证码不对。"},         {12, "服务器未准备好（服务器维护中... ...）。"},
    {13, "账号未激活或被封停。"}, {14, "服务器客户端版本不匹配。"},
    {15, "用户名或密码不对。"},   {199, "该帐号已经登录。"},
    {504, "账号未激活或被封停。"}, {605, "防沉迷不允许登录。"},
};

constexpr SResultText kEnterTexts[] = {
    {300, "该角色已登录。"},   {301, "出生场景没有找到。"}, {302, "游戏服务器未开启。"},
    {303, "游戏服务器无法进入。"}, {304, "游戏服务器满。"},     {305, "游戏场景满了。"},
    {306, "中心服务器满了。"}, {307, "超时了。"},
};

template <size_t N>
std::string ResultText(const SResultText (&texts)[N], int result) {
  for (const SResultText& entry : texts) {
    if (entry.result == result) {
      return UTF8ToGB18030(entry.text);
    }
  }
  return UTF8ToGB18030("错误码(") + std::to_string(result) + ")";
}

constexpr int kAlreadyLoggedIn = 199;
constexpr int kCharacterLoggedIn = 300;

}  // namespace

void CSmUILogin::ConnectLoginServer(bool bNoCheck) {
  ResetLoginState();
  if (GetServerListTable().GetNumLines() == 0) {
    RequestServerList();
    return;
  }
  std::string address;
  uint16_t port = 0;
  bool found = false;
  if (GetServerID() != -1) {
    found = GetServerAddress(GetServerID(), address, port);
    if (!found) {
      m_ServerList.SetSavedServer(-1, GetServerName());
    }
  }
  if (GetServerID() == -1 && !SelectDefaultServer()) {
    RequestServerList();
    return;
  }
  if (!found && !GetServerAddress(GetServerID(), address, port)) {
    RequestServerList();
    return;
  }
  ConnectToServer(address, port, bNoCheck);
}

bool CSmUILogin::ConnectToServer(const std::string& address, uint16_t port, bool bNoCheck) {
  if (!GetLoginNet().IsBuild() && !GetLoginNet().Connect(address.c_str(), port)) {
    if (m_bReConn) {
      // A lost connection whose login server cannot be reached must not
      // leave the loading screen up: the player goes back to the login
      // dialog, where the box tells why, and signs in once it runs again.
      BackToLogin();
    } else {
      ResetLoginState();
    }
    ShowMsgBox(UTF8ToGB18030("服务器人数已经达到最大上线！错误码(7000)"));
    return false;
  }
  if (bNoCheck) {
    ResetLoginState();
    return true;
  }
  SLoginCheckCodeRequest check;
  SendMsgClientToLoginServer(NMSG_C_LS_CheckCode, check, false);
  ChangeState(login_state_LS_Login, "login_state_LS_Login");
  return true;
}

void CSmUILogin::SignInWithKit(const std::string& account, const std::string& token) {
  m_strKitAccount = account;
  m_strKitToken = token;
  ConnectLoginServer(false);
  if (GetGameLayerOps() != nullptr) {
    GetGameLayerOps()->ShowWaiting(true);
  }
  SSimpleComMsg signIn;
  signIn.AddString(account);
  signIn.AddString(token);
  SendMsgClientToLoginServer(NMSG_C_LS_KitSignIn, signIn, false);
}

void CSmUILogin::OnLoginReturn(const SActLoginInfoReturn& reply) {
  if (reply.m_Result == 1) {
    ChangeState(login_state_LS_Listcharacter, "login_state_LS_Listcharacter");
    SActListCharacter ask;
    SendMsgClientToLoginServer(NMSG_C_LS_ListCharacter, ask, false);
    return;
  }
  const std::string text = ResultText(kLoginTexts, reply.m_Result);
  ResetLoginState();
  if (reply.m_Result == kAlreadyLoggedIn && m_nTryLoginTimes > 0) {
    // The server may not have let the old session go yet: sign in again later.
    --m_nTryLoginTimes;
    RunLater(static_cast<gx::SEL_SCHEDULE>(&CSmUILogin::RetrySignIn));
    return;
  }
  if (m_bReConn) {
    // A lost connection that cannot log in again must not leave the loading
    // screen up: the player goes back to the login dialog.
    BackToLogin();
  }
  ShowMsgBox(UTF8ToGB18030("登录失败！") + text);
  if (reply.m_Result == 10 || reply.m_Result == 15) {
    if (CSmUILogin_SelAccounts* accounts = GetSelAccountsDlg()) {
      accounts->ShowWithAccount();
    }
  }
}

void CSmUILogin::RunLater(gx::SEL_SCHEDULE selector) {
  getScheduler()->scheduleSelector(selector, this, 0, 0, kRetryDelay, !isRunning());
}

void CSmUILogin::RetrySignIn(float) {
  if (m_eLoginState != login_state_null) {
    return;
  }
  if (m_bReConn || m_strKitAccount.empty()) {
    ConnectLoginServer(false);
  } else {
    SignInWithKit(m_strKitAccount, m_strKitToken);
  }
}

void CSmUILogin::OnReConnCharacterList(const SActCharacterInfoR& list) {
  m_CharacterList = list;
  if (m_bReConn && list.m_Result != 0) {
    EnterGameWithCharacter(m_nEnterPos);
    m_bReConn = false;
    return;
  }
  if (m_bReConn) {
    // Nothing to re-enter: offer the way back instead of the loading screen.
    BackToLogin();
    ShowMsgBox(UTF8ToGB18030("登录失败！列角色失败。"));
  }
}

void CSmUILogin::OnEnterGameReturn(const SG2CEnterGameR& reply) {
  if (reply.m_Result == 1) {
    const std::string address = reply.GetServerAddress();
    gx::GxLog("====OnNetReturn_EnterGame");
    ResetTryLoginTimes();
    DisconnectLoginServer();
    if (GetGameLayerOps() == nullptr || !GetGameLayerOps()->GetNet().Connect(address.c_str(), reply.m_ServerPort)) {
      gx::GxLog("connect net failed %s, %d", address.c_str(), reply.m_ServerPort);
      OnGameConnectFailed(address, reply.m_ServerPort);
      return;
    }
    S_C_GS_EnterGame enter(reply);
    SendMsgClientToGameServer(NMSG_C_GS_EnterGame, enter, false);
    if (CSmUIBase* ui = GetUI()) ui->m_UILoading.SetProgress(25);
    return;
  }
  const std::string text = ResultText(kEnterTexts, reply.m_Result);
  ResetLoginState();
  if (reply.m_Result == kCharacterLoggedIn && m_nTryLoginTimes > 0) {
    // The character's old session may still be closing: enter again later.
    --m_nTryLoginTimes;
    RunLater(static_cast<gx::SEL_SCHEDULE>(&CSmUILogin::RetryEnterGame));
    return;
  }
  // The player stays signed in at the character list, which entering hid,
  // and may pick a character again.
  if (CSmUIBase* ui = GetUI()) ui->m_UILoading.setVisible(false);
  if (CSmUIListCharacterDlg* list = GetListCharacterDlg()) list->setVisible(true);
  ShowMsgBox(UTF8ToGB18030("进入游戏失败！") + text);
}

void CSmUILogin::RetryEnterGame(float) {
  if (m_eLoginState == login_state_null && m_nEnterPos < kCharacterListSize) {
    EnterGameWithCharacter(m_nEnterPos);
  }
}

void CSmUILogin::OnGameConnectFailed(const std::string&, uint16_t) {
  // OK logs in again and re-enters the same slot, as after a lost connection;
  // Cancel goes back to the login dialog.
  ShowMsgBox(
      UTF8ToGB18030("进入游戏失败！游戏服务器无法连接，是否重试？"), true,
      [this] {
        SetReConn(true);
        ConnectLoginServer(false);
      },
      [this] { BackToLogin(); });
}

void CSmUILogin::OnAutoRegisterReturn(const SLoginAutoRegisterRt& reply) {
  if (reply.m_strUserName.empty() || reply.m_strPassword.empty()) {
    ResetLoginState();
    ShowMsgBox(UTF8ToGB18030("自动生成帐户失败！错误码(9000)"));
    return;
  }
  if (reply.m_Result == 0) {
    SetAccount(reply.m_strUserName, reply.m_strPassword);
    ShowDlg(false);
    ShowDlg(true);
    return;
  }
  ResetLoginState();
  if (reply.m_Mode == 0) {
    ShowMsgBox(UTF8ToGB18030("自动生成帐户失败！错误码(9001)"));
    return;
  }
  ShowMsgBox(UTF8ToGB18030("注册帐户失败！用户名重复。"));
  if (CSmUILogin_Register* reg = GetRegisterDlg()) {
    reg->setVisible(true);
  }
}
