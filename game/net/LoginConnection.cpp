/*
 * Keeps a non-owning global pointer to the login connection, which SetLoginConnection can replace.
 */
#include "game/net/LoginConnection.h"

namespace {
CLoginConnection* g_pLoginConnection = nullptr;
}  // namespace

CLoginConnection::CLoginConnection() { g_pLoginConnection = this; }

CLoginConnection::~CLoginConnection() {
  // Another instance or null may have replaced this one meanwhile.
  if (g_pLoginConnection == this) {
    g_pLoginConnection = nullptr;
  }
}

CLoginConnection* GetLoginConnection() { return g_pLoginConnection; }

void SetLoginConnection(CLoginConnection* connection) { g_pLoginConnection = connection; }
