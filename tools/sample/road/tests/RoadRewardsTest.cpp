// The road's stop of the rewards: the login-day rewards from the main
// screen's sign-in button with the first day claimed, then the reward centre
// from the helper button with its reached reward claimed.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/protocol/PackageRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameRewards.h"

namespace {

// Stop "rewards": the first-recharge package asked for (32005, kind 1) and
// answered, the top bar's 福利 showing the login days filled, then one
// login-day claim of the first day's key in the
// login-day table, one list request and one claim of the reached reward; the
// claimed first row shows its grey mark where its button stood.
TEST(SampleRoad, RewardsClaimTheFirstLoginDayAndAReachedReward) {
  TempFolder pictures;
  SRoadRun run("rewards", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"first recharge button", {}},
                                           {"welfare button", {}},
                                           {"welfare", {"login days"}},
                                           {"sign-in button", {}},
                                           {"login days", {"login days"}},
                                           {"first day claimed", {"login days"}},
                                           {"helper button", {}},
                                           {"reward centre", {"reward centre"}},
                                           {"reward claimed", {"message box", "reward centre"}}}));
  // The VIP packages (kind 2) are asked for as the game starts; 充 asks
  // for the first-recharge package once.
  std::vector<int> kinds;
  for (const auto& asked : RecordsHeard<SCC2GS_RequestPackageInclude>(run.game.Requests(), NMSG_C_GS_RequestPackageInclude))
    kinds.push_back(asked.m_Kind);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 1), 1);
  const auto days = RecordsHeard<SCC2GS_FuLiNew>(run.game.Requests(), NMSG_C_GS_FuLiNew);
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].m_Group, 2);
  EXPECT_EQ(days[0].m_RewardKey, sample::kSampleFirstDayKey);
  EXPECT_EQ(RecordsHeard<SCC2GS_RequestList>(run.game.Requests(), NMSG_C_GS_RequestList).size(), 1u);
  const auto claims = RecordsHeard<SCC2GS_RequestAward>(run.game.Requests(), NMSG_C_GS_RequestAward);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].m_RewardID, sample::kSampleReachedReward);
  // Before the claim the first row's button is green; after it, the grey
  // claimed mark stands there. Day 3 stays grey: the player is on day 2.
  const SPicture before = ReadPicture(run.folder + "login_days.png");
  const SPicture after = ReadPicture(run.folder + "first_day_claimed.png");
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  EXPECT_GT(CountShades(before, 765, 200, 875, 230, {40, 140, 60}), 1200);
  EXPECT_GT(CountShades(after, 765, 200, 875, 230, {90, 90, 96}), 1200);
  EXPECT_GT(CountShades(after, 765, 380, 875, 410, {110, 110, 110}), 1200);
  // The welfare's chests name their days in white (counted on the grey
  // chests of the days still to come).
  const SPicture welfare = ReadPicture(run.folder + "welfare.png");
  ASSERT_FALSE(welfare.empty());
  for (int c = 2; c < 8; ++c) {
    const int x = 135 + 95 * c;
    EXPECT_GT(CountShades(welfare, x, 60, x + 50, 100, {255, 255, 255}), 20) << "day " << c + 1;
  }
  // The second row's 进行中 stands on the row's fill, clear of the rim the
  // stretched row picture draws at its right (from x 862).
  const SPicture centre = ReadPicture(run.folder + "reward_claimed.png");
  ASSERT_FALSE(centre.empty());
  EXPECT_GT(CountShades(centre, 700, 215, 846, 255, {255, 255, 255}), 50) << "进行中";
  EXPECT_EQ(CountShades(centre, 846, 195, 900, 275, {255, 255, 255}), 0) << "nothing of 进行中 near the rim";
  // The tabs (成就 chosen, without its plate) and the purse stand below the
  // frame's top rim, 30 points high, which shows whole left of the close.
  EXPECT_EQ(CountShades(centre, 0, 0, 880, 30, {210, 170, 90}), 880 * 30) << "the top rim";
  // Both panels hide the main screen under them.
  for (const char* png : {"welfare.png", "login_days.png"}) {
    ExpectScreenPixels(run.folder + png,
                       {{391, 553, {44, 34, 60}, "the panel over the task strip"},
                        {285, 455, {44, 34, 60}, "the panel over the own portrait's frame"}},
                       false);
  }
}

}  // namespace
