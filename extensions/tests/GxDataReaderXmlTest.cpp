/*
 * Feeds XML skeleton text to the reader and inspects the bone, movement and texture records it
 * leaves in the shared data manager. One hero skeleton serves most tests, each looking at a
 * different step: durations turned into frame starts, degrees into radians, angles unwrapped, and
 * child frames made relative to their parent. The last tests cover the attribute names chosen by
 * version and malformed text. Records are cleared around each test, but the reader's remembered
 * version survives that clearing.
 */
#include <gtest/gtest.h>

#include <string>

#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxArmatureDataManager.h"
#include "extensions/armature/GxDataReaderHelper.h"
#include "extensions/armature/GxDisplayData.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/GxTextureData.h"

namespace gx::extension {
namespace {

class GxDataReaderXmlTest : public ::testing::Test {
 protected:
  void SetUp() override { manager()->removeAll(); }
  void TearDown() override { manager()->removeAll(); }

  static GxArmatureDataManager* manager() {
    return GxArmatureDataManager::sharedArmatureDataManager();
  }
  static void read(const std::string& xml) {
    GxDataReaderHelper::addDataFromCache(xml.data(), xml.size());
  }
  // Looks a track up in steps and gives null if the animation or movement is missing. The caller
  // must still check the result before reading frames from it.
  static GxMovementBoneData* track(const char* animation, const char* movement, const char* bone) {
    GxAnimationData* a = manager()->getAnimationData(animation);
    GxMovementData* m = a ? a->getMovement(movement) : nullptr;
    return m ? m->getMovementBoneData(bone) : nullptr;
  }
};

// A skeleton of a body and an arm hanging from it, and one movement.
const char* const kHero = R"(<?xml version="1.0"?>
<skeleton name="hero" version="2.0">
 <armatures>
  <armature name="hero">
   <b name="body" z="1"><d name="body.png"/></b>
   <b name="arm" parent="body" z="2"><d name="arm.png"/><d name="sword" isArmature="1"/></b>
  </armature>
 </armatures>
 <animations>
  <animation name="hero">
   <mov name="run" dr="10" to="4" drTW="12" lp="1" twE="NaN">
    <b name="body" sc="2" dl="0.25">
     <f dr="4" gx_x="10" gx_y="0" kX="0" kY="0"/>
     <f dr="6" gx_x="20" gx_y="0" kX="0" kY="0"/>
    </b>
    <b name="arm">
     <f dr="2" gx_x="25" evt="swing" mov="slash" sd="woosh" sdE="clang" dI="1" z="3" bd="8" twE="2"/>
     <f dr="2" gx_x="25" gx_y="-4"/>
     <f dr="2" gx_x="25"/>
     <f dr="4" gx_x="25" twE="NaN"/>
    </b>
   </mov>
   <mov name="spin" dr="10" lp="0">
    <b name="body">
     <f dr="3" kX="-90"/>
     <f dr="2" kX="171.88733853924697"/>
     <f dr="5" kX="-171.88733853924697">
      <colorTransform aM="50" a="0" gM="10" g="20"/>
     </f>
    </b>
    <b name="ghost"><f dr="1"/></b>
   </mov>
   <mov name="turn" dr="1">
    <b name="body"><f kX="90" kY="90" cX="2" cY="0.5"/></b>
   </mov>
  </animation>
 </animations>
 <TextureAtlas>
  <SubTexture name="arm" gx_pX="10" gx_pY="30" width="40" height="120">
   <con><con_vt x="1" y="2"/><con_vt x="3" y="4"/></con>
  </SubTexture>
  <SubTexture name="flat" gx_pX="10" gx_pY="30"/>
 </TextureAtlas>
</skeleton>)";

TEST_F(GxDataReaderXmlTest, SkeletonBonesAndDisplays) {
  read(kHero);
  GxArmatureData* hero = manager()->getArmatureData("hero");
  ASSERT_NE(hero, nullptr);
  GxBoneData* arm = hero->getBoneData("arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->parentName, "body");
  EXPECT_EQ(arm->zOrder, 2);
  // A top bone has an empty parent name.
  EXPECT_EQ(hero->getBoneData("body")->parentName, "");
  ASSERT_EQ(arm->displays.count(), 2u);
  auto* sprite = dynamic_cast<GxSpriteDisplayData*>(arm->displays.objectAtIndex(0));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->displayName, "arm.png");
  EXPECT_EQ(sprite->displayType, kDisplaySprite);
  // The isArmature="1" attribute selects this record class; the display before it lacks the
  // attribute and became a sprite.
  auto* nested = dynamic_cast<GxArmatureDisplayData*>(arm->displays.objectAtIndex(1));
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->displayName, "sword");
  EXPECT_EQ(nested->displayType, kDisplayArmature);
}

