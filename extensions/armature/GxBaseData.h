#pragma once

#include <string>

#include "extensions/armature/GxArmatureTypes.h"
#include "gx/base/GxObject.h"
#include "gx/render/GxQuad.h"

namespace gx::extension {

// One sample of a bone's transform and colour: a setup pose, a key frame, a
// computed difference or a skin's offset. Skews in radians (skewX turns the
// y axis clockwise, skewY the x axis counter-clockwise), y points up.
class GxBaseData : public GxObject {
 public:
  float x = 0;
  float y = 0;
  int zOrder = 0;
  float skewX = 0;
  float skewY = 0;
  float scaleX = 1;
  float scaleY = 1;
  float tweenRotate = 0;  // extra turn added by subtract
  bool useColor = false;
  int a = 255;
  int r = 255;
  int g = 255;
  int b = 255;

  // Copies the pose and colour fields.
  virtual void copy(const GxBaseData* node);
  // Makes this record the difference to - from; with limit, a turn takes the
  // shorter direction.
  virtual void subtract(const GxBaseData* from, const GxBaseData* to, bool limit);
  virtual void setColor(const _gxColor4B& color);
  // Each channel truncated to a byte.
  virtual _gxColor4B getColor() const;
};

// One key frame of one bone in one movement; also the bone's computed pose.
class GxFrameData : public GxBaseData {
 public:
  int frameIndex = 0;  // first frame of this key frame within the movement
  int duration = 1;    // frames until the next key frame
  int tweenEasing = kTweenLinear;
  bool tweenFrame = true;
  int displayIndex = 0;  // -1 hides the bone's display
  int blendType = kBlendNormal;
  std::string event;     // frame event raised when this key frame is passed
  std::string movement;  // movement a nested armature starts here
  std::string sound;
  std::string soundEffect;

  // The base copy, then (only from another frame) the timing, display, blend
  // and tween fields; never the frame index or the texts.
  void copy(const GxBaseData* node) override;
};

}  // namespace gx::extension
