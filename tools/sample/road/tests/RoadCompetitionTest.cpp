// The road's stops of competition: the arena and the ranking boards.

#include <gtest/gtest.h>

#include <vector>

#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameArena.h"

namespace {

// Stop "arena": the top bar's arena button asks the centre server for the
// arena board and the game server for the prize; the arena opens on the
// reply with seven opponents, the prize and the battle log; the seventh
// opponent's view button asks for that player.
TEST(SampleRoad, Arena) {
  TempFolder pictures;
  SRoadRun run("arena", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"map", {}},
                                           {"arena", {"arena"}},
                                           {"viewing", {"waiting", "background", "inspect role"}}}));
  // The first opponent row selected, the second plain; the lost defence on
  // the log's top row offers its counter-attack.
  ExpectScreenPixels(run.folder + "arena.png",
                     {
                         {310, 121, {150, 110, 40}, "the selected opponent row"},
                         {310, 159, {46, 52, 70}, "the next opponent row"},
                         {850, 497, {170, 40, 30}, "the counter-attack button"},
                     },
                     false);
  EXPECT_EQ(RequestsOf(run.game, 40201), (std::vector<nettest::Bytes>{nettest::CTagged().UChar(0).UChar(2)}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_DeadWarGetBoardPrize),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(1).UChar(1).UChar(0)}));
  // The seventh row is the first opponent of the second list.
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_ApplyPlayerInfo),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(0).ULong(sample::kArenaFirstOpponent)}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_PlayerEventLog).size(), 2u);
}

// Stop "boards": the top bar's ranking button shows the board as it stands
// (nothing asked), its level tab asks for board 7 and opens on the reply.
TEST(SampleRoad, Boards) {
  TempFolder pictures;
  SRoadRun run("boards", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names board = {"background", "ranking board"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"map", {}}, {"ranking board", board}, {"level board", board}}));
  // The level board's first row selected, the fourth plain.
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(run.At(495, 194), (std::vector<int>{150, 110, 40, 255}));
  EXPECT_EQ(run.At(495, 326), (std::vector<int>{46, 52, 70, 255}));
  EXPECT_EQ(RequestsOf(run.game, 40201), (std::vector<nettest::Bytes>{nettest::CTagged().UChar(7).UChar(1)}));
}

}  // namespace
