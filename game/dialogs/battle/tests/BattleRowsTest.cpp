// The fighter rows as the playback drives them: accessors by side and
// index, where the rows stand, and the slide-in's order and timing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "game/dialogs/battle/tests/BattleScreenFixture.h"
#include "game/ui/NodePlacement.h"
#include "gx/labels/GxLabelBMFont.h"

namespace battletest {
namespace {

// The tests run on a freshly built screen, and those that move slots call the row methods in a
// fixed order: show, arrange, place offscreen, slide in. Showing comes first because the later
// calls skip hidden slots and the build leaves the slots hidden. Side 0 is the lower row, resting
// at y 40, and side 1 the upper one, at y 432. BattleSlideTest adds Slide, which runs that chain,
// samples the slots every 0.01 s and returns the times its caller compares with a formula.
class BattleRowsTest : public BattleScreenTest {
 protected:
  // Shows the first own and opponent slots, as the line-up of a battle does.
  void ShowSlots(int own, int other) {
    for (int i = 0; i < own; ++i) m_pScreen->ShowFighterSlot(0, i);
    for (int i = 0; i < other; ++i) m_pScreen->ShowFighterSlot(1, i);
  }
  CSmUIBattleSub* Slot(int side, int i) { return m_pScreen->GetFighterSlot(static_cast<uint8_t>(side), i); }
};

TEST_F(BattleRowsTest, AccessorsGiveNullForAnotherSideOrAnIndexOutsideTheRow) {
  EXPECT_NE(Slot(0, 0), Slot(1, 0));
  EXPECT_NE(Slot(0, 5), nullptr);
  const std::pair<int, int> outside[] = {{2, 0}, {255, 0}, {0, 6}, {1, -1}};
  for (const auto& [side, index] : outside) {
    const uint8_t s = static_cast<uint8_t>(side);
    EXPECT_EQ(m_pScreen->GetFighterSlot(s, index), nullptr) << side << " " << index;
    EXPECT_EQ(m_pScreen->GetNumberLabel(s, index), nullptr) << side << " " << index;
    EXPECT_EQ(m_pScreen->GetHitMark(s, index, 1), nullptr) << side << " " << index;
  }
  EXPECT_NE(m_pScreen->GetNumberLabel(0, 3), m_pScreen->GetNumberLabel(1, 3));
}

TEST_F(BattleRowsTest, AHitMarkTakesThePictureOfItsKind) {
  gx::GxSprite* mark = m_pScreen->GetHitMark(1, 4, 0);
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->isFrameDisplayed(GetGUIImageFrame("set:NewCommon_102 image:label_ShanBi")));
  // Asking for a mark also sets its picture, and a slot reuses one sprite for its kinds. An
  // unknown kind has to return null before touching the sprite: kind 2 leaves the picture of kind
  // 0 in place, and kind 1 then changes it on the same pointer.
  EXPECT_EQ(m_pScreen->GetHitMark(1, 4, 2), nullptr);
  EXPECT_TRUE(mark->isFrameDisplayed(GetGUIImageFrame("set:NewCommon_102 image:label_ShanBi")));
  EXPECT_EQ(m_pScreen->GetHitMark(1, 4, 1), mark);
  EXPECT_TRUE(mark->isFrameDisplayed(GetGUIImageFrame("set:NewCommon_102 image:label_BaoJi")));
  EXPECT_NE(m_pScreen->GetHitMark(0, 4, 1), mark);
}

TEST_F(BattleRowsTest, ShowingASlotShowsTheFrameOfALowerOne) {
  m_pScreen->ShowFighterSlot(0, 2);
  m_pScreen->ShowFighterSlot(1, 2);
  EXPECT_TRUE(Slot(0, 2)->isVisible());
  EXPECT_TRUE(Slot(0, 2)->GetFightObj()->isVisible());
  EXPECT_TRUE(Slot(1, 2)->isVisible());
  EXPECT_FALSE(Slot(0, 1)->isVisible());
  m_pScreen->ShowFighterSlots(false);
  EXPECT_FALSE(Slot(0, 2)->isVisible());
  EXPECT_FALSE(Slot(0, 2)->GetFightObj()->isVisible());
  m_pScreen->ShowFighterSlot(1, 6);  // nothing
}

TEST_F(BattleRowsTest, RowsAreCentredForTheirCountWithLabelsAndMarksAtTheSlots) {
  // Slots are 160 apart and the middle of the row stays at x 480, so the first slot stands at 420
  // - 80 * (count - 1): 420 for one, 260 for three, 20 for six. A count of 7 gives the same places
  // as 6.
  const struct {
    int count;
    std::vector<int> xs;
  } cases[] = {{1, {420}}, {2, {340, 500}}, {3, {260, 420, 580}}, {6, {20, 180, 340, 500, 660, 820}},
               {7, {20, 180, 340, 500, 660, 820}}};  // at most six a side
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    m_pScreen->ResetFightShow();
    ShowSlots(6, 6);
    m_pScreen->ArrangeSlots(c.count);
    for (size_t i = 0; i < c.xs.size(); ++i) {
      const int index = static_cast<int>(i);
      for (int side : {0, 1}) {
        CSmUIBattleSub* slot = Slot(side, index);
        EXPECT_EQ(XY(slot->getPosition()), XY(c.xs[i], side == 0 ? 40 : 432)) << side << " " << i;
        // The centre lies 60 to the right of and 84 above the slot's position, so a lower slot at
        // (420, 40) has its label at (480, 124) and its mark at (480, 174).
        const gx::GxPoint centre = GetCenterPosInAncestor(slot, m_pScreen);
        EXPECT_EQ(XY(centre), XY(c.xs[i] + 60, (side == 0 ? 40 : 432) + 84));
        EXPECT_EQ(XY(m_pScreen->GetNumberLabel(static_cast<uint8_t>(side), index)->getPosition()), XY(centre));
        EXPECT_EQ(XY(m_pScreen->GetHitMark(static_cast<uint8_t>(side), index, 1)->getPosition()),
                  XY(centre.x, centre.y + 50));
      }
    }
  }
}

