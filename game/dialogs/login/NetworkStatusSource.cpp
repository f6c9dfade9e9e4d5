/*
 * Keeps one replaceable network status source, with a built-in default behind it.
 */
#include "game/dialogs/login/NetworkStatusSource.h"

namespace {

// Without the device's answer, the network counts as WiFi.
class CWifiNetworkStatus final : public CNetworkStatusSource {
 public:
  int GetNetworkStatus() override { return kWifi; }
};

CWifiNetworkStatus g_DefaultNetworkStatus;
CNetworkStatusSource* g_pNetworkStatus = &g_DefaultNetworkStatus;

}  // namespace

// Only the pointer is kept: the source must outlive its use, or be replaced by passing null first.
void SetNetworkStatusSource(CNetworkStatusSource* source) {
  g_pNetworkStatus = source != nullptr ? source : &g_DefaultNetworkStatus;
}

CNetworkStatusSource& GetNetworkStatusSource() { return *g_pNetworkStatus; }
