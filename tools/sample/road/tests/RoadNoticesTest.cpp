// The road's stop of the main screen's notices: the centre bar, the chat
// strip and the level-up dialog.

#include <gtest/gtest.h>

#include <vector>

#include "game/dialogs/social/CClientChat.h"
#include "tools/sample/road/tests/RoadRun.h"

namespace {

// Stop "notices": through GM rights the server sends its notices; with the
// chat window closed the centre bar runs the announcement over the map and
// the main screen's strip shows the newest chat rows; a level-up then shows
// its dialog over the chat window and a tap closes it.
TEST(SampleRoad, NoticesShowTheCentreBarTheChatRowsAndTheLevelUp) {
  TempFolder pictures;
  SRoadRun run("notices", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names chat = {"background", "chat"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"notices chat button", {}},
                                           {"notices gm", chat},
                                           {"centre bar", {}},
                                           {"level up gm", chat},
                                           {"level up", {"background", "chat", "level up"}},
                                           {"level up closed", chat}}));
  // The announcement's white text inside the centre bar's strip; the world
  // rows in their channel's colour in the strip at the bottom left.
  const SPicture bar = ReadPicture(run.folder + "centre_bar.png");
  ASSERT_FALSE(bar.empty());
  EXPECT_GT(CountShades(bar, 202, 58, 758, 110, {255, 255, 255}), 40);
  const gx::_gxColor3B world = CClientChat::GetChannelColor(CClientChat::kWorld);
  EXPECT_GT(CountShades(bar, 0, 572, 376, 630, {world.r, world.g, world.b}), 200);
  // The level-up dialog's blue titles over the chat window, gone once it was tapped.
  const SPicture levelUp = ReadPicture(run.folder + "level_up.png");
  ASSERT_FALSE(levelUp.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> title = {40, 70, 120};
  EXPECT_GT(CountShades(levelUp, 500, 170, 760, 330, title), 2000);
  EXPECT_LT(CountShades(run.last, 500, 170, 760, 330, title), 100);
}

}  // namespace