TEST_F(BattleRowsTest, OnlyVisibleSlotsArePlaced) {
  ShowSlots(1, 0);
  const gx::GxPoint upper = Slot(1, 0)->getPosition();
  const gx::GxPoint label = m_pScreen->GetNumberLabel(1, 0)->getPosition();
  m_pScreen->ArrangeSlots(1);
  EXPECT_EQ(XY(Slot(0, 0)->getPosition()), XY(420, 40));
  EXPECT_EQ(XY(Slot(1, 0)->getPosition()), XY(upper));
  EXPECT_EQ(XY(m_pScreen->GetNumberLabel(1, 0)->getPosition()), XY(label));
  m_pScreen->PlaceSlotsOffscreen();
  EXPECT_EQ(XY(Slot(0, 0)->getPosition()), XY(420, -200));
  EXPECT_EQ(XY(Slot(1, 0)->getPosition()), XY(upper));
}

TEST_F(BattleRowsTest, OffscreenTheRowsWaitAboveAndBelowTheScreen) {
  ShowSlots(2, 2);
  m_pScreen->ArrangeSlots(2);
  m_pScreen->PlaceSlotsOffscreen();
  for (int i = 0; i < 2; ++i) {
    // With a slot height of 168, the lower row's top edge is at -200 + 168 = -32 and the upper
    // row's bottom edge at 672, so both wait 32 outside a screen 640 high.
    EXPECT_EQ(XY(Slot(0, i)->getPosition()), XY(340 + 160 * i, -200));
    EXPECT_EQ(XY(Slot(1, i)->getPosition()), XY(340 + 160 * i, 640 + 200 - 168));
  }
}

// When each visible slot starts to move, arrives and is back to its size,
// stepping the scheduler by 0.01 s.
struct STimes {
  // A time of -1 means the event has not been seen. One that never happens keeps it and fails the
  // comparison, as the expected times start at 0.
  float start = -1, arrive = -1, sized = -1;
};

class BattleSlideTest : public BattleRowsTest {
 protected:
  std::map<std::pair<int, int>, STimes> Slide(int own, int other, float factor) {
    ShowSlots(own, other);
    // Both rows are arranged for the larger count, so with 4 against 2 the opponents take the
    // first two of four places, not the middle ones.
    m_pScreen->ArrangeSlots(std::max(own, other));
    m_pScreen->PlaceSlotsOffscreen();
    m_pScreen->SlideInSlots(factor);
    std::map<std::pair<int, int>, STimes> times;
    std::map<std::pair<int, int>, gx::GxPoint> from;
    for (int side : {0, 1}) {
      for (int i = 0; i < (side == 0 ? own : other); ++i) from[{side, i}] = Slot(side, i)->getPosition();
    }
    Step(0);
    for (int k = 1; k <= 300; ++k) {
      Step(0.01f);
      const float now = 0.01f * k;
      for (auto& [key, start] : from) {
        CSmUIBattleSub* slot = Slot(key.first, key.second);
        STimes& t = times[key];
        const float restY = key.first == 0 ? 40 : 432;
        if (t.start < 0 && !slot->getPosition().equals(start)) t.start = now;
        if (t.arrive < 0 && slot->getPositionY() == restY) t.arrive = now;
        if (t.sized < 0 && t.arrive >= 0 && slot->getScale() == 1.0f) t.sized = now;
      }
    }
    return times;
  }
};

