/*
 * Feeds JSON skeleton text to the reader and inspects the records that land in the shared data
 * manager. A fuller export covers the fields one by one, while short texts cover version
 * differences, wrongly typed values and broken input. The manager is emptied around each test, and
 * again inside the loop that reuses names, because its records would otherwise carry over.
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

class GxDataReaderJsonTest : public ::testing::Test {
 protected:
  void SetUp() override { manager()->removeAll(); }
  void TearDown() override { manager()->removeAll(); }

  static GxArmatureDataManager* manager() {
    return GxArmatureDataManager::sharedArmatureDataManager();
  }
  // The text is passed with its length, so the reader is told where it ends.
  static void read(const std::string& json) {
    GxDataReaderHelper::addDataFromJsonCache(json.data(), json.size());
  }
  // Gives null when the animation or movement is missing, so a test can assert on the result
  // instead of crashing on the way to it.
  static GxMovementBoneData* track(const char* animation, const char* movement, const char* bone) {
    GxAnimationData* a = manager()->getAnimationData(animation);
    GxMovementData* m = a ? a->getMovement(movement) : nullptr;
    return m ? m->getMovementBoneData(bone) : nullptr;
  }
};

// An export without "version" (0.1): frames carry durations.
const char* const kOld = R"({
 "armature_data": [{"name": "old", "bone_data": [
   {"name": "root", "x": 1, "y": 2, "z": 3, "kX": 0.5, "kY": -0.5, "cX": 2, "cY": 3,
    "color": {"a": 100, "r": 10},
    "display_data": [
     {"displayType": 0, "name": "root.png", "skin_data": [{"x": 4, "y": 5, "cX": 0.5, "kX": 0.1}]},
     {"displayType": 1, "name": "sword"},
     {"displayType": 2, "plist": "fire.plist"},
     {"displayType": 7, "name": "odd"}]},
   {"name": "child", "parent": "root"}]}],
 "animation_data": [{"name": "old", "mov_data": [
   {"name": "walk", "dr": 10, "to": 3, "drTW": 20, "lp": false, "sc": 1.5, "twE": 4,
    "mov_bone_data": [{"name": "root", "dl": 0.5, "frame_data": [
      {"dr": 3, "kX": 3.0},
      {"dr": 2, "kX": -3.0, "evt": "step", "dI": -1, "bd": 8, "twE": 10000, "tweenFrame": false},
      {"dr": 5}]}]}]}],
 "texture_data": [{"name": "root", "width": 40, "height": 20, "pX": 0.25, "pY": 0.75,
   "contour_data": [{"vertex": [{"x": 1, "y": 1}, {"x": 2, "y": 2}, {"x": 3, "y": 3}]}]}]
})";

TEST_F(GxDataReaderJsonTest, SkeletonPoseColourAndDisplays) {
  read(kOld);
  GxArmatureData* old = manager()->getArmatureData("old");
  ASSERT_NE(old, nullptr);
  // The export has no "version", which reads as 0.1.
  EXPECT_FLOAT_EQ(old->dataVersion, 0.1f);
  GxBoneData* root = old->getBoneData("root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->x, 1);
  EXPECT_EQ(root->y, 2);
  EXPECT_EQ(root->zOrder, 3);
  EXPECT_FLOAT_EQ(root->skewX, 0.5f);
  EXPECT_FLOAT_EQ(root->skewY, -0.5f);
  EXPECT_EQ(root->scaleX, 2);
  EXPECT_EQ(root->scaleY, 3);
  EXPECT_TRUE(root->useColor);
  EXPECT_EQ(root->a, 100);
  EXPECT_EQ(root->r, 10);
  // The colour object gives only a and r; a missing channel is full, 255. Having the object at all
  // sets useColor, which stays false for child.
  EXPECT_EQ(root->g, 255);
  EXPECT_EQ(old->getBoneData("child")->parentName, "root");
  EXPECT_FALSE(old->getBoneData("child")->useColor);

  ASSERT_EQ(root->displays.count(), 4u);
  // dynamic_cast proves which record class was made; the displayType number alone would not.
  auto* sprite = dynamic_cast<GxSpriteDisplayData*>(root->displays.objectAtIndex(0));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->displayName, "root.png");
  EXPECT_EQ(sprite->skinData.x, 4);
  EXPECT_EQ(sprite->skinData.y, 5);
  EXPECT_FLOAT_EQ(sprite->skinData.scaleX, 0.5f);
  // cY is absent, and a missing scale reads as 1, not 0.
  EXPECT_EQ(sprite->skinData.scaleY, 1);
  EXPECT_FLOAT_EQ(sprite->skinData.skewX, 0.1f);
  auto* nested = dynamic_cast<GxArmatureDisplayData*>(root->displays.objectAtIndex(1));
  ASSERT_NE(nested, nullptr);
  EXPECT_EQ(nested->displayName, "sword");
  auto* particle = dynamic_cast<GxParticleDisplayData*>(root->displays.objectAtIndex(2));
  ASSERT_NE(particle, nullptr);
  EXPECT_EQ(particle->displayType, kDisplayParticle);
  // An unknown type gives a nameless sprite record of that type.
  auto* odd = dynamic_cast<GxSpriteDisplayData*>(root->displays.objectAtIndex(3));
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->displayType, 7);
  EXPECT_EQ(odd->displayName, "");
}

TEST_F(GxDataReaderJsonTest, MovementAndFrameFields) {
  read(kOld);
  GxMovementData* walk = manager()->getAnimationData("old")->getMovement("walk");
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->duration, 10);
  EXPECT_EQ(walk->durationTo, 3);
  EXPECT_EQ(walk->durationTween, 20);
  EXPECT_FALSE(walk->loop);
  EXPECT_FLOAT_EQ(walk->scale, 1.5f);
  EXPECT_EQ(walk->tweenEasing, 4);
  GxMovementBoneData* root = track("old", "walk", "root");
  EXPECT_FLOAT_EQ(root->delay, 0.5f);  // kept as stored
  GxFrameData* step = root->getFrameData(1);
  EXPECT_EQ(step->event, "step");
  EXPECT_EQ(step->displayIndex, -1);
  EXPECT_EQ(step->blendType, kBlendAdd);
  // The file stores the number 10000 here, and it must come out as kTweenNone.
  EXPECT_EQ(step->tweenEasing, kTweenNone);
  EXPECT_FALSE(step->tweenFrame);
  // The first frame has no "tweenFrame", and the default is true.
  EXPECT_TRUE(root->getFrameData(0)->tweenFrame);
}

TEST_F(GxDataReaderJsonTest, TheVersionDecidesTimingUnwrappingAndEndFrame) {
  struct Case {
    const char* version;  // the "version" member, or empty
    unsigned frames;      // with the end frame, if any
    int secondStart;
    float firstSkew;
    float duration;
  };
  // From 3.0 to -3.0 is a step of 6 radians, more than half a turn. Taking a full turn off the
  // first angle gives about -3.283, and the step shrinks to about 0.283.
  const float unwrapped = static_cast<float>(3.0 - 6.283185307179586);
  // Old timing ignores "fi": durations 4 and 2 give starts 0 and 4, a total of 6 and a third,
  // closing frame. From 0.5 on, the stored starts 0 and 6 are used, no frame is added and the
  // duration stays 0.
  const Case cases[] = {
      {"", 3, 4, unwrapped, 6},              // summed durations, unwrapped, closed
      {R"("version": 0.5,)", 2, 6, unwrapped, 0},  // starts read, still unwrapped
      {R"("version": 1.2,)", 2, 6, 3.0f, 0},       // already continuous
  };
  for (const Case& c : cases) {
    manager()->removeAll();
    // The version is a member of the armature record, yet it decides how the frames under
    // animation_data are read. Its text carries its own trailing comma, so the empty case still
    // leaves valid JSON.
    read(std::string(R"({"armature_data": [{"name": "a", )") + c.version +
         R"( "bone_data": []}], "animation_data": [{"name": "a", "mov_data": [{"name": "m",
         "dr": 10, "mov_bone_data": [{"name": "b", "frame_data": [
           {"fi": 0, "dr": 4, "kX": 3.0}, {"fi": 6, "dr": 2, "kX": -3.0}]}]}]}]})");
    GxMovementBoneData* b = track("a", "m", "b");
    ASSERT_NE(b, nullptr) << c.version;
    ASSERT_EQ(b->frames.count(), c.frames) << c.version;
    EXPECT_EQ(b->getFrameData(1)->frameIndex, c.secondStart) << c.version;
    EXPECT_NEAR(b->getFrameData(0)->skewX, c.firstSkew, 1e-5) << c.version;
    EXPECT_FLOAT_EQ(b->duration, c.duration) << c.version;
  }
}

TEST_F(GxDataReaderJsonTest, TexturesAndContoursInReverse) {
  read(kOld);
  GxTextureData* root = manager()->getTextureData("root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->width, 40);
  EXPECT_EQ(root->height, 20);
  EXPECT_FLOAT_EQ(root->pivotX, 0.25f);
  EXPECT_FLOAT_EQ(root->pivotY, 0.75f);
  auto* contour = static_cast<GxContourData*>(root->contours.objectAtIndex(0));
  ASSERT_EQ(contour->vertices.count(), 3u);
  // The vertices are stored last to first: x values 1, 2, 3 in the file come out as 3, 2, 1, which
  // is 3 - i.
  for (unsigned i = 0; i < 3; ++i)
    EXPECT_EQ(static_cast<GxContourVertex2*>(contour->vertices.objectAtIndex(i))->x, 3.0f - i);
}

TEST_F(GxDataReaderJsonTest, ValuesOfTheWrongTypeReadAsDefaults) {
  read(R"({"armature_data": [{"name": 5, "version": "1.2", "bone_data": {"name": "x"}}],
           "animation_data": [{"name": "m", "mov_data": [{"name": "w", "lp": 1, "dr": "9",
             "sc": null}]}]})");
  // The name is a number, so it reads as empty, but the record is still added under that empty
  // name.
  GxArmatureData* unnamed = manager()->getArmatureData("");
  ASSERT_NE(unnamed, nullptr);
  // "1.2" in quotes is a string, not a number, so the default version applies rather than 1.2.
  EXPECT_FLOAT_EQ(unnamed->dataVersion, 0.1f);
  // bone_data is a single object where an array is expected, so it yields no bones.
  EXPECT_EQ(unnamed->bones.count(), 0u);
  GxMovementData* w = manager()->getAnimationData("m")->getMovement("w");
  // lp is 1, not a boolean, and falls back to true. In the same way "9" leaves the duration at 0
  // and null leaves the scale at 1.
  EXPECT_TRUE(w->loop);
  EXPECT_EQ(w->duration, 0);
  EXPECT_EQ(w->scale, 1);
}

TEST_F(GxDataReaderJsonTest, MalformedOrDeeplyNestedTextAddsNothing) {
  // A parser that called itself once per bracket would need 200000 nested calls and could run out
  // of stack.
  std::string deep = std::string(200000, '[') + std::string(200000, ']');
  // In turn: no text, text cut off in the middle, a valid root that is not an object, and the deep
  // nesting.
  for (const std::string& text : {std::string(), std::string("{\"armature_data\": [{\"name\""),
                                  std::string("[1, 2]"), deep}) {
    read(text);
    // A record without a readable name would be filed under the empty name, so that is where a
    // stray one would show.
    EXPECT_EQ(manager()->getArmatureData(""), nullptr);
  }
  // A null pointer with length 0 must be accepted quietly.
  GxDataReaderHelper::addDataFromJsonCache(nullptr, 0);

  // Deep nesting inside a value is read without recursion as well.
  read(R"({"armature_data": [{"name": "deep", "bone_data": )" + deep + "}]}");
  ASSERT_NE(manager()->getArmatureData("deep"), nullptr);
  // The outermost array holds one element, itself an array. That element still counts as one bone,
  // and its contents are passed over.
  EXPECT_EQ(manager()->getArmatureData("deep")->bones.count(), 1u);
}

}  // namespace
}  // namespace gx::extension
