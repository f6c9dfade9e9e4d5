#pragma once

namespace gx {

// Life-cycle events of the platform that the window reports: the application
// controller maps them onto the director and the application object.
class GxPlatformEvents {
 public:
  virtual ~GxPlatformEvents() = default;
  // Leaving the foreground: resigning active, then entering the background
  // (minimised or hidden); coming back: entering the foreground, then
  // becoming active (restored or shown).
  virtual void applicationWillResignActive() = 0;
  virtual void applicationDidBecomeActive() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  // The window was closed.
  virtual void applicationWillTerminate() = 0;
};

}  // namespace gx
