#pragma once

#include "app/client/ClientOptions.h"
#include "gx/platform/linux/GxPlatformEvents.h"

// The platform side of the application: opens the GL surface and the view,
// hands control to the application object, runs the frame loop and maps the
// window's life-cycle events onto the director and the application object.
// Off screen nobody watches: frames follow each other without waiting, the
// engine clock advancing one frame interval each, so a run plays the same
// frames as in a window in less time.
class AppController : public gx::GxPlatformEvents {
 public:
  // The launch sequence, the frame loop until it ends, then the picture of the
  // last frame (when asked) and the end of the engine. 0 on success, 1 when no
  // GL surface could be opened, no application object exists, or the picture
  // could not be written.
  int Run(const SClientOptions& options);
  // Frames an off-screen run takes when the options give no count
  // (kHeadlessDefaultFrames unless set).
  void SetHeadlessFrames(unsigned frames) { m_uHeadlessFrames = frames; }

  void applicationWillResignActive() override;
  void applicationDidBecomeActive() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void applicationWillTerminate() override;

 private:
  unsigned m_uHeadlessFrames = kHeadlessDefaultFrames;
};
