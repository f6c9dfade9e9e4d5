// The dead war's overview and its backdrop.
#include "game/data/CDeadWarTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/competition/CSmUIDeadWar_BgDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_SelGroupDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_ViewDlg.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/dialogs/tests/support/SchedulerStepper.h"
#include "game/state/GameStateHooks.h"
#include "game/state/tests/SilentStateHooks.h"
#include "game/ui/NodeLookup.h"

namespace {

using namespace competitiontest;

// The overview of the UI root, with the root's group selection and backdrop.
class DeadWarViewTest : public CompetitionTest {
 protected:
  DeadWarViewTest() : CompetitionTest(true) {}
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    SetGameStateHooks(&m_Own);
    m_pView = RootDialog(&CSmUIBase::m_UIDeadWar_ViewDlg);
    m_pGroups = RootDialog(&CSmUIBase::m_UIDeadWar_SelGroupDlg);
    m_pBackdrop = RootDialog(&CSmUIBase::m_UIDeadWar_BgDlg);
  }
  // The band table is shared by the whole process, so it is loaded empty again for the tests that
  // follow. The hooks are unset because m_Own dies with the fixture.
  void TearDown() override {
    LoadBands({});
    SetGameStateHooks(nullptr);
    CompetitionTest::TearDown();
  }
  // Replaces the level bands: each line is tab-separated and ended with CR LF. The text is written
  // under the ending tx_ but loaded by its txt name, so the two names have to change together. An
  // empty list writes an empty file.
  void LoadBands(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    m_Stage.Resources().write(std::string(kDataTableFolder) + "DeadWar.tx_", text);
    GetDeadWarTable().LoadTableFile((std::string(kDataTableFolder) + "DeadWar.txt").c_str());
  }
  // Stars come before gates here, while the overview's text names the gates first; swapping the
  // two arguments still compiles, as both are 16-bit numbers.
  static S_GS_C_DeadWar_OpenDlgRt Record(uint8_t left, uint8_t perDay, uint16_t stars, uint16_t gates, uint16_t gate) {
    S_GS_C_DeadWar_OpenDlgRt record;
    record.m_RemainingRuns = left;
    record.m_RunsPerDay = perDay;
    record.m_BestStars = stars;
    record.m_BestGates = gates;
    record.m_CurrentGate = gate;
    return record;
  }
  // A label's shown text (colour markup taken out); image: the image it lies on.
  std::string Label(const char* name, const char* image = nullptr) {
    // Without an image the label is looked up under the root window; labels lying on an image are
    // children of that image and need its name.
    gx::GxNode* parent = image != nullptr ? m_pView->GetImage(image) : m_pView->GetRootWnd();
    return TextOf(dynamic_cast<CSmLabel*>(getChildByName(parent, name)));
  }

  // Stands in for the player's own figure: level 0 means there is none, and the call then returns
  // false. The profession is the same throughout.
  struct COwn : CSilentStateHooks {
    bool GetOwnFigure(uint32_t& profession, int& level) override {
      profession = 1;
      level = m_nLevel;
      return m_nLevel != 0;
    }
    int m_nLevel = 0;
  } m_Own;
  CSmUIDeadWar_ViewDlg* m_pView = nullptr;
  CSmUIDeadWar_SelGroupDlg* m_pGroups = nullptr;
  CSmUIDeadWar_BgDlg* m_pBackdrop = nullptr;
};

TEST_F(DeadWarViewTest, TheOverviewShowsTheRunOverTheBackdropInPlaceOfTheGroups) {
  m_pGroups->setVisible(true);
  // With 2 of 3 runs left, 3 - 2 = 1 is shown as already guarded. The best of the day reads 4
  // gates and 7 stars.
  ASSERT_TRUE(m_pView->ShowDlg(Record(2, 3, 7, 4, 5)));
  EXPECT_TRUE(m_pView->isVisible());
  EXPECT_FALSE(m_pGroups->isVisible());
  EXPECT_TRUE(m_pBackdrop->isVisible());
  EXPECT_TRUE(m_Log.empty());
  EXPECT_EQ(Label("lab_DangQianGuanKa"), "当前第5关");
  EXPECT_EQ(Label("lab_ZuiDuo", "pic_DiTu_1"), "今日单场最多：闯关4　得星　7");
  EXPECT_EQ(Label("lab_PaiMing", "pic_DiTu_2"), "已守卫1场，还有2场机会。");
  EXPECT_EQ(Label("lab_FuHuo"), "");
}

TEST_F(DeadWarViewTest, EnterIsEnabledOnlyWhileTriesAreLeft) {
  // The used runs are the daily number less those left: 3 - 0 = 3 and 3 - 1 = 2. One run left is
  // enough to enable the button.
  const struct {
    uint8_t left;
    bool enabled;
    const char* tries;
  } cases[] = {{0, false, "已守卫3场，还有0场机会。"}, {1, true, "已守卫2场，还有1场机会。"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.left));
    m_pView->ShowDlg(Record(c.left, 3, 0, 0, 1));
    EXPECT_EQ(m_pView->GetMenuItem("bt_JingRu")->isEnabled(), c.enabled);
    EXPECT_EQ(Label("lab_PaiMing", "pic_DiTu_2"), c.tries);
  }
}

