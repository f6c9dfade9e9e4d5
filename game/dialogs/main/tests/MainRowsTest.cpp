// The main screen's button rows by the opening levels, their slides, the
// unlock flights and the direction stick.
#include <cmath>
#include <numbers>

#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/main/tests/MainScreenFixture.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/TutorialTable.h"
#include "game/ui/ScreenFitting.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"

namespace mainscreentest {
namespace {

// The menu bar handed to the screen is a member of this class and is destroyed before the base
// fixture's members, so TearDown takes it away from the screen first.
class MainRowsTest : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    m_pMain->SetDialogs(&m_Bar, nullptr, nullptr);
  }
  void TearDown() override {
    m_pMain->SetDialogs(nullptr, nullptr, nullptr);
    MainScreenTest::TearDown();
  }
  std::pair<float, float> KnobCentre() const {
    // The node's position is a corner of the knob, and 25 points on each axis lead from there to
    // its centre.
    const gx::GxPoint at = m_pMain->GetStickKnob()->getPosition();
    return {at.x + 25, at.y + 25};
  }
  // Lets the actions just run take their start.
  void Start() { m_Stage.Stepper().Start(); }
  static gx::GxPoint FromCentre(float dx, float dy) { return gx::GxPoint(kStickCentreX + dx, kStickCentreY + dy); }

  CSmUIMainUp m_Bar;
};

