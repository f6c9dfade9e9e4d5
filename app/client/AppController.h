#pragma once

#include "gx/platform/linux/GxPlatformEvents.h"

struct SClientOptions;

// The platform side of the application: opens the GL surface and the view,
// hands control to the application object, runs the frame loop and maps the
// window's life-cycle events onto the director and the application object.
class AppController : public gx::GxPlatformEvents {
 public:
  // The launch sequence, the frame loop until it ends, then the picture of the
  // last frame (when asked) and the end of the engine. 0 on success, 1 when no
  // GL surface could be opened, no application object exists, or the picture
  // could not be written.
  int Run(const SClientOptions& options);

  void applicationWillResignActive() override;
  void applicationDidBecomeActive() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void applicationWillTerminate() override;
};
