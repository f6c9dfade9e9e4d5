#pragma once

#include "game/net/SmNet.h"

// Owner of the game-server connection (the centre server's messages travel on
// it too). The game layer holds the one of the process; it registers itself
// for the send front end while it lives.
class CGameConnection {
 public:
  CGameConnection();
  CGameConnection(const CGameConnection&) = delete;
  CGameConnection& operator=(const CGameConnection&) = delete;
  ~CGameConnection();

  CSmNet& GetNet() { return m_Net; }

 private:
  CSmNet m_Net;
};

// The connection registered by its constructor; null before and after it.
CGameConnection* GetGameConnection();
