#pragma once

// The kind of network the device is on, which the update screen's download
// question names. The client installs the device's (SetNetworkStatusSource),
// which answers it; until then the answer is WiFi.
class CNetworkStatusSource {
 public:
  static constexpr int kWifi = 1;

  virtual ~CNetworkStatusSource() = default;
  // kWifi, or another network's kind.
  virtual int GetNetworkStatus() = 0;
};

// Null puts back the default.
void SetNetworkStatusSource(CNetworkStatusSource* source);
CNetworkStatusSource& GetNetworkStatusSource();
