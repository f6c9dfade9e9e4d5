#pragma once

#include "game/net/SmNet.h"

// Owner of the login-server connection. The login dialog holds the one of the
// process; it registers itself for the send front end and the network poll
// while it lives.
class CLoginConnection {
 public:
  CLoginConnection();
  CLoginConnection(const CLoginConnection&) = delete;
  CLoginConnection& operator=(const CLoginConnection&) = delete;
  ~CLoginConnection();

  CSmNet& GetLoginNet() { return m_LoginNet; }

 private:
  CSmNet m_LoginNet;
};

// The connection registered by its constructor; null before and after it.
CLoginConnection* GetLoginConnection();
// Replaces the registered connection (tests that take it away for a while).
void SetLoginConnection(CLoginConnection* connection);
