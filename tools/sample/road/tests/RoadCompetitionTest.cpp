// The road's stops of competition: the arena and the ranking boards.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
// reply with seven opponents, the prize and the battle log, no button of the
// top bar over it; the seventh opponent's view button asks for that player,
// whose window fills with the server's answer (the waiting box gone; the stop
// goes on only once the player's record, companions, line-up and worn items
// are there and the window shows the opponent's hero) and whose close button
// brings the arena back. 兑换 claims the
// prize, 排行榜 asks for the ranking board, whose close button leaves the
// main screen; the arena opened again asks anew, finds the prize claimed,
// and its close button brings the main screen back.
TEST(SampleRoad, Arena) {
  TempFolder pictures;
  SRoadRun run("arena", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names arena = {"arena"};
  Screens stop = {{"map", {}},
                  {"arena", arena},
                  {"viewing", {"background", "inspect role"}},
                  {"arena again", arena},
                  {"prize claimed", arena},
                  {"ranking board from the arena", {"background", "ranking board"}},
                  {"board closed", {}},
                  {"arena reopened", arena}};
  stop.insert(stop.end(), kBackOnTheMainScreen.begin(), kBackOnTheMainScreen.end());
  EXPECT_EQ(run.screens, ToTheFirstMapAnd(stop));
  // The first opponent row selected, the second plain; the lost defence on
  // the log's top row and the lost challenge below it offer their
  // counter-attack.
  ExpectScreenPixels(run.folder + "arena.png",
                     {
                         {310, 121, {150, 110, 40}, "the selected opponent row"},
                         {310, 159, {46, 52, 70}, "the next opponent row"},
                         {850, 497, {170, 40, 30}, "the lost defence's counter-attack"},
                         {850, 532, {170, 40, 30}, "the lost challenge's counter-attack"},
                     },
                     false);
  // Both counter-attack buttons bear their pale caption on the red (whose
  // blue is 30, the rim's 90): the second row's cell, built once the arena
  // shows, as the first.
  const SPicture arenaPicture = ReadPicture(run.folder + "arena.png");
  ASSERT_FALSE(arenaPicture.empty());
  const auto captionPoints = [&arenaPicture](int top) {
    int points = 0;
    for (int y = top; y < top + 31; ++y) {
      for (int x = 846; x < 938; ++x) points += arenaPicture.At(x, y)[2] > 120 ? 1 : 0;
    }
    return points;
  };
  EXPECT_GT(captionPoints(483), 150) << "the first counter-attack's caption";
  EXPECT_GT(captionPoints(518), 150) << "the second counter-attack's caption";
  ExpectTopBarHidden(run.folder + "arena.png", false);
  // The stamina and a challenge's cost in their yellow digits: the
  // character's 30 and the arena kind's 5.
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  for (const char* digits : {"lab_top_zi2 30", "lab_top_zi1 5"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), digits), texts.end()) << digits;
  }
  ExpectTopBarHidden(run.folder + "arena_again.png", false);
  // The inspect window hides the bar with its toggle: its own close leads back.
  ExpectTopBarHidden(run.folder + "viewing.png", false);
  const nettest::Bytes arenaBoard = nettest::CTagged().UChar(0).UChar(2);
  EXPECT_EQ(RequestsOf(run.game, 40201),
            (std::vector<nettest::Bytes>{arenaBoard, nettest::CTagged().UChar(0).UChar(1), arenaBoard}));
  const nettest::Bytes query = nettest::CTagged().UChar(1).UChar(1).UChar(0);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_DeadWarGetBoardPrize),
            (std::vector<nettest::Bytes>{query, nettest::CTagged().UChar(0).UChar(1).UChar(0), query}));
  // The seventh row is the first opponent of the second list.
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_ApplyPlayerInfo),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(0).ULong(sample::kArenaFirstOpponent)}));
  // The battle log: asked for once as the game starts and after each of the
  // four board replies (the first map's ranking among them).
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_PlayerEventLog).size(), 5u);
}

