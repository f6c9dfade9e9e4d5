/*
 * Drives the on-screen battle tip through its countdown, kill counter, combo display, screen tint,
 * map hiding, banners and arrow. Each test calls a Show or Add method, steps the tip through short
 * frames, and then reads the labels and sprites or the calls recorded in m_Ops. Time passes only
 * through Step and Run, which makes positions and fades exact enough to compare. The tip reports
 * outward through m_Ops: start of the fight, abort, slow motion and leaving the mission.
 */
#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/battle/playback/CSmBattleShowTipSceneColor.h"
#include "game/battle/tests/TipStage.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class BattleShowTipTest : public TipStage {
 protected:
  void SetUp() override {
    TipStage::SetUp();
    m_pTip = std::make_unique<CMountedTip<CSmBattleShowTip>>(m_pScene, 100000);
  }
  // The tip hangs in the stage's scene, so it is released before the stage is taken down.
  void TearDown() override {
    m_pTip.reset();
    TipStage::TearDown();
  }
  CSmBattleShowTip& Tip() { return **m_pTip; }
  // These overloads hide the ones of the base class, hence the qualified calls that pass the tip
  // along.
  void Step(float seconds) { TipStage::Step(Tip(), seconds); }
  void Run(float seconds, float step = 0.05f) { TipStage::Run(Tip(), seconds, step); }
  std::string TimerText() { return Tip().GetTimerLabel()->getString(); }
  // Needs an existing label: it is null before the counter is shown, after cleanup, and when the
  // picture is missing. Tests of those cases look at the pointer instead.
  std::string KillText() { return Tip().GetKillLabel()->getString(); }
  gx::_gxColor4F Tint() { return Tip().GetSceneColor()->m_tColor; }
  bool Tinted() { return Tip().GetSceneColor()->m_bShowing; }

  std::unique_ptr<CMountedTip<CSmBattleShowTip>> m_pTip;
};

TEST_F(BattleShowTipTest, CountdownWaitsForTheStartBannerAndRunsOutOnce) {
  Tip().ShowBattleStart();
  ASSERT_EQ(m_Ops.m_Banners.size(), 1u);
  EXPECT_EQ(m_Ops.m_Banners.begin()->second, CSmBattleShowTip::kStartBannerEffect);
  Tip().ShowBattleTimer(1.0f);
  EXPECT_EQ(TimerText(), "00'01\"00");
  Run(0.5f);
  // Half a second has passed, but the countdown stands still while the start banner plays.
  EXPECT_FLOAT_EQ(Tip().GetTimerSeconds(), 1.0f);
  EXPECT_EQ(m_Ops.m_nStartFight, 0);

  m_Ops.EndBanners();
  Step(0.25f);
  // The step that notices the end of the banner starts the fight and already counts time: 1.00 -
  // 0.25 = 0.75.
  EXPECT_EQ(m_Ops.m_nStartFight, 1);
  EXPECT_FALSE(Tip().IsStartBannerPlaying());
  EXPECT_EQ(TimerText(), "00'00\"75");
  // 0.25 s steps land on 0 exactly: that runs out too.
  Run(1.0f, 0.25f);
  EXPECT_EQ(m_Ops.m_nAbort, 1);
  EXPECT_EQ(m_Ops.m_nStartFight, 1);
  EXPECT_EQ(TimerText(), "00'00\"00");
  Run(1.0f);
  // A countdown that has run out stays at zero and does not report the abort again.
  EXPECT_EQ(m_Ops.m_nAbort, 1);
}

TEST_F(BattleShowTipTest, CountdownTextsAndHiding) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{65.5f, "01'05\"50"}, {59.99f, "00'59\"99"}, {6000.0f, "01'00\"00"}, {5939.0f, "98'59\"00"}, {5999.0f, "00'59\"00"}};
  // The minutes shown start again from 0 at 99: 5939 s is 98 min 59 s and shows 98, 5999 s is 99
  // min 59 s and shows 00, and 6000 s shows 01. Each call replaces the countdown before it.
  for (const auto& c : cases) {
    Tip().ShowBattleTimer(c.seconds);
    EXPECT_EQ(TimerText(), c.text) << c.seconds;
  }
  Tip().HideBattleInfo(true);
  Run(1.0f);
  EXPECT_FLOAT_EQ(Tip().GetTimerSeconds(), 5999.0f);  // a hidden countdown stands still
  EXPECT_EQ(m_Ops.m_nAbort, 0);
}

