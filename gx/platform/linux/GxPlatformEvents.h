#pragma once

namespace gx {

// Life-cycle events of the platform that the window reports: the application
// controller maps them onto the director and the application object.
class GxPlatformEvents {
 public:
  virtual ~GxPlatformEvents() = default;
  // Focus lost and regained.
  virtual void applicationWillResignActive() = 0;
  virtual void applicationDidBecomeActive() = 0;
  // Minimised and restored.
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  // The window was closed.
  virtual void applicationWillTerminate() = 0;
};

}  // namespace gx
