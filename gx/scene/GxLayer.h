#pragma once

#include "gx/input/GxAccelerometerDelegate.h"
#include "gx/input/GxKeypadDelegate.h"
#include "gx/input/GxTouchDelegate.h"
#include "gx/scene/GxNode.h"

namespace gx {

enum { kGxTouchesAllAtOnce = 0, kGxTouchesOneByOne = 1 };

// A node that takes part in input: while running it is registered with the
// director's touch dispatcher, accelerometer and keypad dispatcher for each
// input it has enabled. Its content size is the window size; its position is
// its lower-left corner.
class GxLayer : public GxNode,
                public GxTouchDelegate,
                public GxAccelerometerDelegate,
                public GxKeypadDelegate {
 public:
  // Autoreleased, with the director's window size.
  static GxLayer* create();

  GxLayer();
  ~GxLayer() override;

  virtual bool init();

  // Without a script: claims every touch offered one by one.
  bool gxTouchBegan(GxTouch* touch, GxEvent* event) override;
  void didAccelerate(GxAcceleration* acceleration) override;

  // One by one (kGxTouchesOneByOne): a targeted delegate with the layer's
  // touch priority that swallows; all at once: a standard delegate with
  // priority 0. Game layers override it with their own registration.
  virtual void registerWithTouchDispatcher();

  void onEnter() override;
  void onExit() override;
  void onEnterTransitionDidFinish() override;

  bool isTouchEnabled() const { return m_bTouchEnabled; }
  void setTouchEnabled(bool enabled);
  bool isAccelerometerEnabled() const { return m_bAccelerometerEnabled; }
  void setAccelerometerEnabled(bool enabled);
  bool isKeypadEnabled() const { return m_bKeypadEnabled; }
  void setKeypadEnabled(bool enabled);

  int getTouchPriority() const { return m_nTouchPriority; }
  // Takes effect at the next registration.
  void setTouchPriority(int priority) { m_nTouchPriority = priority; }
  int getTouchMode() const { return m_eTouchMode; }
  // Takes effect at the next registration.
  void setTouchMode(int mode) { m_eTouchMode = mode; }

 private:
  bool m_bTouchEnabled = false;
  bool m_bAccelerometerEnabled = false;
  bool m_bKeypadEnabled = false;
  int m_nTouchPriority = 0;
  int m_eTouchMode = kGxTouchesAllAtOnce;
};

}  // namespace gx
