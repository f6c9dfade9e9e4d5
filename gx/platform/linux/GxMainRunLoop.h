#pragma once

#include <cstddef>
#include <functional>

namespace gx {

// The main thread's run loop as the platform's services see it: what a
// service's own thread hands over (the end of a piece of music, a voice buffer
// played out) runs on the main thread, between frames, in the order it was
// posted. The frame timer's loop runs it before each frame.
class GxMainRunLoop {
 public:
  // Any thread.
  static void post(std::function<void()> work);
  // Main thread only: runs the work posted so far, in order; work posted
  // meanwhile waits for the next call. Returns how many pieces ran.
  static std::size_t runPending();
};

}  // namespace gx
