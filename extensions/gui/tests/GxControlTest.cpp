/*
 * Checks how a control keeps its handlers and calls them, how it passes colour and opacity on, and
 * how it follows its flags and registers for touches. Most tests skip real touches and send event
 * masks straight to the control, then compare the calls a listener noted. In these masks touch
 * down is 1 and touch up inside is 32, so 33 means both. The control joins the scene only in the
 * registration test.
 */
#include "extensions/gui/GxControl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gx/input/GxTouchDispatcher.h"
#include "gx/input/GxTouchHandler.h"
#include "gx/scene/GxNodeRGBA.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

namespace {

using gx::extension::GxControl;
using gx::extension::kGxControlEventTouchDown;
using gx::extension::kGxControlEventTouchUpInside;

// Notes every call: which handler, the sender and the event.
class Listener : public gx::GxObject {
 public:
  // Notes the sender too, so a test can check that handlers receive the control itself. The
  // pointer is not retained.
  void first(GxObject* sender, unsigned int event) { calls.push_back({"first", event}); last = sender; }
  void second(GxObject*, unsigned int event) { calls.push_back({"second", event}); }
  std::vector<std::pair<std::string, unsigned int>> calls;
  GxObject* last = nullptr;
};

// Counts the layout requests, which the control makes through the overridden needsLayout.
class CountingControl : public GxControl {
 public:
  static CountingControl* create() {
    auto* control = new CountingControl();
    control->init();
    control->autorelease();
    return control;
  }
  void needsLayout() override { ++layouts; }
  int layouts = 0;
};

class GxControlTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
    // The control is autoreleased and has no parent yet, so a test that lets the pool drain has to
    // retain it or add it to a node first.
    control = CountingControl::create();
  }
  void send(unsigned int events) { control->sendActionsForControlEvents(events); }

  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  CountingControl* control = nullptr;
  Listener listener;
};

// Sends 1, 32 and an extra bit 12 in one mask. Bit 0 comes first and has one handler; bit 5 has
// two, called in the order they were added, so second precedes first. Each call gets its single
// event, 1 or 32, not the mask, and bit 12 leads to no call.
TEST_F(GxControlTest, OneRegistrationForTwoEventsInvokesOncePerEventInBitOrder) {
  control->addTargetWithActionForControlEvents(&listener, gx::gxSelector(&Listener::second),
                                               kGxControlEventTouchUpInside);
  control->addTargetWithActionForControlEvents(
      &listener, gx::gxSelector(&Listener::first),
      kGxControlEventTouchDown | kGxControlEventTouchUpInside);  // 33
  send(kGxControlEventTouchDown | kGxControlEventTouchUpInside | (1u << 12));
  EXPECT_EQ(listener.calls, (std::vector<std::pair<std::string, unsigned int>>{
                                {"first", 1}, {"second", 32}, {"first", 32}}));
  EXPECT_EQ(listener.last, control);
}

// Each of the events 1 and 32 starts with the same three handlers. Removal takes effect only for
// the events in its mask, so the steps below thin out the two lists separately.
TEST_F(GxControlTest, RemovingHandlers) {
  Listener other;
  const auto add = [&](Listener* target, auto action, unsigned int events) {
    control->addTargetWithActionForControlEvents(target, gx::gxSelector(action), events);
  };
  add(&listener, &Listener::first, 33);
  add(&listener, &Listener::second, 33);
  add(&other, &Listener::first, 33);
  // A target with no action: every handler of that target, adjacent ones too.
  control->removeTargetWithActionForControlEvents(&listener, nullptr, kGxControlEventTouchDown);
  send(kGxControlEventTouchDown);
  EXPECT_TRUE(listener.calls.empty());
  // Of the three handlers for event 1 only the one of the other target is left.
  EXPECT_EQ(other.calls.size(), 1u);
  // An action with no target: that action of every target.
  control->removeTargetWithActionForControlEvents(nullptr, gx::gxSelector(&Listener::first),
                                                  kGxControlEventTouchUpInside);
  send(kGxControlEventTouchUpInside);
  EXPECT_EQ(listener.calls, (std::vector<std::pair<std::string, unsigned int>>{{"second", 32}}));
  // Neither: the events' lists are emptied, the others kept.
  add(&listener, &Listener::first, kGxControlEventTouchDown);
  control->removeTargetWithActionForControlEvents(nullptr, nullptr, kGxControlEventTouchUpInside);
  listener.calls.clear();
  // Event 1 now holds the other target's handler and the listener's new one, and event 32 holds
  // none, so the listener notes a single call.
  send(33);
  EXPECT_EQ(listener.calls, (std::vector<std::pair<std::string, unsigned int>>{{"first", 1}}));
}

