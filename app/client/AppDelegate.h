#pragma once

#include "gx/platform/GxApplication.h"

namespace gx {
class GxScene;
}

// The game's application object: at launch it sets up the director and the GL
// view for the screen, publishes the screen geometry the dialogs use and runs
// the one scene holding the main game layer; going to the background it stops
// the frame loop and the sound, and coming back restarts them as the settings
// allow. The account kit's main-thread queue turns with the main run loop.
class AppDelegate : private gx::GxApplication {
 public:
  AppDelegate() = default;
  ~AppDelegate() override = default;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The design size for a frame of W × H device pixels: 960 × 640, the width
  // widened to the frame's aspect when it is strictly wider than 3 : 2.
  static void DesignSizeFor(float frameWidth, float frameHeight, float* width, float* height);
  // The game started on the scene: a new main game layer, which runs from
  // its logo on (the launch's first step; a scene may get it again once the
  // earlier one is gone).
  static void StartGame(gx::GxScene* scene);

 protected:
  // The sound operations of the background and foreground steps.
  virtual void PauseMusic();
  virtual void PauseEffects();
  virtual void ResumeMusic();
  virtual void ResumeEffects();
};

// The image scale divisor shared with the image converter; 1, never changed.
extern int g_ImageGlobalScale;
bool IsImageGlobalScale();
