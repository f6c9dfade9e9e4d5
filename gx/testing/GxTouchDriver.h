#pragma once

#include <cstdint>
#include <set>

#include "gx/platform/linux/GxEGLView.h"
#include "gx/scene/GxDirector.h"

namespace gx::test {

// Sends touches through the GL view's touch entry, as the platform would.
// Points are given in GL coordinates (origin bottom left) of a stage whose
// design size equals its frame. Touches still down when the driver goes are
// cancelled, so that the next test finds the view's touch slots free.
class TouchDriver {
 public:
  TouchDriver() = default;
  TouchDriver(const TouchDriver&) = delete;
  TouchDriver& operator=(const TouchDriver&) = delete;
  ~TouchDriver() {
    const std::set<std::int64_t> down = m_down;
    for (std::int64_t id : down) cancel(id, 0, 0);
  }

  void begin(std::int64_t id, float x, float y) {
    m_down.insert(id);
    send(&GxEGLViewProtocol::handleTouchesBegin, id, x, y);
  }
  void move(std::int64_t id, float x, float y) {
    send(&GxEGLViewProtocol::handleTouchesMove, id, x, y);
  }
  void end(std::int64_t id, float x, float y) {
    m_down.erase(id);
    send(&GxEGLViewProtocol::handleTouchesEnd, id, x, y);
  }
  void cancel(std::int64_t id, float x, float y) {
    m_down.erase(id);
    send(&GxEGLViewProtocol::handleTouchesCancel, id, x, y);
  }
  // One finger down at `from`, through each point, up at the last.
  template <std::size_t N>
  void drag(std::int64_t id, GxPoint from, const GxPoint (&through)[N]) {
    begin(id, from.x, from.y);
    for (const GxPoint& p : through) move(id, p.x, p.y);
    end(id, through[N - 1].x, through[N - 1].y);
  }

 private:
  using Entry = void (GxEGLViewProtocol::*)(int, const std::int64_t[], const float[],
                                            const float[]);
  static void send(Entry entry, std::int64_t id, float x, float y) {
    GxEGLView* view = GxEGLView::sharedOpenGLView();
    const float viewY = view->getFrameSize().height - y;
    (view->*entry)(1, &id, &x, &viewY);
  }

  std::set<std::int64_t> m_down;
};

}  // namespace gx::test