TEST_F(GxDataReaderXmlTest, MovementTimingAndEndFrame) {
  read(kHero);
  GxMovementData* run = manager()->getAnimationData("hero")->getMovement("run");
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->duration, 10);
  EXPECT_EQ(run->durationTo, 4);
  EXPECT_EQ(run->durationTween, 12);
  EXPECT_TRUE(run->loop);
  // twE="NaN" is the file's way of writing no easing, and it maps to kTweenNone.
  EXPECT_EQ(run->tweenEasing, kTweenNone);
  EXPECT_FALSE(manager()->getAnimationData("hero")->getMovement("spin")->loop);

  GxMovementBoneData* body = track("hero", "run", "body");
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->scale, 2);
  EXPECT_FLOAT_EQ(body->delay, -0.75f);  // a positive delay is stored less 1

  // Durations 3, 2 and 5: starts 0, 3, 5, total 10, then the end frame.
  GxMovementBoneData* spin = track("hero", "spin", "body");
  ASSERT_EQ(spin->frames.count(), 4u);
  const int starts[] = {0, 3, 5, 10};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(spin->getFrameData(i)->frameIndex, starts[i]) << i;
  EXPECT_FLOAT_EQ(spin->duration, 10);
  // The closing frame takes its colour from the last real one, so the pose holds steady up to the
  // end of the movement.
  EXPECT_EQ(spin->getFrameData(3)->a, spin->getFrameData(2)->a);
}

TEST_F(GxDataReaderXmlTest, FrameFields) {
  read(kHero);
  GxFrameData* f = track("hero", "run", "arm")->getFrameData(0);
  EXPECT_EQ(f->event, "swing");
  EXPECT_EQ(f->movement, "slash");
  EXPECT_EQ(f->sound, "woosh");
  EXPECT_EQ(f->soundEffect, "clang");
  EXPECT_EQ(f->displayIndex, 1);
  EXPECT_EQ(f->zOrder, 3);
  EXPECT_EQ(f->blendType, kBlendAdd);
  EXPECT_EQ(f->tweenEasing, 2);
  EXPECT_EQ(track("hero", "run", "arm")->getFrameData(3)->tweenEasing, kTweenNone);
  // The end frame copies the pose, not the texts.
  EXPECT_EQ(track("hero", "run", "arm")->getFrameData(4)->event, "");

  GxFrameData* turned = track("hero", "turn", "body")->getFrameData(0);
  // Angles are stored in radians, and kY also changes sign: 90 and 90 in the file become +pi/2 and
  // -pi/2.
  EXPECT_NEAR(turned->skewX, 1.5707963f, 1e-6);
  EXPECT_NEAR(turned->skewY, -1.5707963f, 1e-6);
  EXPECT_FLOAT_EQ(turned->scaleX, 2);
  EXPECT_FLOAT_EQ(turned->scaleY, 0.5f);
  // Without a colorTransform child the frame does not use colour.
  EXPECT_FALSE(turned->useColor);

  GxFrameData* tinted = track("hero", "spin", "body")->getFrameData(2);
  EXPECT_TRUE(tinted->useColor);
  EXPECT_EQ(tinted->a, 127);  // 2.55 x 50 + 0, truncated
  EXPECT_EQ(tinted->g, 45);   // 2.55 x 10 + 20
  EXPECT_EQ(tinted->r, 100);  // absent: 0% plus 100
}

TEST_F(GxDataReaderXmlTest, RotationsAreUnwrappedBackwards) {
  read(kHero);
  GxMovementBoneData* spin = track("hero", "spin", "body");
  // 3.0 followed by -3.0 radians: the first becomes 3.0 - 2 pi.
  EXPECT_NEAR(spin->getFrameData(1)->skewX, 3.0 - 6.283185307179586, 1e-4);
  EXPECT_NEAR(spin->getFrameData(2)->skewX, -3.0, 1e-4);
  // The walk runs from the last frame to the first. This angle is compared with the second frame
  // after that became -3.283, a gap of about 1.71, under half a turn. Against the original 3.0 the
  // gap would be about 4.57, and the frame would have been shifted.
  EXPECT_NEAR(spin->getFrameData(0)->skewX, -1.5707963, 1e-6);  // already close
}

