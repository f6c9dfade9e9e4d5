/*
 * Tests how the shared accelerometer dispatcher turns samples to the interface orientation and
 * hands them to its delegate. Delegates are set through GxAccelerometer, samples are fed straight
 * to the dispatcher, and a recorder keeps copies of what arrives.
 */
#include "gx/platform/linux/AccelerometerDispatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "gx/platform/GxAccelerometer.h"

namespace {

using gx::AccelerometerDispatcher;
using gx::GxAcceleration;

struct AccelerationRecorder : gx::GxAccelerometerDelegate {
  std::vector<GxAcceleration> samples;
  void didAccelerate(GxAcceleration* acceleration) override { samples.push_back(*acceleration); }
};

class AccelerometerDispatcherTest : public testing::Test {
 protected:
  // The dispatcher outlives each test while the recorders are locals, so the delegate is cleared
  // and the orientation put back to a fixed value.
  void TearDown() override {
    dispatcher->addDelegate(nullptr);
    dispatcher->setOrientation(gx::kOrientationLandscapeRight);
  }
  AccelerometerDispatcher* dispatcher = AccelerometerDispatcher::sharedAccelerometerDispather();
};

TEST_F(AccelerometerDispatcherTest, TurnsAxesByOrientation) {
  struct Case {
    gx::GxInterfaceOrientation orientation;
    double x, y;
  };
  // The sample is x 0.5, y -0.25. Landscape left expects (y, -x), landscape right (-y, x), upside
  // down (-y, -x), and portrait leaves it as it is. The two sizes differ, so a swapped axis shows;
  // z and the timestamp pass unchanged.
  const Case cases[] = {
      {gx::kOrientationLandscapeLeft, -0.25, -0.5},
      {gx::kOrientationLandscapeRight, 0.25, 0.5},
      {gx::kOrientationPortraitUpsideDown, 0.25, -0.5},
      {gx::kOrientationPortrait, 0.5, -0.25},
  };
  for (const Case& c : cases) {
    AccelerationRecorder recorder;
    gx::GxAccelerometer accelerometer;
    accelerometer.setDelegate(&recorder);
    dispatcher->setOrientation(c.orientation);
    dispatcher->accelerometerDidAccelerate({0.5, -0.25, -1.0, 7.5});
    ASSERT_EQ(recorder.samples.size(), 1u) << c.orientation;
    EXPECT_DOUBLE_EQ(recorder.samples[0].x, c.x) << c.orientation;
    EXPECT_DOUBLE_EQ(recorder.samples[0].y, c.y) << c.orientation;
    EXPECT_DOUBLE_EQ(recorder.samples[0].z, -1.0);
    EXPECT_DOUBLE_EQ(recorder.samples[0].timestamp, 7.5);
  }
}

TEST_F(AccelerometerDispatcherTest, NullDelegateStopsSamplesAndANewOneReplacesTheOld) {
  AccelerationRecorder first;
  AccelerationRecorder second;
  gx::GxAccelerometer accelerometer;
  accelerometer.setDelegate(&first);
  EXPECT_TRUE(dispatcher->isReporting());
  accelerometer.setDelegate(&second);
  dispatcher->accelerometerDidAccelerate({1, 0, 0, 0});
  accelerometer.setDelegate(nullptr);
  EXPECT_FALSE(dispatcher->isReporting());
  dispatcher->accelerometerDidAccelerate({1, 0, 0, 0});
  EXPECT_TRUE(first.samples.empty());
  EXPECT_EQ(second.samples.size(), 1u);
}

}  // namespace