TEST_F(BattleShowTipTest, KillGoalStartsOneSlowMotion) {
  Tip().ShowKillCount(5);
  EXPECT_EQ(KillText(), "00/05");
  for (int i = 0; i < 5; ++i) Tip().AddKill();
  EXPECT_EQ(KillText(), "05/05");
  // Slow motion starts on the kill that reaches the goal. Kills after that change neither the text
  // nor the count, so it cannot start twice.
  EXPECT_EQ(m_Ops.m_nSlowMotion, 1);
  EXPECT_EQ(m_Ops.m_CanStop, std::vector<bool>{true});
  Tip().AddKill();
  EXPECT_EQ(KillText(), "05/05");
  EXPECT_EQ(Tip().GetKillCount(), 5);
  EXPECT_EQ(m_Ops.m_nSlowMotion, 1);

  // A new goal sets the count back to 0. From a goal of 99 both numbers take three digits; 98
  // still uses two.
  Tip().ShowKillCount(99);
  EXPECT_EQ(KillText(), "000/099");
  Tip().AddKill();
  EXPECT_EQ(KillText(), "001/099");
  Tip().ShowKillCount(98);
  EXPECT_EQ(KillText(), "00/98");
}

TEST_F(BattleShowTipTest, KillCounterWithoutItsPictureShowsNothing) {
  // Both file formats have to go, and before ShowKillCount, which is when the picture is looked
  // for.
  for (const char* file : {"jisha.png", "jisha.pvr"})
    std::filesystem::remove(m_Bundle.file(std::string("Images/god_res/other/") + file));
  Tip().ShowKillCount(3);
  Tip().AddKill();
  EXPECT_EQ(Tip().GetKillImage(), nullptr);
  EXPECT_EQ(Tip().GetKillLabel(), nullptr);
  // Kills are counted even though no picture or label exists to show them.
  EXPECT_EQ(Tip().GetKillCount(), 1);
  EXPECT_EQ(m_Ops.m_nSlowMotion, 0);
}

TEST_F(BattleShowTipTest, ComboContinuesWithinItsDisplayAndRestartsAfter) {
  Tip().AddCombo();
  Step(0.01f);
  ASSERT_NE(Tip().GetComboLabel(), nullptr);
  EXPECT_STREQ(Tip().GetComboLabel()->getString(), "1");
  // A new combo slides in from 300 points to the right.
  EXPECT_FLOAT_EQ(Tip().GetComboImage()->getPositionX(), 960 / 2 - 100 + 300);

  Run(4.0f);
  Tip().AddCombo();
  Step(0.01f);
  // After 4 s the display is still up, so the hit adds to the combo and the image stays at 480 -
  // 100 = 380 instead of sliding in again.
  EXPECT_EQ(Tip().GetComboCount(), 2);
  EXPECT_STREQ(Tip().GetComboLabel()->getString(), "2");
  EXPECT_FLOAT_EQ(Tip().GetComboImage()->getPositionX(), 960 / 2 - 100);  // in place
  EXPECT_FLOAT_EQ(Tip().GetComboLabel()->getPositionX(), 960 / 2 - 100 - 170);

  // Longer than the display lasts, so the combo is over and the next hit counts from 1.
  Run(5.3f);
  EXPECT_FALSE(Tip().GetComboLabel()->isVisible());
  Tip().AddCombo();
  Step(0.01f);
  EXPECT_EQ(Tip().GetComboCount(), 1);
  EXPECT_STREQ(Tip().GetComboLabel()->getString(), "1");
  EXPECT_TRUE(Tip().GetComboLabel()->isVisible());
  EXPECT_GT(Tip().GetComboImage()->getPositionX(), 960 / 2 - 100 + 250);
}

