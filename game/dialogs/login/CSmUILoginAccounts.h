#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmEditBox;

// The game account beside the account kit's: the account selection (name and
// password entered or corrected, then the start button's road) and the
// registration of a new account on the login server.
class CSmUILogin_SelAccounts : public CSmUIXMLBase {
 public:
  static constexpr int kFieldLength = 16;

  CSmUILogin_SelAccounts();
  ~CSmUILogin_SelAccounts() override;

  bool BuildDlg();
  // Shows itself with the login dialog's saved account in the boxes.
  void ShowWithAccount();
  void OnClose();
  void OnLogin();
  void OnRegister();

 private:
  CSmEditBox* m_pNameEdit = nullptr;
  CSmEditBox* m_pPswEdit = nullptr;
};

class CSmUILogin_Register : public CSmUIXMLBase {
 public:
  static constexpr int kFieldLength = 16;

  CSmUILogin_Register();
  ~CSmUILogin_Register() override;

  bool BuildDlg();
  void OnBack();
  void OnRegister();

 private:
  CSmEditBox* m_pNameEdit = nullptr;
  CSmEditBox* m_pPswEdit = nullptr;
  CSmEditBox* m_pPswEdit2 = nullptr;
};

// The dialogs registered by their constructors; null before and after them.
CSmUILogin_SelAccounts* GetSelAccountsDlg();
CSmUILogin_Register* GetRegisterDlg();
