#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Network status values reported to the game.
inline constexpr int32_t kNetworkWifi = 1;
inline constexpr int32_t kNetworkCellular = 2;
inline constexpr int32_t kNetworkNone = -1;

// What matters of one network interface of the host.
struct SNetInterface {
  std::string name;
  bool connected = false;    // up and running with a routable address
  bool loopback = false;
  bool cellular = false;     // a mobile broadband (WWAN) link
};

// Wi-Fi (or any wired or wireless link) when one is connected, cellular when
// only mobile links are, none otherwise.
int32_t ClassifyNetworkStatus(const std::vector<SNetInterface>& interfaces);

// The host's interfaces as they are now.
std::vector<SNetInterface> ReadHostInterfaces();
