/*
 * Drives a menu with simulated touches on the view and checks what reaches its items. Touches
 * enter at the view and pass through the dispatcher to the menu, which picks the item under the
 * finger. Each recording item writes its selection, activation and listener callbacks to one
 * shared log, so the order of calls across both items can be compared as a list. The fixture puts
 * two items far enough apart that a touch can be on either one or on neither.
 */
#include "gx/menus/GxMenu.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/input/GxTouchHandler.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/scene/GxNodeRGBA.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

namespace {

using gx::GxMenu;
using gx::GxMenuItem;
using gx::GxTouch;
using Log = std::vector<std::string>;

// An item that notes what happens to it: selection, activation and the touch
// listener's three callbacks.
class RecordingItem : public GxMenuItem {
 public:
  // The item is its own target and touch listener. Neither is retained, so this makes no reference
  // cycle that would keep it alive.
  static RecordingItem* create(Log* log, const std::string& name, float x) {
    auto* item = new RecordingItem(log);
    item->initWithTarget(item, gx::gxSelector(&RecordingItem::activated));
    item->setName(name);
    item->setContentSize(gx::GxSize(100, 50));
    item->setPosition(gx::GxPoint(x, 0));
    item->setTouchLister(item);
    item->setTouchBeginCallback(gx::gxSelector(&RecordingItem::began));
    item->setTouchMoveCallback(gx::gxSelector(&RecordingItem::moved));
    item->setTouchEndCallback(gx::gxSelector(&RecordingItem::ended));
    item->autorelease();
    return item;
  }

  void selected() override {
    GxMenuItem::selected();
    note("selected");
  }
  void unselected() override {
    GxMenuItem::unselected();
    note("unselected");
  }
  void activated(gx::GxObject* sender) {
    note(sender == this ? "activated" : "activated by another");
    // Removing the item from inside its own activation tests that the menu can still finish the
    // touch with it.
    if (m_bRemoveOnActivate) removeFromParentAndCleanup(true);
  }
  void began(GxTouch*) { note("begin"); }
  void moved(GxTouch*) { note("move"); }
  void ended(GxTouch*) { note("end"); }

  bool m_bRemoveOnActivate = false;

 private:
  explicit RecordingItem(Log* log) : m_pLog(log) {}
  void note(const char* what) { m_pLog->push_back(getName() + " " + what); }
  Log* m_pLog;
};

// Window 960 × 640; the menu is centred, so item A (x −200) covers view x
// 230..330 and item B (x +200) 630..730, both at view y 295..345.
constexpr float kOnA = 280;
// The middle of B: 480 + 200.
constexpr float kOnB = 680;
// The middle of the window, in the gap between A's right edge at 330 and B's left edge at 630.
constexpr float kOff = 480;
constexpr float kRow = 320;

class GxMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.isOpen());
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
    a = RecordingItem::create(&log, "A", -200);
    b = RecordingItem::create(&log, "B", 200);
    // The null ends the variable argument list of items.
    menu = GxMenu::create(a, b, nullptr);
    scene->addChild(menu);
  }
  // The view outlives the stage: a touch left down would swallow the next
  // test's first touch of the same id.
  void TearDown() override { touch('c', kOff); }

  void touch(char phase, float x, float y = kRow) {
    gx::GxEGLView* view = gx::GxEGLView::sharedOpenGLView();
    // One fixed id makes successive calls phases of the same finger, so a move or end continues
    // the touch begun before.
    const std::int64_t id = 7;
    switch (phase) {
      case 'b':
        view->handleTouchesBegin(1, &id, &x, &y);
        break;
      case 'm':
        view->handleTouchesMove(1, &id, &x, &y);
        break;
      case 'e':
        view->handleTouchesEnd(1, &id, &x, &y);
        break;
      default:
        view->handleTouchesCancel(1, &id, &x, &y);
        break;
    }
  }

  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  Log log;
  RecordingItem* a = nullptr;
  RecordingItem* b = nullptr;
  GxMenu* menu = nullptr;
};

TEST_F(GxMenuTest, FillsTheWindowAndRegistersASwallowingTargetedDelegate) {
  EXPECT_EQ(menu->getContentSize().width, 960);
  EXPECT_EQ(menu->getPosition().x, 480);
  EXPECT_EQ(menu->getPosition().y, 320);
  // The items get their z orders from their place in the argument list.
  EXPECT_EQ(a->getZOrder(), 0);
  EXPECT_EQ(b->getZOrder(), 1);
  gx::GxTouchDispatcher* dispatcher = stage.director()->getTouchDispatcher();
  auto* handler = dynamic_cast<gx::GxTargetedTouchHandler*>(dispatcher->findHandler(menu));
  ASSERT_NE(handler, nullptr);
  EXPECT_TRUE(handler->isSwallowsTouches());
  EXPECT_EQ(handler->getPriority(), menu->getTouchPriority());
  menu->setHandlerPriority(-128);
  // The new priority must reach the handler that is already registered, not just a later
  // registration.
  EXPECT_EQ(dispatcher->findHandler(menu)->getPriority(), -128);
}

