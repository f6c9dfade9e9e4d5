#pragma once

#include "gx/base/GxObject.h"

namespace gx {

class GxArray;
class GxDictionary;
class GxSpriteFrame;

// One frame of a frame animation: a sprite frame shown for a number of delay
// units, with optional user data.
class GxAnimationFrame : public GxObject {
 public:
  // Autoreleased; the sprite frame and user info are retained.
  static GxAnimationFrame* create(GxSpriteFrame* spriteFrame, float delayUnits,
                                  GxDictionary* userInfo);

  GxAnimationFrame() = default;
  ~GxAnimationFrame() override;
  GxAnimationFrame(const GxAnimationFrame&) = delete;
  GxAnimationFrame& operator=(const GxAnimationFrame&) = delete;

  bool initWithSpriteFrame(GxSpriteFrame* spriteFrame, float delayUnits, GxDictionary* userInfo);

  virtual GxSpriteFrame* getSpriteFrame() const { return m_pSpriteFrame; }
  virtual void setSpriteFrame(GxSpriteFrame* spriteFrame);
  virtual float getDelayUnits() const { return m_fDelayUnits; }
  virtual void setDelayUnits(float delayUnits) { m_fDelayUnits = delayUnits; }
  virtual GxDictionary* getUserInfo() const { return m_pUserInfo; }
  virtual void setUserInfo(GxDictionary* userInfo);

  // A frame with a copy of the sprite frame and of the user info.
  GxObject* copyWithZone(GxZone* zone) override;

 private:
  GxSpriteFrame* m_pSpriteFrame = nullptr;
  float m_fDelayUnits = 0.0f;
  GxDictionary* m_pUserInfo = nullptr;
};

// A list of animation frames, each shown for its delay units × the delay per
// unit, played a number of times; the sprite's original frame may come back
// at the end.
class GxAnimation : public GxObject {
 public:
  // One delay unit per sprite frame (an array of GxSpriteFrame), played once.
  static GxAnimation* createWithSpriteFrames(GxArray* spriteFrames, float delay);
  // The animation frames (an array of GxAnimationFrame).
  static GxAnimation* create(GxArray* animationFrames, float delayPerUnit, unsigned loops);

  GxAnimation() = default;
  ~GxAnimation() override;
  GxAnimation(const GxAnimation&) = delete;
  GxAnimation& operator=(const GxAnimation&) = delete;

  bool initWithSpriteFrames(GxArray* spriteFrames, float delay);
  bool initWithAnimationFrames(GxArray* animationFrames, float delayPerUnit, unsigned loops);

  // The sum of the frames' delay units.
  virtual float getTotalDelayUnits() const { return m_fTotalDelayUnits; }
  virtual float getDelayPerUnit() const { return m_fDelayPerUnit; }
  virtual void setDelayPerUnit(float delayPerUnit) { m_fDelayPerUnit = delayPerUnit; }
  // Seconds of one loop.
  virtual float getDuration() const { return m_fTotalDelayUnits * m_fDelayPerUnit; }
  virtual GxArray* getFrames() const { return m_pFrames; }
  virtual void setFrames(GxArray* frames);
  virtual bool getRestoreOriginalFrame() const { return m_bRestoreOriginalFrame; }
  virtual void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }
  virtual unsigned getLoops() const { return m_uLoops; }
  virtual void setLoops(unsigned loops) { m_uLoops = loops; }

  // An animation of the same frames (shared), delay, loops and restore flag.
  GxObject* copyWithZone(GxZone* zone) override;

 private:
  float m_fTotalDelayUnits = 0.0f;
  float m_fDelayPerUnit = 0.0f;
  GxArray* m_pFrames = nullptr;
  bool m_bRestoreOriginalFrame = false;
  unsigned m_uLoops = 0;
};

}  // namespace gx
