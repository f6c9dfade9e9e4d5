#pragma once

#include <cstdint>

namespace gx {

class GxPlatformEvents;

// Where a window stands between foreground and background, from its SDL
// window events. Only what takes the window off the screen (minimised or
// hidden) leaves the foreground: the application resigns active and enters
// the background; restored or shown again it comes back in the reverse order.
// A window that merely loses the keyboard focus stays in the foreground and
// keeps running, as a desktop window beside another does.
class GxWindowLifecycle {
 public:
  // One SDL window event (SDL_WINDOWEVENT_*); events may be null.
  void windowEvent(std::uint8_t event, GxPlatformEvents* events);

 private:
  bool m_background = false;
};

}  // namespace gx
