/*
 * Maps between frame pixels and design units and tracks the touches that are down. The frame size
 * has to be set before setDesignResolutionSize, which divides it by the design size to get the
 * scales and the viewport rectangle that viewports, scissor boxes and touch positions go through.
 * A touch takes a free slot when it begins, is found again by its platform id, and gives the slot
 * up when it ends or is cancelled. Each handler call gathers its touches into one set for the
 * delegate.
 */
#include "gx/platform/GxEGLViewProtocol.h"

#include <algorithm>
#include <cstring>

#include "gx/base/GxSet.h"
#include "gx/input/EGLTouchDelegate.h"
#include "gx/input/GxTouch.h"
#include "gx/render/GxGL.h"
#include "gx/scene/GxDirector.h"

namespace gx {

namespace {

// A set of touches that lives through one delegate call.
struct TouchSet {
  // The destructor gives this reference back on each way out of a handler, including the early
  // return when there is no delegate.
  GxSet* set = new GxSet();
  TouchSet() = default;
  TouchSet(const TouchSet&) = delete;
  TouchSet& operator=(const TouchSet&) = delete;
  ~TouchSet() { set->release(); }
};

}  // namespace

GxEGLViewProtocol::GxEGLViewProtocol() = default;

GxEGLViewProtocol::~GxEGLViewProtocol() { releaseTouches(); }

void GxEGLViewProtocol::releaseTouches() {
  for (TouchSlot& slot : m_touches) {
    if (slot.touch) {
      slot.touch->release();
    }
    slot = TouchSlot{};
  }
}

const GxSize& GxEGLViewProtocol::getFrameSize() const { return m_obScreenSize; }

// Leaves the scales, the viewport rectangle and the policy as they were; they follow the new frame
// only at the next setDesignResolutionSize.
void GxEGLViewProtocol::setFrameSize(float width, float height) {
  m_obScreenSize = GxSize(width, height);
  m_obDesignResolutionSize = GxSize(width, height);
}

GxSize GxEGLViewProtocol::getVisibleSize() const {
  if (m_eResolutionPolicy == kResolutionNoBorder) {
    return GxSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
  }
  return m_obDesignResolutionSize;
}

GxPoint GxEGLViewProtocol::getVisibleOrigin() const {
  if (m_eResolutionPolicy == kResolutionNoBorder) {
    // Half of what is cut off on each axis: a 400x300 design on a 1200x600 frame has scale 3, so
    // 200 of the 300 units show in height and the origin is (0, 50).
    return GxPoint((m_obDesignResolutionSize.width - m_obScreenSize.width / m_fScaleX) / 2,
                   (m_obDesignResolutionSize.height - m_obScreenSize.height / m_fScaleY) / 2);
  }
  return GxPoint(0, 0);
}

void GxEGLViewProtocol::setDesignResolutionSize(float width, float height,
                                                ResolutionPolicy resolutionPolicy) {
  if (width == 0.0f || height == 0.0f) {
    return;
  }
  m_obDesignResolutionSize = GxSize(width, height);
  m_fScaleX = m_obScreenSize.width / width;
  m_fScaleY = m_obScreenSize.height / height;
  // For a 400x300 design on a 1200x600 frame the scales start as 3 and 2. Show-all takes 2: an
  // 800x600 viewport at (200, 0), with bars left and right. No-border takes 3: 1200x900 at (0,
  // -150), cut at top and bottom. Other policies keep both scales.
  if (resolutionPolicy == kResolutionShowAll) {
    m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY);
  } else if (resolutionPolicy == kResolutionNoBorder) {
    m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY);
  }
  const float viewPortWidth = width * m_fScaleX;
  const float viewPortHeight = height * m_fScaleY;
  m_obViewPortRect = GxRect((m_obScreenSize.width - viewPortWidth) / 2,
                            (m_obScreenSize.height - viewPortHeight) / 2, viewPortWidth,
                            viewPortHeight);
  m_eResolutionPolicy = resolutionPolicy;
  m_fViewShift = 0.0f;

  // The director is told last, when the scales, the rectangle and the policy are all in place.
  if (GxDirector::hasSharedDirector()) {
    GxDirector* director = GxDirector::sharedDirector();
    director->updateWinSizeFromView();
    director->createStatsLabel();
    director->setGLDefaultValues();
  }
}

const GxSize& GxEGLViewProtocol::getDesignResolutionSize() const {
  return m_obDesignResolutionSize;
}

void GxEGLViewProtocol::setTouchDelegate(EGLTouchDelegate* delegate) { m_pDelegate = delegate; }

void GxEGLViewProtocol::setViewPortInPoints(float x, float y, float w, float h) {
  // The shift is in design units, so it is added before scaling: 10 units at scale 2 move the
  // picture 20 pixels. The casts drop fractions of a pixel.
  GxGL::viewport(static_cast<int>(x * m_fScaleX + m_obViewPortRect.origin.x),
                 static_cast<int>((y + m_fViewShift) * m_fScaleY + m_obViewPortRect.origin.y),
                 static_cast<int>(w * m_fScaleX), static_cast<int>(h * m_fScaleY));
}

