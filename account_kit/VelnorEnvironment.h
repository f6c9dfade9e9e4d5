#pragma once

#include <cstdint>
#include <string>

// What the kit reads from the device for its requests: the clock, the random
// generator and the network address. Hosts keep the system's; tests give fixed
// values.
class VelnorEnvironment {
 public:
  virtual ~VelnorEnvironment() = default;
  // Whole seconds since 1970.
  virtual std::int64_t now();
  // A uniformly drawn integer from `from` to `to`, both included.
  virtual int random(int from, int to);
  // count bytes from the system's cryptographic generator; empty when it fails.
  virtual std::string randomBytes(int count);
  // The dotted IPv4 address of the second active IPv4 interface (the one after
  // the loopback); empty when there is none.
  virtual std::string ipAddress();
};
