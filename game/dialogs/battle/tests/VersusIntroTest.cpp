// The versus intro of a third bout, stepped on the scheduler: the banner,
// the heads flying in, glows, rays, the centre effects, the ball's swings
// and the heads knocked away; and the playback starting it at the set-up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/battle/playback/STempFightInfo.h"
#include "game/data/Random.h"
#include "game/dialogs/battle/tests/BattleEventsFixture.h"
#include "game/scene/animation/CSmEffectForever.h"
#include "game/scene/animation/CSmEffectParticleForever.h"
#include "game/ui/GUIImage.h"
#include "game/ui/SkillIcon.h"
#include "gx/testing/ParticleFixture.h"

namespace battletest {
namespace {

// Positions after a move has ended; the exponential ease-in of the heads'
// flight stops a thousandth short of its end.
constexpr float kNear = 0.7f;

std::vector<STempFightInfo> Fighters(size_t count) {
  std::vector<STempFightInfo> fighters(count);
  for (size_t i = 0; i < count; ++i) fighters[i].m_strCardHead = "hero_" + std::string(1, static_cast<char>('a' + i));
  return fighters;
}

// The draw that makes RandInt(4, 7) give the pattern.
int DrawFor(int pattern) { return (pattern - 4) << 29; }

class VersusIntroTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    for (const char* effect : {"GuangBo", "GuangZhu", "GuangZhen"}) {
      dialogkit::WriteFrameEffect(m_Stage.Resources(), effect, 4);
    }
    const std::string particles = "Images/god_res/Particles/";
    dialogkit::WritePicture(m_Stage.Resources(), particles + "spark.png", 4, 4, std::vector<unsigned char>(64, 255));
    for (const char* name : {"XingXing_001", "GuangXian_001"}) {
      m_Stage.Resources().write(particles + name + ".plist",
                                gx::test::particlePlist({{"maxParticles", "10"},
                                                         {"duration", "-1"},
                                                         {"particleLifespan", "0.5"},
                                                         {"emissionRate", "20"},
                                                         {"startParticleSize", "4"},
                                                         {"textureFileName", "spark.png"}}));
    }
  }
  void TearDown() override {
    SetRandSource(nullptr);
    BattleScreenTest::TearDown();
  }

  void Play(size_t left, size_t right, uint8_t outcome, int pattern = 4) {
    SetRandSource([pattern] { return DrawFor(pattern); });
    m_pScreen->SetIntroSide(0, Fighters(left));
    m_pScreen->SetIntroSide(1, Fighters(right));
    m_pScreen->SetIntroOutcome(outcome);
    m_pScreen->PlayVersusIntro();
    m_fNow = 0;
  }
  // Frames of 0.01 s up to that time since the intro started.
  void RunTo(float seconds) {
    while (m_fNow < seconds - 0.005f) {
      Step(0.01f);
      m_fNow += 0.01f;
    }
  }
  // To the outcome, with its actions started.
  void PlayToOutcome(size_t left, size_t right, uint8_t outcome, int pattern = 4) {
    Play(left, right, outcome, pattern);
    RunTo(5.12f);
  }
  gx::GxNode* Head(int side, int i) {
    return m_pScreen->FindWnd((side == 0 ? "pic_fighthead_Left_" : "pic_fighthead_Right_") + std::to_string(i));
  }
  const CSmUIBattle::SIntroNodes& Intro() { return m_pScreen->GetIntroNodes(); }

  float m_fNow = 0;
  static void ExpectAt(gx::GxNode* node, float x, float y, const char* what) {
    EXPECT_NEAR(node->getPositionX(), x, kNear) << what;
    EXPECT_NEAR(node->getPositionY(), y, kNear) << what;
  }
};

