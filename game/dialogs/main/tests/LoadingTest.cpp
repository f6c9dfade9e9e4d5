/*
 * Checks the loading screen, where most of the work hangs on setVisible(true): it sets the
 * progress back to 5, picks a tip and an advertisement, hides a shown combat HUD and puts an
 * effect on the logo. After that, frames move the progress on until the screen is hidden. Random
 * draws are scripted, and the effect hooks record the ids asked for and return plain nodes, so the
 * choices can be checked exactly.
 */
#include <memory>

#include "game/data/CAtEffectMng.h"
#include "game/data/tests/ScriptedRandom.h"
#include "game/dialogs/main/CSmUILoading.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "game/ui/tests/DialogHooksDoubles.h"
#include "gx/base/GxArray.h"

namespace maintest {
namespace {

constexpr int kLogoEffectTag = 101101;  // the effect's tag for its z-order 1

class LoadingTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    // Text 3000 is the tip used without a range. 10 to 12 are consecutive, so a range over them
    // has a middle one.
    dialogkit::WriteTextTable(m_Stage.Resources(),
                              {{3000, "默认提示"}, {10, "提示十"}, {11, "提示十一"}, {12, "提示十二"}});
    dialogkit::WriteSheet(m_Stage.Resources(), "Images/god_res/new_Effect/", "marker", 2, 16, "%s_%d.png");
    // Effect 4 has one part, whose plist id 1 leads to marker.plist. The files must be there
    // before m_pEffects loads them.
    WriteEffects(m_Stage.Resources(), {{1, "marker.plist"}}, {{4, {Part()}}});
    m_pEffects = std::make_unique<CAtEffectMng>();
    ASSERT_TRUE(m_pEffects->Load());
    WriteLayout("ui_Loading.layout",
                {Plain("wnd_loading", 0, 0, 960, 640,
                       {Image("image_bg", 0, 0, 480, 640), Image("image_left_up", 0, 0, 100, 100),
                        Image("image_right_up", 860, 0, 960, 100), Image("image_logo", 380, 40, 580, 140),
                        Image("image_ad", 280, 160, 680, 400), Image("image_ad1", 280, 160, 680, 400),
                        Text("lab_TiShi", 180, 560, 780, 590), Bar("loading_bar", 180, 520, 780, 550)})});
    m_EffectHooks.Install();
    m_EffectHooks.m_CreateEffect = [this](int id) {
      m_LogoEffects.push_back(id);
      return gx::GxNode::create();
    };
    // Only hides are counted; a show adds 0.
    dialogkit::WatchShows(m_Root->m_BattleControlDlg, [this](bool shown) { m_nHudHides += shown ? 0 : 1; });
    m_pLoading = m_Stage.Add<CSmUILoading>(100);
    ASSERT_TRUE(m_pLoading->BuildDlg());
    // The qualified call changes the visibility without the loading screen's own setVisible, so no
    // tip, draw or logo effect is used up before the test.
    m_pLoading->CSmUIXMLBase::setVisible(false);
    m_Stage.Stepper().Start();
  }
  void TearDown() override {
    // The hooks hold a lambda that captures this test, so they are taken out before it is
    // destroyed.
    SetDialogEffectHooks(nullptr);
    // The tip range is global; a range left here would make later shows draw for a tip.
    g_GameData.m_LoadingTipRange = SLoadingTipRange{};
  }
  static SEffectPlistCtrl Part() {
    SEffectPlistCtrl part;
    part.m_nPlistID = 1;
    return part;
  }
  std::string Tip() const { return m_pLoading->GetLabel("lab_TiShi")->getString(); }
  gx::GxNode* Logo() const { return m_pLoading->GetImage("image_logo"); }

  // The UI root whose field-combat HUD the loading screen hides.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  std::unique_ptr<CAtEffectMng> m_pEffects;
  CSmUILoading* m_pLoading = nullptr;
  std::vector<int> m_LogoEffects;
  int m_nHudHides = 0;  // the root's field-combat HUD told to hide
  CTestDialogEffects m_EffectHooks;
};

TEST_F(LoadingTest, ProgressOnlyMovesForwardAndStopsAt100) {
  m_pLoading->setVisible(true);
  // 30 after 50 is ignored, 150 is cut to 100, and 0 can no longer lower it. Each case depends on
  // the one before, so the order matters.
  const struct {
    int m_nSet;
    int m_nExpected;
  } kSteps[] = {{50, 50}, {30, 50}, {50, 50}, {99, 99}, {150, 100}, {0, 100}};
  for (const auto& step : kSteps) {
    m_pLoading->SetProgress(step.m_nSet);
    EXPECT_EQ(m_pLoading->GetProgress(), step.m_nExpected) << step.m_nSet;
  }
  EXPECT_FLOAT_EQ(m_pLoading->GetImageZoom("loading_bar")->getScale(), 1.0f);
}

