/*
 * Checks the batch node, which draws its sprites and their descendants from one texture atlas in a
 * single call. The rule behind most tests is that the list of descendants, the sprites' atlas
 * indices and the quads in the atlas stay in the same order through adding, removing, sorting and
 * refused growth. Tests that depend on z order render before reading the indices. Others compare
 * the pixels with those of plain sprites or count GL calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gx/base/GxArray.h"
#include "gx/render/GxTextureAtlas.h"
#include "gx/scene/GxGridBase.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteBatchNode.h"
#include "gx/sprites/tests/SpriteStage.h"
#include "gx/testing/CappedAtlas.h"

namespace {

using gx::GxArray;
using gx::GxNode;
using gx::GxPoint;
using gx::GxRect;
using gx::GxSprite;
using gx::GxSpriteBatchNode;
using gx::GxTexture2D;
using gx::test::CappedAtlas;

class GxSpriteBatchNodeTest : public gx::test::SpriteStage {
 protected:
  void SetUp() override {
    SpriteStage::SetUp();
    // Four 8 × 8 cells: red, green, blue, white.
    Pixels cells;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 32; ++x) {
        // Static, so the table is built once and not for each pixel. x / 8 picks the colour: x 17
        // gives 2, blue.
        static const std::vector<std::vector<unsigned char>> kColours{
            {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        const auto& c = kColours[x / 8];
        cells.insert(cells.end(), c.begin(), c.end());
      }
    }
    m_pTexture = textureOf(32, 8, cells);
  }

  // The texture has four cells, so the index must be 0 to 3.
  GxSprite* cell(int index) {
    return GxSprite::createWithTexture(m_pTexture, GxRect(8.0f * index, 0, 8, 8));
  }

  // Every descendant's atlas index is its place in the descendants and its
  // quad is the one in that atlas slot.
  static void expectIndicesInStep(GxSpriteBatchNode* batch) {
    GxArray* descendants = batch->getDescendants();
    // A failed ASSERT leaves this helper but not the test that called it. Here it keeps the loop
    // from reading quads beyond those in use.
    ASSERT_EQ(descendants->count(), batch->getTextureAtlas()->getTotalQuads());
    for (unsigned i = 0; i < descendants->count(); ++i) {
      auto* sprite = static_cast<GxSprite*>(descendants->objectAtIndex(i));
      EXPECT_EQ(sprite->getAtlasIndex(), i);
      // The left texture edge identifies a cell: cell 1 starts at 8 / 32 = 0.25.
      EXPECT_EQ(batch->getTextureAtlas()->getQuads()[i].bl.u, sprite->getQuadPtr()->bl.u);
    }
  }

  GxTexture2D* m_pTexture = nullptr;
};

TEST_F(GxSpriteBatchNodeTest, GrowsItsAtlasByAThird) {
  // A capacity of 0 asks for the default, 29 quads.
  GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 0);
  EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 29u);
  for (int i = 0; i < 30; ++i) batch->addChild(cell(i % 4));
  // The thirtieth sprite does not fit into 29 slots, and 30 × 4 / 3 gives the new capacity of 40.
  EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 40u);
  EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 30u);
  expectIndicesInStep(batch);
}

// A sprite (with its child) that the atlas cannot take, added to the batch
// or to a batched sprite, is left as it was; the batch keeps its sprites and
// their quads, sorts and draws within its atlas.
TEST_F(GxSpriteBatchNodeTest, ASpriteTheAtlasCannotTakeIsLeftAsItWas) {
  GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 2);
  // Installed with 2 and 2, the atlas still has its two slots after a refused growth; with 2 and
  // 0, as in the next test, it ends up with none.
  CappedAtlas::install(batch, 2, 2);
  GxSprite* first = cell(0);
  batch->addChild(first);
  batch->addChild(cell(1));
  render(batch);
  // Both ways into the batch are tried: as its own child, and as the child of a sprite already in
  // it.
  GxNode* const parents[] = {batch, first};
  for (GxNode* parent : parents) {
    GxSprite* refused = cell(2);
    refused->addChild(cell(3));
    testing::internal::CaptureStdout();
    // With z -1 the newcomer would sort ahead of what is there, so an insert undone only halfway
    // would show up as shifted indices.
    parent->addChild(refused, -1);
    // Growing from 2 asks for (2 + 1) × 4 / 3 = 4 quads.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("GxSpriteBatchNode: no memory for 4 quads"),
              std::string::npos);
    EXPECT_EQ(refused->getParent(), nullptr);
    EXPECT_EQ(refused->getBatchNode(), nullptr);
    EXPECT_EQ(refused->getAtlasIndex(), gx::kGxSpriteIndexNotInitialized);
    EXPECT_EQ(batch->getTextureAtlas()->getCapacity(), 2u);
    expectIndicesInStep(batch);
    render(batch);
    // Compared again after drawing, since a sort left pending would rearrange the slots then.
    expectIndicesInStep(batch);
  }
}

// An atlas that refuses a growth and the way back to its old size too is
// left empty: its sprites keep their slots, and recolouring one or sorting
// them writes nothing into the atlas.
TEST_F(GxSpriteBatchNodeTest, AnAtlasEmptiedByARefusedGrowthIsNotWrittenInto) {
  GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 2);
  CappedAtlas::install(batch, 2, 0);
  GxSprite* first = cell(0);
  GxSprite* second = cell(1);
  batch->addChild(first);
  batch->addChild(second);
  render(batch);
  testing::internal::CaptureStdout();
  batch->addChild(cell(2));
  // The capture is ended and its text dropped; it just keeps the expected message out of the test
  // output.
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(batch->getTextureAtlas()->getCapacity(), 0u);

  first->setColor({10, 20, 30});
  // z 5 moves the first sprite behind the second in the order, so their indices swap at the next
  // render even though the atlas has no room for quads.
  batch->reorderChild(first, 5);
  render(batch);
  // Two descendants and no quads: with an emptied atlas the two counts differ, so
  // expectIndicesInStep does not apply here.
  EXPECT_EQ(batch->getTextureAtlas()->getTotalQuads(), 0u);
  EXPECT_EQ(batch->getDescendants()->count(), 2u);
  EXPECT_EQ(second->getAtlasIndex(), 0u);
  EXPECT_EQ(first->getAtlasIndex(), 1u);
}

TEST_F(GxSpriteBatchNodeTest, RemovingASpriteKeepsTheIndicesInStep) {
  GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 0);
  std::vector<GxSprite*> sprites;
  for (int i = 0; i < 5; ++i) {
    sprites.push_back(cell(i % 4));
    batch->addChild(sprites.back());
  }
  batch->removeChild(sprites[1], true);
  expectIndicesInStep(batch);
  EXPECT_EQ(sprites[1]->getBatchNode(), nullptr);
  EXPECT_EQ(sprites[1]->getAtlasIndex(), gx::kGxSpriteIndexNotInitialized);
  // Sprites after the removed one move down a slot, so the one at index 2 is now at 1.
  EXPECT_EQ(batch->getDescendants()->indexOfObject(sprites[2]), 1u);
}

TEST_F(GxSpriteBatchNodeTest, ASpriteSitsBetweenItsNegativeAndOtherChildren) {
  GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 0);
  GxSprite* parent = cell(0);
  GxSprite* above = cell(1);
  GxSprite* below = cell(2);
  batch->addChild(parent);
  // The upper child is added before the lower one, so the expected indices come from z order and
  // not from the order of adding.
  parent->addChild(above, 1);
  parent->addChild(below, -1);
  render(batch);
  EXPECT_EQ(below->getAtlasIndex(), 0u);
  EXPECT_EQ(parent->getAtlasIndex(), 1u);
  EXPECT_EQ(above->getAtlasIndex(), 2u);
  expectIndicesInStep(batch);
}

TEST_F(GxSpriteBatchNodeTest, AnEmptyBatchDrawsNothingAtAll) {
  GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 0);
  gx::GxGL::resetCounts();
  render(batch);
  EXPECT_EQ(gx::GxGL::draws(), 0u);
  // An empty batch does not even select its shader program.
  EXPECT_EQ(gx::GxGL::count(gx::GxGLCall::UseProgram), 0u);
}

// A grid that notes, at each step, how many draw calls have reached the GL.
class DrawCountingGrid : public gx::GxGridBase {
 public:
  DrawCountingGrid(std::vector<std::string>* log, bool active) : m_pLog(log), m_bActive(active) {}
  bool isActive() const override { return m_bActive; }
  void beforeDraw() override { m_pLog->push_back("before " + std::to_string(gx::GxGL::draws())); }
  void afterDraw(GxNode* target) override {
    m_pLog->push_back("after " + std::to_string(gx::GxGL::draws()) + " " + target->getName());
  }

 private:
  // Borrowed from the test: the log has to be alive whenever the grid is drawn.
  std::vector<std::string>* m_pLog;
  bool m_bActive;
};

TEST_F(GxSpriteBatchNodeTest, AnActiveGridWrapsTheOneDraw) {
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active);
    GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 0);
    batch->setName("batch");
    batch->addChild(cell(0));
    std::vector<std::string> log;
    auto* grid = new DrawCountingGrid(&log, active);
    batch->setGrid(grid);
    // The batch keeps its own reference, so the test gives up the one it got from new.
    grid->release();
    gx::GxGL::resetCounts();
    render(batch);
    EXPECT_EQ(gx::GxGL::draws(), 1u);
    // No draw had been made when the grid began and one when it ended, and the node handed to
    // afterDraw is the batch. An inactive grid logs nothing, though the batch still draws once.
    const std::vector<std::string> wrapped = {"before 0", "after 1 batch"};
    EXPECT_EQ(log, active ? wrapped : std::vector<std::string>());
  }
}

TEST_F(GxSpriteBatchNodeTest, RefusesChildrenThatAreNotSprites) {
  GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 0);
  batch->addChild(GxNode::create());
  EXPECT_EQ(batch->getChildrenCount(), 0u);
}

// Lays out the same sprites, children included, under any parent.
void layOutSprites(GxNode* parent, const std::vector<GxSprite*>& sprites) {
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    GxSprite* sprite = sprites[i];
    const auto f = static_cast<float>(i);
    sprite->setPosition(GxPoint(6 + 5 * f, 8 + 3 * f));
    sprite->setRotation(15 * f);
    sprite->setScale(1 + 0.1f * static_cast<float>(i % 3));
    sprite->setFlipX(i % 2 == 1);
    // Green falls by 20 per sprite and stays within a byte up to index 12, where it is 15. Longer
    // lists would wrap around.
    sprite->setColor({255, static_cast<unsigned char>(255 - 20 * i), 255});
    // z runs 0, 1, 2 and starts over, so the drawing order differs from the order of adding and
    // overlapping sprites reveal a wrong sort.
    parent->addChild(sprite, static_cast<int>(i % 3));
  }
}

TEST_F(GxSpriteBatchNodeTest, DrawsLikePlainSpritesInOneCall) {
  constexpr int kCount = 10;
  std::vector<GxSprite*> plain;
  std::vector<GxSprite*> batched;
  for (int i = 0; i < kCount; ++i) {
    // A node has one parent, so each cell is made twice, once for either side of the comparison.
    plain.push_back(cell(i % 4));
    batched.push_back(cell(i % 4));
  }
  // Each last sprite carries a child behind it.
  for (auto* sprites : {&plain, &batched}) {
    GxSprite* child = cell(3);
    child->setPosition(GxPoint(2, 2));
    sprites->back()->addChild(child, -1);
  }
  GxNode* node = GxNode::create();
  layOutSprites(node, plain);
  // Eleven sprites, the child included, go into an atlas made for 4, so it has to grow while they
  // are added.
  GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 4);
  layOutSprites(batch, batched);

  const Pixels expected = render(node);
  gx::GxGL::resetCounts();
  const Pixels drawn = render(batch);
  EXPECT_EQ(gx::GxGL::draws(), 1u);
  EXPECT_EQ(drawn, expected);

  // Moving a parent moves its child's quad on the next frame.
  plain.back()->setPosition(GxPoint(40, 40));
  // Only the parent is moved. The child's own position is unchanged, yet its quad has to be worked
  // out anew.
  batched.back()->setPosition(GxPoint(40, 40));
  EXPECT_EQ(render(batch), render(node));
}

TEST_F(GxSpriteBatchNodeTest, AHiddenSpriteCollapsesItsQuad) {
  GxSpriteBatchNode* batch = GxSpriteBatchNode::createWithTexture(m_pTexture, 0);
  GxSprite* sprite = cell(1);
  GxSprite* child = cell(2);
  batch->addChild(sprite);
  sprite->addChild(child);
  sprite->setPosition(GxPoint(20, 20));
  // Rendered once while visible, so that both quads have a real area before they are collapsed.
  render(batch);
  sprite->setVisible(false);
  const Pixels frame = render(batch);
  for (const gx::gxQuad& quad : {batch->getTextureAtlas()->getQuads()[sprite->getAtlasIndex()],
                                 batch->getTextureAtlas()->getQuads()[child->getAtlasIndex()]}) {
    // Both sprites keep their slots, but with the corners at zero the quads cover no area. Hiding
    // the parent does this to its child as well.
    EXPECT_EQ((std::vector<float>{quad.bl.x, quad.bl.y, quad.tr.x, quad.tr.y}),
              (std::vector<float>{0, 0, 0, 0}));
  }
  EXPECT_EQ(pixel(frame, 20, 20), (std::vector<int>{0, 0, 0, 0}));
}

}  // namespace