TEST_F(VersusIntroTest, OneFighterASideFliesInGlowsAtTheCentresAndTheBallKnocksTheRightHeadAway) {
  Play(1, 1, 0);
  gx::GxNode* left = Head(0, 0);
  gx::GxNode* right = Head(1, 0);
  ASSERT_TRUE(left->isVisible() && right->isVisible());
  EXPECT_FALSE(Head(0, 1)->isVisible());
  ExpectAt(left, -420, 374, "left start");
  ExpectAt(right, 1380, 374, "right start");
  EXPECT_EQ(left->getScale(), 1.5f);
  RunTo(2.25f);
  EXPECT_LT(left->getPositionX(), 200);  // still flying
  RunTo(2.32f);
  ExpectAt(left, 210, 374, "left end");
  ExpectAt(right, 750, 374, "right end");
  RunTo(2.6f);  // scaled back from 0.075 s before the landing
  EXPECT_FLOAT_EQ(left->getScale(), 1.0f);
  EXPECT_FALSE(Intro().m_Glows[0]->isVisible());
  RunTo(3.32f);
  for (int side = 0; side < 2; ++side) EXPECT_TRUE(Intro().m_Glows[side]->isVisible());
  ExpectAt(Intro().m_Glows[0], 210, 320, "left glow");
  ExpectAt(Intro().m_Glows[1], 750, 320, "right glow");
  RunTo(3.52f);  // the rays where the glows stand
  ExpectAt(Intro().m_Rays[1], 750, 320, "right ray");
  RunTo(9.38f);  // the swings are ending: the right head waits
  ExpectAt(right, 750, 374, "right head before the hit");
  RunTo(10.25f);
  ExpectAt(right, 800, 590, "right head knocked away");
  EXPECT_NEAR(right->getRotation(), -585, kNear);
  ExpectAt(left, 210, 374, "left head stays");
  EXPECT_EQ(left->getRotation(), 0);
}

// Six fighters a side and outcome 2: where each head starts, ends and is
// knocked to, and how it turns, by index.
TEST_F(VersusIntroTest, EveryHeadHasItsStartEndKnockedAwayPointAndSpin) {
  struct SHead {
    int side, index;
    float startX, endX, y0, awayX, awayY, spin;
  } heads[] = {
      {0, 0, -420, 210, 374, 160, 590, 585},   {0, 1, -295, 160, 374, 90, 500, 570},
      {0, 2, -170, 110, 374, 20, 420, 555},    {0, 3, -420, 210, 266, 160, 50, -585},
      {0, 4, -295, 160, 266, 90, 140, -570},   {0, 5, -170, 110, 266, 20, 220, -555},
      {1, 0, 1380, 750, 374, 800, 590, -585},  {1, 1, 1255, 800, 374, 870, 500, -570},
      {1, 2, 1130, 850, 374, 940, 420, -555},  {1, 3, 1380, 750, 266, 800, 50, 585},
      {1, 4, 1255, 800, 266, 870, 140, 570},   {1, 5, 1130, 850, 266, 940, 220, 555},
  };
  Play(6, 6, 2);
  for (const SHead& h : heads) ExpectAt(Head(h.side, h.index), h.startX, h.y0, "start");
  RunTo(2.32f);
  for (const SHead& h : heads) ExpectAt(Head(h.side, h.index), h.endX, h.y0, "end");
  // Many fighters: the glows stand a column out.
  RunTo(3.32f);
  ExpectAt(Intro().m_Glows[0], 160, 320, "left glow");
  ExpectAt(Intro().m_Glows[1], 800, 320, "right glow");
  RunTo(10.25f);
  for (const SHead& h : heads) {
    SCOPED_TRACE(testing::Message() << h.side << " " << h.index);
    ExpectAt(Head(h.side, h.index), h.awayX, h.awayY, "knocked away");
    EXPECT_NEAR(Head(h.side, h.index)->getRotation(), h.spin, kNear);
  }
}

