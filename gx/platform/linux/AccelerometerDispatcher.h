#pragma once

#include "gx/input/GxAccelerometerDelegate.h"

namespace gx {

// Interface orientations, as the status bar reports them.
enum GxInterfaceOrientation {
  kOrientationPortrait = 1,
  kOrientationPortraitUpsideDown = 2,
  kOrientationLandscapeRight = 3,
  kOrientationLandscapeLeft = 4,
};

// Turns device samples into the delegate's axes. This machine has no
// accelerometer: samples come from accelerometerDidAccelerate, which tests
// call to inject them.
class AccelerometerDispatcher {
 public:
  static AccelerometerDispatcher* sharedAccelerometerDispather();

  // Replaces the delegate (not owned); null stops the samples.
  void addDelegate(GxAccelerometerDelegate* delegate);
  GxAccelerometerDelegate* getDelegate() const { return m_delegate; }
  // True while a delegate wants samples.
  bool isReporting() const { return m_delegate != nullptr; }

  // One device sample: ignored without a delegate, else turned by the
  // interface orientation and passed on.
  void accelerometerDidAccelerate(const GxAcceleration& sample);

  // The interface orientation the axes are turned by; landscape right at start.
  void setOrientation(GxInterfaceOrientation orientation) { m_orientation = orientation; }
  GxInterfaceOrientation getOrientation() const { return m_orientation; }

 private:
  GxAccelerometerDelegate* m_delegate = nullptr;
  GxAcceleration m_acceleration;
  GxInterfaceOrientation m_orientation = kOrientationLandscapeRight;
};

}  // namespace gx
