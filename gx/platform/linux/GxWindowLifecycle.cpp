/*
 * Turns SDL window events into pairs of application life-cycle calls, using one flag to remember
 * which side the window is on.
 */
#include "gx/platform/linux/GxWindowLifecycle.h"

#include <SDL.h>

#include "gx/platform/linux/GxPlatformEvents.h"

namespace gx {

void GxWindowLifecycle::windowEvent(std::uint8_t event, GxPlatformEvents* events) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // When minimising and hiding both arrive, the second is dropped, so the application hears of
      // the change once.
      if (m_background) return;
      m_background = true;
      if (events) {
        events->applicationWillResignActive();
        events->applicationDidEnterBackground();
      }
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      if (!m_background) return;
      m_background = false;
      if (events) {
        events->applicationWillEnterForeground();
        events->applicationDidBecomeActive();
      }
      break;
    default:
      break;
  }
}

}  // namespace gx
