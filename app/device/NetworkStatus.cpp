/*
 * Reduces the host's network interfaces to one status: ReadHostInterfaces gathers the facts from
 * the system, and ClassifyNetworkStatus judges the list without touching the system.
 */
#include "app/device/NetworkStatus.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <fstream>
#include <map>

namespace {

bool routable(const sockaddr* address) {
  if (!address) return false;
  if (address->sa_family == AF_INET) return true;
  if (address->sa_family != AF_INET6) return false;
  // Every IPv6 link has a link-local address, connected or not.
  const in6_addr& a = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
  return !IN6_IS_ADDR_LINKLOCAL(&a) && !IN6_IS_ADDR_LOOPBACK(&a);
}

bool isCellular(const std::string& name) {
  std::ifstream uevent("/sys/class/net/" + name + "/uevent");
  std::string line;
  while (std::getline(uevent, line)) {
    // The kernel marks a WWAN device this way. A file that cannot be opened yields no lines, so
    // the link counts as not cellular.
    if (line == "DEVTYPE=wwan") return true;
  }
  return false;
}

}  // namespace

int32_t ClassifyNetworkStatus(const std::vector<SNetInterface>& interfaces) {
  bool cellular = false;
  for (const SNetInterface& i : interfaces) {
    if (!i.connected || i.loopback) continue;
    // One connected link that is not cellular decides, whatever comes before or after it.
    if (!i.cellular) return kNetworkWifi;
    cellular = true;
  }
  return cellular ? kNetworkCellular : kNetworkNone;
}

std::vector<SNetInterface> ReadHostInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  std::map<std::string, SNetInterface> byName;
  for (const ifaddrs* a = list; a; a = a->ifa_next) {
    SNetInterface& i = byName[a->ifa_name];
    i.name = a->ifa_name;
    i.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
    const bool live = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    // getifaddrs lists an interface once per address, so entries are merged by name. One routable
    // address is enough, and a later entry never clears the flag.
    if (live && routable(a->ifa_addr)) i.connected = true;
  }
  freeifaddrs(list);
  std::vector<SNetInterface> out;
  for (auto& [name, i] : byName) {
    i.cellular = isCellular(name);
    out.push_back(i);
  }
  return out;
}
