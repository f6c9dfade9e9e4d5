/*
 * Builds small armatures from JSON text and checks the skins their bones show: frame names and
 * anchors, the quad written to the texture atlas, trail slots, reference counts, lights and hit
 * tests. The usual path is boneShowing, which loads the JSON, creates the armature and selects
 * display 0, then skinOf, which fetches the resulting render node. The frames have to be
 * registered before that, because displays and lights find their images by name in the shared
 * frame cache. The last two tests write an export into a temporary folder and load it from there
 * instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "extensions/armature/GxArmatureData.h"
#include "extensions/armature/GxTextureData.h"
#include "extensions/armature/display/GxDisplayManager.h"
#include "extensions/armature/display/GxSkin.h"
#include "extensions/tests/SkinStage.h"
#include "gx/base/GxArray.h"
#include "gx/particles/GxParticleSystemQuad.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/scene/GxActionManager.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/testing/ImageFixtures.h"
#include "gx/testing/ParticleFixture.h"
#include "gx/testing/TempFolder.h"

namespace gx::extension::test {
namespace {

namespace fs = std::filesystem;

const _gxColor4B kWhite{255, 255, 255, 255};

class GxSkinTest : public SkinStage {
 protected:
  void SetUp() override {
    // The base set-up purges the shared frame cache, so the frames must be added after it.
    SkinStage::SetUp();
    sheet = solidTexture(64, 64, kWhite);
    addFrames(sheet, {{"arm.png", "{{0,0},{8,8}}"}});
  }
  // An armature "a" of one bone showing the given displays.
  GxBone* boneShowing(const std::string& displays) {
    // The text is spliced into the display_data array, so a caller passes one JSON object, or
    // several separated by commas.
    loadJson(R"({"armature_data": [{"name": "a", "version": 1.2, "bone_data": [
      {"name": "b", "display_data": [)" + displays + "]}]}]}");
    GxArmature* armature = GxArmature::create("a");
    GxBone* bone = armature->getBone("b");
    // Display 0 is selected here so that skinOf finds it as the current render node.
    bone->changeDisplayWithIndex(0, true);
    return bone;
  }
  // Gives null when there is no current render node or when it is not a skin.
  static GxSkin* skinOf(GxBone* bone) {
    return dynamic_cast<GxSkin*>(bone->getDisplayManager()->getDisplayRenderNode());
  }
  static GxSpriteFrame* frame(const std::string& name) {
    return GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
  }
  // Light frames prefix_0.png to prefix_{count-1}.png.
  void addLightFrames(const std::string& prefix, int count) {
    std::vector<std::pair<std::string, std::string>> frames;
    // The cells are 4 points wide and start right of arm.png, which covers x 0 to 8: frame 0
    // begins at 8, frame 7 at 36. The 64-point sheet has room for 14, the last from 60 to 64.
    for (int i = 0; i < count; ++i)
      frames.emplace_back(prefix + "_" + std::to_string(i) + ".png",
                          "{{" + std::to_string(8 + 4 * i) + ",0},{4,4}}");
    addFrames(sheet, frames);
  }

  // Takes no reference of its own: solidTexture returns the texture autoreleased.
  GxTexture2D* sheet = nullptr;
};

// A .jpg name and a name without extension both resolve to the .png frame. An empty name or one
// without a frame still yields a skin, but with no texture and an empty display name.
TEST_F(GxSkinTest, DisplayNamesBecomeFrameNames) {
  struct Case {
    const char* display;
    bool framed;
  };
  const Case cases[] = {{"arm.jpg", true}, {"arm", true}, {"arm.png", true}, {"", false},
                        {"missing.png", false}};
  for (const Case& c : cases) {
    GxSkin* skin = skinOf(boneShowing(std::string(R"({"name": ")") + c.display + "\"}"));
    ASSERT_NE(skin, nullptr) << c.display;
    EXPECT_EQ(skin->getDisplayName(), c.framed ? "arm.png" : "") << c.display;
    EXPECT_EQ(skin->getTexture() != nullptr, c.framed) << c.display;
  }
}

// The pivot is registered under "arm" while the display is named "arm.png", so the lookup has to
// drop the extension. It must be registered before the skin is created.
TEST_F(GxSkinTest, TheSubTexturePivotIsTheAnchor) {
  auto* pivot = new GxTextureData();
  pivot->name = "arm";
  pivot->pivotX = 0.25f;
  pivot->pivotY = 0.75f;
  GxArmatureDataManager::sharedArmatureDataManager()->addTextureData("arm", pivot);
  // Gives up the reference that came from new; the pointer is not used after this.
  pivot->release();
  GxSkin* skin = skinOf(boneShowing(R"({"name": "arm.png"})"));
  EXPECT_FLOAT_EQ(skin->getAnchorPoint().x, 0.25f);
  EXPECT_FLOAT_EQ(skin->getAnchorPoint().y, 0.75f);
}

TEST_F(GxSkinTest, AHiddenOrTransparentSkinWritesACollapsedQuad) {
  GxBone* bone = boneShowing(R"({"name": "arm.png", "skin_data": [{"x": 3}]})");
  GxSkin* skin = skinOf(bone);
  skin->updateArmatureTransform();
  // Variant 0 is visible and opaque, variant 1 is hidden and variant 2 has opacity 0.
  for (int variant = 0; variant < 3; ++variant) {
    skin->setVisible(variant != 1);
    skin->setOpacity(variant == 2 ? 0 : 255);
    // Emptying the atlas first makes the quad at index 0 the one this pass writes, not one left by
    // the pass before.
    skin->getTextureAtlas()->removeAllQuads();
    skin->updateTransform();
    const gxQuad& q = skin->getTextureAtlas()->getQuads()[0];
    // All three coordinates must be zero, so a drawn quad that merely has one edge on an axis does
    // not count as collapsed.
    bool collapsed = q.bl.x == 0 && q.tr.x == 0 && q.tr.y == 0;
    EXPECT_EQ(collapsed, variant != 0) << variant;
  }
}

// The expected slots fit 0.1 s a slot and five slots. At 0.05 s the clock stands at 0.5: index 0
// gives slot 0, and index 2 gives -1.5, which truncates to -1 and wraps to slot 4. Another 0.5 s
// makes 0.55, which wraps back to 0.05 and so to slot 0. Indexes outside 0 to 4 give null.
TEST_F(GxSkinTest, TrailSlotsFollowTheClock) {
  GxSkin* skin = skinOf(boneShowing(R"({"name": "arm.png"})"));
  skin->getBone()->getArmature()->SetOpenTradeModel(true, kWhite, 5);
  EXPECT_EQ(skin->GetTradeModelQuad(5), nullptr);
  EXPECT_EQ(skin->GetTradeModelQuad(-1), nullptr);
  skin->UpdateTradeModelTime(0.05f);
  gxQuad* slot0 = skin->GetTradeModelQuad(0);
  EXPECT_EQ(skin->GetTradeModelQuad(1), slot0);  // -0.5 truncates to 0
  EXPECT_EQ(skin->GetTradeModelQuad(2), slot0 + 4);
  skin->UpdateTradeModelTime(0.5f);  // wraps at half a second
  EXPECT_EQ(skin->GetTradeModelQuad(0), slot0);
}

TEST_F(GxSkinTest, TheFrameIsHeldUntilCleanupAndReleasedOnce) {
  GxSpriteFrame* arm = frame("arm.png");
  unsigned before = arm->retainCount();
  GxSkin* skin = GxSkin::createWithSpriteFrameName("arm.png");
  // This extra reference keeps the skin alive through cleanup, whatever the autorelease pool does.
  skin->retain();
  EXPECT_EQ(arm->retainCount(), before + 1);
  skin->cleanup();
  EXPECT_EQ(arm->retainCount(), before);
  EXPECT_EQ(skin->getDisplayName(), "");
  skin->release();
  // With the test's own reference gone, emptying the pool destroys the skin. The count must not
  // fall below its starting value, as it would if the destructor released the frame again after
  // cleanup.
  GxPoolManager::sharedPoolManager()->pop();
  EXPECT_EQ(arm->retainCount(), before);
}

TEST_F(GxSkinTest, ALightCyclesThroughItsFrames) {
  addLightFrames("glow", 8);
  GxSkin* skin = skinOf(boneShowing(R"({"name": "arm.png"})"));
  EXPECT_FALSE(skin->AddSkinLight("unused.plist", "glow", false, 1));  // no "."
  // The name is well formed, but no dark_ frames are registered.
  EXPECT_FALSE(skin->AddSkinLight("unused.plist", "dark.png", false, 1));
  ASSERT_TRUE(skin->AddSkinLight("unused.plist", "glow.png", true, 2));
  auto* light = static_cast<GxSprite*>(skin->getChildren()->objectAtIndex(0));
  EXPECT_EQ(light->getBlendFunc().dst, 1u);  // additive
  GxActionManager* actions = GxDirector::sharedDirector()->getActionManager();
  // Frames change on the frame loop's ticks: step in hundredths of a second.
  // After the first tick starts it, 0.1 s a frame and 0.8 s a cycle.
  actions->update(0);
  float elapsed = 0;
  // The samples lie mid-frame, so rounding in the summed 0.01 steps cannot tip them into a
  // neighbouring frame: 0.35 s is in frame 3 (0.3 to 0.4), and 0.85 s is 0.05 s into the second
  // cycle, back at frame 0.
  for (auto [at, shown] : {std::pair{0.05f, 0}, std::pair{0.35f, 3}, std::pair{0.75f, 7},
                           std::pair{0.85f, 0}}) {
    // The elapsed time carries over from one sample to the next, so the times have to be listed in
    // ascending order.
    for (; elapsed < at; elapsed += 0.01f) actions->update(0.01f);
    EXPECT_TRUE(light->isFrameDisplayed(frame("glow_" + std::to_string(shown) + ".png"))) << at;
  }
  skin->RemoveSkinLight();
  EXPECT_FALSE(skin->IsHaveSkinLight());
}

// The prefix alone has 300 characters, which a fixed 256-byte name buffer could not hold.
TEST_F(GxSkinTest, LightNamesHaveNoLengthLimit) {
  const std::string prefix(300, 'g');
  addLightFrames(prefix, 2);
  GxSkin* skin = skinOf(boneShowing(R"({"name": "arm.png"})"));
  EXPECT_TRUE(skin->AddSkinLight("unused.plist", (prefix + ".png").c_str(), false, 1));
}

// The armature only records a request; the skin gets its light when RefreshSkinLight runs. A
// second request for the same bone returns true, yet the first one stays in force, so the light
// shows glow_0.png and not fire_0.png.
TEST_F(GxSkinTest, ArmatureLightRequestsReachTheSkinsOfTheirBones) {
  addLightFrames("glow", 2);
  addLightFrames("fire", 2);
  GxBone* bone = boneShowing(R"({"name": "arm.png"})");
  GxArmature* armature = bone->getArmature();
  EXPECT_FALSE(armature->AddSkinLight("b", nullptr, "glow.png", false, 1));
  EXPECT_TRUE(armature->AddSkinLight("b", "unused.plist", "glow.png", false, 1));
  EXPECT_TRUE(armature->AddSkinLight("b", "unused.plist", "fire.png", false, 1));  // ignored
  EXPECT_FALSE(skinOf(bone)->IsHaveSkinLight());
  armature->RefreshSkinLight();
  ASSERT_TRUE(skinOf(bone)->IsHaveSkinLight());
  auto* light = static_cast<GxSprite*>(skinOf(bone)->getChildren()->objectAtIndex(0));
  EXPECT_TRUE(light->isFrameDisplayed(frame("glow_0.png")));

  // render resets the draw count just before it visits the node, so the count below covers this
  // one visit.
  render(armature);
  EXPECT_EQ(GxGL::draws(), 2u);  // the skin, then its light
  armature->ClearSkinLight();
  EXPECT_FALSE(skinOf(bone)->IsHaveSkinLight());
}

TEST_F(GxSkinTest, HitTestingUsesTheSkinsChildTaggedZero) {
  GxBone* bone = boneShowing(R"({"name": "arm.png"})");
  GxDisplayManager* displays = bone->getDisplayManager();
  // Without a child tagged 0 there is nothing to hit, even though the skin itself is showing.
  EXPECT_FALSE(displays->containPoint(0, 0));
  GxSprite* target = GxSprite::createWithSpriteFrame(frame("arm.png"));
  target->setTag(0);
  skinOf(bone)->addChild(target);
  // The centre of the 8 x 8 target, taken to world space so that the test does not depend on where
  // the bone places it. Moving 20 points to the right leaves the target.
  GxPoint inside = target->convertToWorldSpace(GxPoint(4, 4));
  EXPECT_TRUE(displays->containPoint(inside));
  EXPECT_FALSE(displays->containPoint(inside.x + 20, inside.y));
  displays->setVisible(false);
  EXPECT_FALSE(displays->containPoint(inside));
}

// The export names only hero0.png; the frames come from the hero0.plist beside it. The null entry
// and the name without a file must not stop the load.
TEST_F(GxSkinTest, SheetsNamedInAJsonExportLoadWithIt) {
  const TempFolder temp;
  const fs::path folder = temp.path();
  const ::gx::test::Bytes png = ::gx::test::pngFile(8, 8, ::gx::test::Bytes(8 * 8 * 4, 255));
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before the
  // load reads the file.
  std::ofstream(folder / "hero0.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  std::ofstream(folder / "hero0.plist")
      << R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
      <key>hero_arm.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>
      <key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{8,8}</string>
      </dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict>
      </dict></plist>)";
  std::ofstream(folder / "hero.ExportJson")
      << R"({"armature_data": [], "config_file_path": ["hero0.png", null, "never.png"]})";
  GxArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
      (folder / "hero.ExportJson").string());
  EXPECT_NE(frame("hero_arm.png"), nullptr);
}

TEST_F(GxSkinTest, AParticleDisplayFollowsItsBone) {
  const TempFolder temp;
  const fs::path folder = temp.path();
  std::ofstream(folder / "fire.plist") << ::gx::test::particlePlist(
      {{"maxParticles", "10"}, {"particleLifespan", "5"}, {"emissionRate", "10"}, {"duration", "-1"}});
  std::ofstream(folder / "fx.ExportJson") << R"({"armature_data": [{"name": "fx", "version": 1.2,
    "bone_data": [{"name": "torch", "display_data": [{"displayType": 2, "plist": "fire.plist"}]}]}],
    "animation_data": [{"name": "fx", "mov_data": [{"name": "burn", "dr": 1, "mov_bone_data": [
      {"name": "torch", "frame_data": [{"fi": 0, "x": 10, "y": 20}]}]}]}]})";
  GxArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo((folder / "fx.ExportJson").string());
  GxArmature* fx = GxArmature::create("fx");
  ASSERT_NE(fx, nullptr);
  GxDisplayManager* displays = fx->getBone("torch")->getDisplayManager();
  auto* fire = dynamic_cast<GxParticleSystemQuad*>(displays->getDisplayRenderNode());
  ASSERT_NE(fire, nullptr);
  // Half a second at 10 particles a second emits about five. They live for 5 s, so none has
  // expired when the count is read.
  for (int i = 0; i < 5; ++i) fx->update(0.1f);
  EXPECT_FLOAT_EQ(fire->getPosition().x, 10);
  EXPECT_FLOAT_EQ(fire->getPosition().y, 20);
  EXPECT_GT(fire->getParticleCount(), 0u);
  render(fx);
  EXPECT_EQ(GxGL::draws(), 1u);
}

}  // namespace
}  // namespace gx::extension::test
