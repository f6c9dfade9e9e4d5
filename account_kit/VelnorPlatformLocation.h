#pragma once

#include <functional>
#include <memory>
#include <string>

// One position the platform's location manager found.
struct SVelnorLocationFix {
  double latitude = 0;
  double longitude = 0;
  std::string description;  // the position as the platform writes it
};

// What the platform's location manager reports to (on the main thread).
class VelnorPlatformLocationReceiver {
 public:
  virtual ~VelnorPlatformLocationReceiver() = default;

  virtual void locationManagerDidUpdateToLocation(const SVelnorLocationFix& fix) = 0;
  virtual void locationManagerDidFailWithError() = 0;
};

// The platform's location manager. Linux offers no location service: the
// kit's own manager reports the location services off and never starts. A
// host that has a location service installs a maker of its own managers.
// Main thread only.
class VelnorPlatformLocation {
 public:
  using Maker = std::function<std::unique_ptr<VelnorPlatformLocation>()>;

  virtual ~VelnorPlatformLocation() = default;

  // A new location manager: the installed maker's, else the kit's own.
  static std::unique_ptr<VelnorPlatformLocation> make();
  // Installs the maker (null: the kit's own manager again).
  static void setMaker(Maker maker);

  // Whether the device's location services are on.
  virtual bool locationServicesEnabled() { return false; }
  // Positions at the best accuracy, a new one after each move of
  // distanceFilter metres, go to the receiver until the updates stop; so
  // does a failure.
  virtual void startUpdatingLocation(double distanceFilter, VelnorPlatformLocationReceiver* receiver) {
    (void)distanceFilter;
    (void)receiver;
  }
  virtual void stopUpdatingLocation() {}
};