// The same rules through the calls that take one event. Removing with neither target nor action
// empties the list for event 1 and leaves event 32 with its handler.
TEST_F(GxControlTest, OneEventAtATime) {
  control->addTargetWithActionForControlEvent(&listener, gx::gxSelector(&Listener::first),
                                              kGxControlEventTouchDown);
  control->addTargetWithActionForControlEvent(&listener, gx::gxSelector(&Listener::second),
                                              kGxControlEventTouchUpInside);
  send(33);
  EXPECT_EQ(listener.calls, (std::vector<std::pair<std::string, unsigned int>>{
                                {"first", 1}, {"second", 32}}));
  control->removeTargetWithActionForControlEvent(nullptr, nullptr, kGxControlEventTouchDown);
  listener.calls.clear();
  send(33);
  EXPECT_EQ(listener.calls, (std::vector<std::pair<std::string, unsigned int>>{{"second", 32}}));
}

// Removes every handler and lets go of the control from inside a handler.
class Dropper : public gx::GxObject {
 public:
  // The release gives up a reference taken by the test, so the caller must have retained the
  // control beforehand.
  void drop(GxObject* sender, unsigned int) {
    auto* control = static_cast<GxControl*>(sender);
    control->removeTargetWithActionForControlEvents(nullptr, nullptr, 0x1FF);
    control->release();
    ++drops;
  }
  int drops = 0;
};

// Both handlers are registered for one event and the first removes them all. The listener is still
// called, so a running dispatch has to work on handlers that outlast their removal; the second
// send then reaches nobody.
TEST_F(GxControlTest, HandlerMayRemoveHandlersAndReleaseTheControl) {
  Dropper dropper;
  // Balanced by the release in the handler. The reference from creation is still waiting in the
  // autorelease pool, so the control remains valid for the second send.
  control->retain();
  control->addTargetWithActionForControlEvents(&dropper, gx::gxSelector(&Dropper::drop),
                                               kGxControlEventTouchDown);
  control->addTargetWithActionForControlEvents(&listener, gx::gxSelector(&Listener::first),
                                               kGxControlEventTouchDown);
  send(kGxControlEventTouchDown);
  EXPECT_EQ(dropper.drops, 1);
  EXPECT_EQ(listener.calls.size(), 1u);  // the dispatch in progress finishes
  send(kGxControlEventTouchDown);
  EXPECT_EQ(dropper.drops, 1);
}

// The plain node has no colour to set, so the control has to pass over it and still reach the
// coloured child added after it. The control also reports the values itself.
TEST_F(GxControlTest, ColourAndOpacityReachOnlyColouredChildren) {
  gx::GxNodeRGBA* coloured = new gx::GxNodeRGBA();
  coloured->init();
  coloured->autorelease();
  control->addChild(gx::GxNode::create());
  control->addChild(coloured);
  control->setColor({10, 20, 30});
  control->setOpacity(77);
  control->setOpacityModifyRGB(false);
  EXPECT_EQ(coloured->getColor().g, 20);
  EXPECT_EQ(coloured->getOpacity(), 77);
  EXPECT_FALSE(coloured->isOpacityModifyRGB());
  EXPECT_EQ(control->getColor().b, 30);
  EXPECT_EQ(control->getOpacity(), 77);
}

TEST_F(GxControlTest, StateFollowsEnabledAndEveryFlagAsksForALayout) {
  EXPECT_EQ(control->getState(), gx::extension::kGxControlStateNormal);
  EXPECT_TRUE(control->isEnabled());
  // Setting up the control may already have asked for layouts, so only the increase counts: three
  // setters, three requests.
  const int before = control->layouts;
  control->setEnabled(false);
  EXPECT_EQ(control->getState(), gx::extension::kGxControlStateDisabled);
  control->setSelected(true);
  control->setHighlighted(true);
  EXPECT_EQ(control->layouts, before + 3);
  // Enabling gives the normal state although selected and highlighted were turned on in between.
  control->setEnabled(true);
  EXPECT_EQ(control->getState(), gx::extension::kGxControlStateNormal);
}

// Touches are enabled before the control is added, and the handler is looked up once it is in the
// running scene. The cast also checks that it is a targeted handler, the kind that can swallow
// touches.
TEST_F(GxControlTest, RegistersSwallowingWithItsDefaultPriority) {
  gx::GxTouchDispatcher* dispatcher = stage.director()->getTouchDispatcher();
  control->setTouchEnabled(true);
  scene->addChild(control);
  auto* handler = dynamic_cast<gx::GxTargetedTouchHandler*>(dispatcher->findHandler(control));
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->getPriority(), 1);
  EXPECT_TRUE(handler->isSwallowsTouches());
  scene->removeChild(control, true);
  CountingControl* early = CountingControl::create();
  // The priority is set before the control is enabled and added, so the registration already uses
  // -5 in place of the default 1.
  early->setDefaultTouchPriority(-5);
  early->setTouchEnabled(true);
  scene->addChild(early);
  EXPECT_EQ(dispatcher->findHandler(early)->getPriority(), -5);
}

}  // namespace