void GxEGLViewProtocol::setScissorInPoints(float x, float y, float w, float h) {
  GxGL::scissor(static_cast<int>(x * m_fScaleX + m_obViewPortRect.origin.x),
                static_cast<int>((y + m_fViewShift) * m_fScaleY + m_obViewPortRect.origin.y),
                static_cast<int>(w * m_fScaleX), static_cast<int>(h * m_fScaleY));
}

void GxEGLViewProtocol::setViewShift(float points) {
  m_fViewShift = points;
  // Without a director or its view the shift is only stored, and the next setViewPortInPoints
  // applies it.
  if (GxDirector::hasSharedDirector() && GxDirector::sharedDirector()->getOpenGLView()) {
    const GxSize& size = GxDirector::sharedDirector()->getWinSize();
    setViewPortInPoints(0, 0, size.width, size.height);
  }
}

void GxEGLViewProtocol::setViewName(const char* viewName) {
  if (viewName && *viewName) {
    // strncpy writes no terminator when the name fills the space, hence the next line; a longer
    // name is cut to 49 characters.
    std::strncpy(m_szViewName, viewName, sizeof m_szViewName - 1);
    m_szViewName[sizeof m_szViewName - 1] = '\0';
  }
}

int GxEGLViewProtocol::slotOf(std::int64_t id) const {
  for (int slot = 0; slot < kMaxTouches; ++slot) {
    // The pointer must be tested too: an empty slot has id 0, which would otherwise match a touch
    // whose id is 0.
    if (m_touches[slot].touch && m_touches[slot].id == id) {
      return slot;
    }
  }
  return -1;
}

void GxEGLViewProtocol::setTouchPoint(int slot, float x, float y) {
  // y runs down from the top: a picture moved up meets the finger higher.
  m_touches[slot].touch->setTouchInfo(
      slot, (x - m_obViewPortRect.origin.x) / m_fScaleX,
      (y - m_obViewPortRect.origin.y) / m_fScaleY + m_fViewShift);
}

void GxEGLViewProtocol::handleTouchesBegin(int count, const std::int64_t ids[], const float xs[],
                                           const float ys[]) {
  TouchSet touches;
  for (int i = 0; i < count; ++i) {
    if (slotOf(ids[i]) >= 0) {
      continue;  // already down
    }
    int slot = 0;
    while (slot < kMaxTouches && m_touches[slot].touch) {
      ++slot;
    }
    if (slot == kMaxTouches) {
      continue;  // no slot left: this touch is never reported
    }
    m_touches[slot].id = ids[i];
    m_touches[slot].touch = new GxTouch();
    setTouchPoint(slot, xs[i], ys[i]);
    touches.set->addObject(m_touches[slot].touch);
  }
  // Nothing is reported when each touch was already down or found no slot. Without a delegate the
  // slots stay taken all the same, so later moves and ends still match.
  if (touches.set->count() > 0 && m_pDelegate) {
    m_pDelegate->touchesBegan(touches.set, nullptr);
  }
}

void GxEGLViewProtocol::handleTouchesMove(int count, const std::int64_t ids[], const float xs[],
                                          const float ys[]) {
  TouchSet touches;
  for (int i = 0; i < count; ++i) {
    const int slot = slotOf(ids[i]);
    if (slot < 0) {
      continue;
    }
    setTouchPoint(slot, xs[i], ys[i]);
    touches.set->addObject(m_touches[slot].touch);
  }
  if (touches.set->count() > 0 && m_pDelegate) {
    m_pDelegate->touchesMoved(touches.set, nullptr);
  }
}

void GxEGLViewProtocol::handleTouchesEndOrCancel(bool cancel, int count, const std::int64_t ids[],
                                                 const float xs[], const float ys[]) {
  TouchSet touches;
  for (int i = 0; i < count; ++i) {
    const int slot = slotOf(ids[i]);
    if (slot < 0) {
      continue;
    }
    setTouchPoint(slot, xs[i], ys[i]);
    // The set keeps the touch alive until the delegate returns.
    touches.set->addObject(m_touches[slot].touch);
    // Gives back the slot's own reference; clearing the slot before the delegate is called lets
    // the next touch take it.
    m_touches[slot].touch->release();
    m_touches[slot] = TouchSlot{};
  }
  if (!m_pDelegate) {
    return;
  }
  if (cancel) {
    m_pDelegate->touchesCancelled(touches.set, nullptr);
  } else {
    m_pDelegate->touchesEnded(touches.set, nullptr);
  }
}

void GxEGLViewProtocol::handleTouchesEnd(int count, const std::int64_t ids[], const float xs[],
                                         const float ys[]) {
  handleTouchesEndOrCancel(false, count, ids, xs, ys);
}

void GxEGLViewProtocol::handleTouchesCancel(int count, const std::int64_t ids[], const float xs[],
                                            const float ys[]) {
  handleTouchesEndOrCancel(true, count, ids, xs, ys);
}

}  // namespace gx
