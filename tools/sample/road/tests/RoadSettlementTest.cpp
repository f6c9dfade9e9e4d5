// The road's stop after the camp's mission: its settlement and the card flip.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/battle/playback/BattleRandAwardRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

SBattleRandAward_C_GS Draw(uint8_t type, int32_t mission) {
  SBattleRandAward_C_GS request;
  request.m_Kind = type;
  request.m_Step = 6;
  request.m_StageID = mission;
  return request;
}

// Stop "settlement": the camp's mission won, its settlement shows the
// stars, the rewards and at last its confirm button; the confirm asks for the
// card-flip set (30209 type 0 with the mission), the card flip shows its six
// cards; the start asks for the free draw (type 1), the highlight rolls for
// two seconds, the server's card 2 is marked, and the first result row
// reads 获得 and its item, the draw taken (type 2). The close shows the
// dungeon end's question; leaving it brings the first map back.
TEST(SampleRoad, Settlement) {
  TempFolder pictures;
  SRoadRun run("settlement", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  ASSERT_GE(run.screens.size(), 5u);
  EXPECT_EQ(Screens(run.screens.end() - 5, run.screens.end()),
            (Screens{{"settlement", {"settlement"}},
                     {"card flip", {"card flip"}},
                     {"card drawn", {"card flip"}},
                     {"dungeon end", {"battle hud", "direction pad", "dungeon end"}},
                     {"back on the first map", {"main", "main up"}}}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleRandAward),
            (std::vector<nettest::Bytes>{BytesOf(Draw(0, sample::kCampMission)), BytesOf(Draw(1, -1)),
                                         BytesOf(Draw(2, -1))}));

  // Three gold stars on the settlement, each apart from the others where the
  // settlement gathers them (centres 371,173, 434,160 and 395,214); the
  // third card (index 2) framed in gold once drawn, not before.
  const std::vector<int> star = {255, 210, 40};
  const std::vector<int> mark = {255, 220, 80};
  ExpectScreenPixels(run.folder + "settlement.png", {{371, 173, star, "the first star"},
                                                     {434, 160, star, "the second star"},
                                                     {395, 215, star, "the middle star"}},
                     false);
  const SPicture settled = ReadPicture(run.folder + "settlement.png");
  ASSERT_FALSE(settled.empty());
  for (const auto& [x, y] : {std::pair{402, 166}, std::pair{383, 193}, std::pair{414, 187}}) {
    EXPECT_FALSE(IsShadeOf(settled.At(x, y), star)) << "between two stars at " << x << "," << y;
  }
  // The cultivation row's blue orb beside its blue digits.
  ExpectScreenPixels(run.folder + "settlement.png", {{580, 310, {80, 130, 230}, "the cultivation's orb"}}, false);
  // The dungeon end's question and buttons stand on its frame.
  ExpectScreenPixels(run.folder + "dungeon_end.png", {{30, 600, {24, 28, 40}, "the dungeon end's frame"}}, false);
  ExpectScreenPixels(run.folder + "card_drawn.png", {{346, 150, mark, "the marked card's frame"}}, false);
  const SPicture drawn = ReadPicture(run.folder + "card_drawn.png");
  const SPicture before = ReadPicture(run.folder + "card_flip.png");
  ASSERT_FALSE(drawn.empty());
  ASSERT_FALSE(before.empty());
  EXPECT_FALSE(IsShadeOf(before.At(346, 150), mark));
  // The draws' panel is one ground: by its left edge, where the result rows
  // begin, as in its middle (no empty box inside a broad rim).
  EXPECT_EQ(before.At(130, 400), before.At(480, 400));
  EXPECT_EQ(before.At(830, 520), before.At(480, 400));
  EXPECT_FALSE(IsShadeOf(drawn.At(200, 150), mark));
  EXPECT_GT(CountShades(drawn, 340, 90, 472, 222, mark), 1000);
}

}  // namespace
