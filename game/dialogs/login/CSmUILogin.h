#pragma once

#include <cstdint>
#include <string>

#include "game/net/LoginConnection.h"
#include "game/protocol/LoginRecords.h"
#include "game/dialogs/login/SmUILoginServerList.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}
class CSmLabel;

// The login dialog: shows the saved account, the chosen server and the start
// button, and runs the whole sign-in: the server list, the account kit's
// login, the conversation with the login server, the character list and the
// entry into the game server. It also brings the player back after a lost
// game connection. One exists at a time, reached through GetUILogin.
class CSmUILogin : public CSmUIXMLBase {
 public:
  enum enum_login_state {
    login_state_null = 0,
    login_state_get_server_list = 2,
    login_state_LS_Login = 6,
    login_state_LS_Listcharacter = 7,
    login_state_LS_Createcharacter = 8,
    login_state_LS_CreateRequest = 9,
    login_state_Preload = 10,
    login_state_LS_EnterGame = 11,
  };
  static constexpr int kTryLoginTimes = 5;
  // Seconds before a silent retry of an "already logged in" result.
  static constexpr float kRetryDelay = 3.0f;

  CSmUILogin();
  ~CSmUILogin() override;

  bool BuildDlg();
  // Shows or hides the dialog; hiding also hides the waiting box.
  void ShowDlg(bool show);
  // Leaving the scene stops the HTTP worker and closes the login connection.
  void onExit() override;

  // Saved settings: account and chosen server.
  void LoadSettings();
  void SetAccount(const std::string& name, const std::string& password);
  const std::string& GetUserName() const { return m_strUserName; }
  const std::string& GetPassword() const { return m_strPassword; }
  void ShowLoginButtons(bool show);

  enum_login_state GetLoginState() const { return m_eLoginState; }
  void SetLoginState(enum_login_state state) { m_eLoginState = state; }
  void ResetLoginState();
  // Logging in again after the game connection was cut.
  void SetReConn(int reconnect) { m_bReConn = reconnect != 0; }
  bool IsReConn() const { return m_bReConn; }
  void SetEnterPos(uint8_t slot) { m_nEnterPos = slot; }
  uint8_t GetEnterPos() const { return m_nEnterPos; }
  void ResetTryLoginTimes() { m_nTryLoginTimes = kTryLoginTimes; }
  int GetTryLoginTimes() const { return m_nTryLoginTimes; }
  CSmNet& GetLoginNet() { return m_LoginNet.GetLoginNet(); }

  // The start button, and the entry with a slot of the kept character list.
  void OnStart();
  void EnterGameWithCharacter(uint8_t slot);
  void DisconnectLoginServer();

  // The server list and the chosen server.
  CSmUILoginServerList& GetServerList() { return m_ServerList; }
  bool RequestServerList() { return m_ServerList.RequestServerList(); }
  bool SelectDefaultServer() { return m_ServerList.SelectDefaultServer(); }
  void SetServer(int id, const std::string& name) { m_ServerList.SetServer(id, name); }
  bool GetServerAddress(int id, std::string& address, uint16_t& port) const {
    return m_ServerList.GetServerAddress(id, address, port);
  }
  const CExcelTextTable& GetServerListTable() const { return m_ServerList.GetServerListTable(); }
  int GetServerID() const { return m_ServerList.GetServerID(); }
  const std::string& GetServerName() const { return m_ServerList.GetServerName(); }

  // The server list's fetch on the dialog: requested (login state
  // login_state_get_server_list, waiting box shown), the server button's and
  // version's texts.
  void OnServerListRequested();
  void SetServerButtonText(const std::string& name);
  void SetVersionText(const std::string& text);
  // The HTTP completions of the server list and of the notice text, on the
  // main thread: (null, the finished request, or null when none came back).
  void OnServerListReturn(gx::GxNode*, void* request);
  void OnNoticeReturn(gx::GxNode*, void* request);

  // The conversation with the login server (see CSmUILoginConversation.cpp).
  void ConnectLoginServer(bool bNoCheck);
  bool ConnectToServer(const std::string& address, uint16_t port, bool bNoCheck);
  // The account kit's sign-in: the account name and token go to the login
  // server once it is connected.
  void SignInWithKit(const std::string& account, const std::string& token);
  void OnLoginReturn(const SActLoginInfoReturn& reply);
  void OnReConnCharacterList(const SActCharacterInfoR& list);
  void OnEnterGameReturn(const SG2CEnterGameR& reply);
  void OnAutoRegisterReturn(const SLoginAutoRegisterRt& reply);
  const SActCharacterInfoR& GetCharacterList() const { return m_CharacterList; }

 private:
  void OnNothing() {}
  void HideWaiting();
  // A failed server-list fetch: the start button works again; the message
  // box names the code.
  void FailServerList(int code);
  // The server button: the server selection dialog.
  void OnServerButton();
  void ChangeState(enum_login_state state, const char* name);
  void StartButtonPulse();
  // A silent retry after an "already logged in" result: the same sign-in, or
  // the same entry, again after kRetryDelay.
  void RunLater(gx::SEL_SCHEDULE selector);
  void RetrySignIn(float);
  void RetryEnterGame(float);
  // The game server named by the login server cannot be reached: the player
  // may try again (the login road of a lost connection) or go back.
  void OnGameConnectFailed(const std::string& address, uint16_t port);
  // Leaves the loading screen for the login dialog with the start button usable.
  void BackToLogin();

  enum_login_state m_eLoginState = login_state_null;
  bool m_bReConn = false;
  uint8_t m_nEnterPos = 0xFF;
  gx::GxMenuItem* m_pAccountBtn = nullptr;
  gx::GxMenuItem* m_pServerBtn = nullptr;
  gx::GxMenuItem* m_pStartBtn = nullptr;
  std::string m_strUserName;  // GBK
  std::string m_strPassword;  // GBK; only sealed in the settings
  int m_nTryLoginTimes = kTryLoginTimes;
  CLoginConnection m_LoginNet;
  CSmLabel* m_pVerLabel = nullptr;
  CSmUILoginServerList m_ServerList{*this};
  SActCharacterInfoR m_CharacterList;
  // The kit's last sign-in, kept in memory only for a silent retry.
  std::string m_strKitAccount;
  std::string m_strKitToken;
};

// The login dialog registered by its constructor; null before and after it.
CSmUILogin* GetUILogin();
// The effect player of the login screens (effect 53 near the top right).
void AddLoginEffect(gx::GxNode* dialog);
// The five clouds of the login screens drifting across for ever.
void DriftLoginClouds(CSmUIXMLBase* dialog);