// Each pattern's swings, towards the right (outcome 0) and mirrored
// (outcome 1): the ball stands at the sum of the offsets swung so far at the
// end of each swing, the last ending 4.3 s after the outcome, then flies off.
TEST_F(VersusIntroTest, TheBallSwingsThePatternsOffsetsIn4Point3SecondsThenFliesToTheLosingSide) {
  const std::vector<std::vector<float>> patterns = {{-40, 100, -150, 220},
                                                    {40, -95, 130, -175, 230},
                                                    {-30, 70, -95, 130, -175, 230},
                                                    {25, -55, 70, -95, 130, -175, 230}};
  for (uint8_t outcome : {0, 1}) {
    for (size_t p = 0; p < patterns.size(); ++p) {
      SCOPED_TRACE(testing::Message() << "outcome " << int(outcome) << " pattern " << p + 4);
      const float sign = outcome == 0 ? 1.0f : -1.0f;
      PlayToOutcome(1, 1, outcome, static_cast<int>(p + 4));
      CSmEffectForever* ball = Intro().m_pBall;
      ASSERT_NE(ball, nullptr);
      const std::vector<float>& offsets = patterns[p];
      float shares = 0;
      for (size_t j = 1; j <= offsets.size(); ++j) shares += static_cast<float>(j + 1);
      // Each swing slows to its end: looked at a few frames before it.
      float x = 480;
      float end = 5.1f;
      for (size_t j = 1; j <= offsets.size(); ++j) {
        end += 4.3f * static_cast<float>(j + 1) / shares;
        RunTo(end - 0.02f);
        x += sign * offsets[j - 1];
        EXPECT_NEAR(ball->getPositionX(), x, 2.0f) << j;
      }
      EXPECT_NEAR(end, 9.4f, 1e-4f);
      // The losing side's head starts its flight as the swings end.
      gx::GxNode* loser = Head(outcome == 0 ? 1 : 0, 0);
      ExpectAt(loser, outcome == 0 ? 750 : 210, 374, "the loser's head before its flight");
      RunTo(10.25f);
      EXPECT_NEAR(ball->getPositionX(), x + sign * 700, 0.5f);
      ExpectAt(loser, outcome == 0 ? 800 : 160, 590, "the loser's head knocked away");
      ExpectAt(Head(outcome == 0 ? 0 : 1, 0), outcome == 0 ? 210 : 750, 374, "the winner's head");
      // Pillar and rings went with the swings' end; the ball stays.
      EXPECT_EQ(Intro().m_pPillar, nullptr);
      EXPECT_EQ(Intro().m_Rings[0], nullptr);
      EXPECT_EQ(ball->getParent(), m_pScreen);
      m_pScreen->setVisible(true);  // stops the intro for the next round
    }
  }
}