// Stop "pvp": the first opponent's challenge (40204) enters the arena fight,
// whose field holds the opponent's two fighters (the stop's screen "pvp
// fight" checks them on the map); the countdown ends it, the board hears it
// lost against the opponent challenged (40203), and the server's lost arena
// battle shows the failure dialog (the battle's end reported, 30213). The
// HUD's auto-fight button beside it switches the auto fight on again, with
// its banner; the dialog's summoning button leaves the fight for the first
// map, where the soul summoning opens and the auto fight, with its banner,
// has ended with the fight.
TEST(SampleRoad, PvpFightsTheChallengedOpponentAndLeavesForTheSummoning) {
  TempFolder pictures;
  SRoadRun run("pvp", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names fight = {"battle hud", "direction pad"};
  const Names autoFight = {"battle hud", "direction pad", "auto-fight banner"};
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"map", {}},
                                           {"arena", {"arena"}},
                                           {"pvp fight", fight},
                                           {"pvp lost", fight},
                                           {"auto fight after the fight", autoFight},
                                           {"summoning after the fight", {"background", "summon"}}}));
  // The own figure (profession 1, red) stands on the left half of the field,
  // the opponent's hero (profession 2, blue) and its companion (profession 3,
  // green) on the right half. The fight places both opponents at one point,
  // so either may stand before the other and hide it: together they show.
  const SPicture field = ReadPicture(run.folder + "pvp_fight.png");
  ASSERT_FALSE(field.empty());
  const std::vector<int> own = {200, 60, 50};
  const std::vector<int> opponents[] = {{60, 110, 210}, {70, 170, 80}};
  // The field between the top panels and the pad, its left and right halves.
  EXPECT_GT(CountShades(field, 0, 250, 480, 500, own), 20) << "own figure";
  EXPECT_EQ(CountShades(field, 480, 250, 960, 500, own), 0) << "own figure";
  int shown = 0;
  for (const std::vector<int>& colour : opponents) {
    shown += CountShades(field, 480, 250, 960, 500, colour);
    EXPECT_EQ(CountShades(field, 0, 250, 480, 500, colour), 0) << "opponent";
  }
  EXPECT_GT(shown, 40) << "opponents";
  // The failure dialog's ways and its close stand on its frame's inner
  // panel: the rim, 26 points wide at the left and right, shows whole.
  const SPicture lost = ReadPicture(run.folder + "pvp_lost.png");
  ASSERT_FALSE(lost.empty());
  const std::vector<int> rim = {200, 170, 100};
  EXPECT_EQ(CountShades(lost, 200, 180, 226, 460, rim), 26 * 280) << "left rim";
  EXPECT_EQ(CountShades(lost, 734, 180, 760, 460, rim), 26 * 280) << "right rim";
  // The first row is the nearest opponent, the last of the board's list.
  const uint32_t challenged = sample::kArenaFirstOpponent + sample::kArenaOpponents - 1;
  const nettest::Bytes opponent = nettest::CTagged().ULong(challenged).UChar(0);
  EXPECT_EQ(RequestsOf(run.game, 40204), std::vector<nettest::Bytes>{opponent});
  EXPECT_EQ(RequestsOf(run.game, 40203), std::vector<nettest::Bytes>{opponent});
  EXPECT_EQ(RequestsOf(run.game, 30213).size(), 1u);
}