// Place 4 of six has turn 3: it waits 0.9 s, arrives at 1.25 s and is back to its size at 1.4 s.
// With factor 0.5 the three times halve to 0.45, 0.625 and 0.7 s.
TEST_F(BattleSlideTest, SlotsSlideInFromTheMiddleOutwardsStaggeredByTheirPlace) {
  // The order of the places gives each its wait: 0.3 s a place, times the factor.
  const struct {
    int own, other;
    float factor;
    std::vector<int> order;  // places by their turn
  } cases[] = {{6, 6, 1.0f, {2, 3, 1, 4, 0, 5}}, {3, 3, 1.0f, {1, 2, 0}}, {4, 2, 1.0f, {1, 2, 0, 3}},
               {4, 2, 0.5f, {1, 2, 0, 3}},       {6, 6, 0.5f, {2, 3, 1, 4, 0, 5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.own << " against " << c.other << " at " << c.factor);
    m_pScreen->ResetFightShow();
    const auto times = Slide(c.own, c.other, c.factor);
    ASSERT_EQ(times.size(), static_cast<size_t>(c.own + c.other));
    for (size_t turn = 0; turn < c.order.size(); ++turn) {
      const float wait = static_cast<float>(turn) * 0.3f * c.factor;
      for (int side : {0, 1}) {
        const auto found = times.find({side, c.order[turn]});
        // With 4 against 2 the opponent has no places 2 and 3. Its place 0 still waits 0.6 s, the
        // third turn of the four-place order, so the larger row sets the turns for both.
        if (found == times.end()) continue;
        const STimes& t = found->second;
        // The tolerance is one 0.01 s step plus rounding: a motion due at 0 is first seen at 0.01.
        EXPECT_NEAR(t.start, wait, 0.011) << side << " place " << c.order[turn];
        EXPECT_NEAR(t.arrive, wait + 0.35f * c.factor, 0.011) << side << " place " << c.order[turn];
        EXPECT_NEAR(t.sized, wait + 0.5f * c.factor, 0.011) << side << " place " << c.order[turn];
        CSmUIBattleSub* slot = Slot(side, c.order[turn]);
        EXPECT_EQ(slot->GetHomeX(), static_cast<int>(slot->getPositionX()));
        EXPECT_EQ(slot->GetHomeY(), side == 0 ? 40 : 432);
      }
    }
  }
}

TEST_F(BattleSlideTest, ASlotStartsLargerAndItsHomeIsWhereItRests) {
  ShowSlots(1, 1);
  m_pScreen->ArrangeSlots(1);
  m_pScreen->PlaceSlotsOffscreen();
  m_pScreen->SlideInSlots(1.0f);
  EXPECT_FLOAT_EQ(Slot(0, 0)->getScale(), 1.1f);
  // Home is recorded when the slide starts, while the slot still waits at y -200, so it holds the
  // target and not the current position.
  EXPECT_EQ(Slot(0, 0)->GetHomeX(), 420);
  EXPECT_EQ(Slot(0, 0)->GetHomeY(), 40);
  EXPECT_EQ(Slot(1, 0)->GetHomeY(), 432);
  Slot(0, 0)->setPosition(gx::GxPoint(1, 2));
  Slot(0, 0)->stopAllActions();
  Slot(0, 0)->ResetToHomePos();
  EXPECT_EQ(XY(Slot(0, 0)->getPosition()), XY(420, 40));
}

TEST_F(BattleSlideTest, WithNoVisibleSlotNothingMoves) {
  m_pScreen->SlideInSlots(1.0f);
  for (int side : {0, 1}) {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Slot(side, i)->numberOfRunningActions(), 0u);
      EXPECT_FLOAT_EQ(Slot(side, i)->getScale(), 1.0f);
    }
  }
}

}  // namespace
}  // namespace battletest
