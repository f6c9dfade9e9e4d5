#pragma once

#include "gx/base/GxGeometry.h"
#include "gx/base/GxObject.h"

namespace gx {

// Platform event data passed with touches; always null on this platform.
class GxEvent;

// One finger on the screen: its slot id and its current and previous points
// in view coordinates (design units, origin top-left, y downwards). The same
// object is passed with every event of one touch.
class GxTouch : public GxObject {
 public:
  int getID() const { return m_nId; }
  GxPoint getLocationInView() const { return m_point; }
  GxPoint locationInView() const { return m_point; }
  GxPoint getPreviousLocationInView() const { return m_prevPoint; }
  // The point in GL coordinates (origin bottom-left), through the director.
  GxPoint getLocation() const;

  // Keeps the current point as the previous one and stores the new point.
  void setTouchInfo(int id, float x, float y);

 private:
  int m_nId = 0;
  GxPoint m_point;
  GxPoint m_prevPoint;
};

}  // namespace gx
