/*
 * Checks the waiting box against a clock that the tests step by hand: a show starts a delay before
 * the panel appears, a counter runs through cycles that the text counts, and the box hides itself
 * when the sixth cycle ends. The fixture writes a layout and a frame effect, then adds an unbuilt
 * box, so each test decides whether to build it. The expected tick numbers hold only for steps of
 * 0.2 s.
 */
#include <filesystem>
#include <map>

#include "game/dialogs/main/CSmUIMessageWaiting.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"

namespace maintest {
namespace {

class MessageWaitingTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    dialogkit::WriteFrameEffect(m_Stage.Resources(), "JM_loading", 4);
    WriteLayout("ui_MessageWaiting.layout",
                {Plain("wnd_waiting", 380, 220, 580, 420,
                       {Text("label_waiting", 0, 150, 200, 180), Bar("loading_bar", 0, 180, 200, 200),
                        Bar("loading_bar_0", 0, 180, 200, 200), Plain("icon_pos", 60, 40, 140, 120)})});
    m_pBox = m_Stage.Add<CSmUIMessageWaiting>(30);
  }
  bool PanelShown() { return m_pBox->GetRootWnd()->isVisible(); }

  CSmUIMessageWaiting* m_pBox = nullptr;
};

TEST_F(MessageWaitingTest, TheBuildHidesTheTextAndBarsAndLoopsTheAnimationOnTheIcon) {
  ASSERT_TRUE(m_pBox->BuildDlg());
  EXPECT_FALSE(m_pBox->GetLabel("label_waiting")->isVisible());
  EXPECT_FALSE(m_pBox->GetImageZoom("loading_bar")->isVisible());
  EXPECT_FALSE(m_pBox->GetImageZoom("loading_bar_0")->isVisible());
  gx::GxNode* effect = m_pBox->FindWnd("icon_pos")->getChildByTag(100010);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getZOrder(), 50);
  EXPECT_TRUE(effect->isVisible());
}

// Shows and hides at given ticks (0: before the first tick), then 40 ticks
// of 0.2 s: the tick on which the panel first shows and the one on which the
// box hides itself (0 for never).
struct SWaitCase {
  const char* m_szName;
  std::map<int, bool> m_Calls;  // tick → ShowWaiting argument, called after that tick
  int m_nPanelTick;
  int m_nSelfHideTick;
};

// An uninterrupted cycle takes six ticks, so six cycles end at tick 36. In the case shown again at
// tick 4 with the counter at 70, the first cycle ends at tick 7 and five more take 30 ticks, which
// gives 37. The panel's delay of five ticks starts over with that show, which gives 9.
const SWaitCase kWaitCases[] = {
    {"left up with no reply", {{0, true}}, 5, 36},
    {"hidden before the fifth tick", {{0, true}, {3, false}}, 0, 0},
    // Three ticks raise the counter 10 → 70; a show keeps it there, so the
    // first cycle after it ends after three ticks instead of six.
    {"shown again 0.6 s later", {{0, true}, {3, true}}, 8, 36},
    {"hidden with the counter at 70, shown again", {{0, true}, {3, false}, {4, true}}, 9, 37},
    {"a hide on a hidden box", {{0, false}}, 0, 0},
};

TEST_F(MessageWaitingTest, ThePanelAndTheSelfHideFollowTheTicks) {
  for (const SWaitCase& c : kWaitCases) {
    SCOPED_TRACE(c.m_szName);
    m_pBox = m_Stage.Add<CSmUIMessageWaiting>(30);
    ASSERT_TRUE(m_pBox->BuildDlg());
    m_pBox->setVisible(false);
    m_Stage.Stepper().Start();
    int panelTick = 0, selfHideTick = 0;
    bool shownByCall = false;
    for (int tick = 0; tick <= 40; ++tick) {
      if (tick > 0) Step(0.2f);
      if (panelTick == 0 && m_pBox->isVisible() && PanelShown()) panelTick = tick;
      // A hide call sets shownByCall to false, so only a box that vanished without being told to
      // counts as hiding itself. Both checks run before this tick's call, whose effect is
      // therefore first seen one tick later.
      if (selfHideTick == 0 && shownByCall && !m_pBox->isVisible()) selfHideTick = tick;
      if (auto call = c.m_Calls.find(tick); call != c.m_Calls.end()) {
        m_pBox->ShowWaiting(call->second);
        shownByCall = call->second;
        EXPECT_FALSE(PanelShown());
      }
    }
    EXPECT_EQ(panelTick, c.m_nPanelTick);
    EXPECT_EQ(selfHideTick, c.m_nSelfHideTick);
  }
}

TEST_F(MessageWaitingTest, EachEndedCycleIsCountedInTheText) {
  ASSERT_TRUE(m_pBox->BuildDlg());
  m_Stage.Stepper().Start();
  m_pBox->ShowWaiting(true);
  EXPECT_EQ(std::string(m_pBox->GetLabel("label_waiting")->getString()), "等待加载中(0)...");
  // Twelve ticks at six to a cycle end two cycles, hence the 2 in the text.
  Step(0.2f, 12);
  EXPECT_EQ(std::string(m_pBox->GetLabel("label_waiting")->getString()), "等待加载中(2)...");
}

TEST_F(MessageWaitingTest, ABoxWhoseLayoutFailedStillHidesItselfAfterItsSixthCycle) {
  // Removing the layout that SetUp wrote makes the build fail. The 35 ticks below then stop one
  // short of six whole cycles.
  std::filesystem::remove(m_Stage.Resources().file("Images/ui_datafiles/layouts/ui_MessageWaiting.layout"));
  EXPECT_FALSE(m_pBox->BuildDlg());
  m_Stage.Stepper().Start();
  m_pBox->ShowWaiting(true);
  Step(0.2f, 35);
  EXPECT_TRUE(m_pBox->isVisible());
  Step(0.2f);
  EXPECT_FALSE(m_pBox->isVisible());
}

}  // namespace
}  // namespace maintest
