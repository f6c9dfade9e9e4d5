/*
 * Plays a small armature one animation frame at a time and checks bone poses, events and the
 * update in which each event comes. The fixture loads the export, builds the walker from it and
 * attaches an EventLog; play() raises the log's tick before each step, so the logged numbers count
 * updates from 1. Movements start with a blend from the pose at hand, and their own frames are
 * counted from the end of that blend. Other tests cover stopping, bones without a track, and
 * settings that must reach tweens and nested armatures.
 */
#include <gtest/gtest.h>

#include "extensions/armature/GxBaseData.h"
#include "extensions/armature/GxMovementData.h"
#include "extensions/armature/GxTween.h"
#include "extensions/armature/display/GxDisplayManager.h"
#include "extensions/tests/ArmatureFixture.h"

namespace gx::extension::test {
namespace {

// A leg that shows a nested sword, a cape without any track, and four
// movements: a pose, a loop, a jump played once and an empty idle.
const char* const kWalker = R"({
 "armature_data": [
  {"name": "walker", "version": 1.2, "bone_data": [
    {"name": "leg", "display_data": [{"displayType": 1, "name": "sword"}]},
    {"name": "cape"}]},
  {"name": "sword", "version": 1.2, "bone_data": [{"name": "blade"}]}],
 "animation_data": [
  {"name": "walker", "mov_data": [
    {"name": "stand", "dr": 1, "mov_bone_data": [{"name": "leg", "frame_data": [{"fi": 0, "x": 20}]}]},
    {"name": "walk", "dr": 10, "to": 4, "sc": 1.5, "mov_bone_data": [{"name": "leg", "frame_data": [
      {"fi": 0, "x": 0}, {"fi": 5, "x": 10, "evt": "step"}, {"fi": 9, "x": 0}]}]},
    {"name": "jump", "dr": 10, "to": 2, "lp": false, "mov_bone_data": [{"name": "leg", "frame_data": [
      {"fi": 0, "y": 0}, {"fi": 9, "y": 9, "evt": "land"}]}]},
    {"name": "idle", "dr": 10}]},
  {"name": "sword", "mov_data": [{"name": "shine", "dr": 4, "mov_bone_data": [
    {"name": "blade", "frame_data": [{"fi": 0}, {"fi": 3, "x": 3}]}]}]}]
})";

class GxArmatureAnimationTest : public ArmatureFixture {
 protected:
  // The base class empties the shared data manager first, so the armature is built from this
  // export alone. The log is attached after create, so nothing raised during creation would appear
  // in it.
  void SetUp() override {
    ArmatureFixture::SetUp();
    loadJson(kWalker);
    walker = GxArmature::create("walker");
    ASSERT_NE(walker, nullptr);
    leg = walker->getBone("leg");
    animation = walker->getAnimation();
    log.listen(animation);
  }
  void TearDown() override {
    // Detached while the armature is still alive: the base TearDown pops the autorelease pool,
    // after which this pointer may no longer be valid.
    animation->setMovementEventReceiver(nullptr, nullptr);
    animation->setFrameEventReceiver(nullptr, nullptr);
    ArmatureFixture::TearDown();
  }
  void play(int updates) {
    for (int i = 0; i < updates; ++i) {
      ++log.tick;
      step(walker);
    }
  }

  GxArmature* walker = nullptr;
  GxBone* leg = nullptr;
  GxArmatureAnimation* animation = nullptr;
  EventLog log;
};

// No update has run yet. The pose comes from "stand", the first movement listed, whose single key
// frame has x = 20.
TEST_F(GxArmatureAnimationTest, FirstPoseOfTheFirstMovementShowsAtOnce) {
  EXPECT_FLOAT_EQ(leg->getWorldInfo()->x, 20);
  EXPECT_EQ(leg->getDisplayManager()->getCurrentDisplayIndex(), 0);
  EXPECT_NE(leg->getChildArmature(), nullptr);
}

