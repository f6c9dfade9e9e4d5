/*
 * Draws an armature of three skinned bones on a test stage and compares pixels, GL draw counts and
 * node state with worked-out values. SetUp makes solid textures, registers frame names on them,
 * loads the skeleton and then creates the armature, so a test begins with its skins ready. Draw
 * counts are read right after a render, because they cover the latest render alone. Loops that
 * reuse the one armature reset its flash, trail or grid between rounds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "extensions/armature/display/GxDisplayManager.h"
#include "extensions/armature/display/GxSkin.h"
#include "extensions/tests/SkinStage.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/scene/GxGridBase.h"

namespace gx::extension::test {
namespace {

const _gxColor4B kRed{255, 0, 0, 255};
const _gxColor4B kGreen{0, 255, 0, 255};
const _gxColor4B kBlue{0, 0, 255, 255};

// Three 8 x 8 skins side by side at x 8, 24 and 40: the first and last cut
// from one texture, the middle one from another.
const char* const kPainter = R"({
 "armature_data": [{"name": "painter", "version": 1.2, "bone_data": [
   {"name": "b1", "z": 1, "display_data": [{"name": "a.png"}]},
   {"name": "b2", "z": 2, "display_data": [{"name": "c.png"}]},
   {"name": "b3", "z": 3, "display_data": [{"name": "b.png"}]}]}],
 "animation_data": [{"name": "painter", "mov_data": [{"name": "show", "dr": 1, "mov_bone_data": [
   {"name": "b1", "frame_data": [{"fi": 0, "x": 8, "y": 8}]},
   {"name": "b2", "frame_data": [{"fi": 0, "x": 24, "y": 8}]},
   {"name": "b3", "frame_data": [{"fi": 0, "x": 40, "y": 8}]}]}]}]
})";

class GxArmatureDrawTest : public SkinStage {
 protected:
  void SetUp() override {
    SkinStage::SetUp();
    red = solidTexture(16, 8, kRed);
    // The 16 x 8 texture is cut in two: a.png is the left half, b.png the half from x 8. Both
    // skins share one texture, which the batch counts below depend on.
    addFrames(red, {{"a.png", "{{0,0},{8,8}}"}, {"b.png", "{{8,0},{8,8}}"}});
    addFrames(solidTexture(8, 8, kGreen), {{"c.png", "{{0,0},{8,8}}"}});
    loadJson(kPainter);
    painter = GxArmature::create("painter");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use painter unchecked.
    ASSERT_NE(painter, nullptr);
  }
  // Neither the pointers nor the cast is checked: the bone must exist and be showing a skin at the
  // time of the call.
  GxSkin* skin(const char* bone) {
    return static_cast<GxSkin*>(painter->getBone(bone)->getDisplayManager()->getDisplayRenderNode());
  }

  GxTexture2D* red = nullptr;
  GxArmature* painter = nullptr;
};

TEST_F(GxArmatureDrawTest, SkinsDrawAtTheirBonesBatchedPerTexture) {
  Pixels pixels = render(painter);
  EXPECT_EQ(pixel(pixels, 8, 8), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(pixel(pixels, 24, 8), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(pixel(pixels, 40, 8), (std::vector<int>{255, 0, 0, 255}));
  // The skin at y 8 is 8 high and ends at y 12, so y 20 shows the untouched background.
  EXPECT_EQ(pixel(pixels, 8, 20), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(GxGL::draws(), 3u);  // red, green, red

  // With z 0, b3 moves in front of b1 (z 1) in the drawing order. The two red skins become
  // neighbours and share one draw call, leaving 2 instead of 3.
  painter->getBone("b3")->setZOrder(0);  // red, red, green
  render(painter);
  EXPECT_EQ(GxGL::draws(), 2u);
  EXPECT_EQ(skin("b1")->getTextureAtlas(), skin("b3")->getTextureAtlas());
}

// A stage that ends purges the director, and the next one is a new GL context
// that hands out the same texture names again: its skins get atlases of
// their own textures, never those of the context that ended.
TEST_F(GxArmatureDrawTest, ANewStageDrawsWithAtlasesOfItsOwnContext) {
  // Drawn once first, so that atlases for the first context exist before it ends.
  render(painter);
  // The old stage has to end before the new one is built. Assigning make_unique directly would
  // construct the second stage while the first was still alive.
  stage().reset();
  stage() = std::make_unique<GxTestStage>(kSize, kSize);
  GxDirector::sharedDirector()->setProjection(kGxDirectorProjection2D);
  // Blue stands where red was, so an atlas kept from the old context would show up in the pixels.
  // The JSON is not loaded again: the skeleton records have to outlast the stage.
  addFrames(solidTexture(16, 8, kBlue), {{"a.png", "{{0,0},{8,8}}"}, {"b.png", "{{8,0},{8,8}}"}});
  addFrames(solidTexture(8, 8, kGreen), {{"c.png", "{{0,0},{8,8}}"}});
  GxArmature* again = GxArmature::create("painter");
  const Pixels pixels = render(again);
  EXPECT_EQ(pixel(pixels, 8, 8), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(pixels, 24, 8), (std::vector<int>{0, 255, 0, 255}));
}

TEST_F(GxArmatureDrawTest, TheOffsetPointCancelsTheAnchorWhateverTheTurnAndScale) {
  // The skins' box starts at (-4, -4): offset (4, 4), the anchor point there too.
  EXPECT_FLOAT_EQ(painter->getOffsetPoint().x, 4);
  EXPECT_FLOAT_EQ(painter->getOffsetPoint().y, 4);
  painter->setPosition(30, 20);
  painter->setRotation(90);
  painter->setScale(2);
  const GxAffineTransform t = painter->nodeToParentTransform();
  // Offset and anchor shifts cancel, leaving the plain position. An uncancelled shift of 4 would
  // appear here as 8, because of the scale of 2.
  EXPECT_NEAR(t.tx, 30, 1e-4);
  EXPECT_NEAR(t.ty, 20, 1e-4);
  EXPECT_NEAR(t.b, -2, 1e-6);  // turned a quarter clockwise, twice the size
}

// A grid that notes how many draw calls had reached the GL at each step.
struct DrawCountingGrid : GxGridBase {
  explicit DrawCountingGrid(bool on) : active(on) {}
  bool isActive() const override { return active; }
  // Neither hook calls its base version, so the grid only records counts.
  void beforeDraw() override { drawsBefore.push_back(GxGL::draws()); }
  void afterDraw(GxNode*) override { drawsAfter.push_back(GxGL::draws()); }
  bool active;
  std::vector<std::uint64_t> drawsBefore;
  std::vector<std::uint64_t> drawsAfter;
};

TEST_F(GxArmatureDrawTest, AnActiveGridWrapsTheArmaturesDrawing) {
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active);
    auto* grid = new DrawCountingGrid(active);
    painter->setGrid(grid);
    // setGrid holds its own reference, so the one from new is given up here. The counts must be
    // read before setGrid(nullptr) drops the grid.
    grid->release();
    render(painter);
    EXPECT_EQ(GxGL::draws(), 3u);
    using Counts = std::vector<std::uint64_t>;
    // Counts{0} is a list holding one zero, not an empty list: beforeDraw ran once, ahead of the
    // first draw call. The matching 3 after drawing means the last batch was flushed before
    // afterDraw; a pending one would leave 2.
    EXPECT_EQ(grid->drawsBefore, active ? Counts{0} : Counts{});
    EXPECT_EQ(grid->drawsAfter, active ? Counts{3} : Counts{});
    painter->setGrid(nullptr);
  }
}

TEST_F(GxArmatureDrawTest, ColourFlashLaysAnEnlargedTintedCopyOverTheSkin) {
  struct Case {
    float elapsed;  // seconds into the flash, period 1
    float scale;
    bool coversSkin;
    bool coversRim;  // the ring just outside the skin
  };
  // The skin reaches y 12 and its doubled copy y 16, so the rim pixel at y 14 changes only at
  // scale 2. At time 0 there is no tint yet, and at 1.5 periods the flash is still running.
  const Case cases[] = {{0, 2, false, false}, {0.5f, 1, true, false}, {0.5f, 2, true, true},
                        {1.5f, 2, true, true}};
  Pixels plain = render(painter);
  for (const Case& c : cases) {
    // An identical running flash is not restarted, so it is switched off first and elapsed counts
    // from zero in each case.
    painter->SetColorFlash(false, kBlue, 1, c.scale);
    painter->SetColorFlash(true, kBlue, 1, c.scale);
    painter->update(c.elapsed);
    Pixels flashed = render(painter);
    EXPECT_EQ(pixel(flashed, 8, 8) != pixel(plain, 8, 8), c.coversSkin) << c.elapsed;
    EXPECT_EQ(pixel(flashed, 8, 14) != pixel(plain, 8, 14), c.coversRim) << c.elapsed;
    EXPECT_EQ(GxGL::draws(), 3u) << "the flash quads join the batches";
  }
}

TEST_F(GxArmatureDrawTest, RepeatingTheSameFlashDoesNotRestartIt) {
  painter->SetColorFlash(true, kBlue, 1, 1);
  painter->update(0.5f);
  // Had this call restarted the flash, the skin would be back at no tint and the pixel plain red.
  painter->SetColorFlash(true, kBlue, 1, 1);
  Pixels same = render(painter);
  EXPECT_NE(pixel(same, 8, 8), (std::vector<int>{255, 0, 0, 255}));
  painter->SetColorFlash(true, kGreen, 1, 1);  // a new colour restarts at no tint
  EXPECT_EQ(pixel(render(painter), 8, 8), (std::vector<int>{255, 0, 0, 255}));
}

TEST_F(GxArmatureDrawTest, TrailLevelsAppearATenthOfASecondApart) {
  struct Case {
    int level;
    float on;   // seconds with the trail on
    float off;  // then seconds with it off (0: still on)
    unsigned trailDraws;
  };
  // One level leaves no trail, so level 3 gives at most 2 trail draws. After 0.15 s only the first
  // has appeared. Once switched off, the trail goes away level by level: 2 draws are left after
  // 0.2 s, 1 after 0.3 s and none after 0.6 s.
  const Case cases[] = {
      {3, 0.25f, 0, 2}, {3, 0.15f, 0, 1}, {9, 0.45f, 0, 4},  // at most 5 levels
      {1, 0.45f, 0, 0}, {3, 0.25f, 0.2f, 2}, {3, 0.25f, 0.3f, 1}, {3, 0.25f, 0.6f, 0},
  };
  render(painter);
  EXPECT_EQ(GxGL::draws(), 3u) << "no trail before it is switched on";
  for (const Case& c : cases) {
    painter->getBone("b2")->changeDisplayWithIndex(-1, true);  // one texture: one batch
    painter->SetOpenTradeModel(true, kBlue, c.level);
    painter->update(c.on);
    if (c.off > 0) {
      painter->SetOpenTradeModel(false, kBlue, c.level);
      painter->update(c.off);
    }
    render(painter);
    // The two red skins make one batch and each trail level adds another: level 3 after 0.15 s
    // gives 1 + 1 = 2.
    EXPECT_EQ(GxGL::draws(), 1 + c.trailDraws) << c.level << " " << c.on << " " << c.off;
    // The flag follows the switch, not the picture: it is already false while a trail is still
    // fading.
    EXPECT_EQ(painter->IsOpenTradeModel(), c.off == 0);
    painter->SetOpenTradeModel(false, kBlue, c.level);
    // Lets the remaining trail run out, so the next case starts with none.
    painter->update(1);
  }
}

TEST_F(GxArmatureDrawTest, ASubstituteTextureIsDrawnForOneDraw) {
  GxTexture2D* blue = solidTexture(16, 8, kBlue);
  EXPECT_EQ(painter->SetReplaceTexture(blue), nullptr);
  // Counted after the texture is set: neither the draw nor taking it back may change the count, so
  // its owner's references stay as they were.
  unsigned count = blue->retainCount();
  Pixels pixels = render(painter);
  EXPECT_EQ(pixel(pixels, 8, 8), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(pixels, 24, 8), (std::vector<int>{0, 255, 0, 255}));  // another atlas
  // The substitute applies only while drawing; afterwards the atlas holds its own texture again.
  EXPECT_EQ(skin("b1")->getTextureAtlas()->getTexture(), red);
  EXPECT_EQ(painter->SetReplaceTexture(nullptr), blue);
  EXPECT_EQ(blue->retainCount(), count);
  EXPECT_EQ(pixel(render(painter), 8, 8), (std::vector<int>{255, 0, 0, 255}));
}

TEST_F(GxArmatureDrawTest, BlendTypes) {
  struct Case {
    int type;
    unsigned src, dst;
  };
  const Case cases[] = {{0, 0x302, 0x303}, {4, 0x302, 0x303}, {3, 0x306, 0x303},
                        {5, 1, 0x301},     {8, 0x302, 1},     {14, 1, 0x303}, {7, 1, 0x303}};
  for (const Case& c : cases) {
    painter->ApplyBlendType(c.type);
    EXPECT_EQ(painter->getBlendFunc().src, c.src) << c.type;
    EXPECT_EQ(painter->getBlendFunc().dst, c.dst) << c.type;
  }
  painter->SetHighLight(true);
  // The blend function is read only after a render has followed the highlight change. Switching
  // off brings back 0x302, the source factor of type 0, not the 1 that type 7 had set.
  render(painter);
  EXPECT_EQ(painter->getBlendFunc().src, 1u);
  painter->SetHighLight(false);
  render(painter);
  EXPECT_EQ(painter->getBlendFunc().src, 0x302u);
}

}  // namespace
}  // namespace gx::extension::test
