/*
 * Supplies the time, random values and a network address from the operating system.
 */
#include "account_kit/VelnorEnvironment.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/rand.h>

#include <ctime>
#include <random>

std::int64_t VelnorEnvironment::now() { return static_cast<std::int64_t>(std::time(nullptr)); }

int VelnorEnvironment::random(int from, int to) {
  // One generator per thread, seeded on first use, so calls need no lock.
  static thread_local std::mt19937 generator{std::random_device{}()};
  // Requires from <= to.
  return std::uniform_int_distribution<int>(from, to)(generator);
}

std::string VelnorEnvironment::randomBytes(int count) {
  std::string bytes(static_cast<size_t>(count), '\0');
  if (count <= 0 || RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) return {};
  return bytes;
}

std::string VelnorEnvironment::ipAddress() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  std::string address;
  int seen = 0;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP))
      continue;
    // The first active IPv4 entry is skipped whatever it is; the second ends the search.
    if (++seen < 2) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* ip = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &ip->sin_addr, text, sizeof text)) address = text;
    break;
  }
  // The list must be freed here, after the address has been copied out as text.
  freeifaddrs(list);
  return address;
}
