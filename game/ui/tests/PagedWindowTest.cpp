#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxScissorStack.h"
#include "extensions/gui/GxScrollView.h"
#include "game/ui/CSmUIScrollChangeWnd.h"
#include "game/ui/CSmUIScrollWnd.h"
#include "game/ui/CSmUIThreeScrollWnd.h"
#include "game/ui/GUIImage.h"
#include "game/ui/tests/DialogFixture.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/scene/GxDirector.h"
#include "gx/sprites/GxSprite.h"
#include "gx/testing/GxTouchDriver.h"

namespace {

using namespace dialog_test;

// Notes the page-turn handlers.
class CTurnLog : public gx::GxObject {
 public:
  void MoveEnd() { m_Calls.push_back("end"); }
  void TurnPrev() { m_Calls.push_back("prev"); }
  void TurnNext() { m_Calls.push_back("next"); }
  std::vector<std::string> m_Calls;
};

const char* const kColours[] = {"red", "green", "blue", "white"};

class PagedWindowTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Pages of 300 × 200, one colour each, the window at the page's origin.
    for (const char* colour : kColours) {
      WriteLayout(std::string(colour) + ".layout",
                  {Plain("main", 0, 440, 300, 640, {SWnd{kImage, "pic", 0, 0, 300, 200, {{"Image", std::string("set:T image:") + colour}}}})});
    }
  }
  // Four pages 20 points apart at (100, 100), with the handlers.
  CSmUIScrollWnd* FourPages() {
    CSmUIScrollWnd* widget = CSmUIScrollWnd::create();
    widget->setPosition(gx::GxPoint(100, 100));
    m_pScene->addChild(widget);
    widget->InitWithLayouts(20, {"red.layout", "green.layout", "blue.layout", "white.layout"});
    SetHandlers(widget);
    m_Stage.frame();
    return widget;
  }
  template <class TWidget>
  void SetHandlers(TWidget* widget) {
    widget->SetHandlerAndCallFunc(&m_Turns, gx::gxSelector(&CTurnLog::MoveEnd), gx::gxSelector(&CTurnLog::TurnPrev),
                                  gx::gxSelector(&CTurnLog::TurnNext));
  }
  // A slow drag: one move per tenth of a second, then a pause before lifting.
  void SlowDrag(float fromX, float toX, float y) {
    m_Touch.begin(1, fromX, y);
    const float step = toX > fromX ? 10.0f : -10.0f;
    for (float x = fromX + step; step > 0 ? x <= toX : x >= toX; x += step) {
      m_Stage.frame(0.1);
      m_Touch.move(1, x, y);
    }
  }
  void Lift(float x, float y) { m_Touch.end(1, x, y); }
  float ContainerX(CSmPagedLayer* widget) { return widget->GetContainer()->getPositionX(); }

  CTurnLog m_Turns;
  gx::test::TouchDriver m_Touch;
};

TEST_F(PagedWindowTest, DraggingTowardsAMissingPageStopsAQuarterPageOutAndSpringsBackQuickly) {
  CSmUIScrollWnd* widget = FourPages();
  EXPECT_FLOAT_EQ(widget->GetCutWidth(), 300);
  SlowDrag(150, 260, 200);
  EXPECT_FLOAT_EQ(ContainerX(widget), 75);  // a quarter page: no page on the left
  m_Stage.frame(1.0);
  Lift(260, 200);
  EXPECT_TRUE(widget->IsInAction());
  m_Stage.frame(0);  // an action's first step counts no time
  m_Stage.frame(0.2);
  EXPECT_TRUE(widget->IsInAction());
  m_Stage.frames(2, 0.06);
  EXPECT_FALSE(widget->IsInAction());
  EXPECT_FLOAT_EQ(ContainerX(widget), 0);
  EXPECT_EQ(widget->GetCurShowIndex(), 0);
  EXPECT_EQ(m_Turns.m_Calls, std::vector<std::string>{"end"});
  // The far pages are hidden again, the shown one visible.
  EXPECT_TRUE(widget->GetSubWndByIndex(0)->isVisible());
  EXPECT_FALSE(widget->GetSubWndByIndex(2)->isVisible());
}

TEST_F(PagedWindowTest, AFastReleaseTurnsWhateverTheDistance) {
  CSmUIScrollWnd* widget = FourPages();
  m_Touch.begin(1, 300, 200);
  m_Stage.frame(0.1);
  m_Touch.move(1, 220, 200);  // 80 points in 100 ms: 800 points a second
  m_Stage.frame(0.2);
  Lift(220, 200);
  EXPECT_EQ(widget->GetCurShowIndex(), 1);
  EXPECT_EQ(m_Turns.m_Calls, std::vector<std::string>{"next"});
  m_Stage.frames(8, 0.1);
  EXPECT_FALSE(widget->IsInAction());
  EXPECT_FLOAT_EQ(ContainerX(widget), -320);
  EXPECT_EQ(widget->GetCurShowWnd(), widget->GetSubWndByIndex(1));
  EXPECT_EQ(m_Turns.m_Calls, (std::vector<std::string>{"next", "end"}));
}

