/*
 * Passes the delegate on to the shared accelerometer dispatcher and keeps no copy itself.
 */
#include "gx/platform/GxAccelerometer.h"

#include "gx/platform/linux/AccelerometerDispatcher.h"

namespace gx {

void GxAccelerometer::setDelegate(GxAccelerometerDelegate* delegate) {
  AccelerometerDispatcher::sharedAccelerometerDispather()->addDelegate(delegate);
}

}  // namespace gx
