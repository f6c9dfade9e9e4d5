/*
 * Exercises menu items directly, without a menu or touches: state changes are called on the item
 * and the effect is read from its images, label or scale. The fixture opens a stage with a running
 * scene, because zooms advance only as frames run; items whose zoom matters are therefore added to
 * the scene first. Images are plain coloured nodes of a known size, which makes sizes and centres
 * easy to predict. The script handler test needs no stage and uses a recording engine instead.
 */
#include "gx/menus/GxMenuItem.h"

#include <gtest/gtest.h>

#include "gx/labels/GxLabelTTF.h"
#include "gx/menus/GxMenuItemFont.h"
#include "gx/scene/GxNodeRGBA.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ScriptEngineProbe.h"

namespace {

using gx::GxMenuItemLabel;
using gx::GxMenuItemSprite;
using gx::GxNodeRGBA;

// The node is autoreleased, so a test that wants to keep it has to give it to an item or the
// scene.
GxNodeRGBA* image(float width, float height) {
  auto* node = new GxNodeRGBA();
  node->init();
  node->setContentSize(gx::GxSize(width, height));
  node->autorelease();
  return node;
}

class GxMenuItemTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here ends the set-up and gtest then skips the test body, so no test runs on
    // a stage that did not open.
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
  }
  // Frames until every 0.1 s zoom has ended.
  void settle() { stage.frames(4, 0.05); }

  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
};

// The engine hears of a tap handler once, when a new one replaces it, when
// it is unregistered or when the item dies.
TEST(GxMenuItemScript, TapHandlersAreLetGoOfOnceEach) {
  gx::test::RecordingScriptEngine engine;
  auto* item = new gx::GxMenuItem();
  // Nothing is registered yet, so this call must not be reported: the expected list starts with 3,
  // not 0.
  item->unregisterScriptTapHandler();
  item->registerScriptTapHandler(3);
  item->registerScriptTapHandler(4);
  item->unregisterScriptTapHandler();
  item->registerScriptTapHandler(6);
  // The item still holds handler 6 here, so the last entry of the list can come only from its
  // destructor.
  item->release();
  EXPECT_EQ(engine.m_removedHandlers, (std::vector<int>{3, 4, 6}));
}

TEST_F(GxMenuItemTest, SpriteItemShowsTheImageOfItsState) {
  GxNodeRGBA* normal = image(80, 30);
  GxNodeRGBA* selected = image(70, 20);
  GxNodeRGBA* disabled = image(60, 10);
  GxMenuItemSprite* item = GxMenuItemSprite::create(normal, selected, disabled, nullptr, nullptr);
  scene->addChild(item);
  EXPECT_EQ(item->getContentSize().width, 80);
  EXPECT_EQ(normal->getTag(), 1);
  EXPECT_EQ(selected->getTag(), 2);
  EXPECT_EQ(disabled->getTag(), 3);
  EXPECT_EQ(normal->getAnchorPoint().x, 0);

  struct Visible {
    bool normal, selected, disabled;
  };
  // Checks all three images together, so that an image left showing from the previous state is
  // noticed as well.
  const auto expect = [&](Visible v, const char* what) {
    EXPECT_EQ(normal->isVisible(), v.normal) << what;
    EXPECT_EQ(selected->isVisible(), v.selected) << what;
    EXPECT_EQ(disabled->isVisible(), v.disabled) << what;
  };
  expect({true, false, false}, "enabled");
  item->selected();
  expect({false, true, false}, "pressed");
  item->unselected();
  expect({true, false, false}, "released");
  item->setEnabled(false);
  expect({false, false, true}, "disabled");
  // The item is still disabled when its disabled image goes, so the normal image has to take over
  // at once.
  item->setDisabledImage(nullptr);
  EXPECT_EQ(item->getChildByTag(3), nullptr);
  EXPECT_TRUE(normal->isVisible());
  EXPECT_FALSE(selected->isVisible());
}

