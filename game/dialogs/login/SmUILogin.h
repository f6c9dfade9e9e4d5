#pragma once

#include "game/net/SendFrontEnds.h"
#include "game/net/SmNet.h"

// The login dialog: owner of the login-server connection, registered for
// GetUILogin from construction to destruction.
class CSmUILogin {
 public:
  CSmUILogin() { g_pUILogin = this; }
  CSmUILogin(const CSmUILogin&) = delete;
  CSmUILogin& operator=(const CSmUILogin&) = delete;
  virtual ~CSmUILogin() {
    if (g_pUILogin == this) {
      g_pUILogin = nullptr;
    }
  }

  CSmNet& GetLoginNet() { return m_LoginNet; }

 private:
  CSmNet m_LoginNet;
};
