#include <gtest/gtest.h>

#include <algorithm>

#include "extensions/armature/GxBaseData.h"
#include "extensions/armature/display/GxDisplayManager.h"
#include "extensions/tests/ArmatureFixture.h"

namespace gx::extension::test {
namespace {

// Each movement moves the bones over one segment from frame 0 to frame 8 and
// holds frame 8 at the end; played without blend-in, update n shows frame n.
const char* const kDancer = R"({
 "armature_data": [
  {"name": "dancer", "version": 1.2, "bone_data": [
    {"name": "root", "display_data": [{"displayType": 1, "name": "prop"}]},
    {"name": "hand", "parent": "root", "x": 5}]},
  {"name": "prop", "version": 1.2, "bone_data": []}],
 "animation_data": [{"name": "dancer", "mov_data": [
  {"name": "pulse2", "dr": 10, "to": 0, "mov_bone_data": [{"name": "root", "frame_data": [
    {"fi": 0, "twE": 2}, {"fi": 8}]}]},
  {"name": "pulse3", "dr": 10, "to": 0, "mov_bone_data": [{"name": "root", "frame_data": [
    {"fi": 0, "twE": 3}, {"fi": 8}]}]},
  {"name": "held", "dr": 10, "to": 0, "mov_bone_data": [
    {"name": "root", "frame_data": [{"fi": 0, "x": 0}, {"fi": 8, "x": 8}]},
    {"name": "hand", "frame_data": [{"fi": 0, "x": 0, "twE": 10000}, {"fi": 8, "x": 2}]}]},
  {"name": "tint", "dr": 10, "to": 0, "mov_bone_data": [{"name": "root", "frame_data": [
    {"fi": 0, "bd": 8, "color": {"a": 100, "r": 0, "g": 0, "b": 0}},
    {"fi": 8, "color": {"a": 200, "r": 200, "g": 100, "b": 50}}]}]},
  {"name": "appear", "dr": 10, "to": 0, "mov_bone_data": [{"name": "root", "frame_data": [
    {"fi": 0, "dI": -1, "x": 0}, {"fi": 8, "x": 10}]}]},
  {"name": "outside", "dr": 10, "to": 0, "mov_bone_data": [{"name": "root", "frame_data": [
    {"fi": 0, "dI": 5}, {"fi": 8, "dI": 0}]}]}]}]
})";

class GxTweenTest : public ArmatureFixture {
 protected:
  void SetUp() override {
    ArmatureFixture::SetUp();
    loadJson(kDancer);
    dancer = GxArmature::create("dancer");
    ASSERT_NE(dancer, nullptr);
    root = dancer->getBone("root");
    hand = dancer->getBone("hand");
  }
  // Plays the movement and goes to frame `frame` of it.
  void showFrame(const char* movement, int frame) {
    dancer->getAnimation()->play(movement);
    step(dancer, frame + 1);  // the first update ends the empty blend-in
  }

  GxArmature* dancer = nullptr;
  GxBone* root = nullptr;
  GxBone* hand = nullptr;
};

TEST_F(GxTweenTest, EasingTypesPulseTheScaleOverTheSegment) {
  struct Case {
    const char* movement;
    int frame;
    float scaleX, scaleY;
  };
  const Case cases[] = {
      {"pulse2", 2, 0.85f, 0.85f}, {"pulse2", 4, 0.7f, 0.7f}, {"pulse2", 8, 1, 1},
      {"pulse3", 4, 1, 0.7f},
  };
  for (const Case& c : cases) {
    showFrame(c.movement, c.frame);
    EXPECT_NEAR(root->getWorldInfo()->scaleX, c.scaleX, 1e-4) << c.movement << " " << c.frame;
    EXPECT_NEAR(root->getWorldInfo()->scaleY, c.scaleY, 1e-4) << c.movement << " " << c.frame;
  }
}

TEST_F(GxTweenTest, AHeldSegmentKeepsItsPoseOnAMovingParent) {
  dancer->getAnimation()->play("held");
  step(dancer);
  for (int frame = 1; frame <= 9; ++frame) {
    step(dancer);
    EXPECT_NEAR(root->getWorldInfo()->x, std::min(frame, 8), 1e-4);
    // The hand keeps its setup offset of 5, also while its end key frame is
    // held: the segment before it was not interpolated.
    EXPECT_NEAR(hand->getWorldInfo()->x - root->getWorldInfo()->x, 5, 1e-4) << frame;
  }
}

TEST_F(GxTweenTest, AlphaIsHeldWhileTheColourMoves) {
  showFrame("tint", 4);
  GxFrameData* pose = root->getTweenData();
  EXPECT_EQ(pose->a, 100);
  EXPECT_EQ(pose->r, 100);
  EXPECT_EQ(pose->g, 50);
  EXPECT_EQ(pose->b, 25);
  // The tinted display takes the colour, and the bone's blend type goes back
  // to normal.
  EXPECT_EQ(root->getBlendType(), 0);
  EXPECT_EQ(root->getChildArmature()->getDisplayedOpacity(), 100);
  EXPECT_EQ(root->getChildArmature()->getDisplayedColor().r, 100);
}

TEST_F(GxTweenTest, TweeningFromAHiddenFrameStartsAtTheVisibleOne) {
  showFrame("appear", 4);
  EXPECT_EQ(root->getDisplayManager()->getCurrentDisplayIndex(), -1);
  EXPECT_NEAR(root->getWorldInfo()->x, 10, 1e-4);
  step(dancer, 4);
  EXPECT_EQ(root->getDisplayManager()->getCurrentDisplayIndex(), 0);
}

TEST_F(GxTweenTest, ADisplayIndexPastTheListHides) {
  showFrame("outside", 4);
  EXPECT_EQ(root->getDisplayManager()->getCurrentDisplayIndex(), -1);
  EXPECT_EQ(root->getDisplayManager()->getDisplayRenderNode(), nullptr);
  step(dancer, 4);
  EXPECT_EQ(root->getDisplayManager()->getCurrentDisplayIndex(), 0);
}

}  // namespace
}  // namespace gx::extension::test
