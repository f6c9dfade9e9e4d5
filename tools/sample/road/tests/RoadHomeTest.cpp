// The road's stop of the home: the home pushed by a GM command, a plant and
// a feed.

#include <gtest/gtest.h>

#include "game/protocol/HomeRecords.h"
#include "tools/sample/road/tests/RoadRun.h"

namespace {

// Stop "home": the home opens with an occupied, an empty and locked rows;
// planting in the empty row shows its sea horse; feeding the bat asks the
// server and its answer shows in the message box.
TEST(SampleRoad, HomePlantsInTheEmptyRowAndFeedsThePet) {
  TempFolder pictures;
  SRoadRun run("home", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names chat = {"background", "chat"};
  const Names home = {"background", "chat", "home"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"home chat button", {}},
                                           {"home gm", chat},
                                           {"home", home},
                                           {"home planted", home},
                                           {"home fed", {"message box", "background", "chat", "home"}}}));
  const std::vector<SPlayerWishTreeInfoCmd> requests =
      RecordsHeard<SPlayerWishTreeInfoCmd>(run.game.Requests(), NMSG_C_GS_PlayerWishTreeInfo);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].m_Command, 1);
  EXPECT_EQ(requests[0].m_Slot, 1);
  EXPECT_EQ(requests[1].m_Command, 2);
  EXPECT_EQ(requests[1].m_Slot, 0);
  // The bat stands beside its plot and the first locked row shows its lock.
  const SPicture yard = ReadPicture(run.folder + "home.png");
  ASSERT_FALSE(yard.empty());
  EXPECT_GT(CountShades(yard, 180, 130, 240, 200, {90, 60, 120}), 50);
  EXPECT_GT(CountShades(yard, 148, 372, 196, 420, {220, 220, 230}), 50);
  EXPECT_LT(CountShades(yard, 180, 250, 240, 320, {40, 180, 200}), 5);
  // After the plant the sea horse stands in the second row; the fed bat's
  // green bar reaches seven tenths.
  const SPicture fed = ReadPicture(run.folder + "home_fed.png");
  ASSERT_FALSE(fed.empty());
  EXPECT_GT(CountShades(fed, 180, 250, 240, 320, {40, 180, 200}), 50);
  EXPECT_GT(CountShades(fed, 380, 150, 640, 164, {90, 210, 90}), 1000);
}

}  // namespace