TEST_F(GxDataReaderXmlTest, KeyFramesAreMadeRelativeToTheParentFrameOfTheirTime) {
  read(kHero);
  // The arm's frames start at 0, 2, 4 and 6; the body's frames span 0-4 at
  // x 10 and 4-10 at x 20; the arm stays at x 25 in armature space.
  GxMovementBoneData* arm = track("hero", "run", "arm");
  // The body is not rotated here, so the change is a plain subtraction: 25 - 10 = 15 for the
  // frames at 0 and 2, and 25 - 20 = 5 for those at 4 and 6. A frame starting exactly at 4 already
  // belongs to the body's second frame.
  const float expected[] = {15, 15, 5, 5};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(arm->getFrameData(i)->x, expected[i], 1e-4) << i;
  // The file has gx_y -4 and the body lies at y 0, so only the sign changes.
  EXPECT_NEAR(arm->getFrameData(1)->y, 4, 1e-4);  // y points up
}

TEST_F(GxDataReaderXmlTest, TrackOfABoneTheSkeletonLacksIsKept) {
  read(kHero);
  // The skeleton has no bone of this name, so there is no parent to be relative to; the track must
  // be kept all the same.
  GxMovementBoneData* ghost = track("hero", "spin", "ghost");
  ASSERT_NE(ghost, nullptr);
  // One frame from the file plus the added end frame.
  EXPECT_EQ(ghost->frames.count(), 2u);
}

TEST_F(GxDataReaderXmlTest, SubTexturePivotsAndContours) {
  read(kHero);
  GxTextureData* arm = manager()->getTextureData("arm");
  ASSERT_NE(arm, nullptr);
  // Pivots are fractions of the size: 10 / 40 = 0.25 across. Vertically the axis is turned over,
  // so 30 of 120 becomes (120 - 30) / 120 = 0.75.
  EXPECT_FLOAT_EQ(arm->pivotX, 0.25f);
  EXPECT_FLOAT_EQ(arm->pivotY, 0.75f);
  ASSERT_EQ(arm->contours.count(), 1u);
  auto* contour = static_cast<GxContourData*>(arm->contours.objectAtIndex(0));
  ASSERT_EQ(contour->vertices.count(), 2u);
  auto* first = static_cast<GxContourVertex2*>(contour->vertices.objectAtIndex(0));
  EXPECT_EQ(first->x, 1);
  // Contour points have y negated as well, but they keep the order of the file.
  EXPECT_EQ(first->y, -2);
  // Without a size the pivot keeps its default.
  GxTextureData* flat = manager()->getTextureData("flat");
  // A size of 0 cannot be divided by, so the given 10 and 30 are ignored and both pivots stay at
  // 0.5.
  EXPECT_FLOAT_EQ(flat->pivotX, 0.5f);
  EXPECT_FLOAT_EQ(flat->pivotY, 0.5f);
}

TEST_F(GxDataReaderXmlTest, VersionPicksTheAttributeNamesAndCarriesOver) {
  struct Case {
    const char* root;
    float x;
  };
  // The order of the rows matters: the second has no version and must inherit 1.5 from the first,
  // even though removeAll runs between them. Moved after the 2.0 row, it would read gx_x and give
  // 2.
  const Case cases[] = {
      {R"(<skeleton version="1.5">)", 1},
      {R"(<skeleton>)", 1},  // no version: the previous file's
      {R"(<skeleton version="2.0">)", 2},
  };
  for (const Case& c : cases) {
    manager()->removeAll();
    // Both spellings are present with different values, so the number read reveals which one the
    // reader picked.
    read(std::string(c.root) + R"(<animations><animation name="a"><mov name="m">
      <b name="b"><f x="1" gx_x="2"/></b></mov></animation></animations>
      <TextureAtlas><SubTexture name="t" width="10" height="10" pX="1" gx_pX="2"/></TextureAtlas>
      </skeleton>)");
    ASSERT_NE(track("a", "m", "b"), nullptr) << c.root;
    EXPECT_EQ(track("a", "m", "b")->getFrameData(0)->x, c.x) << c.root;
    // The same choice applies to textures: over a width of 10, pX gives 0.1 and gx_pX gives 0.2.
    EXPECT_FLOAT_EQ(manager()->getTextureData("t")->pivotX, c.x / 10) << c.root;
  }
}

TEST_F(GxDataReaderXmlTest, MalformedTextAddsNothing) {
  for (const char* text : {"", "<skeleton><armatures><armature name=\"x\">", "not xml at all"}) {
    read(text);
    // The second text opens armature "x" and then breaks off, so a reader that filed records
    // before the document proved complete would leave one behind.
    EXPECT_EQ(manager()->getArmatureData("x"), nullptr) << text;
  }
  // A null pointer with length 0 must be accepted as well.
  GxDataReaderHelper::addDataFromCache(nullptr, 0);
}

}  // namespace
}  // namespace gx::extension
