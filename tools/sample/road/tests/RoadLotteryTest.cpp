// The road's stop of the activity points lottery: the main screen's button,
// the board and the player's cell from the server, one roll.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/protocol/HelperRecords.h"
#include "tools/sample/road/tests/RoadRun.h"

namespace {

// Stop "lottery": opening asks for the state once, the board fills and the
// frame stands on cell 3; the roll asks once, and the frame walks to cell 8
// (the right column's first cell), lit in gold there and no longer on cell 3.
TEST(SampleRoad, LotteryFillsTheBoardAndTheRollWalksTheFrameToTheServersCell) {
  TempFolder pictures;
  SRoadRun run("lottery", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names dialog = {"lottery"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"lottery button", {}}, {"lottery", dialog}, {"lottery rolled", dialog}}));
  const std::vector<uint16_t> heard = Ids(run.game.Requests());
  EXPECT_EQ(std::count(heard.begin(), heard.end(), NMSG_C_GS_EveryDayGiftState), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), NMSG_C_GS_EveryDayGiftRoll), 1);
  const SPicture rolled = ReadPicture(run.folder + "lottery_rolled.png");
  ASSERT_FALSE(rolled.empty());
  const std::vector<int> gold = {150, 100, 40};
  EXPECT_GT(CountShades(rolled, 805, 147, 907, 249, gold), 1000);
  EXPECT_LT(CountShades(rolled, 365, 25, 467, 127, gold), 100);
}

}  // namespace