// Stop "pvp closed": after the lost arena fight the failure dialog's close
// leaves the fight for the first map, where the main screen shows with no
// frame over it (the common background that leaving the battle's view put
// up goes with the dialog: no dialog opens on it) and its system button opens
// the settings.
TEST(SampleRoad, PvpClosedReturnsToTheMainScreen) {
  TempFolder pictures;
  SRoadRun run("pvp closed", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  const Names fight = {"battle hud", "direction pad"};
  Screens stop = {{"map", {}},
                  {"arena", {"arena"}},
                  {"pvp fight", fight},
                  {"pvp lost", fight},
                  {"auto fight after the fight", {"battle hud", "direction pad", "auto-fight banner"}}};
  stop.insert(stop.end(), kBackOnTheMainScreen.begin(), kBackOnTheMainScreen.end());
  EXPECT_EQ(run.screens, ToTheFirstMapAnd(stop));
  ExpectOwnFigureOnABrightMap(run.folder + "main_screen.png");
  // Neither the background's ground nor its frame covers the map: the rim
  // (28 points wide) and the panel would fill their boxes, while a few of the
  // map's figures' points have their colours.
  const SPicture map = ReadPicture(run.folder + "main_screen.png");
  ASSERT_FALSE(map.empty());
  EXPECT_EQ(CountShades(map, 0, 0, 960, 100, {30, 60, 110}), 0) << "the ground";
  EXPECT_LT(CountShades(map, 180, 100, 780, 560, {210, 170, 90}), 100) << "the frame's rim";
  EXPECT_LT(CountShades(map, 208, 120, 752, 540, {50, 36, 24}), 100) << "the frame's panel";
  EXPECT_EQ(RequestsOf(run.game, 30213).size(), 1u);
}

// Stop "boards": the top bar's ranking button shows the board as it stands
// (nothing asked): the arena ranking the first map brought, with the own
// power; its level tab asks for board 7 and opens on the reply.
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

// Stop "dead war": the top bar's button opens the run (30221) and the
// overview enters it (30222); the first gate's groups show their gate kinds
// and the first is chosen (30228); the scripted battle is won with two stars
// and touching the result goes on (30222); the offer's attack bonus is
// taken (30226) and the next gate's groups drop in; their close leaves the
// run for the map, where the own figure stands on the undimmed map.
TEST(SampleRoad, DeadWar) {
  TempFolder pictures;
  SRoadRun run("dead war", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  // The main screen and its top bar stay under every screen.
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"map", {}},
                                           {"overview", {"dead-war backdrop", "dead-war overview"}},
                                           {"groups", {"dead-war backdrop", "dead-war groups"}},
                                           {"battle", {"battle screen"}},
                                           {"third bout", {"battle screen"}},
                                           {"won", {"battle screen", "dead-war result"}},
                                           {"bonus", {"dead-war bonus"}},
                                           {"next gate", {"dead-war groups"}},
                                           {"map after the dead war", {}}}));
  ExpectScreenPixels(run.folder + "dead_war_overview.png", {{820, 570, {170, 40, 30}, "the enter button"}}, false);
  // Each group's picture turned to its gate kind: breaking through, slaying, traps.
  ExpectScreenPixels(run.folder + "dead_war_groups.png",
                     {{180, 380, {200, 120, 40}, "the normal group's gate"},
                      {480, 380, {170, 40, 50}, "the middle group's gate"},
                      {780, 380, {60, 140, 90}, "the hard group's gate"}},
                     false);
  // Each gate picture carries its kind's name (破关, 击杀, 机关) in dark ink.
  const SPicture groups = ReadPicture(run.folder + "dead_war_groups.png");
  for (int left : {66, 336, 606}) EXPECT_GT(CountShades(groups, left, 260, left + 240, 370, {60, 30, 10}), 200) << left;
  // The run's star counts and bonuses each follow their caption, on the
  // groups and on the bonus offer.
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  for (const char* caption : {"caption_xing_1 总星数", "caption_xing_2 本场星数", "caption_jiaxue 气血",
                              "caption_jiagong 攻击", "caption_jiafang 防御", "caption_zi1 本场星数",
                              "caption_zi2 可用星数"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), caption), texts.end()) << caption;
  }
  // The result's boards carry their words (本关, 胜利, 本关得星 and the rows').
  const SPicture won = ReadPicture(run.folder + "dead_war_won.png");
  for (int top : {120, 220, 330, 390, 450}) EXPECT_GT(CountShades(won, 220, top, 480, top + 40, {255, 255, 255}), 40) << top;
  ExpectScreenPixels(run.folder + "dead_war_won.png",
                     {{628, 178, {28, 36, 56}, "the won mark"},
                      {420, 290, {255, 210, 40}, "the first lit star"},
                      {470, 290, {255, 210, 40}, "the second lit star"}},
                     false);
  // The third offer costs more stars than the run has: no button picture.
  ExpectScreenPixels(run.folder + "dead_war_bonus.png",
                     {{260, 380, {170, 40, 30}, "the life offer"}, {470, 380, {170, 40, 30}, "the attack offer"}},
                     false);
  // The texts, boards, buttons and gates stand on the frames' fill: the
  // overview's left rim (24 to 66) and foot (588 to 616) and the groups'
  // side rims (24 to 63, 829 to 868) show whole.
  const SPicture overview = ReadPicture(run.folder + "dead_war_overview.png");
  ASSERT_FALSE(overview.empty());
  const std::vector<int> rim = {210, 170, 90};
  EXPECT_EQ(CountShades(overview, 26, 60, 64, 440, rim), 38 * 380) << "the overview's left rim";
  EXPECT_EQ(CountShades(overview, 560, 590, 890, 614, rim), 330 * 24) << "the overview's foot";
  EXPECT_EQ(CountShades(groups, 26, 52, 61, 530, rim), 35 * 478) << "the groups' left rim";
  EXPECT_EQ(CountShades(groups, 831, 80, 866, 530, rim), 35 * 450) << "the groups' right rim";
  ExpectOwnFigureOnABrightMap(run.folder + "map_after_the_dead_war.png");
  const std::vector<nettest::Bytes> bare = {nettest::Bytes{}};
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_DeadWarOpenDlg), bare);
  EXPECT_EQ(RequestsOf(run.game, 30222), (std::vector<nettest::Bytes>{{}, {}}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_DeadWarSelGroupRtPrepare),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(0).Get()}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_DeadWarGateAttrAdd),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(1).Get()}));
}

}  // namespace