// The blend of 4 frames spans 3 steps from x = 20 to x = 0. After one step the easing is sin(30
// degrees) = 0.5, which gives 10, and the movement starts at update 3. Frame 5 then falls on
// update 8 and frame 9, the end of the pass, on update 12. The next pass is again 9 updates long,
// hence 17 and 21.
TEST_F(GxArmatureAnimationTest, LoopBlendsInThenRepeatsWithItsFrameEvent) {
  animation->play("walk");
  play(1);
  EXPECT_NEAR(leg->getWorldInfo()->x, 10, 1e-3);  // a quarter sine into the blend
  play(2);
  EXPECT_NEAR(leg->getWorldInfo()->x, 0, 1e-4);  // blend-in of 4 frames over
  play(3);
  EXPECT_NEAR(leg->getWorldInfo()->x, 6, 1e-4);  // frame 3 of 0-5
  play(4);
  EXPECT_NEAR(leg->getWorldInfo()->x, 5, 1e-4);  // frame 7 of 5-9
  play(11);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"3 start walk", "8 leg step 5/5",
                                                   "12 loop walk", "17 leg step 5/5",
                                                   "21 loop walk"}));
  EXPECT_TRUE(animation->getIsPlaying());
}

// A frame long enough to pass a key frame and the end of the pass still
// raises the passed key frame's event.
TEST_F(GxArmatureAnimationTest, ALongFramePassingAKeyFrameRaisesItsEvent) {
  animation->play("walk");
  play(5);  // the blend-in, then the start of the pass
  ++log.tick;
  // After play(5) the movement is at frame 2, so 13 more frames lead to 15, beyond both key frame
  // 5 and the end at 9. The loop event comes before the frame event, and the frame event reports
  // the current frame as 15, not wrapped.
  walker->update(animation->getAnimationInternal() * 13);
  EXPECT_EQ(log.entries,
            (std::vector<std::string>{"3 start walk", "6 loop walk", "6 leg step 5/15"}));
}

// Ten frames have nine steps between them, so the raw duration is 9. The blend of 2 frames is one
// step: start comes at update 1 and completion at 1 + 9 = 10, ahead of the last key frame's event.
// The two updates left over raise nothing and hold the final pose.
TEST_F(GxArmatureAnimationTest, OncePlayedMovementCompletesAtItsEnd) {
  animation->play("jump");
  EXPECT_EQ(animation->getRawDuration(), 9);
  play(12);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"1 start jump", "10 complete jump",
                                                   "10 leg land 9/9"}));
  EXPECT_TRUE(animation->getIsComplete());
  EXPECT_FLOAT_EQ(leg->getWorldInfo()->y, 9);
}

TEST_F(GxArmatureAnimationTest, ATrackOfOneKeyFrameIsBlendedIntoAndHeld) {
  animation->play("walk");
  play(6);
  EXPECT_NEAR(leg->getWorldInfo()->x, 6, 1e-4);
  animation->play("stand", 4);
  play(1);
  // One of the blend's three steps again gives an easing of 0.5: 6 + 0.5 * (20 - 6) = 13.
  EXPECT_NEAR(leg->getWorldInfo()->x, 13, 1e-3);  // halfway from 6 to 20
  play(5);
  EXPECT_FLOAT_EQ(leg->getWorldInfo()->x, 20);
}

TEST_F(GxArmatureAnimationTest, AfterStopNothingAdvances) {
  animation->play("walk");
  // Two updates end inside the blend, so even the start event must stay out of the log.
  play(2);
  animation->stop();
  float x = leg->getWorldInfo()->x;
  play(20);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_EQ(leg->getWorldInfo()->x, x);
}

TEST_F(GxArmatureAnimationTest, AnUnknownMovementChangesNothing) {
  animation->play("walk");
  animation->play("fly");
  EXPECT_EQ(animation->getCurrentMovementID(), "walk");
}

// "idle" has no bone tracks at all. By default the leg then loses its display and its nested
// armature and its tween completes; with the ignore flag set it keeps all three as they were.
// Playing "walk" at the top of each round brings the display back after the first.
TEST_F(GxArmatureAnimationTest, BonesWithoutATrackAreHiddenAndStopped) {
  for (bool ignore : {false, true}) {
    animation->play("walk");
    leg->setIgnoreMovementBoneData(ignore);
    animation->play("idle");
    EXPECT_EQ(leg->getDisplayManager()->getCurrentDisplayIndex(), ignore ? 0 : -1) << ignore;
    EXPECT_EQ(leg->getChildArmature() != nullptr, ignore) << ignore;
    EXPECT_EQ(leg->getTween()->getIsComplete(), !ignore) << ignore;
  }
}