TEST_F(VersusIntroTest, TheCentreEffectsFadeInAtTheMiddleWithTheirScalesTurnsAndOrders) {
  Play(1, 1, 3);
  RunTo(4.62f);
  const struct {
    CSmEffectForever* effect;
    float scale, rotation;
    int zOrder;
  } cases[] = {{Intro().m_pBall, 2.9f, 0, 5000},
               {Intro().m_pPillar, 2.6f, 0, 4900},
               {Intro().m_Rings[0], 2.5f, 180, 4950},
               {Intro().m_Rings[1], 2.5f, 0, 4950}};
  for (const auto& c : cases) {
    ASSERT_NE(c.effect, nullptr);
    ExpectAt(c.effect, 480, 320, "centre effect");
    // Scaled and turned, the frames still stand centred there.
    gx::GxSprite* frame = c.effect->GetCurSprite();
    const gx::GxPoint centre = frame->convertToWorldSpace(
        gx::GxPoint(frame->getContentSize().width / 2, frame->getContentSize().height / 2));
    EXPECT_NEAR(centre.x, 480, kNear);
    EXPECT_NEAR(centre.y, 320, kNear);
    EXPECT_FLOAT_EQ(c.effect->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(c.effect->getScaleY(), c.scale);
    EXPECT_EQ(c.effect->getRotation(), c.rotation);
    EXPECT_EQ(c.effect->getZOrder(), c.zOrder);
    EXPECT_LT(c.effect->GetCurSprite()->getOpacity(), 30);
  }
  RunTo(5.12f);
  EXPECT_EQ(Intro().m_pBall->GetCurSprite()->getOpacity(), 255);
}

TEST_F(VersusIntroTest, OutcomeThreeSwingsNothingButStillRemovesPillarAndRings) {
  PlayToOutcome(2, 2, 3);
  CSmEffectForever* ball = Intro().m_pBall;
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(Intro().m_pPillar, nullptr);
  RunTo(10.25f);
  EXPECT_EQ(ball->getPositionX(), 480);
  EXPECT_EQ(Intro().m_pBall, ball);
  EXPECT_EQ(Intro().m_pPillar, nullptr);
  EXPECT_EQ(Intro().m_Rings[0], nullptr);
  EXPECT_EQ(Intro().m_Rings[1], nullptr);
  for (int side = 0; side < 2; ++side) {
    ExpectAt(Head(side, 0), side == 0 ? 210 : 750, 374, "head stays");
    EXPECT_EQ(Head(side, 0)->getRotation(), 0);
  }
}

TEST_F(VersusIntroTest, OutcomeTwoSwaysTheBallBackToTheMiddleAndRemovesIt) {
  PlayToOutcome(1, 1, 2);
  CSmEffectForever* ball = Intro().m_pBall;
  ASSERT_NE(ball, nullptr);
  RunTo(5.1f + 4.3f / 3);
  EXPECT_NEAR(ball->getPositionX(), 545, 1.0f);
  RunTo(5.1f + 2 * 4.3f / 3);
  EXPECT_NEAR(ball->getPositionX(), 415, 1.0f);
  RunTo(9.38f);
  EXPECT_EQ(Intro().m_pBall, ball);
  RunTo(9.42f);
  EXPECT_EQ(Intro().m_pBall, nullptr);
}

// A side without fighters shows no heads. Without the left side's first
// head, which sets the common speed, the right heads keep the first speed of
// one point a second: after 2.3 s they have hardly left their starts.
TEST_F(VersusIntroTest, ASideWithoutFightersShowsNoHeadsAndOnlyTheLeftFirstHeadSetsTheSpeed) {
  Play(0, 2, 1);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(Head(0, i)->isVisible()) << i;
  EXPECT_TRUE(Head(1, 1)->isVisible());
  EXPECT_FALSE(Head(1, 2)->isVisible());
  RunTo(2.32f);
  ExpectAt(Head(1, 0), 1380, 374, "right head 0 at its start");
  ExpectAt(Head(1, 1), 1255, 374, "right head 1 at its start");
}

TEST_F(VersusIntroTest, ShowingOrHidingTheScreenMidIntroLeavesNoEffectParticleOrPendingStep) {
  for (bool show : {false, true}) {
    SCOPED_TRACE(show);
    const unsigned children = m_pScreen->getChildrenCount();
    Play(3, 3, 0);
    RunTo(5.5f);  // light lines, centre effects, the ball swinging
    EXPECT_EQ(m_pScreen->getChildrenCount(), children + 6);
    ASSERT_NE(Intro().m_pBall, nullptr);
    EXPECT_GT(m_pScreen->numberOfRunningActions(), 0u);
    m_pScreen->setVisible(show);
    EXPECT_EQ(m_pScreen->getChildrenCount(), children);
    EXPECT_EQ(m_pScreen->numberOfRunningActions(), 0u);
    EXPECT_EQ(Intro().m_pBall, nullptr);
    EXPECT_EQ(Intro().m_LightLines[0], nullptr);
    EXPECT_EQ(Intro().m_Stars[1], nullptr);
    std::vector<gx::GxNode*> parts = {m_pScreen->FindWnd("pic_center_bg"), m_pScreen->FindWnd("pic_total_bg")};
    for (int side = 0; side < 2; ++side) {
      parts.insert(parts.end(), {Intro().m_Glows[side], Intro().m_Rays[side], Intro().m_BannerLines[side]});
      for (int i = 0; i < 6; ++i) parts.push_back(Head(side, i));
    }
    for (gx::GxNode* part : parts) {
      EXPECT_FALSE(part->isVisible());
      EXPECT_EQ(part->numberOfRunningActions(), 0u);
    }
    RunTo(11.0f);  // nothing comes back
    EXPECT_EQ(m_pScreen->getChildrenCount(), children);
  }
}

TEST_F(VersusIntroTest, TheBannerOpensAcrossTheMiddle) {
  gx::GxNode* banner = m_pScreen->FindWnd("pic_center_bg");
  const float half = banner->getContentSize().height / 2;
  Play(1, 1, 0);
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->getScaleY(), 0);
  EXPECT_EQ(banner->getPositionY(), 320);
  EXPECT_EQ(Intro().m_BannerLines[0]->getPositionY(), 320);
  EXPECT_EQ(GetWindowSprite(m_pScreen->FindWnd("pic_total_bg"))->getOpacity(), 0);
  RunTo(0.52f);
  EXPECT_NEAR(banner->getPositionY(), 320 - half, kNear);
  EXPECT_NEAR(banner->getScaleY(), 1.0f, 1e-4f);
  EXPECT_NEAR(Intro().m_BannerLines[0]->getPositionY(), 320 + half, kNear);
  EXPECT_NEAR(Intro().m_BannerLines[1]->getPositionY(), 320 - half, kNear);
  EXPECT_EQ(GetWindowSprite(m_pScreen->FindWnd("pic_total_bg"))->getOpacity(), 255);
  // The stars from the banner's end for 1.3 s, under and over it.
  ASSERT_NE(Intro().m_Stars[1], nullptr);
  ExpectAt(Intro().m_Stars[0], 480, 320 + half, "upper stars");
  EXPECT_EQ(Intro().m_Stars[1]->getRotation(), 180);
  RunTo(1.82f);
  EXPECT_EQ(Intro().m_Stars[0], nullptr);
}

