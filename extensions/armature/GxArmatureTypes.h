#pragma once

namespace gx::extension {

// Kind of a bone display record.
enum DisplayType : int {
  kDisplaySprite = 0,
  kDisplayArmature = 1,
  kDisplayParticle = 2,
  kDisplayNone = 3,
};

// How the segment that starts at a key frame is played: 0 linear, 1 to 15
// linear with a scale pulse (GxTweenScaleFunction), kTweenNone not at all.
enum GxTweenType : int {
  kTweenLinear = 0,
  kTweenNone = 10000,
};

// Loop state of a tween or an armature animation.
enum AnimationType : int {
  kAnimationSingleFrame = -4,
  kAnimationNoLoop = -3,
  kAnimationToLoopFront = -2,
  kAnimationToLoopBack = -1,
  kAnimationLoopFront = 0,
  kAnimationLoopBack = 1,
  kAnimationLoopEnd = 2,
};

// Blending of an armature's skins; values not listed blend premultiplied.
enum GxBlendType : int {
  kBlendNormal = 0,
  kBlendMultiply = 3,
  kBlendScreen = 5,
  kBlendAdd = 8,
  kBlendPremultiplied = 14,
};

}  // namespace gx::extension
