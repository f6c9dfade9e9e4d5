/*
 * Checks a layer's default geometry and how its input settings reach the dispatchers. Touch,
 * keypad and accelerometer settings take effect while the layer is running: joining a running
 * scene registers it, and leaving the scene undoes that. The fixture therefore gets a scene
 * running first and leaves adding the layer to the tests.
 */
#include "gx/scene/GxLayer.h"

#include <gtest/gtest.h>

#include "gx/input/GxKeypadDispatcher.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/input/GxTouchHandler.h"
#include "gx/platform/linux/AccelerometerDispatcher.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

namespace {

using gx::GxLayer;
using gx::GxTestStage;

class GxLayerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    // The scene enters in this frame, so a child added later enters at once. The layer is made
    // afterwards, as the end of a frame empties the autorelease pool.
    stage.frame();
    layer = GxLayer::create();
  }
  gx::GxTouchDispatcher* touches() { return stage.director()->getTouchDispatcher(); }

  GxTestStage stage;
  gx::GxScene* scene = nullptr;
  GxLayer* layer = nullptr;
};

TEST_F(GxLayerTest, CreatedLayerCoversTheWindowFromItsLowerLeftCorner) {
  EXPECT_EQ(layer->getContentSize().width, 960);
  EXPECT_EQ(layer->getContentSize().height, 640);
  EXPECT_EQ(layer->getAnchorPoint().x, 0.5f);
  EXPECT_EQ(layer->getAnchorPoint().y, 0.5f);
  EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
  // With the anchor applied this would be -0.5 * 960 = -480.
  EXPECT_EQ(layer->nodeToParentTransform().tx, 0);
  EXPECT_FALSE(layer->isTouchEnabled());
}

TEST_F(GxLayerTest, TouchRegistrationFollowsRunning) {
  layer->setTouchEnabled(true);
  EXPECT_EQ(touches()->findHandler(layer), nullptr);  // not running yet
  scene->addChild(layer);
  ASSERT_NE(touches()->findHandler(layer), nullptr);
  // All at once: a standard delegate with priority 0.
  EXPECT_EQ(dynamic_cast<gx::GxTargetedTouchHandler*>(touches()->findHandler(layer)), nullptr);
  EXPECT_EQ(touches()->findHandler(layer)->getPriority(), 0);
  layer->setTouchEnabled(false);
  EXPECT_EQ(touches()->findHandler(layer), nullptr);
  layer->setTouchEnabled(true);
  // Touch is still enabled here; leaving the scene is what unregisters the layer.
  scene->removeChild(layer, true);
  EXPECT_EQ(touches()->findHandler(layer), nullptr);
}

TEST_F(GxLayerTest, OneByOneModeRegistersASwallowingTargetedDelegate) {
  layer->setTouchMode(gx::kGxTouchesOneByOne);
  layer->setTouchPriority(-7);
  // Mode and priority are set first, so the registration made on entering picks them up.
  layer->setTouchEnabled(true);
  scene->addChild(layer);
  auto* handler = dynamic_cast<gx::GxTargetedTouchHandler*>(touches()->findHandler(layer));
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->getPriority(), -7);
  EXPECT_TRUE(handler->isSwallowsTouches());
  // Its default began claims any touch offered one by one.
  EXPECT_TRUE(layer->gxTouchBegan(nullptr, nullptr));
}

TEST_F(GxLayerTest, KeypadAndAccelerometerFollowRunningAndRepeatsChangeNothing) {
  gx::AccelerometerDispatcher* accelerometer =
      gx::AccelerometerDispatcher::sharedAccelerometerDispather();
  gx::GxKeypadDispatcher* keypad = stage.director()->getKeypadDispatcher();
  scene->addChild(layer);
  layer->setKeypadEnabled(true);
  // A second entry for the same layer would show up as a count of 2.
  layer->setKeypadEnabled(true);
  layer->setAccelerometerEnabled(true);
  EXPECT_EQ(keypad->countOf(layer), 1u);
  EXPECT_EQ(accelerometer->getDelegate(), layer);
  scene->removeChild(layer, true);
  EXPECT_EQ(keypad->countOf(layer), 0u);
  EXPECT_EQ(accelerometer->getDelegate(), nullptr);
}

}  // namespace
