#pragma once

namespace gx {

class GxAccelerometerDelegate;

// The director's accelerometer: hands the one delegate to the platform side.
class GxAccelerometer {
 public:
  // Replaces the delegate; null stops the samples.
  void setDelegate(GxAccelerometerDelegate* delegate);
};

}  // namespace gx
