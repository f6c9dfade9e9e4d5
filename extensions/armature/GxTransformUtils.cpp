/*
 * Converts bone poses to affine matrices and back, so that poseFromParent can remove a parent's
 * transform by matrix algebra. addPose and subtractPose work on the six pose fields directly,
 * without matrices.
 */
#include "extensions/armature/GxTransformUtils.h"

#include <cmath>

#include "extensions/armature/GxBaseData.h"

namespace gx::extension {

void GxTransformUtils::poseToMatrix(const GxBaseData& pose, GxAffineTransform& m) {
  m.a = static_cast<float>(pose.scaleX * std::cos(static_cast<double>(pose.skewY)));
  m.b = static_cast<float>(pose.scaleX * std::sin(static_cast<double>(pose.skewY)));
  m.c = static_cast<float>(pose.scaleY * std::sin(static_cast<double>(pose.skewX)));
  m.d = static_cast<float>(pose.scaleY * std::cos(static_cast<double>(pose.skewX)));
  m.tx = pose.x;
  m.ty = pose.y;
}

void GxTransformUtils::matrixToPose(const GxAffineTransform& m, GxBaseData& pose) {
  // Images of (0, 1) and (1, 0) less the translation.
  float cx = m.c;
  float cy = m.d;
  float ax = m.a;
  float ay = m.b;
  // c and d hold the sine and cosine of skewX, so atan2(d, c) is a quarter turn minus the skew;
  // this undoes it.
  pose.skewX = static_cast<float>(-(std::atan2(cy, cx) - 1.5707964));
  pose.skewY = std::atan2(ay, ax);
  // Roots are never negative, so a mirrored pose does not get its negative scale back: the flip
  // ends up in the skew as a half turn.
  pose.scaleX = std::sqrt(m.a * m.a + m.b * m.b);
  pose.scaleY = std::sqrt(m.c * m.c + m.d * m.d);
  pose.x = m.tx;
  pose.y = m.ty;
}

void GxTransformUtils::poseFromParent(GxBaseData& pose, const GxBaseData& parent) {
  GxAffineTransform m1;
  GxAffineTransform m2;
  poseToMatrix(pose, m1);
  poseToMatrix(parent, m2);
  // A degenerate parent pose has no inverse: the pose stays as it is.
  float det = m2.a * m2.d - m2.b * m2.c;
  if (det == 0 || !std::isfinite(det)) return;
  // The pose applies first, then the parent's inverse: without rotation or scaling, x 15 under a
  // parent at 10 becomes 5.
  m1 = GxAffineTransformConcat(m1, GxAffineTransformInvert(m2));
  matrixToPose(m1, pose);
}

void GxTransformUtils::addPose(GxBaseData& pose, const GxBaseData& other) {
  pose.x += other.x;
  pose.y += other.y;
  pose.skewX += other.skewX;
  pose.skewY += other.skewY;
  pose.scaleX += other.scaleX;
  pose.scaleY += other.scaleY;
}

void GxTransformUtils::subtractPose(GxBaseData& pose, const GxBaseData& other) {
  pose.x -= other.x;
  pose.y -= other.y;
  pose.skewX -= other.skewX;
  pose.skewY -= other.skewY;
  pose.scaleX -= other.scaleX;
  pose.scaleY -= other.scaleY;
}

}  // namespace gx::extension