TEST_F(GxMenuTest, TouchSequencesGiveCallbacksInOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<char, float>> touches;
    Log expected;
  };
  // The menu tells the listener of an end when the finger leaves an item, before unselecting it.
  // An item entered by sliding gets a selection and a move but no begin. A cancel unselects
  // without end or activation, and a press that starts on no item is not followed, even if it
  // later slides onto one.
  const Case cases[] = {
      {"press and release on A",
       {{'b', kOnA}, {'e', kOnA}},
       {"A selected", "A begin", "A unselected", "A activated", "A end"}},
      {"press on A, move onto B, release there",
       {{'b', kOnA}, {'m', kOnB}, {'e', kOnB}},
       {"A selected", "A begin", "A end", "A unselected", "B selected", "B move",
        "B unselected", "B activated", "B end"}},
      {"move within A",
       {{'b', kOnA}, {'m', kOnA + 10}, {'e', kOnA + 10}},
       {"A selected", "A begin", "A move", "A unselected", "A activated", "A end"}},
      {"press on A, move off every item, release",
       {{'b', kOnA}, {'m', kOff}, {'e', kOff}},
       {"A selected", "A begin", "A end", "A unselected"}},
      {"cancelled",
       {{'b', kOnA}, {'c', kOnA}},
       {"A selected", "A begin", "A unselected"}},
      {"press between the items", {{'b', kOff}, {'m', kOnA}, {'e', kOnA}}, {}},
  };
  for (const Case& c : cases) {
    // The same menu serves all cases, each of which lifts or cancels its finger, so only the log
    // needs clearing.
    log.clear();
    for (const auto& [phase, x] : c.touches) touch(phase, x);
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST_F(GxMenuTest, ActivationKeepsTheTouch) {
  EXPECT_EQ(a->getCurTouch(), nullptr);
  touch('b', kOnA);
  // The release is 5 lower than the press, which shows that the kept touch carries the final
  // location, y 325, and not the first.
  touch('e', kOnA, kRow + 5);
  ASSERT_NE(a->getCurTouch(), nullptr);
  EXPECT_EQ(a->getCurTouch()->getLocationInView().x, kOnA);
  EXPECT_EQ(a->getCurTouch()->getLocationInView().y, kRow + 5);
}

TEST_F(GxMenuTest, DisabledHiddenOrUnreachableItemsAreNotTouched) {
  a->setEnabled(false);
  touch('b', kOnA);
  touch('e', kOnA);
  b->setVisible(false);
  touch('b', kOnB);
  touch('e', kOnB);
  // B is made visible again before the menu is disabled, so that just one obstacle is in force at
  // a time; A stays disabled and is not touched again.
  b->setVisible(true);
  menu->setEnabled(false);
  touch('b', kOnB);
  touch('e', kOnB);
  menu->setEnabled(true);
  scene->setVisible(false);
  touch('b', kOnB);
  touch('e', kOnB);
  EXPECT_TRUE(log.empty());
}

TEST_F(GxMenuTest, AnItemRemovedByItsActivationStillGetsTheEnd) {
  a->m_bRemoveOnActivate = true;
  touch('b', kOnA);
  touch('e', kOnA);
  // The end comes after the activation that removed A, so the item has to outlive its removal
  // until that last call.
  EXPECT_EQ(log, (Log{"A selected", "A begin", "A unselected", "A activated", "A end"}));
  EXPECT_EQ(menu->getChildrenCount(), 1u);
}

TEST_F(GxMenuTest, LeavingTheStageWhileTrackingUnselects) {
  touch('b', kOnA);
  // Cleanup is off here: leaving the stage is enough to unselect the tracked item.
  scene->removeChild(menu, false);
  EXPECT_EQ(log.back(), "A unselected");
  EXPECT_FALSE(a->isSelected());
}

TEST_F(GxMenuTest, AlignsItemsVerticallyAroundTheOrigin) {
  a->setContentSize(gx::GxSize(10, 10));
  b->setContentSize(gx::GxSize(10, 20));
  // The scale counts towards the height: B is 20 × 1.5 = 30 high.
  b->setScaleY(1.5f);
  menu->alignItemsVerticallyWithPadding(5);
  // Total −5 + (10 + 5) + (30 + 5) = 45.
  EXPECT_EQ(a->getPosition().y, 22.5f - 5);
  // Below A's 10 and the padding of 5, B's top is at 22.5 − 15 = 7.5, and half of its height puts
  // its centre at −7.5.
  EXPECT_EQ(b->getPosition().y, 22.5f - 15 - 15);
  EXPECT_EQ(b->getPosition().x, 0);
}

TEST_F(GxMenuTest, ColourAndOpacityReachTheColouredChildren) {
  gx::GxNodeRGBA* normal = new gx::GxNodeRGBA();
  normal->init();
  normal->autorelease();
  auto* item = gx::GxMenuItemSprite::create(normal, nullptr, nullptr, nullptr, nullptr);
  menu->addChild(item);
  menu->setColor({10, 20, 30});
  menu->setOpacity(40);
  // The colour passes through two levels, from the menu to the sprite item and from there to its
  // image.
  EXPECT_EQ(normal->getColor().g, 20);
  EXPECT_EQ(normal->getOpacity(), 40);
  EXPECT_EQ(item->getColor().b, 30);
  EXPECT_EQ(menu->getOpacity(), 40);
}

}  // namespace
