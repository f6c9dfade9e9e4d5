/*
 * Paces the director's frames against the engine clock and runs the program's main loop. Each pass
 * polls window events, runs pending main-thread work, then either waits for the next frame's due
 * time or fires one frame. Starting the timer or changing its interval sets that due time one
 * period ahead.
 */
#include "gx/platform/linux/GxDirectorCaller.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "gx/platform/GxTime.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/platform/linux/GxMainRunLoop.h"
#include "gx/scene/GxDirector.h"

namespace gx {

namespace {
std::unique_ptr<GxDirectorCaller> g_caller;
}

GxDirectorCaller* GxDirectorCaller::sharedDirectorCaller() {
  if (!g_caller) {
    g_caller = std::make_unique<GxDirectorCaller>();
  }
  return g_caller.get();
}

void GxDirectorCaller::destroy() { g_caller.reset(); }

void GxDirectorCaller::startMainLoop() { restartTimer(); }

void GxDirectorCaller::setAnimationInterval(double seconds) {
  // 0.5 s gives 30 refreshes; 0.01 s gives 0.6, truncated to 0 and raised to 1.
  m_interval = std::max(1, static_cast<int>(seconds * 60.0));
  restartTimer();
}

void GxDirectorCaller::doCaller() { GxDirector::sharedDirector()->mainLoop(); }

void GxDirectorCaller::restartTimer() {
  m_running = true;
  m_nextFrame = GxTime::nowMicroseconds() + periodMicroseconds();
}

std::int64_t GxDirectorCaller::periodMicroseconds() const {
  // Multiplying before dividing keeps precision: interval 1 gives 16666 microseconds, interval 2
  // gives 33333.
  return static_cast<std::int64_t>(m_interval) * 1000000 / 60;
}

unsigned GxDirectorCaller::runMainLoop(GxPlatformEvents* events, unsigned maxFrames) {
  unsigned frames = 0;
  while (maxFrames == 0 || frames < maxFrames) {
    GxGLSurface* surface = GxGLSurface::shared();
    if (surface) {
      surface->pollEvents(events);
      if (surface->isQuitRequested()) {
        break;
      }
    }
    // What the platform's services handed to the main thread runs between
    // frames, as on the device's run loop.
    GxMainRunLoop::runPending();
    // Fetched again on every pass, because the timer may have been destroyed or replaced since the
    // last one.
    GxDirectorCaller* caller = g_caller.get();
    GxManualClock* manual = GxTime::manualClock();
    const bool window = surface && surface->isWindowed();
    if (!caller || !caller->m_running) {
      if (!caller || manual || !window) {
        break;
      }
      // A window without a timer still answers its events.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    const std::int64_t now = GxTime::nowMicroseconds();
    if (now < caller->m_nextFrame) {
      if (manual) {
        // Moves the manual clock to the due time; the next pass reads it again and fires the
        // frame.
        manual->advanceMicroseconds(caller->m_nextFrame - now);
      } else {
        std::this_thread::sleep_for(std::chrono::microseconds(caller->m_nextFrame - now));
      }
      continue;
    }
    // Frames missed while busy are dropped, as a display link does.
    caller->m_nextFrame += caller->periodMicroseconds();
    // With a period of 16666, a frame due at 100000 but reached at 150000 would leave the next at
    // 116666, already past, so it moves to 166666.
    if (caller->m_nextFrame <= now) {
      caller->m_nextFrame = now + caller->periodMicroseconds();
    }
    ++frames;
    // Called last, with the due time and count already updated, so nothing here uses the caller
    // after a frame that destroys it.
    caller->doCaller();
  }
  return frames;
}

}  // namespace gx
