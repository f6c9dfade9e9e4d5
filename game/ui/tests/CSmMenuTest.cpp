/*
 * Sends simulated touches to a CSmMenu and checks which items are selected, released and
 * activated, and in what order. The items and the menu write to one log owned by the fixture, so
 * the order of calls across objects can be compared as a single list. A layer behind the menu
 * counts the touches that reach it, which shows what the menu swallows. AddMenu has to run before
 * the first touch, because it creates the buttons and connects the log.
 */
#include "game/ui/CSmMenu.h"

#include "game/ui/TouchPriority.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/input/GxTouchHandler.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/GxTouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A 40 × 40 button centred on its position that logs what happens to it.
class LoggingItem : public gx::GxMenuItem {
 public:
  // The item covers 20 points to each side of its position, so A at (100, 100) spans 80 to 120 on
  // both axes. It is autoreleased, so the caller must add it to a parent to keep it.
  static LoggingItem* create(const std::string& name, gx::GxPoint at, Log* log) {
    auto* item = new LoggingItem();
    item->initWithTarget(nullptr, nullptr);
    item->m_Name = name;
    item->m_pLog = log;
    item->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
    item->setContentSize(gx::GxSize(40, 40));
    item->setPosition(at);
    // The item listens to itself, so its end callback writes to the same log under its own name.
    item->setTouchLister(item);
    item->setTouchEndCallback(static_cast<gx::SEL_TOUCHFUNC>(&LoggingItem::OnEnd));
    item->autorelease();
    return item;
  }
  // Logs before calling the base, so whatever the base call sets off appears later in the log. The
  // two overrides below do the same.
  void activate(gx::GxTouch* touch) override {
    m_pLog->push_back("activate " + m_Name);
    GxMenuItem::activate(touch);
  }
  void selected() override {
    m_pLog->push_back("selected " + m_Name);
    GxMenuItem::selected();
  }
  void unselected() override {
    m_pLog->push_back("unselected " + m_Name);
    GxMenuItem::unselected();
  }
  void OnEnd(gx::GxTouch*) { m_pLog->push_back("end " + m_Name); }

 private:
  std::string m_Name;
  Log* m_pLog = nullptr;
};

// Logs the click instead of playing it, which gives the sound a place in the order of calls.
// m_pLog is used unchecked and must be set before a touch arrives.
class CountingMenu : public CSmMenu {
 public:
  void PlayClickSound() override { m_pLog->push_back("click"); }
  Log* m_pLog = nullptr;
};

// A layer underneath every menu that notes the touches it is offered.
class UnderLayer : public gx::GxLayer {
 public:
  bool gxTouchBegan(gx::GxTouch*, gx::GxEvent*) override {
    ++m_nBegan;
    return true;
  }
  // The menus register at -500000000, far ahead of 1000, so this layer is offered a touch only
  // after them.
  void registerWithTouchDispatcher() override {
    gx::GxDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 1000, true);
  }
  int m_nBegan = 0;
};

class CSmMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.isOpen());
    m_pScene = gx::GxScene::create();
    m_Stage.director()->runWithScene(m_Scene());
    m_Stage.frame();
    m_pUnder = new UnderLayer();
    m_pUnder->init();
    m_pUnder->setTouchEnabled(true);
    m_pScene->addChild(m_pUnder);
    // The scene keeps the layer from here on, and m_pUnder only borrows it.
    m_pUnder->release();
  }
  gx::GxScene* m_Scene() { return m_pScene; }
  // A menu at the origin with buttons A at (100, 100) and B at (200, 100).
  CountingMenu* AddMenu(bool swallow) {
    // Starts without items, so the log and swallow mode are set before the buttons join. A second
    // call adds another menu beside the first and points m_pA and m_pB at the new buttons.
    auto* menu = new CountingMenu();
    menu->initWithArray(nullptr);
    menu->autorelease();
    menu->m_pLog = &m_Log;
    menu->SetMoveSwallow(swallow);
    menu->setPosition(gx::GxPoint(0, 0));
    m_pA = LoggingItem::create("A", gx::GxPoint(100, 100), &m_Log);
    m_pB = LoggingItem::create("B", gx::GxPoint(200, 100), &m_Log);
    menu->addChild(m_pA);
    menu->addChild(m_pB);
    m_pScene->addChild(menu, 5);
    return menu;
  }

  gx::GxTestStage m_Stage;
  gx::test::TouchDriver m_Touches;
  gx::GxScene* m_pScene = nullptr;
  UnderLayer* m_pUnder = nullptr;
  LoggingItem* m_pA = nullptr;
  LoggingItem* m_pB = nullptr;
  Log m_Log;
};

