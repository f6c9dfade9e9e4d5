#pragma once

#include <cstdint>

namespace gx {

class GxPlatformEvents;

// The frame timer: fires the director's mainLoop once every `interval`
// refreshes of a 60 Hz display, paced on the engine clock. Under a manual
// clock (tests) the loop advances the clock to each frame instead of sleeping,
// so frames get exact times.
class GxDirectorCaller {
 public:
  static GxDirectorCaller* sharedDirectorCaller();
  // Ends the frame timer; a later sharedDirectorCaller makes a new one.
  static void destroy();

  // (Re)starts the timer at the current interval.
  void startMainLoop();
  // interval = seconds × 60 truncated (at least 1), then restarts the timer.
  void setAnimationInterval(double seconds);
  // One frame: the shared director's mainLoop.
  void doCaller();

  int interval() const { return m_interval; }
  void setInterval(int interval) { m_interval = interval; }
  // True once started: a timer is running.
  bool isRunning() const { return m_running; }

  // Runs frames until `maxFrames` frames have fired (0: no limit), the window
  // is closed, or the timer is destroyed; window events are handed to
  // `events` and the work posted to the main run loop (GxMainRunLoop) runs
  // between frames. Without a running timer it returns at once
  // unless a window waits for events. Returns the number of frames fired.
  static unsigned runMainLoop(GxPlatformEvents* events, unsigned maxFrames);

 private:
  void restartTimer();
  std::int64_t periodMicroseconds() const;

  int m_interval = 1;
  bool m_running = false;
  std::int64_t m_nextFrame = 0;  // engine clock, microseconds
};

}  // namespace gx
