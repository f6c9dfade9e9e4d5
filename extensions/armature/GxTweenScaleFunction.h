#pragma once

namespace gx::extension {

// Scale factors of the pulse that tween types 1 to 15 lay over a segment.
struct GxTweenScale {
  float x = 1;
  float y = 1;
};

class GxTweenScaleFunction {
 public:
  // Factors at progress `percent` of a segment whose from-frame has tween type
  // `type`: 1 at both ends, the type's floor in the middle. Any other type,
  // and a progress outside (0, 1), gives (1, 1).
  static GxTweenScale tweenTo(float percent, int type);
};

}  // namespace gx::extension
