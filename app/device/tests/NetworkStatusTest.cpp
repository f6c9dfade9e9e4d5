/*
 * Checks how a list of links becomes one status, first with made-up links, then reads the host's
 * own interfaces. The second test asks only for a loopback link, so it needs no outside network.
 */
#include "app/device/NetworkStatus.h"

#include <gtest/gtest.h>

TEST(NetworkStatus, ClassifiesTheConnectedLinks) {
  // The flags after the name are connected, loopback and cellular.
  const SNetInterface lo{"lo", true, true, false};
  const SNetInterface eth{"eth0", true, false, false};
  const SNetInterface ethDown{"eth0", false, false, false};
  const SNetInterface wlan{"wlan0", true, false, false};
  const SNetInterface wwan{"wwan0", true, false, true};
  // The last case puts the mobile link first, so a status taken from the first connected link
  // would fail.
  struct Case {
    const char* name;
    std::vector<SNetInterface> interfaces;
    int32_t status;
  } cases[] = {
      {"nothing", {}, kNetworkNone},
      {"loopback only", {lo}, kNetworkNone},
      {"cable unplugged", {lo, ethDown}, kNetworkNone},
      {"wired", {lo, eth}, kNetworkWifi},
      {"wireless", {lo, wlan}, kNetworkWifi},
      {"mobile only", {lo, wwan}, kNetworkCellular},
      {"mobile and wireless", {wwan, wlan}, kNetworkWifi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClassifyNetworkStatus(c.interfaces), c.status);
  }
}

TEST(NetworkStatus, ReadsTheHostsLoopback) {
  bool loopback = false;
  for (const SNetInterface& i : ReadHostInterfaces()) loopback |= i.loopback;
  EXPECT_TRUE(loopback);
}
