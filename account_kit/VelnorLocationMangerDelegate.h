#pragma once

// The receiver of the kit's one-shot location fix (VelnorLocationManager).
class VelnorLocationMangerDelegate {
 public:
  virtual ~VelnorLocationMangerDelegate() = default;

  // YES with the first position's coordinate, or NO with 0 and 0 when the
  // location manager failed.
  virtual void velnorSDK_locationFinish(bool success, double latitude, double longitude) = 0;
};