// The playback's third-bout set-up hands the fighters left after the kicks
// and the course's value to the intro, and waits the intro's 10.7 s.
class ThirdBoutIntroTest : public BattleEventsTest {};

TEST_F(ThirdBoutIntroTest, TheSetUpPlaysTheIntroWithTheRemainingFightersAndTheTimelineWaitsIt) {
  EXPECT_FLOAT_EQ(m_pScreen->GetPresentHooks().GetThirdBoutShowDuration(), 10.7f);
  LineUp(3, 2);
  SGodBattle_BattleInTotal& course = g_BattlePresentMng.m_FightInTotal;
  course.Clear();
  course.m_Bouts[1].m_Rounds.clear();
  course.m_Bouts[2].m_Kick.m_Side0Leavers = {0, 2};
  course.m_ThirdBoutFollows = 1;
  course.m_ThirdBoutValue = 1;
  g_BattlePresentMng.OnBattleInTotal();
  const std::vector<SBattlePresentEvent>& events = g_BattlePresentMng.GetEvents();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2].m_Type, eBattleEvent_ThirdBoutSetUp);
  EXPECT_NEAR(events.back().m_fTime - events[events.size() - 2].m_fTime, 10.7f, 1e-4f);
  Run(9.3f);  // the set-up at 9.2  // banner 6.7, set-up 8.9
  gx::GxNode* left = m_pScreen->FindWnd("pic_fighthead_Left_0");
  EXPECT_TRUE(left->isVisible());
  EXPECT_FALSE(m_pScreen->FindWnd("pic_fighthead_Left_1")->isVisible());
  EXPECT_TRUE(m_pScreen->FindWnd("pic_fighthead_Right_1")->isVisible());
  // The own fighter 1 is the one left: its card head.
  gx::GxSpriteFrame* face = gx::GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("hero_b_0.png");
  ASSERT_NE(FindCardHead(left), nullptr);
  EXPECT_TRUE(FindCardHead(left)->isFrameDisplayed(face));
  Run(10.3f);
  // Outcome 1: the left head was knocked away.
  EXPECT_NEAR(left->getPositionX(), 160, 0.5f);
  EXPECT_NEAR(left->getPositionY(), 590, 0.5f);
}

}  // namespace
}  // namespace battletest