TEST_F(MainRowsTest, AButtonShowsFromItsOpeningLevelAndTheSystemButtonAlways) {
  // Level 100 keeps every button with an opening level hidden, so only the entries set below can
  // show one. At level 5 the thresholds 4 and 5 are met and 6 is not: reaching the level is
  // enough.
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(100);
  gFormulaPara_Orlyx.m_MenuOpenLevels[31] = 5;  // bt_HuoDong
  gFormulaPara_Orlyx.m_MenuOpenLevels[30] = 6;  // bt_ChuMo
  gFormulaPara_Orlyx.m_MenuOpenLevels[45] = 5;  // bt_zhuizong
  gFormulaPara_Orlyx.m_MenuOpenLevels[39] = 6;  // bt_ShangCheng
  gFormulaPara_Orlyx.m_MenuOpenLevels[44] = 4;  // bt_JingJiChang
  m_Players.m_Own.m_CharInfo.m_Level = 5;
  m_pMain->RefreshFirstRow();
  m_pMain->RefreshSecondRow();
  std::vector<bool> first, second;
  for (int i = 0; i < CSmUIMain::kFirstRowCount; ++i) first.push_back(m_pMain->GetFirstRowButton(i)->isVisible());
  for (int i = 0; i < CSmUIMain::kSecondRowCount; ++i) second.push_back(m_pMain->GetSecondRowButton(i)->isVisible());
  EXPECT_EQ(first, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(second, (std::vector<bool>{true, false, false, false, false, false, false, true}));
}

TEST_F(MainRowsTest, TheFirstRowSlidesOutRightAndBack) {
  // One x serves for the whole row, because its buttons share the same x at rest and after the
  // slide.
  const float base = m_pMain->GetFirstRowButton(2)->getPosition().x;
  m_pMain->HideFirstRow();
  Start();
  Step(1.0f);
  for (int i = 0; i < CSmUIMain::kFirstRowCount; ++i) {
    EXPECT_FLOAT_EQ(m_pMain->GetFirstRowButton(i)->getPosition().x, base + 110) << i;
  }
  m_pMain->ShowFirstRow();
  // Showing the row only starts the slide, so nothing has moved before the first tick.
  EXPECT_FLOAT_EQ(m_pMain->GetFirstRowButton(0)->getPosition().x, base + 110);
  Start();
  Step(1.0f);
  EXPECT_FLOAT_EQ(m_pMain->GetFirstRowButton(0)->getPosition().x, base);
}

TEST_F(MainRowsTest, TheBottomRowSlidesDownWithTheChatCentredAndComesBackAfterASecond) {
  gx::GxNode* down = m_pMain->Find("down_bg");
  gx::GxNode* chat = m_pMain->Find("ChatWnd");
  gx::GxNode* chatText = m_pMain->Find("chat_text_wnd");
  const float baseY = down->getPosition().y;
  // The chat window is centred as 300 points wide. Its text strip ends another 150 points further
  // left.
  const float centred = (g_ScreenSize.width - 300) / 2;
  m_pMain->HideSecondRow();
  Start();
  Step(1.0f);
  EXPECT_FLOAT_EQ(down->getPosition().y, baseY - 120);
  EXPECT_FLOAT_EQ(chat->getPosition().x, centred);
  EXPECT_FLOAT_EQ(chatText->getPosition().x, centred - 150);
  m_pMain->ShowSecondRow();
  Start();
  // The return waits a full second before it moves: after 0.9 s the row is still down, the next
  // 0.1 s ends the wait, and one more second brings it up.
  Step(0.9f);
  EXPECT_FLOAT_EQ(down->getPosition().y, baseY - 120);
  Step(0.1f);
  Step(1.0f);
  EXPECT_FLOAT_EQ(down->getPosition().y, baseY);
  EXPECT_FLOAT_EQ(chat->getPosition().x, -g_ScreenOffset.x);
  EXPECT_FLOAT_EQ(chatText->getPosition().x, -g_ScreenOffset.x);
}

// The rows under the UI root's guide, on type 7 and stopped; its tutorial
// table has one step of type 7 on no dialog.
class MainRowsTutorialTest : public MainRowsTest {
 protected:
  // Starting and ending type 7 leaves it as the current type without running. A later true from
  // Going therefore shows that the call under test resumed the tutorial.
  void SetUp() override {
    MainRowsTest::SetUp();
    m_Root->m_UINewHand.StartNewHand(7);
    m_Root->m_UINewHand.EndNewHand();
    ASSERT_FALSE(Going());
  }
  // The guide runs type 7 again.
  bool Going() {
    return GetCorrespondControlMng().IsNewHandRunning() && m_Root->m_UINewHand.GetCurNewHandType() == 7;
  }

  // Made before the fixture's hooks, which stand in for its own.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  dialogkit::CTutorialTable m_Table{m_Stage.Resources(), {dialogkit::NewHandStepLine(7, 255, 0)}};
};

TEST_F(MainRowsTutorialTest, AHiddenButtonFliesFromTheMiddleToItsPlaceThenTheTutorialGoesOn) {
  gx::GxMenuItem* fortune = m_pMain->GetSecondRowButton(3);  // bt_zhaocai, hidden at build
  const gx::GxPoint rest = fortune->getPosition();
  // The flight needs a button that is hidden at first; one already on show skips it, as the next
  // test checks.
  m_pMain->FlyInSecondRowButton(3);
  EXPECT_TRUE(m_Bar.IsMenuOpenOut());  // the menu opens at once
  EXPECT_TRUE(m_pMain->IsInsertMenuGif());
  EXPECT_TRUE(fortune->isVisible());
  EXPECT_NE(fortune->getPosition().x, rest.x);
  Start();
  Step(0.3f);
  EXPECT_FLOAT_EQ(fortune->getScale(), 1.5f);
  // 2.3 s into the flight there is still no effect and no tutorial, since both belong to the
  // landing.
  Step(1.0f, 2);
  EXPECT_TRUE(m_pMain->IsInsertMenuGif());
  EXPECT_TRUE(m_Log.empty());
  EXPECT_FALSE(Going());
  Step(0.02f);
  // A tick of no length gives the actions one more update, in which the landing is completed. The
  // position is then compared exactly, because the button must rest on its place and not merely
  // near it.
  Step(0.0f);
  EXPECT_FALSE(m_pMain->IsInsertMenuGif());
  EXPECT_EQ(fortune->getPosition().x, rest.x);
  EXPECT_EQ(fortune->getPosition().y, rest.y);
  EXPECT_FLOAT_EQ(fortune->getScale(), 1.0f);
  EXPECT_EQ(m_Log, (Log{"effect 42"}));
  EXPECT_TRUE(Going());
  EXPECT_NE(fortune->getChildByTag(100023), nullptr);
}

TEST_F(MainRowsTutorialTest, AVisibleButtonContinuesTheTutorialAtOnceAndIndex255DoesNothing) {
  // Index 255 stands for no button, and neither row may play the effect, open the menu or resume
  // the tutorial for it.
  m_pMain->FlyInFirstRowButton(CSmUIMain::kNoButton);
  m_pMain->FlyInSecondRowButton(CSmUIMain::kNoButton);
  EXPECT_TRUE(m_Log.empty());
  EXPECT_FALSE(Going());
  EXPECT_FALSE(m_Bar.IsMenuOpenOut());

  m_pMain->FlyInFirstRowButton(0);  // bt_System, always shown
  EXPECT_FALSE(m_pMain->IsInsertMenuGif());
  EXPECT_EQ(m_Log, (Log{"effect 42"}));
  EXPECT_TRUE(Going());
  EXPECT_EQ(m_pMain->GetFirstRowButton(0)->numberOfRunningActions(), 0u);
  // An index beyond the row continues the tutorial without an effect.
  m_Log.clear();
  // Stopped again, so that the next call has something to resume. Index 5 lies past the three
  // buttons of the first row.
  m_Root->m_UINewHand.EndNewHand();
  m_pMain->FlyInFirstRowButton(5);
  EXPECT_TRUE(m_Log.empty());
  EXPECT_TRUE(Going());
}

TEST_F(MainRowsTest, TheKnobFollowsTheFingerWithinTheCircleAroundTheLayoutsCentre) {
  EXPECT_EQ(KnobCentre(), (std::pair<float, float>{kStickCentreX, kStickCentreY}));
  const float pi = std::numbers::pi_v<float>;
  // The knob is held within 40 points of the centre and its position is cut to whole points: for
  // (-100, 100) the offset is 28.28 each way, so 96.72 becomes 96 and 153.28 becomes 153. Angles
  // run anticlockwise from the right, from 0 up to 2 pi. The cases share one stick, and the last
  // one relies on the angle left by the case before it.
  const struct {
    float dx, dy;
    std::pair<float, float> knob;
    float angle;
  } cases[] = {
      {30, 0, {155, 125}, 0},
      {100, 0, {165, 125}, 0},
      {-100, 100, {96, 153}, 3 * pi / 4},
      {0, 100, {125, 165}, pi / 2},
      {0, -100, {125, 85}, 3 * pi / 2},           // straight below, held on the circle
      {0.005f, -0.005f, {125, 125}, 3 * pi / 2},  // the dead zone keeps the angle
  };
  for (const auto& c : cases) {
    m_pMain->UpdateStick(FromCentre(c.dx, c.dy));
    EXPECT_EQ(KnobCentre(), c.knob) << c.dx << "," << c.dy;
    EXPECT_NEAR(m_pMain->GetStickAngle(), c.angle, 1e-5) << c.dx << "," << c.dy;
  }
}

TEST_F(MainRowsTest, TheTouchDrivesTheStickAndItsEndReturnsTheKnob) {
  gx::GxTouch touch;
  // Touches count y from the top of a view 640 high, so the centre's height is subtracted from
  // 640.
  touch.setTouchInfo(0, kStickCentreX + 30, 640 - kStickCentreY);  // the view's y runs down
  m_pMain->OnStickBegan(&touch);
  EXPECT_TRUE(m_pMain->IsStickTouching());
  EXPECT_EQ(KnobCentre(), (std::pair<float, float>{kStickCentreX + 30, kStickCentreY}));
  m_pMain->OnStickEnded(&touch);
  EXPECT_FALSE(m_pMain->IsStickTouching());
  Start();
  Step(0.5f);
  // Almost home after half a second. The two short ticks that follow finish the return, after
  // which the centre must match exactly.
  EXPECT_NEAR(KnobCentre().first, kStickCentreX, 0.05);
  Step(0.02f);
  Step(0.0f);
  EXPECT_EQ(KnobCentre(), (std::pair<float, float>{kStickCentreX, kStickCentreY}));
  EXPECT_NEAR(m_pMain->GetStickAngle(), 0, 1e-5);  // the angle survives the release
  // A point left of the panel returns the knob too.
  m_pMain->UpdateStick(FromCentre(20, 0));
  // The drag before it moves the knob off centre, so that there is a return to observe.
  m_pMain->UpdateStick(gx::GxPoint(-5, 100));
  Start();
  Step(0.6f);
  EXPECT_EQ(KnobCentre(), (std::pair<float, float>{kStickCentreX, kStickCentreY}));
}

}  // namespace
}  // namespace mainscreentest
