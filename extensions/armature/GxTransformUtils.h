#pragma once

#include "gx/base/GxAffineTransform.h"

namespace gx::extension {

class GxBaseData;

// Conversions between bone poses and affine transforms (a point maps to
// (a*x + c*y + tx, b*x + d*y + ty)).
class GxTransformUtils {
 public:
  static void poseToMatrix(const GxBaseData& pose, GxAffineTransform& matrix);
  static void matrixToPose(const GxAffineTransform& matrix, GxBaseData& pose);
  // Makes a pose given in armature space relative to its parent's pose; a
  // parent pose that cannot be inverted leaves the pose unchanged.
  static void poseFromParent(GxBaseData& pose, const GxBaseData& parent);
  // Field-wise sum and difference of position, skews and scales.
  static void addPose(GxBaseData& pose, const GxBaseData& other);
  static void subtractPose(GxBaseData& pose, const GxBaseData& other);
};

}  // namespace gx::extension