TEST_F(GxMenuItemTest, PressedSpriteItemGrowsAndSpringsBackWithEnableAction) {
  GxNodeRGBA* normal = image(80, 30);
  GxNodeRGBA* selected = image(80, 30);
  GxMenuItemSprite* item = GxMenuItemSprite::create(normal, selected, nullptr, nullptr, nullptr);
  scene->addChild(item);
  item->selected();
  // With enable action on, a press anchors the image at its middle so that it grows evenly; the
  // middle of 80 by 30 is (40, 15).
  EXPECT_EQ(selected->getAnchorPoint().x, 0.5f);
  EXPECT_EQ(selected->getPosition().x, 40);
  EXPECT_EQ(selected->getPosition().y, 15);
  EXPECT_EQ(normal->getPosition().x, 40);
  settle();
  EXPECT_FLOAT_EQ(selected->getScaleX(), 1.05f);
  item->unselected();
  // The normal image takes over at the enlarged scale and shrinks from there, so the swap shows no
  // jump, while the hidden selected image goes straight back to 1.
  EXPECT_FLOAT_EQ(normal->getScaleX(), 1.05f);
  EXPECT_EQ(selected->getScaleX(), 1.0f);
  settle();
  EXPECT_FLOAT_EQ(normal->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(normal->getScaleY(), 1.0f);
}

TEST_F(GxMenuItemTest, WithoutEnableActionNothingAnimates) {
  GxNodeRGBA* normal = image(80, 30);
  GxNodeRGBA* selected = image(80, 30);
  // An unusual scale shows whether a press touches it: a zoom would have moved it away from 0.5.
  selected->setScale(0.5f);
  GxMenuItemSprite* item = GxMenuItemSprite::create(normal, selected, nullptr, nullptr, nullptr);
  item->setEnableAction(false);
  scene->addChild(item);
  item->selected();
  settle();
  EXPECT_EQ(selected->getScaleX(), 0.5f);
  EXPECT_EQ(normal->getAnchorPoint().x, 0);
  item->unselected();
  settle();
  EXPECT_EQ(normal->getScaleX(), 1.0f);
  EXPECT_EQ(normal->getAnchorPoint().x, 0);
}

TEST_F(GxMenuItemTest, LabelItemPressedTwiceKeepsItsRestingScale) {
  GxNodeRGBA* label = image(50, 20);
  GxMenuItemLabel* item = GxMenuItemLabel::create(label, nullptr, nullptr);
  EXPECT_EQ(item->getContentSize().width, 50);
  EXPECT_EQ(label->getAnchorPoint().x, 0);
  scene->addChild(item);
  item->selected();
  stage.frame(0.05);  // half-way through the zoom
  // The second press comes while the item is partly grown. Were that scale taken for the resting
  // one, the item would end above 1.2 and not return to 1 on release.
  item->selected();
  settle();
  EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
  item->unselected();
  settle();
  EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}

TEST_F(GxMenuItemTest, DisabledLabelItemGreysItsLabel) {
  GxNodeRGBA* label = image(50, 20);
  label->setColor({200, 100, 50});
  GxMenuItemLabel* item = GxMenuItemLabel::create(label, nullptr, nullptr);
  item->setEnabled(false);
  EXPECT_EQ(label->getColor().r, 126);
  EXPECT_EQ(label->getColor().g, 126);
  // Disabling twice must not save the grey as the colour to restore, or enabling would bring back
  // 126 rather than 200.
  item->setEnabled(false);
  item->setEnabled(true);
  EXPECT_EQ(label->getColor().r, 200);
  EXPECT_EQ(label->getColor().b, 50);
  // Pressing a disabled item does nothing.
  item->setEnabled(false);
  item->selected();
  EXPECT_FALSE(item->isSelected());
}

TEST_F(GxMenuItemTest, EnablingPassesAlongLinkedItems) {
  GxMenuItemLabel* first = GxMenuItemLabel::create(image(10, 10), nullptr, nullptr);
  GxMenuItemSprite* second =
      GxMenuItemSprite::create(image(10, 10), nullptr, nullptr, nullptr, nullptr);
  gx::GxMenuItem* third = gx::GxMenuItem::create();
  first->setLinkedNode(second);
  second->setLinkedNode(third);
  third->setLinkedNode(first);  // a ring ends where it began
  // The value runs from first through second to third and meets first again, where it has to stop.
  first->setEnabled(false);
  EXPECT_FALSE(second->isEnabled());
  EXPECT_FALSE(third->isEnabled());
  third->setEnabled(true);
  EXPECT_TRUE(first->isEnabled());
  EXPECT_TRUE(second->isEnabled());
  // A linked node that is not an item is left alone.
  second->setLinkedNode(image(1, 1));
  second->setEnabled(false);
  EXPECT_TRUE(third->isEnabled());
}

TEST_F(GxMenuItemTest, FontItemShowsItsTextInTheDefaultFont) {
  gx::GxMenuItemFont* item = gx::GxMenuItemFont::create("Start", nullptr, nullptr);
  ASSERT_NE(item, nullptr);
  auto* label = dynamic_cast<gx::GxLabelTTF*>(item->getLabel());
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->getString(), "Start");
  EXPECT_STREQ(label->getFontName(), "Marker Felt");
  EXPECT_EQ(label->getFontSize(), 32);
  EXPECT_EQ(item->getContentSize().width, label->getContentSize().width);

  item->setItemFontSize(16);
  auto* smaller = dynamic_cast<gx::GxLabelTTF*>(item->getLabel());
  ASSERT_NE(smaller, nullptr);
  EXPECT_NE(smaller, label);
  EXPECT_STREQ(smaller->getString(), "Start");
  EXPECT_EQ(smaller->getFontSize(), 16);
  EXPECT_LT(item->getContentSize().width, label->getContentSize().width);
  EXPECT_EQ(item->getChildrenCount(), 1u);

  gx::GxMenuItemFont::setDefaultFontName("Arial");
  gx::GxMenuItemFont* arial = gx::GxMenuItemFont::create("Go", nullptr, nullptr);
  EXPECT_STREQ(static_cast<gx::GxLabelTTF*>(arial->getLabel())->getFontName(), "Arial");
  // The default name is shared by the whole process, so it is put back for tests that run later.
  gx::GxMenuItemFont::setDefaultFontName("Marker Felt");
}

}  // namespace
