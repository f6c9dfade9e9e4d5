#pragma once

#include "gx/platform/GxApplication.h"

// A small application object for the controller's tests: it sets up the
// director as the game does (design resolution, frame interval) and runs a
// scene of coloured panels whose pixels the tests know.
class CStandInApp : public gx::GxApplication {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The design size for a frame: 960×640, widened to keep the frame's aspect
  // when the frame is wider than 3:2.
  static void DesignSizeFor(float frameWidth, float frameHeight, float* width, float* height);
};
