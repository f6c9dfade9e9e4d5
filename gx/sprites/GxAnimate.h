#pragma once

#include <vector>

#include "gx/actions/GxActionInterval.h"

namespace gx {

class GxAnimation;
class GxSprite;
class GxSpriteFrame;

// Plays a frame animation on a sprite: each frame is shown when the time of
// its share of the loop has come. At most one frame changes per update, so a
// run of long frame times still shows every frame, one per update. Targets
// that are not sprites are left alone.
class GxAnimate : public GxActionInterval {
 public:
  // Duration = the animation's duration × its loops; null for a null animation.
  static GxAnimate* create(GxAnimation* animation);

  GxAnimate() = default;
  ~GxAnimate() override;

  bool initWithAnimation(GxAnimation* animation);

  virtual GxAnimation* getAnimation() const { return m_pAnimation; }
  // Retains the new animation before releasing the old one.
  virtual void setAnimation(GxAnimation* animation);
  // The index of the next frame to show: 0 right after a start; the frame on
  // show is this minus one.
  int GetNextFrame() const { return m_nNextFrame; }

  GxObject* copyWithZone(GxZone* zone) override;
  void startWithTarget(GxNode* target) override;
  // Puts the original frame back when the animation asks for it.
  void stop() override;
  void update(float time) override;
  // The frames in reverse order, same delay, loops and restore flag.
  GxFiniteTimeAction* reverse() override;

 private:
  GxSprite* sprite() const;

  GxAnimation* m_pAnimation = nullptr;
  std::vector<float> m_vSplitTimes;  // per frame, its start within one loop (0 to 1)
  int m_nNextFrame = 0;
  GxSpriteFrame* m_pOrigFrame = nullptr;
  unsigned m_uExecutedLoops = 0;
};

}  // namespace gx
