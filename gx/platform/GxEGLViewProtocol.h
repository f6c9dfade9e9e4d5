#pragma once

#include <cstdint>

#include "gx/base/GxGeometry.h"

namespace gx {

class EGLTouchDelegate;
class GxTouch;

enum ResolutionPolicy {
  // The design area fills the frame, stretched (the two scales differ).
  kResolutionExactFit = 0,
  // The frame is filled; parts of the design area may be cut off.
  kResolutionNoBorder = 1,
  // The whole design area is shown; bars may remain on two sides.
  kResolutionShowAll = 2,
  kResolutionUnKnown = 3,
};

// The platform-independent half of the engine's view: maps the design
// resolution onto the frame (pixels) under a policy, sets GL viewports and
// scissor boxes given in design units, and turns platform touches (64-bit ids,
// pixel positions) into GxTouch objects in five slots for the touch delegate.
class GxEGLViewProtocol {
 public:
  // Slots for simultaneous touches; a further touch is never reported.
  static constexpr int kMaxTouches = 5;

  GxEGLViewProtocol();
  virtual ~GxEGLViewProtocol();

  virtual void end() = 0;
  virtual bool isOpenGLReady() = 0;
  virtual void swapBuffers() = 0;
  virtual void setIMEKeyboardState(bool open) = 0;

  virtual const GxSize& getFrameSize() const;
  // Sets both the frame size and the design resolution size.
  virtual void setFrameSize(float width, float height);
  virtual GxSize getVisibleSize() const;
  virtual GxPoint getVisibleOrigin() const;
  // Nothing for a zero width or height. Tells the director its new window size.
  virtual void setDesignResolutionSize(float width, float height,
                                       ResolutionPolicy resolutionPolicy);
  virtual const GxSize& getDesignResolutionSize() const;
  virtual void setTouchDelegate(EGLTouchDelegate* delegate);
  virtual void setViewPortInPoints(float x, float y, float w, float h);
  virtual void setScissorInPoints(float x, float y, float w, float h);
  virtual void setViewName(const char* viewName);
  const char* getViewName() const { return m_szViewName; }

  // `count` touches: platform ids and positions in pixels.
  virtual void handleTouchesBegin(int count, const std::int64_t ids[], const float xs[],
                                  const float ys[]);
  virtual void handleTouchesMove(int count, const std::int64_t ids[], const float xs[],
                                 const float ys[]);
  virtual void handleTouchesEnd(int count, const std::int64_t ids[], const float xs[],
                                const float ys[]);
  virtual void handleTouchesCancel(int count, const std::int64_t ids[], const float xs[],
                                   const float ys[]);

  // The picture moved up by `points` design units, scissor boxes and touches
  // following it: the view's shift for the keyboard. 0 puts it back; a new
  // design resolution starts without a shift.
  void setViewShift(float points);
  float getViewShift() const { return m_fViewShift; }

  const GxRect& getViewPortRect() const { return m_obViewPortRect; }
  float getScaleX() const { return m_fScaleX; }
  float getScaleY() const { return m_fScaleY; }
  ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }

 protected:
  void handleTouchesEndOrCancel(bool cancel, int count, const std::int64_t ids[],
                                const float xs[], const float ys[]);
  // Forgets every touch that is down, unreported.
  void releaseTouches();
  // The slot of a platform touch id that is down, or -1.
  int slotOf(std::int64_t id) const;
  void setTouchPoint(int slot, float x, float y);

  // One slot per touch that is down: its platform id and its touch (one
  // reference held by the slot).
  struct TouchSlot {
    std::int64_t id = 0;
    GxTouch* touch = nullptr;
  };
  TouchSlot m_touches[kMaxTouches];

  EGLTouchDelegate* m_pDelegate = nullptr;
  GxSize m_obScreenSize;
  GxSize m_obDesignResolutionSize;
  GxRect m_obViewPortRect;
  char m_szViewName[50] = {};
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
  ResolutionPolicy m_eResolutionPolicy = kResolutionUnKnown;
  float m_fViewShift = 0.0f;
};

}  // namespace gx
