#pragma once

#include "game/shell/DeviceIdentitySource.h"

// The identity texts the game layer reports: the device bridge's.
class CDeviceIdentityOnDevice : public CDeviceIdentitySource {
 public:
  std::string GetDeviceId() override;
  std::string GetIpAddress() override;
  std::string GetMacAddress() override;
};
