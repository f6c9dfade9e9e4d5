// The activity content panel: the time text, the column's layout with and
// without link button, the first twenty sub-entries, and its drag limits.
#include <algorithm>

#include "game/dialogs/activities/ActivityContentLayer.h"
#include "game/dialogs/activities/tests/ActivitiesFixture.h"
#include "gx/testing/GxTouchDriver.h"

namespace activitiestest {
namespace {

// Puts a panel straight into the scene, without the dialog around it, so the tests read the stored
// activities through ShowActivity alone.
class ContentPanelTest : public ActivitiesTest {
 protected:
  void SetUp() override {
    ActivitiesTest::SetUp();
    m_pContent = ActivityContentLayer::create();
    ASSERT_NE(m_pContent, nullptr);
    // With its corner at 100, 100 and a size of 623 by 476 the panel covers the touch points used
    // below, around x 300 and y 200 to 300.
    m_pContent->setPosition(gx::GxPoint(100, 100));
    m_Stage.Scene()->addChild(m_pContent);
  }
  void TearDown() override {
    m_pContent->removeFromParentAndCleanup(true);
    ActivitiesTest::TearDown();
  }
  // Cut to whole points, because the expected positions below are summed in integers.
  static int Height(gx::GxNode& node) { return static_cast<int>(node.getContentSize().height); }
  // The column's offset: 0 shows its top, and a larger value moves it up towards its end. For a
  // column longer than the panel the end position is the negated content bottom.
  float ContainerY() const { return m_pContent->GetContent()->getPositionY(); }

