/*
 * Checks the numbers, marks and hit ranges that a battle tip shows over figures. Each test gets a
 * newly mounted tip, places figures through m_Ops, calls the tip's show methods and lets time pass
 * with Run. It then reads the label pools, positions and child counts. Two tests call the static
 * geometry functions directly and need no running time.
 */
#include "game/battle/playback/CSmBattleBloodTip.h"
#include "game/battle/tests/TipStage.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/sprites/GxSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

class BattleBloodTipTest : public TipStage {
 protected:
  void SetUp() override {
    TipStage::SetUp();
    m_pTip = std::make_unique<CMountedTip<CSmBattleBloodTip>>(m_pScene, 99999);
  }
  void TearDown() override {
    // The tip goes first, because it was mounted on the scene that the stage set up.
    m_pTip.reset();
    TipStage::TearDown();
  }
  CSmBattleBloodTip& Tip() { return **m_pTip; }
  void Run(float seconds, float step = 0.05f) { TipStage::Run(Tip(), seconds, step); }
  size_t Pool(CSmBattleBloodTip::EPool pool) { return Tip().GetLabelPool(pool).size(); }

  std::unique_ptr<CMountedTip<CSmBattleBloodTip>> m_pTip;
  // The own figure stands 200 to the left of the monster at the same height; the position checks
  // below count from 500, 700 and 300.
  STipFigure m_Self{{500, 300}, 500, 1, true};
  STipFigure m_Monster{{700, 300}, 700, 0, false};
};

TEST_F(BattleBloodTipTest, NumbersTakeHiddenLabelsOfTheirPoolAndGrowIt) {
  CSmPerson* self = m_Ops.Person(m_Self);
  CSmPerson* monster = m_Ops.Person(m_Monster);
  // The third argument is the attacker and the fourth the one hit. This hit on the own figure goes
  // to kSelfPool, while for hits on the monster the first argument picks the pool.
  Tip().ShowDamageNumber(false, 12, monster, self);
  Tip().ShowDamageNumber(false, 30, self, monster);
  Tip().ShowDamageNumber(true, 31, self, monster);
  Tip().ShowDamageNumber(true, 32, self, monster);
  EXPECT_EQ(Pool(CSmBattleBloodTip::kSelfPool), 1u);
  EXPECT_EQ(Pool(CSmBattleBloodTip::kFirstStylePool), 1u);
  EXPECT_EQ(Pool(CSmBattleBloodTip::kSecondStylePool), 2u);
  EXPECT_STREQ(Tip().GetLabelPool(CSmBattleBloodTip::kSecondStylePool)[1]->getString(), "32");
  EXPECT_FLOAT_EQ(Tip().GetLabelPool(CSmBattleBloodTip::kSelfPool)[0]->getScale(), 0.8f);

  Run(2.1f);
  for (auto* label : Tip().GetLabelPool(CSmBattleBloodTip::kSecondStylePool)) EXPECT_FALSE(label->isVisible());
  // Hidden labels come back; three at once need one more.
  for (int value : {1, 2, 3}) Tip().ShowDamageNumber(true, value, self, monster);
  EXPECT_EQ(Pool(CSmBattleBloodTip::kSecondStylePool), 3u);
  // One own label, one of the first style and three of the second: a label taken again is not
  // added to the tip a second time.
  EXPECT_EQ(Tip().getChildrenCount(), 5u);
}

// While more than three quarters of a pool are shown, each frame makes one
// label ahead, up to twice what the pool held; the next numbers take those
// labels, and the pools with nothing shown make none.
TEST_F(BattleBloodTipTest, LabelsAreMadeAheadOneAFrameWhileMostAreShown) {
  CSmPerson* self = m_Ops.Person(m_Self);
  CSmPerson* monster = m_Ops.Person(m_Monster);
  const auto spares = [this](CSmBattleBloodTip::EPool pool) { return Tip().GetSpareLabels(pool).size(); };
  for (int value : {1, 2, 3}) Tip().ShowDamageNumber(false, value, self, monster);
  EXPECT_EQ(Pool(CSmBattleBloodTip::kFirstStylePool), 3u);
  EXPECT_EQ(spares(CSmBattleBloodTip::kFirstStylePool), 0u);
  std::vector<size_t> made;
  for (int frame = 0; frame < 4; ++frame) {
    Run(0.05f);
    made.push_back(spares(CSmBattleBloodTip::kFirstStylePool));
  }
  // All three labels of the pool are shown, so the limit is six in all: one spare a frame for
  // three frames, and none in the fourth.
  EXPECT_EQ(made, (std::vector<size_t>{1, 2, 3, 3}));
  EXPECT_EQ(Tip().getChildrenCount(), 3u);  // made ahead, not yet shown
  // Copied, so that the list still names these labels after the next three numbers have taken
  // them.
  const std::vector<gx::GxLabelBMFont*> ahead = Tip().GetSpareLabels(CSmBattleBloodTip::kFirstStylePool);
  for (int value : {4, 5, 6}) Tip().ShowDamageNumber(false, value, self, monster);
  const auto& pool = Tip().GetLabelPool(CSmBattleBloodTip::kFirstStylePool);
  ASSERT_EQ(pool.size(), 6u);
  // The search starts behind the three labels already in use, so each spare must have been added
  // exactly once.
  for (gx::GxLabelBMFont* label : ahead) EXPECT_EQ(std::count(pool.begin() + 3, pool.end(), label), 1);
  EXPECT_STREQ(pool[5]->getString(), "6");
  for (auto other : {CSmBattleBloodTip::kSelfPool, CSmBattleBloodTip::kSecondStylePool}) {
    EXPECT_EQ(spares(other), 0u) << other;
  }
}