// Every combo display runs the same motions again: a combo after the last
// one has hidden slides in, grows, pops on its next hit and hides frame by
// frame as the first combo did.
TEST_F(BattleShowTipTest, EveryComboDisplayMovesFrameByFrameAsTheFirst) {
  // 12 frames (0.6 s) cover the slide-in, then a second hit and 110 frames (5.5 s) cover the pop
  // and the hiding. Frames are compared exactly, so a scale, offset or action left over from the
  // first display would make them differ.
  const auto play = [this] {
    std::vector<std::vector<float>> frames;
    const auto record = [&] {
      gx::GxSprite* image = Tip().GetComboImage();
      gx::GxLabelBMFont* label = Tip().GetComboLabel();
      frames.push_back({image->getPositionX(), image->getPositionY(), label->getPositionX(),
                        label->getScale(), image->isVisible() ? 1.0f : 0.0f, label->isVisible() ? 1.0f : 0.0f});
    };
    Tip().AddCombo();
    for (int frame = 0; frame < 12; ++frame) {
      Step(0.05f);
      record();
    }
    Tip().AddCombo();
    for (int frame = 0; frame < 110; ++frame) {
      Step(0.05f);
      record();
    }
    return frames;
  };
  const std::vector<std::vector<float>> first = play();
  // Entry 5 is the label's visibility. If the first run did not end hidden, the second would
  // continue its combo and could not match.
  ASSERT_EQ(first.back()[5], 0.0f);  // hidden at the end
  EXPECT_EQ(play(), first);
}

TEST_F(BattleShowTipTest, TintWithoutFadeInHoldsThenFadesOut) {
  Tip().ShowSceneColor(2.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.8f);
  Step(0.05f);
  EXPECT_FLOAT_EQ(Tint().a, 0.8f);
  Run(1.8f);
  EXPECT_FLOAT_EQ(Tint().a, 0.8f);
  EXPECT_FLOAT_EQ(Tint().r, 1.0f);
  Run(0.65f);  // 2.5 s: half way through the fade-out
  // 0.5 s into a 1 s fade-out leaves half of 0.8. One 0.05 s frame changes the alpha by 0.04,
  // which the tolerance has to allow for.
  EXPECT_NEAR(Tint().a, 0.4f, 0.05f);
  Run(0.6f);
  EXPECT_FALSE(Tinted());
}

TEST_F(BattleShowTipTest, TintFadesInAndHidesAtOnceOrByFading) {
  // A negative duration holds the tint until it is hidden. After half of the 0.5 s fade-in the
  // alpha is 0.35 / 2 = 0.175.
  Tip().ShowSceneColor(-1.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.35f);
  Run(0.25f);
  EXPECT_NEAR(Tint().a, 0.175f, 0.01f);
  Run(10.0f, 0.5f);
  EXPECT_FLOAT_EQ(Tint().a, 0.35f);
  EXPECT_TRUE(Tinted());

  Tip().HideSceneColor(0.5f);
  Run(0.25f);
  EXPECT_NEAR(Tint().a, 0.175f, 0.01f);
  Run(0.3f);
  EXPECT_FALSE(Tinted());

  Tip().ShowSceneColor(-1.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.35f);
  Step(0.05f);
  EXPECT_TRUE(Tinted());
  // With a fade of 0 s the tint is gone inside the call, without waiting for a frame.
  Tip().HideSceneColor(0.0f);
  EXPECT_FALSE(Tinted());
  EXPECT_FLOAT_EQ(Tint().a, 0.0f);
}

TEST_F(BattleShowTipTest, MapLayersHideForAWhileExceptThePersonAndBattleLayers) {
  gx::GxNode* map = gx::GxNode::create();
  m_pScene->addChild(map);
  // The tip gets the map from m_Ops, so it has to be set before the layers are hidden.
  m_Ops.m_pMap = map;
  const int tags[] = {0, 1, 444444, 444443};
  for (int tag : tags) map->addChild(gx::GxNode::create(), 0, tag);
  Tip().HideMapLayers(1.0f);
  for (int tag : tags) EXPECT_EQ(map->getChildByTag(tag)->isVisible(), tag > 1000) << tag;
  Run(0.9f);
  EXPECT_FALSE(map->getChildByTag(0)->isVisible());
  Run(0.2f);
  for (int tag : tags) EXPECT_TRUE(map->getChildByTag(tag)->isVisible()) << tag;
  // The countdown stops at exactly 0 although the steps ran on to 1.1 s.
  EXPECT_FLOAT_EQ(Tip().GetMapHideCountdown(), 0.0f);
}

