#pragma once

#include <memory>

#include "account_kit/VelnorPlatformLocation.h"

class VelnorLocationMangerDelegate;

// The kit's one-shot location fix, offered to the host (nothing in the kit
// starts one). Where the location services are off, an alert "定位失败" says
// so and the delegate hears nothing; otherwise the first position (or a
// failure) ends the fix and reaches the delegate. On this platform the
// services are off unless the host installed a location manager of its own
// (VelnorPlatformLocation). Main thread only.
class VelnorLocationManager : public VelnorPlatformLocationReceiver {
 public:
  static constexpr double kDistanceFilter = 1000;  // metres

  static VelnorLocationManager& sharedVelnorLocationManager();

  // Stores the delegate and starts a fix with a new location manager; the
  // last one is kept until the next start.
  void velnorSDK_StartLocation(VelnorLocationMangerDelegate* delegate);

  void locationManagerDidUpdateToLocation(const SVelnorLocationFix& fix) override;
  void locationManagerDidFailWithError() override;

  VelnorLocationMangerDelegate* delegate = nullptr;
  std::unique_ptr<VelnorPlatformLocation> locationManager;
};