// The weight is negated because a lower priority number is served first. Both swallow modes must
// give the same number, also for the second menu, which joins while the first is still in the
// scene.
TEST_F(CSmMenuTest, RegistersAtItsNegatedTreeWeight) {
  for (bool swallow : {true, false}) {
    CSmMenu* menu = AddMenu(swallow);
    gx::GxTouchHandler* handler = m_Stage.director()->getTouchDispatcher()->findHandler(menu);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->getPriority(), -GetTouchPriority(menu));
    EXPECT_EQ(handler->getPriority(), -500000000);
  }
}

TEST_F(CSmMenuTest, SwallowingMenuFollowsTheFingerToTheItemReleasedOver) {
  AddMenu(true);
  m_Touches.begin(1, 100, 100);
  m_Touches.move(1, 200, 100);
  m_Touches.end(1, 200, 100);
  // A gets its end callback when the finger leaves it, so "end" alone does not mean a click. Only
  // B, under the finger at release, is activated.
  EXPECT_EQ(m_Log, (Log{"selected A", "end A", "unselected A", "selected B", "end B", "unselected B",
                        "activate B", "click"}));
  EXPECT_EQ(m_pUnder->m_nBegan, 0);
}

TEST_F(CSmMenuTest, NonSwallowingMenuDropsThePressOnceTheFingerMovesMoreThanTenPoints) {
  AddMenu(false);
  m_Touches.begin(1, 100, 100);
  // The distance is measured from where the touch began: 6 across and 8 up give the square root of
  // 36 + 64, which is 10 and still within the limit.
  m_Touches.move(1, 106, 108);  // exactly 10 points away
  m_Touches.end(1, 106, 108);
  EXPECT_EQ(m_Log, (Log{"selected A", "end A", "unselected A", "activate A", "click"}));
  EXPECT_EQ(m_pUnder->m_nBegan, 1);  // the layer underneath got the touch too

  m_Log.clear();
  m_Touches.begin(2, 100, 100);
  // At x = 111 the finger is still on A, which reaches to 120, so it is the 11 points of movement
  // that drop the press. No end callback runs in this case.
  m_Touches.move(2, 111, 100);
  m_Touches.move(2, 100, 100);  // back over the button: not selected again
  m_Touches.end(2, 100, 100);
  EXPECT_EQ(m_Log, (Log{"selected A", "unselected A"}));

  m_Log.clear();  // the next touch starts afresh
  m_Touches.begin(3, 200, 100);
  m_Touches.end(3, 200, 100);
  EXPECT_EQ(m_Log, (Log{"selected B", "end B", "unselected B", "activate B", "click"}));
}

// The first touch is dropped by its 20 point move and then cancelled instead of ended. The second
// must start with fresh state: if the drop were still remembered, its own move would not log
// "unselected A".
TEST_F(CSmMenuTest, ATouchAfterACancelledOneStillDropsItsPressWhenMoved) {
  AddMenu(false);
  m_Touches.begin(1, 100, 100);
  m_Touches.move(1, 120, 100);
  m_Touches.cancel(1, 120, 100);
  m_Log.clear();
  m_Touches.begin(2, 100, 100);
  m_Touches.move(2, 120, 100);
  m_Touches.end(2, 120, 100);
  EXPECT_EQ(m_Log, (Log{"selected A", "unselected A"}));
}

// Even a swallowing menu claims only touches that begin on one of its items.
TEST_F(CSmMenuTest, TouchesBesideEveryItemGoToTheLayersUnderneath) {
  AddMenu(true);
  m_Touches.begin(1, 400, 400);
  m_Touches.end(1, 400, 400);
  EXPECT_TRUE(m_Log.empty());
  EXPECT_EQ(m_pUnder->m_nBegan, 1);
}

TEST_F(CSmMenuTest, ItemsWithoutSoundActivateSilently) {
  AddMenu(true);
  m_pA->setPlayerSound(false);
  m_Touches.begin(1, 100, 100);
  m_Touches.end(1, 100, 100);
  EXPECT_EQ(m_Log, (Log{"selected A", "end A", "unselected A", "activate A"}));
}

// The menu itself stays visible and only its parent is hidden, so the menu has to check its
// ancestors before taking a touch.
TEST_F(CSmMenuTest, HiddenAncestorsRefuseTouches) {
  gx::GxNode* holder = gx::GxNode::create();
  m_pScene->addChild(holder, 5);
  CSmMenu* menu = AddMenu(true);
  // Holds the menu while it has no parent, so that leaving the scene cannot free it before the
  // holder takes it.
  menu->retain();
  menu->removeFromParentAndCleanup(false);
  holder->addChild(menu);
  menu->release();
  holder->setVisible(false);
  m_Touches.begin(1, 100, 100);
  m_Touches.end(1, 100, 100);
  EXPECT_TRUE(m_Log.empty());
}

}  // namespace
