/*
 * Covers the scrolling of CComContentLayer, the helpers that fit nodes to the screen, the button
 * text helpers and the defaults of the game's table view. The scroll tests feed touches to a panel
 * in the running scene and then step frames, because the motion after release advances per frame.
 * The fitting test uses no stage and works through the globals g_ScreenOffset and g_ScreenSize,
 * which it sets back to zero for later tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/ui/ButtonText.h"
#include "game/ui/CComContentLayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/tests/DialogFixture.h"
#include "gx/testing/GxTouchDriver.h"

namespace {

using namespace dialog_test;

class ContentLayerTest : public DialogTest {
 protected:
  // A 300 × 320 panel at (100, 100) whose content is taller by the difference.
  CComContentLayer* Panel(int heightDiff) {
    // The panel spans x 100 to 400 and y 100 to 420, and the touches below are placed against
    // these edges. The frame at the end runs once the panel is in the scene, before any touch.
    CComContentLayer* panel = CComContentLayer::create();
    panel->setContentSize(gx::GxSize(300, 320));
    panel->setPosition(gx::GxPoint(100, 100));
    panel->SetHeightDiff(heightDiff);
    m_pScene->addChild(panel);
    m_Stage.frame();
    return panel;
  }
  float ContentY(CComContentLayer* panel) { return panel->GetContent()->getPositionY(); }

  gx::test::TouchDriver m_Touch;
};

TEST_F(ContentLayerTest, ShortContentDragsThirtyPointsAndSpringsBack) {
  CComContentLayer* panel = Panel(0);
  m_Touch.begin(1, 200, 200);
  // Six moves of 10 drag the finger 60 points, but the content stops at 30.
  for (float y = 210; y <= 260; y += 10) m_Touch.move(1, 200, y);
  EXPECT_FLOAT_EQ(ContentY(panel), 30);
  m_Touch.end(1, 200, 260);
  m_Stage.frames(2);  // the release motion stops at the limit and springs back
  m_Stage.frames(5, 0.06);
  EXPECT_FLOAT_EQ(ContentY(panel), 0);
}

TEST_F(ContentLayerTest, AReleasedDragKeepsMovingWithDecayingSpeed) {
  CComContentLayer* panel = Panel(-1000);
  m_Touch.begin(1, 200, 150);
  for (float y = 170; y <= 250; y += 20) m_Touch.move(1, 200, y);
  EXPECT_FLOAT_EQ(ContentY(panel), 100);
  m_Touch.end(1, 200, 250);
  // Each frame moves by 0.95 of the step before, from the last drag step of
  // 20 points, until a step is 1 point or less.
  std::vector<float> steps;
  float last = ContentY(panel);
  // The steps are 20 * 0.95^k. Step k = 58 is about 1.02 and the next about 0.97, so 59 steps are
  // taken, well within 200 frames. They add up to about 380.6, which brings the content from 100
  // to about 480.6.
  for (int i = 0; i < 200; ++i) {
    m_Stage.frame();
    // Frames without movement are left out, so steps[0] is the first real step after the release.
    if (ContentY(panel) != last) steps.push_back(ContentY(panel) - last);
    last = ContentY(panel);
  }
  ASSERT_GE(steps.size(), 2u);
  EXPECT_FLOAT_EQ(steps[0], 20);
  EXPECT_FLOAT_EQ(steps[1], 19);
  EXPECT_NEAR(last, 100 + 20 * (1 - std::pow(0.95, 59)) / 0.05, 0.5);
}

TEST_F(ContentLayerTest, TapsAndMovesOutsideThePanelDoNotScroll) {
  CComContentLayer* panel = Panel(-1000);
  m_Touch.begin(1, 200, 200);
  m_Touch.end(1, 200, 200);
  m_Stage.frames(5);
  EXPECT_FLOAT_EQ(ContentY(panel), 0);
  // This press begins inside the panel, at 400 of 420, so it is the position of the moves that
  // keeps the content still.
  m_Touch.begin(1, 200, 400);
  m_Touch.move(1, 200, 450);  // above the panel's top at 420
  m_Touch.move(1, 200, 500);
  EXPECT_FLOAT_EQ(ContentY(panel), 0);
  m_Touch.end(1, 200, 500);
}

TEST(ScreenFit, NodesMoveByTheOffsetAndStretchWhenNarrower) {
  auto* node = gx::GxNode::create();
  node->setPositionX(100);
  // With no offset both calls must leave the node where it is. With 80, left gives 100 - 80 = 20
  // and right returns it to 100.
  g_ScreenOffset = gx::GxPoint(0, 0);
  MoveNodeLeft(node);
  MoveNodeRight(node);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);
  g_ScreenOffset = gx::GxPoint(80, 0);
  MoveNodeLeft(node);
  EXPECT_FLOAT_EQ(node->getPositionX(), 20);
  MoveNodeRight(node);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);
  g_ScreenOffset = gx::GxPoint(0, 0);

  g_ScreenSize = gx::GxSize(1120, 640);
  // A panel wider than the screen keeps its scale and is centred: (1120 - 1200) / 2 = -40. A
  // narrower one is stretched on each axis by itself, 1120 / 960 across and 640 / 320 = 2 up.
  struct SCase {
    float width, height, x, scaleX, scaleY;
  } cases[] = {{1120, 640, 0, 1, 1}, {1200, 640, -40, 1, 1}, {960, 320, 0, 1120.0f / 960, 2}};
  for (const SCase& c : cases) {
    auto* panel = gx::GxNode::create();
    panel->setContentSize(gx::GxSize(c.width, c.height));
    FitNodeToScreen(panel);
    EXPECT_FLOAT_EQ(panel->getPositionX(), c.x) << c.width;
    EXPECT_FLOAT_EQ(panel->getScaleX(), c.scaleX) << c.width;
    EXPECT_FLOAT_EQ(panel->getScaleY(), c.scaleY) << c.width;
  }
  g_ScreenSize = gx::GxSize(0, 0);
}

TEST_F(ContentLayerTest, ButtonTextsChangeOnlyTheStateNodesPresent) {
  auto* button = gx::GxNode::create();
  auto* normal = gx::GxNode::create();
  // Tag 1 marks a state node and tag 100 the label inside it. Only this one state exists, so the
  // helpers must skip the others instead of using a null child.
  button->addChild(normal, 0, 1);
  CSmLabel* label = CSmLabel::create("old", "", 20);
  normal->addChild(label, 0, 100);
  SetButtonText(button, "\xc8\xb7\xb6\xa8");  // GBK for 确定
  // The new text can be read without OnDlgShow, although the label has never been shown.
  EXPECT_STREQ(label->getString(), "确定");
  SetButtonTextColor(button, gx::_gxColor3B{1, 2, 3});
  EXPECT_EQ(label->getColor().g, 2);
  SetButtonFontSize(button, 30);
  EXPECT_FLOAT_EQ(label->getFontSize(), 30);
}

TEST_F(ContentLayerTest, TheGamesTableDoesNotBounce) {
  auto* source = CSmUIXMLScrollBase::create();
  CSmTableView* table = CSmTableView::create(source, gx::GxSize(100, 100));
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->isBounceable());
  // An empty source must pass through the reload without any cell being created.
  ReloadTableViewToTop(table);  // no rows: only sizes and moves
  EXPECT_EQ(table->getContainer()->getChildrenCount(), 0u);
}

}  // namespace