  ActivityContentLayer* m_pContent = nullptr;
};

TEST(ActivityTimeText, DatesAloneAtMidnightTimesOtherwiseAndForeverFromTwentyYears) {
  // Forever depends on the difference of the years alone: 2033 - 2014 = 19 still prints dates,
  // even with an end on 31 December, while 2034 gives 20 and counts as forever. An end year before
  // the start year counts as forever too. One time off midnight would not fit the dates-only form,
  // so both times are printed in the second row.
  const struct {
    uint32_t start[5], end[5];
    const char* text;
  } cases[] = {
      {{2014, 5, 1, 0, 0}, {2014, 5, 7, 0, 0}, "2014.05.01 --  2014.05.07 "},
      {{2014, 5, 1, 10, 30}, {2014, 5, 7, 22, 0}, "2014.05.01 10:30  --  2014.05.07 22:00"},
      {{2014, 5, 1, 0, 0}, {2033, 12, 31, 0, 0}, "2014.05.01 --  2033.12.31 "},
      {{2014, 5, 1, 0, 0}, {2034, 5, 7, 0, 0}, "永久"},
      {{2014, 5, 1, 0, 0}, {2013, 5, 7, 0, 0}, "永久"},
  };
  for (const auto& c : cases) {
    SDynamicActivityToClientData definition = Definition(1, "a");
    // The start occupies numbers 2 to 6 and the end 7 to 11; the id and link kind before them stay
    // as Definition set them.
    std::copy(std::begin(c.start), std::end(c.start), definition.m_Numbers + 2);
    std::copy(std::begin(c.end), std::end(c.end), definition.m_Numbers + 7);
    EXPECT_EQ(GB18030ToUTF8(DynamicActivityTimeText(definition)), c.text);
  }
}

TEST_F(ContentPanelTest, TheColumnStacksItsSectionsAndRowsWithAGapOnlyForALinkButton) {
  // One panel shows all three variants in turn. Of these link kinds just 2 has a button, and it
  // comes last, so the button has to appear on a panel that was laid out without one.
  for (uint32_t link : {0u, 4u, 2u}) {
    g_GameData.m_sDynamicActivityGroup[7] = Definition(7, "seven", link, {Sub(1, 0, 10, 0, 1), Sub(2, 0, 20, 0, 1)});
    m_pContent->ShowActivity(7);
    ASSERT_EQ(m_pContent->GetRewardCount(), 2);
    EXPECT_FLOAT_EQ(m_pContent->getContentSize().width, 623);
    EXPECT_FLOAT_EQ(m_pContent->getContentSize().height, 476);
    // Positions count down from 20 points below the panel's top, 476 - 20 = 456. A node's position
    // is its lower edge, so its height is subtracted before the comparison.
    int y = 456;
    for (int i = 0; i < 3; ++i) {
      y -= Height(m_pContent->GetSection(i));
      EXPECT_FLOAT_EQ(m_pContent->GetSection(i).getPositionY(), y) << i;
    }
    // The heading without text is its ornament alone.
    EXPECT_EQ(Height(m_pContent->GetSection(2)), 30);
    for (int i = 0; i < 2; ++i) {
      y -= Height(m_pContent->GetRewardRow(i));
      EXPECT_FLOAT_EQ(m_pContent->GetRewardRow(i).getPositionY(), y) << i;
      EXPECT_FLOAT_EQ(m_pContent->GetRewardRow(i).getPositionX(), 18);
    }
    // Row nodes exist beyond the reward count, so a row that is not needed has to be hidden, not
    // merely left unfilled.
    EXPECT_FALSE(m_pContent->GetRewardRow(2).isVisible());
    // The last section follows the rows after a gap of 20. A link button adds another 20 and its
    // own height, and the content bottom lies 30 below whichever comes last.
    y -= 20 + Height(m_pContent->GetSection(3));
    EXPECT_FLOAT_EQ(m_pContent->GetSection(3).getPositionY(), y);
    const bool linked = link == 2;
    EXPECT_EQ(m_pContent->GetLinkButton().isVisible(), linked) << link;
    if (linked) y -= 20 + Height(m_pContent->GetLinkButton());
    EXPECT_EQ(m_pContent->GetContentBottom(), y - 30) << link;
  }
  // No activity 8 is stored, so the panel has to clear away what activity 7 left.
  m_pContent->ShowActivity(8);
  EXPECT_FALSE(m_pContent->GetSection(0).isVisible());
  EXPECT_FALSE(m_pContent->GetRewardRow(0).isVisible());
}

// Showing an activity gives each shown sub-entry without rewards an empty
// entry in the stored definition; those with rewards keep theirs.
TEST_F(ContentPanelTest, AShownSubEntryWithoutRewardsGetsAnEmptyEntryInItsDefinition) {
  SDynamicActivityToClientData definition = Definition(5, "five", 0, {Sub(1, 0, 5, 0, 1), Sub(2, 0, 5, 0, 1)});
  // Indexing creates the entry: sub-entry 1 now has one reward under key 7, while sub-entry 2 has
  // no entry at all.
  definition.m_Rewards[1][7].m_Count = 3;
  g_GameData.m_sDynamicActivityGroup[5] = definition;
  m_pContent->ShowActivity(5);
  // Read from the stored definition, as the local one is a copy that showing the activity does not
  // touch.
  const auto& rewards = g_GameData.m_sDynamicActivityGroup[5].m_Rewards;
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards.at(1).size(), 1u);
  EXPECT_TRUE(rewards.at(2).empty());
}

TEST_F(ContentPanelTest, MoreThanTwentySubEntriesShowTheFirstTwenty) {
  std::vector<SExcelDynamicActivitySubInfo> subs;
  // The ids start at 0, so a sub-entry with id 0 has to be shown like the others.
  for (uint32_t i = 0; i < 23; ++i) subs.push_back(Sub(i, 0, 5, 0, 1));
  g_GameData.m_sDynamicActivityGroup[3] = Definition(3, "long", 0, subs);
  m_pContent->ShowActivity(3);
  EXPECT_EQ(m_pContent->GetRewardCount(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(m_pContent->GetRewardRow(i).isVisible()) << i;
}

TEST_F(ContentPanelTest, DragsStopThirtyPointsPastEitherEndAndSettleBack) {
  std::vector<SExcelDynamicActivitySubInfo> subs;
  for (uint32_t i = 0; i < 6; ++i) subs.push_back(Sub(i, 0, 5, 0, 1));
  g_GameData.m_sDynamicActivityGroup[3] = Definition(3, "long", 0, subs);
  m_pContent->ShowActivity(3);
  const int bottom = m_pContent->GetContentBottom();
  // The drag limits below hold for a column that reaches past the panel's foot, which is what a
  // negative bottom means.
  ASSERT_LT(bottom, 0);
  gx::test::TouchDriver touch;
  touch.begin(1, 300, 300);
  // The finger moves 100 points down with the column already at its top, far more than the 30
  // allowed. The limit is checked before the touch ends, because the release starts the way back.
  for (float y = 290; y >= 200; y -= 10) touch.move(1, 300, y);
  EXPECT_FLOAT_EQ(ContainerY(), -30);
  touch.end(1, 300, 200);
  m_Stage.Stage().frames(2);
  m_Stage.Stage().frames(5, 0.04);
  EXPECT_FLOAT_EQ(ContainerY(), 0);
  // Starts 10 points before the end so that the drag has to cross it. With a bottom of -200, for
  // example, the column starts at 190, stops at 200 + 30 = 230 and settles at 200.
  m_pContent->GetContent()->setPositionY(static_cast<float>(-bottom - 10));
  touch.begin(1, 300, 200);
  for (float y = 210; y <= 300; y += 10) touch.move(1, 300, y);
  EXPECT_FLOAT_EQ(ContainerY(), static_cast<float>(30 - bottom));
  touch.end(1, 300, 300);
  m_Stage.Stage().frames(2);
  m_Stage.Stage().frames(5, 0.04);
  EXPECT_FLOAT_EQ(ContainerY(), static_cast<float>(-bottom));
  // Showing the same activity keeps the place; another starts at the top.
  m_pContent->RefreshActivity();
  EXPECT_FLOAT_EQ(ContainerY(), static_cast<float>(-bottom));
  // Activity 4 is not stored; the change of id alone brings the column back to the top.
  m_pContent->ShowActivity(4);
  EXPECT_FLOAT_EQ(ContainerY(), 0);
}

// A column shorter than the panel ends above its foot: a drag up stops 30
// points short of its end (never more than 30 below the top) and settles at
// the top.
TEST_F(ContentPanelTest, AShortColumnDragsUpToThirtyShortOfItsEnd) {
  g_GameData.m_sDynamicActivityGroup[3] = Definition(3, "short", 0, {});
  m_pContent->ShowActivity(3);
  const int bottom = m_pContent->GetContentBottom();
  ASSERT_GT(bottom, 0);
  gx::test::TouchDriver touch;
  touch.begin(1, 300, 200);
  for (float y = 210; y <= 300; y += 10) touch.move(1, 300, y);
  // The larger of two limits applies. With a bottom of 100 the first would be -70, so -30 holds;
  // with a bottom of 40 it is -10 and that holds.
  EXPECT_FLOAT_EQ(ContainerY(), std::max(30.0f - static_cast<float>(bottom), -30.0f));
  touch.end(1, 300, 300);
  m_Stage.Stage().frames(2);
  m_Stage.Stage().frames(5, 0.04);
  EXPECT_FLOAT_EQ(ContainerY(), 0);
}

}  // namespace
}  // namespace activitiestest