// The first band in file order that holds the own figure's level.
TEST_F(DeadWarViewTest, TheLevelRangeIsTheFirstBandHoldingTheOwnLevel) {
  // Each line holds a number, the lowest and the highest level. Level 25 fits the second and third
  // band and takes the second; 9 shows that the upper bound belongs to the band. Level 41 is above
  // them all and 0 has no figure, so only the caption remains.
  LoadBands({"1\t1\t9", "2\t10\t30", "3\t20\t40"});
  const struct {
    int level;
    const char* range;
  } cases[] = {{25, "等级范围：10－30"}, {9, "等级范围：1－9"}, {35, "等级范围：20－40"}, {41, "等级范围："},
               {0, "等级范围："}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // The level is set before the showing, since the range is worked out while the dialog is being
    // shown.
    m_Own.m_nLevel = c.level;
    m_pView->ShowDlg(Record(1, 3, 0, 0, 1));
    EXPECT_EQ(Label("lab_FanWei"), c.range);
  }
}

TEST_F(DeadWarViewTest, EnterAsksForTheRunBehindTheWaitingBoxAndResetSendsOnly) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  m_pView->ShowDlg(Record(1, 3, 0, 0, 1));
  m_Log.clear();
  // The reset only sends: no waiting box, the overview stays, and the group selection is not told
  // to bring the backdrop.
  Press(m_pView, m_pView->GetMenuItem("bt_ChongZhi"));
  EXPECT_TRUE(m_Log.empty());
  EXPECT_TRUE(m_pView->isVisible());
  EXPECT_FALSE(m_pGroups->IsNeedBg());
  Press(m_pView, m_pView->GetMenuItem("bt_JingRu"));
  EXPECT_TRUE(m_pGroups->IsNeedBg()) << "the groups will come over the backdrop";
  EXPECT_EQ(m_Log, Log{"waiting"});
  EXPECT_FALSE(m_pBackdrop->isVisible()) << "hidden at once";
  EXPECT_FALSE(m_pView->isVisible());
  // Both messages are collected at the end, in the order of the presses, so the reset's comes
  // first and the enter's, which has no payload, second.
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_nId, 30224);
  EXPECT_EQ(sent[1].m_nId, 30222);
  EXPECT_TRUE(sent[1].m_Payload.empty());
}

TEST_F(DeadWarViewTest, CloseHidesTheOverviewAndItsBackdrop) {
  m_pView->ShowDlg(Record(1, 3, 0, 0, 1));
  ASSERT_TRUE(m_pBackdrop->isVisible());
  Press(m_pView, m_pView->GetMenuItem("bt_close"));
  EXPECT_FALSE(m_pView->isVisible());
  EXPECT_FALSE(m_pBackdrop->isVisible()) << "hidden at once";
}

// The enter button's effect comes with the build: showings add none.
TEST_F(DeadWarViewTest, TheEnterButtonCarriesOneEffect) {
  // Shown twice on purpose: an effect added per showing would be counted as 2 below.
  m_pView->ShowDlg(Record(1, 3, 0, 0, 1));
  m_pView->ShowDlg(Record(1, 3, 0, 0, 1));
  gx::GxNode* enter = m_pView->GetMenuItem("bt_JingRu");
  int effects = 0;
  for (gx::GxObject* child : *enter->getChildren())
    if (static_cast<gx::GxNode*>(child)->getTag() == CSmUIDeadWar_ViewDlg::kEnterEffectTag) ++effects;
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(enter->getAnchorPoint().x, 0.5f);
  EXPECT_EQ(enter->getAnchorPoint().y, 0.5f);
}

// The backdrop on its own, as a new dialog outside the UI root, with time running in whole seconds
// to follow its delayed hide.
class DeadWarBackdropTest : public CompetitionTest {
 protected:
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    m_pBackdrop = NewDialog<CSmUIDeadWar_BgDlg>();
    m_Stage.Stepper().Start();
  }
  void Tick(int count = 1) { m_Stage.Stepper().Step(1.0f, count); }

  CSmUIDeadWar_BgDlg* m_pBackdrop = nullptr;
};

TEST_F(DeadWarBackdropTest, ADelayedHideTakesEffectOnTheFourthTick) {
  m_pBackdrop->ShowDlg(true, false);
  ASSERT_TRUE(m_pBackdrop->isVisible());
  // The second argument asks for the delay: the backdrop stays through three ticks of a second and
  // goes on the fourth.
  m_pBackdrop->ShowDlg(false, true);
  Tick(3);
  EXPECT_TRUE(m_pBackdrop->isVisible());
  Tick();
  EXPECT_FALSE(m_pBackdrop->isVisible());
}

TEST_F(DeadWarBackdropTest, AShowWithinTheDelayKeepsItUp) {
  m_pBackdrop->ShowDlg(true, false);
  m_pBackdrop->ShowDlg(false, true);
  Tick(2);
  // Showing again cancels the pending hide. The 2 + 4 ticks run past the fourth, on which the hide
  // would otherwise have taken effect.
  m_pBackdrop->ShowDlg(true, false);
  Tick(4);
  EXPECT_TRUE(m_pBackdrop->isVisible());
  // Without the delay the hide works inside the call, with no tick needed.
  m_pBackdrop->ShowDlg(false, false);
  EXPECT_FALSE(m_pBackdrop->isVisible());
}

}  // namespace