TEST_F(BattleShowTipTest, LossBannerLeavesTheMissionWhenItEnds) {
  Tip().ShowBattleLose();
  EXPECT_EQ(m_Ops.m_Banners.begin()->second, CSmBattleShowTip::kLoseBannerEffect);
  Step(0.1f);
  EXPECT_EQ(m_Ops.m_nLeave, 0);
  m_Ops.EndBanners();
  Step(0.1f);
  Step(0.1f);
  // The extra step shows that the mission is left once and not again on each later frame. A loss
  // banner must not start the fight the way a start banner does.
  EXPECT_EQ(m_Ops.m_nLeave, 1);
  EXPECT_EQ(m_Ops.m_nStartFight, 0);
}

TEST_F(BattleShowTipTest, GoArrowBouncesUntilHidden) {
  Tip().ShowGoArrow();
  gx::GxSprite* arrow = Tip().GetGoArrow();
  ASSERT_NE(arrow, nullptr);
  EXPECT_FLOAT_EQ(arrow->getPositionX(), 960 / 2 - 150);
  EXPECT_FLOAT_EQ(arrow->getPositionY(), 640 / 2 - 250);
  EXPECT_EQ(arrow->numberOfRunningActions(), 2u);
  Run(0.35f);  // the first frame of an action counts as 0 s
  // Seven frames of 0.05 s, of which the first counts as 0, make 0.3 s of movement; by then the
  // arrow is 30 points to the right.
  EXPECT_NEAR(arrow->getPositionX(), 960 / 2 - 150 + 30, 1.0f);
  Tip().HideGoArrow();
  EXPECT_FALSE(arrow->isVisible());
  // Hiding also stops the two actions; otherwise they would go on moving the invisible arrow.
  EXPECT_EQ(arrow->numberOfRunningActions(), 0u);
}

TEST_F(BattleShowTipTest, CleanupEmptiesTheTipButKeepsTheCounts) {
  Tip().ShowKillCount(4);
  Tip().AddKill();
  Tip().ShowBattleTimer(30);
  Tip().ShowSceneColor(1, 0, 0, 1, 1, 1, 1);
  Tip().AddCombo();
  Step(0.01f);
  // The tip is still read after this call, so its holder has to keep it alive outside the scene.
  m_pScene->removeChild(&Tip(), true);
  EXPECT_EQ(Tip().getChildrenCount(), 0u);
  EXPECT_EQ(Tip().GetSceneColor(), nullptr);
  EXPECT_EQ(Tip().GetKillLabel(), nullptr);
  EXPECT_EQ(Tip().GetComboCount(), 0);
  // The kill count and the remaining time, 30 - 0.01 = 29.99 s, survive; the combo starts from
  // nothing.
  EXPECT_EQ(Tip().GetKillCount(), 1);
  EXPECT_FLOAT_EQ(Tip().GetTimerSeconds(), 29.99f);
}

}  // namespace

namespace {

TEST_F(BattleShowTipTest, TintCoversTheWindowAroundTheTip) {
  // Moves the tip to the middle of the 960 x 640 window; the tint has to make up for that to reach
  // the corners.
  Tip().setPosition(480, 320);
  Tip().ShowSceneColor(-1, 0, 0, 1, 0, 0, 1);
  Step(0.02f);
  Step(0.02f);
  const std::vector<std::uint8_t> pixels = m_pStage->pixels();
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{480, 320}, std::pair{958, 638}}) {
    // Four bytes a pixel, row after row of 960. Full alpha makes each of the three points plain
    // red, whatever lies underneath.
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * 960 + x) * 4];
    EXPECT_EQ(std::vector<int>({p[0], p[1], p[2]}), std::vector<int>({255, 0, 0})) << x << "," << y;
  }
}

}  // namespace
