// The road's stop of the dynamic activities: the main screen's button, the
// second activity selected and its reached goal claimed.

#include <gtest/gtest.h>

#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameActivities.h"

namespace {

// Stop "activities": the dialog lists the server's three activities; the
// second shows its two goals at the player's own count and its exchange; the
// exchange, once its cost is confirmed, asks the server once and the row
// counts it, in view once the player drags the column up.
TEST(SampleRoad, ActivitiesListTheServersAndExchangeTheSecondsSilverForItsGem) {
  TempFolder pictures;
  SRoadRun run("activities", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names dialog = {"dynamic activities"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"activities button", {}},
                                           {"activities", dialog},
                                           {"activity goals", dialog},
                                           {"exchange question", {"message box", "dynamic activities"}},
                                           {"gem exchanged", dialog},
                                           {"exchange counted", dialog}}));
  const auto asks = RecordsHeard<SSimpleComMsg>(run.game.Requests(), NMSG_C_GS_ACTIVITY_AskDynamicActivity);
  EXPECT_EQ(asks.size(), 1u);
  const auto claims = RecordsHeard<SDynamicActivitySyncSubDone>(run.game.Requests(), NMSG_C_GS_DynamicActivitySubDone);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].m_ActivityID, sample::kSampleClaimActivity);
  EXPECT_EQ(claims[0].m_SubID, sample::kSampleGemExchangeSub);
  // The second name row in its light look, the first in its gray one; the
  // claim button of the exchange the silver pays for in red, that of the
  // goal not reached without it.
  const SPicture goals = ReadPicture(run.folder + "activity_goals.png");
  ASSERT_FALSE(goals.empty());
  EXPECT_GT(CountShades(goals, 40, 160, 270, 205, {150, 100, 40}), 3000);
  EXPECT_GT(CountShades(goals, 40, 90, 270, 135, {70, 64, 58}), 3000);
  EXPECT_GT(CountShades(goals, 795, 512, 905, 545, {170, 40, 30}), 1000);
  EXPECT_LT(CountShades(goals, 795, 348, 905, 380, {170, 40, 30}), 100);
  // The first reward row's texts stand on its panel's fill, clear of the
  // rim (its colours read at its left rim and in its middle): 累计登录3天 and
  // 累计击败10个怪物 at its top, the states (进度, 领取数) at its right.
  for (const char* png : {"activities.png", "activity_goals.png"}) {
    const SPicture shown = ReadPicture(run.folder + png);
    ASSERT_FALSE(shown.empty()) << png;
    const std::vector<int> rim = shown.At(333, 298);
    const std::vector<int> fill = shown.At(600, 330);
    EXPECT_EQ(InkOnRim(shown, 340, 298, 560, 340, rim, fill), 0) << png << ": the goal";
    EXPECT_EQ(InkOnRim(shown, 740, 400, 927, 455, rim, fill), 0) << png << ": the states";
  }
  // Dragged up, the exchange's row shows both its states, 未完成 and
  // 领取数：1/5, at its right, on its fill and clear of its rim.
  const SPicture counted = ReadPicture(run.folder + "exchange_counted.png");
  ASSERT_FALSE(counted.empty());
  EXPECT_GT(CountShades(counted, 740, 440, 900, 495, {178, 178, 0}), 100) << "领取数 shows";
  EXPECT_EQ(InkOnRim(counted, 740, 430, 927, 500, counted.At(333, 420), counted.At(600, 420)), 0) << "the states";
}

}  // namespace