TEST_F(LoadingTest, EachShowStartsAgainAt5AndCreepsForward5ASecondUnlessSwitchedOff) {
  m_pLoading->setVisible(true);
  m_pLoading->SetProgress(80);
  m_pLoading->setVisible(false);
  m_pLoading->setVisible(true);
  EXPECT_EQ(m_pLoading->GetProgress(), 5);
  EXPECT_FLOAT_EQ(m_pLoading->GetImageZoom("loading_bar")->getScale(), 0.05f);
  Step(1.0f, 3);
  // 5 at the show plus three seconds of 5 gives 20; sixteen more seconds add 80 and reach exactly
  // 100.
  EXPECT_EQ(m_pLoading->GetProgress(), 20);
  Step(1.0f, 16);
  EXPECT_EQ(m_pLoading->GetProgress(), 100);

  // The screen is already shown, yet this starts it again: with the progress still at 100, the
  // SetProgress(10) below would be ignored.
  m_pLoading->setVisible(true);
  m_pLoading->setNoAutoProgress(true);
  m_pLoading->SetProgress(10);
  Step(1.0f, 5);
  EXPECT_EQ(m_pLoading->GetProgress(), 10);
  // Switched on again first, so that only the hiding can be what keeps the progress at 10.
  m_pLoading->setNoAutoProgress(false);
  m_pLoading->setVisible(false);
  Step(1.0f, 5);  // hidden: no creeping
  EXPECT_EQ(m_pLoading->GetProgress(), 10);
}

TEST_F(LoadingTest, TheEndMarkerIsMadeOnceAndFollowsTheBarsEnd) {
  m_pLoading->setVisible(true);
  CAtEffectPlayer* marker = m_pLoading->GetEndMarker();
  ASSERT_NE(marker, nullptr);
  m_pLoading->setVisible(false);
  m_pLoading->setVisible(true);
  m_pLoading->SetProgress(50);
  EXPECT_EQ(m_pLoading->GetEndMarker(), marker);
  CSmUIImageZoom* bar = m_pLoading->GetImageZoom("loading_bar");
  int markers = 0;
  // The bar may have other children, so only effect players count. A second marker made by the
  // second show would give 2.
  for (gx::GxObject* child : *bar->getChildren()) markers += dynamic_cast<CAtEffectPlayer*>(child) ? 1 : 0;
  EXPECT_EQ(markers, 1);
  EXPECT_FLOAT_EQ(marker->getPositionX(), bar->getContentSize().width - 10);
  EXPECT_FLOAT_EQ(marker->getPositionY(), 10);
  EXPECT_EQ(bar->getZOrder(), 30);
}

TEST_F(LoadingTest, TheTipComesFromTheRangeOrIsText3000) {
  struct SCase {
    SLoadingTipRange m_Range;
    std::string m_strTip;
  };
  // One draw of 2^30 (the middle of the range) for the tip; the ad draw
  // follows. A range given last id first is drawn from as well.
  const SCase kCases[] = {{{-1, -1}, "默认提示"}, {{10, 12}, "提示十一"}, {{12, 10}, "提示十一"}, {{11, 11}, "提示十一"}};
  for (const SCase& c : kCases) {
    SCOPED_TRACE(c.m_strTip);
    g_GameData.m_LoadingTipRange = c.m_Range;
    // Must exist before the show, which does the drawing. The middle draw gives 11 for 10 to 12 in
    // either order, and 11 to 11 leaves no choice.
    CScriptedRandom draws({1 << 30});
    m_pLoading->setVisible(true);
    EXPECT_EQ(Tip(), c.m_strTip);
    m_pLoading->setVisible(false);
  }
}

// A shown HUD is told to hide; a hidden one is left alone.
TEST_F(LoadingTest, AShowPicksOneAdHidesAShownHudAndPutsTheLogoEffectOnUntilTheHide) {
  CSmUIXMLBase& hud = m_Root->m_BattleControlDlg;
  // An even draw shows image_ad and an odd one image_ad1. Draws 0 and 1 run with the HUD shown, 2
  // and 7 with it hidden, so both pictures meet both states. The single scripted value must reach
  // the advertisement, so the tip may not use it.
  for (int draw : {0, 1, 2, 7}) {
    CScriptedRandom draws({draw});
    const bool hudShown = draw < 2;
    hud.CSmUIXMLBase::setVisible(hudShown);
    // The counter runs on through the loop, so each pass compares it with its own start.
    const int hidesBefore = m_nHudHides;
    m_pLoading->setVisible(true);
    EXPECT_EQ(m_pLoading->GetImage("image_ad")->isVisible(), draw % 2 == 0) << draw;
    EXPECT_EQ(m_pLoading->GetImage("image_ad1")->isVisible(), draw % 2 == 1) << draw;
    EXPECT_EQ(m_nHudHides - hidesBefore, hudShown ? 1 : 0) << draw;
    EXPECT_FALSE(hud.isVisible()) << draw;
    m_pLoading->setVisible(false);
  }
  // One request for each of the four shows; the hides ask for none.
  EXPECT_EQ(m_LogoEffects, (std::vector<int>{296, 296, 296, 296}));
  EXPECT_EQ(Logo()->getChildByTag(kLogoEffectTag), nullptr);
  m_pLoading->setVisible(true);
  EXPECT_NE(Logo()->getChildByTag(kLogoEffectTag), nullptr);
}

}  // namespace
}  // namespace maintest