TEST_F(PagedWindowTest, ASlowDragPastHalfAPageTurnsLessReturns) {
  struct SCase {
    float toX;
    int index;
  } cases[] = {{120, 1}, {200, 0}};
  for (const SCase& c : cases) {
    CSmUIScrollWnd* widget = FourPages();
    SlowDrag(350, c.toX, 200);
    m_Stage.frame(1.0);
    Lift(c.toX, 200);
    m_Stage.frames(8, 0.1);
    EXPECT_EQ(widget->GetCurShowIndex(), c.index) << c.toX;
    EXPECT_FLOAT_EQ(ContainerX(widget), -320.0f * c.index) << c.toX;
    widget->removeFromParentAndCleanup(true);
  }
}

TEST_F(PagedWindowTest, AFingerLeavingTheFrameTurnsAtOnce) {
  CSmUIScrollWnd* widget = FourPages();
  m_Touch.begin(1, 300, 200);
  m_Stage.frame(0.1);
  m_Touch.move(1, 200, 200);
  m_Stage.frame(0.1);
  m_Touch.move(1, 90, 200);  // past the left edge of the frame at x 100
  EXPECT_TRUE(widget->IsInAction());
  EXPECT_EQ(widget->GetCurShowIndex(), 1);
  EXPECT_EQ(m_Turns.m_Calls, std::vector<std::string>{"next"});
  Lift(90, 200);
}

TEST_F(PagedWindowTest, JumpsLastLongerForMorePagesAndIgnoreIndicesOutside) {
  CSmUIScrollWnd* widget = FourPages();
  for (int index : {-1, 4}) {
    widget->SetCurShowIndex(index);
    EXPECT_FALSE(widget->IsInAction()) << index;
    EXPECT_EQ(widget->GetCurShowIndex(), 0) << index;
  }
  struct SCase {
    int to;
    double seconds;
  } cases[] = {{3, 1.0}, {2, 0.6}};
  for (const SCase& c : cases) {
    widget->SetCurShowIndex(c.to);
    m_Stage.frame(0);
    m_Stage.frame(c.seconds - 0.05);
    EXPECT_TRUE(widget->IsInAction()) << c.to;
    m_Stage.frames(2, 0.04);
    EXPECT_FALSE(widget->IsInAction()) << c.to;
    EXPECT_FLOAT_EQ(ContainerX(widget), -320.0f * c.to) << c.to;
  }
  EXPECT_EQ(m_Turns.m_Calls, (std::vector<std::string>{"end", "end"}));
}

TEST_F(PagedWindowTest, TouchesDuringATurnAreRefused) {
  CSmUIScrollWnd* widget = FourPages();
  widget->SetCurShowIndex(1);
  gx::GxTouch touchObject;
  gx::GxTouch* touch = &touchObject;
  touch->setTouchInfo(0, 200, 640 - 200);
  EXPECT_FALSE(widget->gxTouchBegan(touch, nullptr));
  m_Stage.frames(8, 0.1);
  EXPECT_TRUE(widget->gxTouchBegan(touch, nullptr));
  widget->gxTouchEnded(touch, nullptr);
}

// Given pages that take touches themselves (a dialog claims every touch while
// shown) join the container as if it were running: they register before the
// widget, so the widget is asked first and a swipe over a page turns it.
TEST_F(PagedWindowTest, GivenPagesThatTakeTouchesStillTurnBySwiping) {
  std::vector<CSmUIXMLBase*> pages;
  for (const char* colour : {"red", "green"}) {
    CSmUIXMLBase* page = CSmUIXMLBase::create();
    ASSERT_TRUE(page->BuildByXml((std::string(colour) + ".layout").c_str()));
    page->SetTouchEnable(true);
    pages.push_back(page);
  }
  // Set up before it enters the scene, as a dialog sets up its own.
  CSmUIScrollWnd* widget = CSmUIScrollWnd::create();
  widget->setPosition(gx::GxPoint(100, 100));
  widget->InitWithWnds(20, pages);
  m_pScene->addChild(widget);
  SetHandlers(widget);
  m_Stage.frame();
  m_Touch.begin(1, 300, 200);
  m_Stage.frame(0.1);
  m_Touch.move(1, 220, 200);
  m_Stage.frame(0.2);
  Lift(220, 200);
  EXPECT_EQ(widget->GetCurShowIndex(), 1);
  EXPECT_EQ(m_Turns.m_Calls, std::vector<std::string>{"next"});
}

// A widget that never entered the scene takes its given pages' registration
// with it.
TEST_F(PagedWindowTest, GivenPagesLeaveWithAWidgetThatNeverEntered) {
  CSmUIXMLBase* page = CSmUIXMLBase::create();
  page->retain();
  ASSERT_TRUE(page->BuildByXml("red.layout"));
  page->SetTouchEnable(true);
  gx::GxTouchDispatcher* dispatcher = gx::GxDirector::sharedDirector()->getTouchDispatcher();
  {
    CSmUIScrollWnd* widget = CSmUIScrollWnd::create();
    widget->retain();
    widget->InitWithWnds(20, {page});
    EXPECT_NE(dispatcher->findHandler(page), nullptr);
    widget->release();
  }
  m_Stage.frame();  // the autorelease pool lets the widget go
  EXPECT_EQ(dispatcher->findHandler(page), nullptr);
  page->release();
}

