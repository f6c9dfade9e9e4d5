#pragma once

namespace gx {

// One accelerometer sample: axes in units of gravity, time in seconds.
struct GxAcceleration {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double timestamp = 0.0;
};

// Receives accelerometer samples (a layer with accelerometer input on).
class GxAccelerometerDelegate {
 public:
  virtual ~GxAccelerometerDelegate() = default;
  virtual void didAccelerate(GxAcceleration* acceleration) = 0;
};

}  // namespace gx
