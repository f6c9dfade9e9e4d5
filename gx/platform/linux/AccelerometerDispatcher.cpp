/*
 * Passes injected accelerometer samples to a single delegate, after turning x and y to match the
 * interface orientation. The shared dispatcher keeps the turned sample as a member and hands out a
 * pointer to it, so the next sample overwrites it.
 */
#include "gx/platform/linux/AccelerometerDispatcher.h"

namespace gx {

AccelerometerDispatcher* AccelerometerDispatcher::sharedAccelerometerDispather() {
  static AccelerometerDispatcher dispatcher;
  return &dispatcher;
}

void AccelerometerDispatcher::addDelegate(GxAccelerometerDelegate* delegate) {
  m_delegate = delegate;
}

void AccelerometerDispatcher::accelerometerDidAccelerate(const GxAcceleration& sample) {
  if (!m_delegate) {
    return;
  }
  m_acceleration = sample;
  // Saved because x is overwritten before y is computed from it. In landscape right, (0.5, -0.25)
  // becomes (0.25, 0.5).
  const double x0 = sample.x;
  switch (m_orientation) {
    case kOrientationLandscapeRight:
      m_acceleration.x = -sample.y;
      m_acceleration.y = x0;
      break;
    case kOrientationLandscapeLeft:
      m_acceleration.x = sample.y;
      m_acceleration.y = -x0;
      break;
    case kOrientationPortraitUpsideDown:
      m_acceleration.x = -sample.y;
      m_acceleration.y = -x0;
      break;
    default:
      break;
  }
  m_delegate->didAccelerate(&m_acceleration);
}

}  // namespace gx