// A label taken again shows a number longer than any it showed before whole,
// one character a digit, as a label new to it would.
TEST_F(BattleBloodTipTest, ALabelTakenAgainShowsALongerNumberWhole) {
  CSmPerson* self = m_Ops.Person(m_Self);
  CSmPerson* monster = m_Ops.Person(m_Monster);
  const auto shownCharacters = [](gx::GxLabelBMFont* label) {
    int shown = 0;
    // Only visible children count, since a label that now shows a shorter text could keep its
    // extra characters hidden.
    for (gx::GxObject* child : *label->getChildren()) shown += static_cast<gx::GxNode*>(child)->isVisible() ? 1 : 0;
    return shown;
  };
  Tip().ShowDamageNumber(false, 7, self, monster);
  Tip().ShowDamageNumber(false, 4321, self, monster);
  Run(2.1f);
  for (int value : {98765, 12}) {
    Tip().ShowDamageNumber(false, value, self, monster);
    const auto& pool = Tip().GetLabelPool(CSmBattleBloodTip::kFirstStylePool);
    ASSERT_EQ(pool.size(), 2u);
    // Labels are taken again in pool order: 98765 goes to the one that showed 7 and grows from one
    // character to five, 12 to the one that showed 4321 and shrinks from four to two.
    gx::GxLabelBMFont* label = pool[value == 12 ? 1 : 0];
    EXPECT_STREQ(label->getString(), std::to_string(value).c_str());
    EXPECT_EQ(shownCharacters(label), static_cast<int>(std::to_string(value).size())) << value;
  }
}

TEST_F(BattleBloodTipTest, NumbersFlyAwayFromTheAttackerOrByFacing) {
  CSmPerson* self = m_Ops.Person(m_Self);
  CSmPerson* monster = m_Ops.Person(m_Monster);
  // The rectangle reaches 500 to the left of the own figure and 3300 to the right of the monster,
  // so its edges stay well away from both starting points.
  m_Ops.m_tMoveRect = gx::GxRect(0, 0, 4000, 640);
  Tip().ShowDamageNumber(false, 5, self, monster);  // the monster stands right of its attacker
  // Without an attacker the facing decides: a figure that faces right sends its number to the
  // left.
  Tip().ShowDamageNumber(false, 5, nullptr, self);  // the own player faces right
  Run(2.0f);
  const auto& first = Tip().GetLabelPool(CSmBattleBloodTip::kFirstStylePool);
  const auto& own = Tip().GetLabelPool(CSmBattleBloodTip::kSelfPool);
  EXPECT_GE(first[0]->getPositionX(), 700 + 99);
  EXPECT_LE(own[0]->getPositionX(), 500 - 99);
  // One less than the smallest rise of 50 that the end point test demands, which leaves room for
  // rounding.
  EXPECT_GE(own[0]->getPositionY(), 300 + 49);
}

TEST_F(BattleBloodTipTest, EndPointsStayInsideTheMoveRectangle) {
  const gx::GxRect rect(38, 0, 1934, 640);
  const struct {
    float x;
    int side;
  } cases[] = {{60, 1}, {40, 1}, {1950, 0}, {1970, 0}, {1000, 0}, {1000, 1}};
  for (const auto& c : cases) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
      // Each pass gets its own repeatable std::rand sequence, and a failure message names the seed
      // to run again.
      std::srand(seed);
      const gx::GxPoint start(c.x, 300);
      const gx::GxPoint end = CSmBattleBloodTip::DamageEndPoint(start, c.side, &rect);
      // The rule holds for the point two thirds along the way, not for the end itself. From x 60
      // an end at 27 passes, since 60 - 33 * 2 / 3 is 38, the left edge, though the end lies
      // outside.
      const float twoThirds = start.x + (end.x - start.x) * 2 / 3;
      EXPECT_GE(twoThirds, rect.getMinX()) << c.x << " seed " << seed;
      EXPECT_LE(twoThirds, rect.getMaxX()) << c.x << " seed " << seed;
      EXPECT_GE(end.y, start.y + 50);
      EXPECT_LE(end.y, start.y + 200);
    }
  }
}