TEST_F(PagedWindowTest, ACutWidthOfZeroClipsEverythingAway) {
  std::vector<CSmUIXMLBase*> pages;
  for (const char* colour : {"red", "green"}) {
    CSmUIXMLBase* page = CSmUIXMLBase::create();
    ASSERT_TRUE(page->BuildByXml((std::string(colour) + ".layout").c_str()));
    pages.push_back(page);
  }
  CSmUIScrollChangeWnd* widget = CSmUIScrollChangeWnd::create();
  widget->setPosition(gx::GxPoint(100, 100));
  m_pScene->addChild(widget);
  widget->InitWithWnds(20, pages);
  m_Stage.frame();
  EXPECT_EQ(Pixel(200, 200), kBlack);
  widget->SetCutWidth(150);
  m_Stage.frame();
  EXPECT_EQ(Pixel(200, 200), kRed);
  EXPECT_EQ(Pixel(300, 200), kBlack);  // past the cut width
  EXPECT_EQ(gx::extension::scissorDepth(), 0);
}

TEST_F(PagedWindowTest, NestedInAScrollViewItDrawsWhereBothClipsOverlap) {
  // A scroll view of 200 × 200 at (100, 100); inside it the paged window at
  // (50, 50) (a 300 × 200 frame from (150, 150)), then a green strip over the
  // scroll view's bottom 50 points and beyond its right edge.
  gx::extension::GxScrollView* view = gx::extension::GxScrollView::create(gx::GxSize(200, 200));
  view->setPosition(gx::GxPoint(100, 100));
  m_pScene->addChild(view);
  CSmUIScrollWnd* widget = CSmUIScrollWnd::create();
  widget->setPosition(gx::GxPoint(50, 50));
  view->addChild(widget, 1);
  widget->InitWithLayouts(20, {"red.layout", "green.layout"});
  gx::GxSprite* strip = CreateSpriteFromGUIImage("set:T image:green");
  ASSERT_NE(strip, nullptr);
  strip->setScaleX(400.0f / 32);
  strip->setScaleY(50.0f / 32);
  view->addChild(strip, 2);
  m_Stage.frame();
  EXPECT_EQ(Pixel(200, 200), kRed);    // inside both
  EXPECT_EQ(Pixel(350, 200), kBlack);  // paged frame only
  EXPECT_EQ(Pixel(120, 200), kBlack);  // scroll view only, left of the frame
  EXPECT_EQ(Pixel(250, 120), kGreen);  // drawn after: the scroll view's clip again
  EXPECT_EQ(Pixel(350, 120), kBlack);
  EXPECT_EQ(gx::extension::scissorDepth(), 0);
}

TEST_F(PagedWindowTest, ThreePagesTurnAndLetTheOwnerRefill) {
  CSmUIThreeScrollWnd* widget = CSmUIThreeScrollWnd::create();
  widget->setPosition(gx::GxPoint(100, 100));
  m_pScene->addChild(widget);
  widget->InitWithLayout("red.layout", 20);
  SetHandlers(widget);
  EXPECT_FLOAT_EQ(ContainerX(widget), 0);  // the previous page until placed
  EXPECT_FLOAT_EQ(widget->GetCurShowWnd()->getPositionX(), 320);
  EXPECT_FLOAT_EQ(widget->GetNextShowWnd()->getPositionX(), 640);
  widget->SetPreEnable(1);
  widget->SetNextEnable(0);
  EXPECT_FALSE(widget->GetNextShowWnd()->isVisible());
  widget->ResetPagePos();
  EXPECT_FLOAT_EQ(ContainerX(widget), -320);
  m_Stage.frame();
  // A slow drag to the left past the turn point, without a next page: back.
  SlowDrag(350, 150, 200);
  EXPECT_FLOAT_EQ(ContainerX(widget), -340);  // no further than the gap
  m_Stage.frame(1.0);
  Lift(150, 200);
  m_Stage.frames(5, 0.1);
  EXPECT_FLOAT_EQ(ContainerX(widget), -320);
  // A fling to the right turns to the previous page.
  m_Touch.begin(1, 150, 200);
  m_Stage.frame(0.1);
  m_Touch.move(1, 250, 200);
  m_Stage.frame(0.1);
  Lift(250, 200);
  m_Stage.frames(5, 0.1);
  EXPECT_FLOAT_EQ(ContainerX(widget), 0);
  EXPECT_EQ(m_Turns.m_Calls, (std::vector<std::string>{"end", "prev", "end"}));
  widget->ResetPagePos();
  EXPECT_FLOAT_EQ(ContainerX(widget), -320);
}

}  // namespace
