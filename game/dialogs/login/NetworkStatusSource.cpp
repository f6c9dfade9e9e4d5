#include "game/dialogs/login/NetworkStatusSource.h"

namespace {

CNetworkStatusSource g_DefaultNetworkStatus;
CNetworkStatusSource* g_pNetworkStatus = &g_DefaultNetworkStatus;

}  // namespace

void SetNetworkStatusSource(CNetworkStatusSource* source) {
  g_pNetworkStatus = source != nullptr ? source : &g_DefaultNetworkStatus;
}

CNetworkStatusSource& GetNetworkStatusSource() { return *g_pNetworkStatus; }
