#pragma once

struct SActCharacterInfoR;
struct SActLoginInfoReturn;
struct SG2CEnterGameR;
struct SLoginAutoRegisterRt;

// What the login-server replies and the network poll ask of the login dialog.
// The login dialog implements it and hands itself to the router while it
// exists (CNetMessageProcessor::SetLoginDialog).
class CLoginDialogOps {
 public:
  virtual ~CLoginDialogOps() = default;

  virtual bool IsVisible() const = 0;
  // Shows or hides the dialog; hiding also hides the waiting box.
  virtual void ShowDlg(bool show) = 0;
  // Logging in again after the game connection was cut.
  virtual bool IsReConn() const = 0;
  virtual void SetReConn(int reconnect) = 0;
  // Connects to the chosen login server.
  virtual void ConnectLoginServer() = 0;

  virtual void OnNetReturn_AutoRegister(SLoginAutoRegisterRt& reply) = 0;
  virtual void OnNetReturn_LoginInfo(SActLoginInfoReturn& reply) = 0;
  virtual void OnNetReturn_ReConnCharacterList(SActCharacterInfoR& list) = 0;
  // Result 1: leaves the login server, connects the game connection to the
  // reply's address and enters the game server with the reply's key.
  virtual void OnNetReturn_EnterGame(SG2CEnterGameR& reply) = 0;
};