TEST_F(BattleBloodTipTest, CriticalAndDodgeMarksRiseAndHide) {
  CSmPerson* monster = m_Ops.Person(m_Monster);
  Tip().ShowCritNumber(false, 99, monster);
  Tip().ShowDodge(monster);
  // A null figure must add neither a mark nor a number; the pool sizes below would show it.
  Tip().ShowCritNumber(false, 99, nullptr);
  ASSERT_EQ(Tip().GetCritPool().size(), 1u);
  ASSERT_EQ(Tip().GetDodgePool().size(), 1u);
  gx::GxLabelBMFont* number = Tip().GetLabelPool(CSmBattleBloodTip::kFirstStylePool).at(0);
  // The critical hit also puts its number in the first style pool, starting 27 left of and 10
  // below the figure.
  EXPECT_FLOAT_EQ(number->getPositionX(), 700 - 27);
  EXPECT_FLOAT_EQ(number->getPositionY(), 300 - 10);
  Run(1.5f);
  // Both marks stand 200 above the figure after 1.5 s and must be hidden by 1.6 s.
  EXPECT_NEAR(Tip().GetCritPool()[0]->getPositionY(), 500, 1);
  EXPECT_NEAR(Tip().GetDodgePool()[0]->getPositionY(), 500, 1);
  Run(0.1f);
  EXPECT_FALSE(Tip().GetCritPool()[0]->isVisible());
  EXPECT_FALSE(Tip().GetDodgePool()[0]->isVisible());
}

TEST_F(BattleBloodTipTest, NothingWithoutAScene) {
  SetBattleTipSceneOps(nullptr);
  // The figure comes from the same helper as in the other tests, so it is the lack of scene
  // operations that keeps the tip empty.
  CSmPerson* monster = m_Ops.Person(m_Monster);
  Tip().ShowDamageNumber(false, 1, nullptr, monster);
  Tip().ShowDodge(monster);
  EXPECT_EQ(Tip().getChildrenCount(), 0u);
}

TEST_F(BattleBloodTipTest, HitRangesAreKeptWhileShownAndAge) {
  SShowHitRangeStruct range;
  Tip().AddHitRange(range);
  // A range added while the display is off is dropped, not kept for later.
  EXPECT_TRUE(Tip().GetHitRanges().empty());
  Tip().ShowHitRange(true);
  Tip().AddHitRange(range);
  range.m_fTimeLeft = 0.3f;
  Tip().AddHitRange(range);
  // The range with 0.3 s outlives this step and runs out in the next; the one with the default
  // time is already gone.
  Run(0.2f);
  EXPECT_EQ(Tip().GetHitRanges().size(), 1u);
  Run(0.2f);
  EXPECT_TRUE(Tip().GetHitRanges().empty());
}

TEST_F(BattleBloodTipTest, HitRangeFansClipAcrossAndMirror) {
  SShowHitRangeStruct range;
  range.m_tOrigin = gx::GxPoint(2, 1);
  range.m_fRadius = 1;
  range.m_fAngle = static_cast<float>(std::numbers::pi / 2);
  range.m_fHalfWidth = 0.5f;
  std::vector<gx::GxPoint> fan = CSmBattleBloodTip::HitRangePolygon(range);
  ASSERT_EQ(fan.size(), 6u);  // the origin and the directions -π/4 … π/4
  // Units are scaled by 128: the origin's 2 becomes 256, and one radius straight ahead is (2 + 1)
  // * 128 = 384.
  EXPECT_FLOAT_EQ(fan[0].x, 256);
  EXPECT_FLOAT_EQ(fan[3].x, 384);  // straight ahead, unclipped
  EXPECT_FLOAT_EQ(fan[3].y, 128);
  // At π/4 a radius of 1 reaches 0.71 across, over the half width of 0.5. Shortening along the
  // same direction leaves 0.5 both ways, which is 64.
  EXPECT_NEAR(fan[5].y, 128 + 64, 1);  // π/4 slides back to half a unit across
  EXPECT_NEAR(fan[5].x, 256 + 64, 1);

  range.m_nDir = 0;
  fan = CSmBattleBloodTip::HitRangePolygon(range);
  // Direction 0 points the fan to the other side: (2 - 1) * 128.
  EXPECT_FLOAT_EQ(fan[3].x, 128);
  range.m_fAngle = 0.1f;
  // So narrow a fan keeps just the origin and one direction; a negative angle gives no points at
  // all.
  EXPECT_EQ(CSmBattleBloodTip::HitRangePolygon(range).size(), 2u);
  range.m_fAngle = -1;
  EXPECT_TRUE(CSmBattleBloodTip::HitRangePolygon(range).empty());
}

TEST_F(BattleBloodTipTest, CleanupEmptiesThePools) {
  CSmPerson* monster = m_Ops.Person(m_Monster);
  Tip().ShowDamageNumber(false, 1, nullptr, monster);
  Tip().ShowDodge(monster);
  // The second argument asks for cleanup, which is what empties the pools. The reads below rely on
  // m_pTip keeping the tip alive once the scene has let go of it.
  m_pScene->removeChild(&Tip(), true);
  EXPECT_EQ(Tip().getChildrenCount(), 0u);
  EXPECT_EQ(Pool(CSmBattleBloodTip::kFirstStylePool), 0u);
  EXPECT_TRUE(Tip().GetDodgePool().empty());
}

}  // namespace