// A tween whose play state is set from outside follows it: paused, complete
// or without frames it holds the bone, and set back it goes on.
TEST_F(GxArmatureAnimationTest, ATweensPlayStateCanBeSetFromOutside) {
  GxTween* tween = leg->getTween();
  struct Case {
    const char* name;
    void (*hold)(GxTween*);
    void (*release)(GxTween*);
  };
  const Case cases[] = {
      {"paused", [](GxTween* t) { t->setIsPause(true); }, [](GxTween* t) { t->setIsPause(false); }},
      {"complete", [](GxTween* t) { t->setIsComplete(true); },
       [](GxTween* t) { t->setIsComplete(false); }},
      {"no frames", [](GxTween* t) { t->setRawDuration(0); },
       [](GxTween* t) { t->setRawDuration(10); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With no blend the leg follows its track straight away, so a frozen x can be told from a
    // moving one within a few updates.
    animation->play("walk", 0);
    play(1);
    c.hold(tween);
    // Read after the hold is set, so the comparison covers the updates that follow and not the
    // setter itself.
    const float x = leg->getWorldInfo()->x;
    play(2);
    EXPECT_EQ(leg->getWorldInfo()->x, x);
    c.release(tween);
    play(1);
    EXPECT_NE(leg->getWorldInfo()->x, x);
  }
  GxMovementBoneData* jump =
      animation->getAnimationData()->getMovement("jump")->getMovementBoneData("leg");
  tween->setMovementBoneData(jump);
  EXPECT_EQ(tween->getMovementBoneData(), jump);
}

TEST_F(GxArmatureAnimationTest, SpeedScaleReachesEveryTweenAndNestedArmatures) {
  animation->play("walk");
  GxArmatureAnimation* sword = leg->getChildArmature()->getAnimation();
  animation->setSpeedScale(2);
  // The cape has no track in any movement, yet its tween must receive the product 2 * 1.5 = 3 as
  // well.
  EXPECT_FLOAT_EQ(animation->getProcessScale(), 3);  // times the movement's 1.5
  EXPECT_FLOAT_EQ(leg->getTween()->getProcessScale(), 3);
  EXPECT_FLOAT_EQ(walker->getBone("cape")->getTween()->getProcessScale(), 3);
  EXPECT_FLOAT_EQ(sword->getProcessScale(), 3);

  // The 5 serves as a marker: had the repeated call been passed down, the nested armature would be
  // back at 3.
  sword->setProcessScale(5);
  animation->setSpeedScale(2);  // the same value changes nothing
  EXPECT_FLOAT_EQ(sword->getProcessScale(), 5);
}

TEST_F(GxArmatureAnimationTest, FrameIntervalReachesEveryTweenAndNestedArmatures) {
  animation->setAnimationInternal(0.1f);
  EXPECT_FLOAT_EQ(walker->getBone("cape")->getTween()->getAnimationInternal(), 0.1f);
  EXPECT_FLOAT_EQ(leg->getChildArmature()->getAnimation()->getAnimationInternal(), 0.1f);
  animation->play("walk");
  play(12);
  // step() advances by the interval in force, so the loop still comes at update 12, as with the
  // default interval.
  EXPECT_EQ(log.entries.back(), "12 loop walk");
}

TEST_F(GxArmatureAnimationTest, AnXmlExportPlaysOnTheSameFrames) {
  // Durations 5, 4 and 1 put the key frames at 0, 5 and 9, as above, and an
  // end frame at 10: the end of a pass does not raise the event again.
  loadXml(R"(<skeleton version="2.0"><armatures><armature name="x"><b name="leg"/></armature>
    </armatures><animations><animation name="x"><mov name="walk" dr="10" to="4" lp="1"><b name="leg">
    <f dr="5" gx_x="0"/><f dr="4" gx_x="10" evt="step"/><f dr="1" gx_x="0"/>
    </b></mov></animation></animations></skeleton>)");
  GxArmature* x = GxArmature::create("x");
  ASSERT_NE(x, nullptr);
  // A log of its own keeps this armature's events apart from those of the fixture's walker, which
  // is not stepped here.
  EventLog xmlLog;
  xmlLog.listen(x->getAnimation());
  x->getAnimation()->play("walk");
  for (int i = 0; i < 12; ++i) {
    ++xmlLog.tick;
    step(x);
  }
  EXPECT_EQ(xmlLog.entries,
            (std::vector<std::string>{"3 start walk", "8 leg step 5/5", "12 loop walk"}));
  // The log is a local that ends with this test, while the armature lives until TearDown pops the
  // pool; the receivers are cleared in between.
  x->getAnimation()->setMovementEventReceiver(nullptr, nullptr);
  x->getAnimation()->setFrameEventReceiver(nullptr, nullptr);
}

}  // namespace
}  // namespace gx::extension::test
