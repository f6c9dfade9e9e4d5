/*
 * Checks the armature's data records and the pose arithmetic that tweens build on. The first tests
 * take GxBaseData and GxFrameData through their defaults, subtract and copy; the next ones fill
 * the named containers for bones and movements. The last ones convert poses to matrices and back
 * and express a pose relative to a parent.
 */
#include <gtest/gtest.h>

#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxBaseData.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/GxTransformUtils.h"

namespace gx::extension {
namespace {

TEST(GxBaseData, FreshRecordIsTheIdentityPose) {
  GxBaseData d;
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  EXPECT_EQ(d.skewX, 0);
  EXPECT_EQ(d.skewY, 0);
  EXPECT_EQ(d.scaleX, 1);
  EXPECT_EQ(d.scaleY, 1);
  EXPECT_FALSE(d.useColor);
  // Four full channels add up to 1020: a fresh record is opaque white.
  EXPECT_EQ(d.a + d.r + d.g + d.b, 4 * 255);
}

TEST(GxBaseData, SubtractTakesColourOnlyWhenAnyRecordUsesIt) {
  GxFrameData from, to, diff;
  from.r = 10;
  to.r = 50;
  to.x = 4;
  // Neither record uses colour, so r stays 0 although the values differ by 40; x is subtracted
  // regardless.
  diff.subtract(&from, &to, false);
  EXPECT_EQ(diff.x, 4);
  EXPECT_EQ(diff.r, 0);
  EXPECT_FALSE(diff.useColor);

  to.useColor = true;
  // One record with the flag is enough. The difference takes the flag over, r becomes 50 - 10 =
  // 40, and equal alphas give 0.
  diff.subtract(&from, &to, false);
  EXPECT_EQ(diff.r, 40);
  EXPECT_EQ(diff.a, 0);
  EXPECT_TRUE(diff.useColor);
}

// Angles are in radians. From 3 to -3 the plain difference is -6, more than half a turn, so a full
// turn is added and about 0.283 remains; the opposite way gives -0.283. Without the limit -6
// stands, and 0.5 is short enough to stay as it is.
TEST(GxBaseData, SubtractWithLimitTurnsTheShorterWay) {
  struct Case {
    float from, to;
    bool limit;
    float expected;
  };
  const Case cases[] = {
      {3.0f, -3.0f, true, -6.0f + 6.2831855f},
      {-3.0f, 3.0f, true, 6.0f - 6.2831855f},
      {3.0f, -3.0f, false, -6.0f},
      {0.5f, 1.0f, true, 0.5f},
  };
  for (const Case& c : cases) {
    GxBaseData from, to, diff;
    from.skewX = c.from;
    to.skewX = c.to;
    from.skewY = c.from;
    to.skewY = c.to;
    diff.subtract(&from, &to, c.limit);
    EXPECT_NEAR(diff.skewX, c.expected, 1e-5) << c.from << " -> " << c.to;
    EXPECT_NEAR(diff.skewY, c.expected, 1e-5) << c.from << " -> " << c.to;
  }
}

// A turn is stored as skewX and skewY of opposite sign, so the extra 0.25 is added to one and
// taken from the other.
TEST(GxBaseData, SubtractAddsTheExtraTurnOfTheTarget) {
  GxBaseData from, to, diff;
  to.tweenRotate = 0.25f;
  diff.subtract(&from, &to, true);
  EXPECT_FLOAT_EQ(diff.skewX, 0.25f);
  EXPECT_FLOAT_EQ(diff.skewY, -0.25f);
}

TEST(GxBaseData, ColourRoundTripsThroughFourBytes) {
  GxBaseData d;
  d.setColor(_gxColor4B{1, 2, 3, 4});
  EXPECT_EQ(d.r, 1);
  EXPECT_EQ(d.a, 4);
  _gxColor4B c = d.getColor();
  EXPECT_EQ(c.r, 1);
  EXPECT_EQ(c.g, 2);
  EXPECT_EQ(c.b, 3);
  EXPECT_EQ(c.a, 4);
}

TEST(GxFrameData, CopyTakesFrameFieldsOnlyFromAFrame) {
  GxFrameData frame;
  frame.duration = 7;
  frame.displayIndex = 2;
  frame.frameIndex = 30;
  frame.event = "hit";

  GxBaseData pose;
  pose.x = 5;
  // A plain pose has no frame fields, so x is taken while duration and display index keep their
  // values.
  frame.copy(&pose);
  EXPECT_EQ(frame.x, 5);
  EXPECT_EQ(frame.duration, 7);
  EXPECT_EQ(frame.displayIndex, 2);

  GxFrameData source;
  source.duration = 3;
  source.displayIndex = -1;
  source.tweenEasing = 2;
  source.blendType = kBlendAdd;
  source.tweenFrame = false;
  source.frameIndex = 99;
  source.event = "other";
  frame.copy(&source);
  EXPECT_EQ(frame.duration, 3);
  EXPECT_EQ(frame.displayIndex, -1);
  EXPECT_EQ(frame.tweenEasing, 2);
  EXPECT_EQ(frame.blendType, kBlendAdd);
  EXPECT_FALSE(frame.tweenFrame);
  // Position in the track and event stay the target's own even when the source is a frame: 30 and
  // "hit" survive 99 and "other".
  EXPECT_EQ(frame.frameIndex, 30);
  EXPECT_EQ(frame.event, "hit");
}

// The name is the key, so the second "arm" takes the first one's place and the count stays 1. The
// test's own references keep both objects valid until the releases at the end.
TEST(GxArmatureData, LaterBoneOfTheSameNameReplacesTheEarlier) {
  GxArmatureData* armature = GxArmatureData::create();
  auto* first = new GxBoneData();
  first->init();
  first->name = "arm";
  auto* second = new GxBoneData();
  second->init();
  second->name = "arm";
  armature->addBoneData(first);
  armature->addBoneData(second);
  EXPECT_EQ(armature->getBoneData("arm"), second);
  EXPECT_EQ(armature->getBoneData("leg"), nullptr);
  EXPECT_EQ(armature->bones.count(), 1u);
  first->release();
  second->release();
}

TEST(GxAnimationData, MovementNamesKeepTheOrderOfAdding) {
  GxAnimationData* animation = GxAnimationData::create();
  // The names are deliberately out of alphabetical order, so a sorted list would fail. Each
  // movement is released after adding, and the lookups below rely on the reference the animation
  // holds.
  for (const char* name : {"stand", "run", "attack"}) {
    auto* movement = new GxMovementData();
    movement->name = name;
    animation->addMovement(movement);
    movement->release();
  }
  EXPECT_EQ(animation->movementNames, (std::vector<std::string>{"stand", "run", "attack"}));
  ASSERT_NE(animation->getMovement("run"), nullptr);
  EXPECT_EQ(animation->getMovement("run")->name, "run");
  EXPECT_EQ(animation->getMovement("fly"), nullptr);
}

TEST(GxTransformUtils, PoseAndMatrixRoundTrip) {
  GxBaseData pose;
  pose.x = 3;
  pose.y = -2;
  // The angle stays well within half a turn because a matrix cannot tell an angle from the same
  // angle plus a full turn.
  pose.skewX = 0.4f;
  pose.skewY = -0.4f;  // a plain clockwise turn
  pose.scaleX = 2;
  pose.scaleY = 0.5f;
  GxAffineTransform m;
  GxTransformUtils::poseToMatrix(pose, m);
  GxBaseData back;
  GxTransformUtils::matrixToPose(m, back);
  EXPECT_NEAR(back.x, 3, 1e-5);
  EXPECT_NEAR(back.y, -2, 1e-5);
  EXPECT_NEAR(back.skewX, 0.4f, 1e-5);
  EXPECT_NEAR(back.skewY, -0.4f, 1e-5);
  EXPECT_NEAR(back.scaleX, 2, 1e-5);
  EXPECT_NEAR(back.scaleY, 0.5f, 1e-5);
}

TEST(GxTransformUtils, PoseFromParentUndoesTheParentPose) {
  GxBaseData parent;
  parent.x = 10;
  parent.skewX = 1.5707964f;  // turned a quarter clockwise
  parent.skewY = -1.5707964f;
  GxBaseData child;
  child.x = 10;
  child.y = -5;  // 5 below the parent in armature space
  child.skewX = 1.5707964f;
  child.skewY = -1.5707964f;
  // Rewrites child in place. Its offset from the parent is (0, -5); after a quarter turn clockwise
  // the parent's x axis points down, so the offset becomes (5, 0), and the equal turns cancel to
  // 0.
  GxTransformUtils::poseFromParent(child, parent);
  // Relative to the turned parent the offset lies along its x axis.
  EXPECT_NEAR(child.x, 5, 1e-4);
  EXPECT_NEAR(child.y, 0, 1e-4);
  EXPECT_NEAR(child.skewX, 0, 1e-5);
  EXPECT_NEAR(child.skewY, 0, 1e-5);

  GxBaseData flat;  // no inverse: the pose stays
  // Zero scale on both axes makes the parent's matrix singular, so it cannot be inverted.
  flat.scaleX = 0;
  flat.scaleY = 0;
  GxBaseData pose;
  pose.x = 7;
  GxTransformUtils::poseFromParent(pose, flat);
  EXPECT_EQ(pose.x, 7);
}

}  // namespace
}  // namespace gx::extension
