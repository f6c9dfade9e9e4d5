/*
 * Tracks the most recently constructed live connection in one global pointer.
 */
#include "game/net/GameConnection.h"

namespace {
CGameConnection* g_pGameConnection = nullptr;
}  // namespace

CGameConnection::CGameConnection() { g_pGameConnection = this; }

CGameConnection::~CGameConnection() {
  // An older instance must not unregister a newer one.
  if (g_pGameConnection == this) {
    g_pGameConnection = nullptr;
  }
}

CGameConnection* GetGameConnection() { return g_pGameConnection; }
