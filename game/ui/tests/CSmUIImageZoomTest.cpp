/*
 * Checks how a CSmUIImageZoom lays out a bar from a left end, a stretched middle and a right end
 * as its zoom scale changes. The scale sets the length as a share of the initial window width, and
 * the length decides which pieces show, where the right end sits and how far the middle stretches.
 * The fixture adds the pieces and sets both sizes before a test zooms.
 */
#include "game/ui/CSmUIImageZoom.h"

#include "gx/base/GxAutoreleasePool.h"
#include "gx/scene/GxNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A bar of 200 × 20 with ends 10 wide and a middle 4 wide, all 10 high.
class CSmUIImageZoomTest : public testing::Test {
 protected:
  void SetUp() override {
    m_pBar = CSmUIImageZoom::create();
    m_pBar->retain();
    m_pLeft = AddPiece("image_left", 10);
    m_pMid = AddPiece("image_mid", 4);
    m_pRight = AddPiece("image_right", 10);
    m_pBar->setContentSize(gx::GxSize(200, 20));
    // Zooming overwrites the content size, so the full size is given separately. The cases below
    // zoom one bar repeatedly, and each length is still a share of 200.
    m_pBar->setWndSizeInit(gx::GxSize(200, 20));
  }
  void TearDown() override {
    m_pBar->release();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  gx::GxNode* AddPiece(const char* name, float width) {
    gx::GxNode* piece = gx::GxNode::create();
    piece->setName(name);
    piece->setContentSize(gx::GxSize(width, 10));
    m_pBar->addChild(piece);
    return piece;
  }
  std::vector<bool> Shown() const { return {m_pLeft->isVisible(), m_pMid->isVisible(), m_pRight->isVisible()}; }

  CSmUIImageZoom* m_pBar = nullptr;
  gx::GxNode* m_pLeft = nullptr;
  gx::GxNode* m_pMid = nullptr;
  gx::GxNode* m_pRight = nullptr;
};

TEST_F(CSmUIImageZoomTest, ShowsThePiecesThatFitTheLength) {
  struct Case {
    float scale;
    std::vector<bool> shown;
  };
  // The length is 200 times the scale. The left end shows above 0, the right end from 15 and the
  // middle from 20, where both ends fit side by side and nothing is left between them.
  const Case cases[] = {
      {0.0f, {false, false, false}},   // width 0
      {0.0025f, {true, false, false}},  // 0.5: the left end alone
      {0.07f, {true, false, false}},    // 14, below 10 + 10 / 2
      {0.075f, {true, false, true}},    // 15: both ends, overlapping
      {0.0995f, {true, false, true}},   // 19.9
      {0.1f, {true, true, true}},       // 20: the middle at scale 0
      {1.0f, {true, true, true}},
      {1.5f, {true, true, true}},  // not clamped
  };
  for (const Case& c : cases) {
    m_pBar->setZoomScale(c.scale);
    const float width = 200 * c.scale;
    EXPECT_EQ(Shown(), c.shown) << c.scale;
    EXPECT_FLOAT_EQ(m_pBar->getContentSize().width, width) << c.scale;
    // Hidden pieces are laid out too: a length of 0.5 gives the middle a scale of (0.5 - 20) / 4 =
    // -4.875 and puts the right end at -9.5.
    EXPECT_FLOAT_EQ(m_pMid->getScaleX(), (width - 20) / 4) << c.scale;
    EXPECT_FLOAT_EQ(m_pRight->getPosition().x, width - 10) << c.scale;
  }
  EXPECT_FLOAT_EQ(m_pBar->getScale(), 1.5f);
}

// The middle starts at 10 and covers 45 * 4 = 180, which meets the right end at 190. Pieces 10
// high are doubled to fill the height of 20.
TEST_F(CSmUIImageZoomTest, AFullBarFillsItsWindow) {
  m_pBar->setZoomScale(1.0f);
  EXPECT_FLOAT_EQ(m_pRight->getPosition().x + 10, 200);
  EXPECT_FLOAT_EQ(m_pMid->getPosition().x, 10);
  EXPECT_FLOAT_EQ(m_pMid->getScaleX(), 45);
  for (gx::GxNode* piece : {m_pLeft, m_pMid, m_pRight}) EXPECT_FLOAT_EQ(piece->getScaleY(), 2);
  EXPECT_FLOAT_EQ(m_pLeft->getScaleX(), 1);  // the ends keep their width
  EXPECT_FLOAT_EQ(m_pRight->getScaleX(), 1);
}

// With a piece gone, zooming to 0 stores the new scale but skips the layout, so the width of 200 *
// 0.5 = 100 and the visible left end remain.
TEST_F(CSmUIImageZoomTest, ABarWithoutAllItsPiecesKeepsItsLayout) {
  m_pBar->setZoomScale(0.5f);
  m_pMid->removeFromParentAndCleanup(true);
  m_pBar->setZoomScale(0.0f);
  EXPECT_FLOAT_EQ(m_pBar->getContentSize().width, 100);
  EXPECT_EQ(m_pLeft->isVisible(), true);
  EXPECT_FLOAT_EQ(m_pBar->getScale(), 0.0f);
}

// Dividing the free length of 180 by a width of 0 would give infinity, so a piece without size
// must get scale 0 on both axes.
TEST_F(CSmUIImageZoomTest, PiecesWithoutSizeAreScaledToNothing) {
  m_pMid->setContentSize(gx::GxSize());
  m_pBar->setZoomScale(1.0f);
  EXPECT_EQ(m_pMid->getScaleX(), 0.0f);
  EXPECT_EQ(m_pMid->getScaleY(), 0.0f);
}

}  // namespace
