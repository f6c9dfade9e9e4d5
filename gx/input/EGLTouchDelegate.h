#pragma once

namespace gx {

class GxEvent;
class GxSet;

// How the GL view hands touch sets to the touch dispatcher.
class EGLTouchDelegate {
 public:
  virtual void touchesBegan(GxSet* touches, GxEvent* event) = 0;
  virtual void touchesMoved(GxSet* touches, GxEvent* event) = 0;
  virtual void touchesEnded(GxSet* touches, GxEvent* event) = 0;
  virtual void touchesCancelled(GxSet* touches, GxEvent* event) = 0;
  virtual ~EGLTouchDelegate() = default;
};

}  // namespace gx
