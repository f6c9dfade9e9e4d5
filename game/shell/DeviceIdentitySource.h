#pragma once

#include <string>

// The device's identity texts that the game layer reports to the game server
// after entering the game. The client installs the device's
// (SetDeviceIdentitySource), which answers them; until then every text is
// empty.
class CDeviceIdentitySource {
 public:
  virtual ~CDeviceIdentitySource() = default;
  virtual std::string GetDeviceId() = 0;
  virtual std::string GetIpAddress() = 0;
  virtual std::string GetMacAddress() = 0;
};

// Null puts back the default.
void SetDeviceIdentitySource(CDeviceIdentitySource* source);
CDeviceIdentitySource& GetDeviceIdentitySource();
