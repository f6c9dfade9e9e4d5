#pragma once

#include <cstdint>
#include <vector>

#include "gx/platform/GxTime.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/platform/linux/GxGLSurface.h"
#include "gx/render/GxGLStateCache.h"
#include "gx/scene/GxDirector.h"

namespace gx {

// The engine on an off-screen surface for a test: a GL context of the given
// size, the view and the director connected (design resolution = frame size,
// exact fit), and a manual clock, so frames get exactly the times the test
// gives them. Ending the stage purges the director and closes the surface.
class GxTestStage {
 public:
  explicit GxTestStage(int width = 960, int height = 640) {
    m_open = GxGLSurface::open({width, height, false, "test"});
    // A fresh context holds none of the state cached for an earlier one.
    gxGLInvalidateStateCache();
    GxEGLView* view = GxEGLView::sharedOpenGLView();
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                  kResolutionExactFit);
    GxDirector* director = GxDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setGLDefaultValues();
  }
  ~GxTestStage() {
    endDirector();
    GxGLSurface::close();
  }
  GxTestStage(const GxTestStage&) = delete;
  GxTestStage& operator=(const GxTestStage&) = delete;

  // Ends and purges the director, if one was made, with the shared caches it
  // empties: a test leaves no director behind for the next.
  static void endDirector() {
    if (GxDirector::hasSharedDirector()) {
      GxDirector* director = GxDirector::sharedDirector();
      director->end();
      director->mainLoop();  // purges
    }
  }

  // False when no GL context could be made.
  bool isOpen() const { return m_open; }
  GxDirector* director() { return GxDirector::sharedDirector(); }
  GxManualClock& clock() { return m_clock; }

  // Advances the clock by `seconds`, then runs one frame of the main loop.
  void frame(double seconds = 1.0 / 60) {
    m_clock.advance(seconds);
    director()->mainLoop();
  }
  void frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) {
      frame(seconds);
    }
  }
  // The current colour buffer, RGBA rows top first.
  std::vector<std::uint8_t> pixels() const { return GxGLSurface::shared()->readPixels(); }

 private:
  GxManualClock m_clock;
  bool m_open = false;
};

}  // namespace gx
