// The road's stops of missions and tasks: the camp's mission and its paid
// revive, the main task and its hand-in at the chief's shop, the daily task,
// and the world map's walk to the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/SceneId.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/TaskRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameShop.h"
#include "tools/sample/servers/SampleGameTasks.h"
#include "tools/sample/tree/SampleMainScreen.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

const Names kControls = {"battle hud", "direction pad"};

// The screens to the first map, then those of the way into the camp's
// mission to the start of its fight, then the ones given. The banner plays
// over the bare mission map; the HUD comes after it.
Screens IntoTheCampAnd(Screens more) {
  Screens screens = kToTheFirstMap;
  screens.insert(screens.end(), {{"camp gate", {"main", "main up"}}, {"mission", {}}, {"mission fight", kControls}});
  screens.insert(screens.end(), more.begin(), more.end());
  return screens;
}

// Stop "mission": the player taps the camp's gate; next to it the talk is
// asked for with the gate's object id, and the server's order (35218 kind 0,
// mission 101) takes the player into the camp: the mission map is built,
// stage 1 starts in area 1 with its first bandits and the start banner
// (the stop's screen checks the stage, the state, the walking area and the
// monsters); once the banner has gone the HUD shows and the bandits' AI
// runs: one walks towards the player, and the held attack hurts one.
// Nothing is reported while the mission runs.
TEST(SampleRoad, StopMissionEntersTheCampFromItsGate) {
  SRoadRun run("mission");
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, IntoTheCampAnd({{"bandit walks", kControls}, {"bandit struck", kControls}}));
  // The HUD's target panel, which shows once a bandit is struck, stands
  // clear of the camp's kill counter.
  EXPECT_EQ(OverlapsPictured(run.output, {"bandit walks", "bandit struck"}), std::vector<std::string>{});
  const std::vector<nettest::Bytes> commands = ObjectCommands(run.game);
  ASSERT_GE(commands.size(), 2u);
  const uint32_t gate = sample::kMapFigureObject + sample::kCampGateFigure.m_nRefreshID;
  EXPECT_EQ(commands[1], Command(177, {kSampleSelfObject, gate}));
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_GS_BattleMissionBegin).empty());
  // The last frame: the own figure (red) at birth point 1 of the mission map.
  ASSERT_FALSE(run.last.empty());
  EXPECT_TRUE(IsShadeOf(run.At(252, 430), {200, 60, 50}));
}

// The mean brightness (red, green and blue added) of the picture's top half,
// the map above the story's windows.
double TopBrightness(const SPicture& picture) {
  double sum = 0;
  int count = 0;
  for (int y = 0; y < picture.height / 2; y += 8) {
    for (int x = 0; x < picture.width; x += 8) {
      const std::vector<int> pixel = picture.At(x, y);
      sum += pixel[0] + pixel[1] + pixel[2];
      ++count;
    }
  }
  return count > 0 ? sum / count : 0;
}

// Stop "story": the GM command brings the guide's step into its mission and
// a story of kind 1; on the built mission map the story plays first,
// over a black tint that darkens the map, with no start banner; the tap
// through its line starts the mission with its banner and the tint fades.
TEST(SampleRoad, StopStoryPlaysBeforeTheGuidesMissionOverATint) {
  TempFolder pictures;
  SRoadRun run("story", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  ASSERT_GE(run.screens.size(), 2u);
  EXPECT_EQ(run.screens[run.screens.size() - 2].first, "story before the mission");
  EXPECT_EQ(run.screens[run.screens.size() - 2].second, (Names{"main up", "story"}));
  EXPECT_EQ(run.screens.back().first, "mission after the story");
  const SPicture story = ReadPicture(run.folder + "story_before_the_mission.png");
  ASSERT_FALSE(story.empty());
  ASSERT_FALSE(run.last.empty());
  EXPECT_LT(TopBrightness(story), 0.8 * TopBrightness(run.last));
}

// Stop "mission won": on through the camp's two stages, the attack held in
// every area, the pad pushed out of a cleared area and to the stage's exit,
// which starts the second stage, hides and plays the transfer's effect on
// the figure (the stop's screen "second stage" checks them); the last
// monster's fall ends the mission, which is reported once, rated 3 for a run
// under the 60 s of the camp.
TEST(SampleRoad, StopMissionWonReportsTheCampsResult) {
  SRoadRun run("mission won");
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleMissionBegin),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(sample::kCampMission).UChar(3).UChar(0).Get()}));
}

// Stop "revive": in the camp's mission the player stands still among the
// bandits until its figure falls. The revive question asks the price the
// server's factor sets for a first revive (the stop reads it); the player
// pays, the request (30702, mode 0) goes out once, the server grants it and
// sends the character's record: the figure stands again at its full HP with
// the revive's buffer and the HUD back, the price off its ingots and no gain
// rising over the screen. Once the revive's shield has gone the
// bandits fell the figure again; the question asks the doubled price, and the
// player refuses: the client gives the mission up (30211, rating 0), the
// server's answer leads out of it (35212 kind 2, which the client reports
// with 30213), and the first map is built again with the main screen up and
// the own figure on it at its full HP (the stop's last screen checks it).
TEST(SampleRoad, StopReviveBringsThePlayerBackForItsPrice) {
  TempFolder pictures;
  SRoadRun run("revive", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, IntoTheCampAnd({{"revive question", {"message box"}},
                                         {"revived", kControls},
                                         {"second revive question", {"message box"}},
                                         {"back on the first map", {"main", "main up"}}}));
  SCC2GS_TxpReLive request;
  request.m_Mode = 0;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_RELIVE_TxpReLive), (std::vector<nettest::Bytes>{BytesOf(request)}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleMissionBegin),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(sample::kCampMission).UChar(0).UChar(0).Get()}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleFinished).size(), 1u);

  // The question over the mission map, the HUD hidden; back on its feet the
  // HUD shows the own head and the HP bar full (red up to x 320).
  const std::vector<int> head = {200, 60, 50};
  const std::vector<int> attack = {156, 59, 43};
  const SPicture question = ReadPicture(run.folder + "revive_question.png");
  ASSERT_FALSE(question.empty());
  ExpectScreenPixels(run.folder + "revive_question.png",
                     {{250, 300, {200, 160, 90}, "the question's frame"}, {600, 355, {170, 40, 30}, "its cancel button"}},
                     false);
  EXPECT_FALSE(IsShadeOf(question.At(60, 60), head));
  EXPECT_FALSE(IsShadeOf(question.At(900, 560), attack));
  const SPicture paid = ReadPicture(run.folder + "revived.png");
  ASSERT_FALSE(paid.empty());
  ExpectScreenPixels(run.folder + "revived.png",
                     {{60, 60, head, "the own head"},
                      {900, 560, attack, "the attack button"},
                      {316, 32, {214, 40, 36}, "the HP bar's end"}},
                     false);
  EXPECT_FALSE(IsShadeOf(paid.At(324, 32), {214, 40, 36}));
  // No coins' yellow notice rises where gains rise.
  EXPECT_EQ(CountShades(paid, 360, 260, 480, 410, {230, 180, 30}), 0);

  // The second question asks 20 ingots over the fallen figure.
  ExpectScreenPixels(run.folder + "second_revive_question.png", {{250, 300, {200, 160, 90}, "the question's frame"}},
                     false);
  // The last frame: the first map with the main screen's panel where the
  // HUD's pad was, neither the HUD's head nor its attack button left.
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> panel = {sample::kMainPanelColour[0], sample::kMainPanelColour[1], sample::kMainPanelColour[2]};
  EXPECT_EQ(run.At(188, 456), (std::vector<int>{panel[0], panel[1], panel[2], 255}));
  EXPECT_FALSE(IsShadeOf(run.At(60, 60), head));
  EXPECT_FALSE(IsShadeOf(run.At(900, 560), attack));
  EXPECT_EQ(run.At(300, 30), (std::vector<int>{130, 177, 235, 255}));  // the first map's sky
}

// Stop "task": the main task's hand-in sign shows over the village chief;
// the task button walks the figure to him, where it asks for his talk, and
// the talk opens.
TEST(SampleRoad, TaskWalksToTheTaskNpcWhoseSignShows) {
  TempFolder pictures;
  SRoadRun run("task", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  Screens screens = ToTheFirstMapAnd({{"task sign", {}}});
  screens.emplace_back("task npc talk", kChiefTalk);
  EXPECT_EQ(run.screens, screens);
  const uint32_t chief = sample::kMapFigureObject + sample::kVillageChiefFigure.m_nRefreshID;
  const std::vector<nettest::Bytes> commands = ObjectCommands(run.game);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), Command(177, {kSampleSelfObject, chief}));
  // The talk's frame shows; the own figure stands by the chief, no longer
  // where the server placed it.
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(run.At(10, 430), (std::vector<int>{210, 170, 90, 255}));
  EXPECT_FALSE(IsShadeOf(run.At(476, 462), {200, 60, 50}));
}

// Stop "shop": the player taps the village chief and through his talk,
// which hands the main task in (30353); the chief then offers only his shop:
// the tap on his line opens it (30752), the server's list shows its goods,
// "next" turns to the second page and the herbs are bought there (30754).
TEST(SampleRoad, ShopHandsTheTaskInAndOpensTheChiefsShopAtItsSecondPage) {
  TempFolder pictures;
  SRoadRun run("shop", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  Screens screens = ToTheFirstMapAnd({{"village chief", {}}});
  screens.insert(screens.end(), {{"hand-in talk", kChiefTalk},
                                 {"hand-in answer", kChiefTalk},
                                 {"task handed in", {"main", "main up"}},
                                 {"shop talk", kChiefTalk},
                                 // The talk ended at once for the shop; the main
                                 // screen lies under it.
                                 {"shop", {"main", "main up", "npc shop"}},
                                 {"shop second page", {"main", "main up", "npc shop"}},
                                 {"bought", {"main", "main up", "npc shop"}}});
  EXPECT_EQ(run.screens, screens);
  // Before his shop the chief says his own line: the talk box is not empty.
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      std::string("label_left_talk ") + sample::kVillageChiefFigure.m_pTalk),
            texts.end());
  EXPECT_NE(*sample::kVillageChiefFigure.m_pTalk, '\0');
  const uint32_t chief = sample::kMapFigureObject + sample::kVillageChiefFigure.m_nRefreshID;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_HandInTask),
            (std::vector<nettest::Bytes>{nettest::CTagged().UChar(1).ULong(sample::kVillageChief).ULong(chief)
                                             .ULong(sample::kMainTaskID).ULong(0).UChar(0)}));
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_NormalShopOpen),
            (std::vector<nettest::Bytes>{
                nettest::CTagged().ULong(chief).Int(sample::kChiefShopID).UChar(0).UChar(0).Int(0)}));
  // The herbs bought: goods 13 for its 6 ingots.
  const auto bought = RecordsHeard<SCC2GS_NormalShopTrade>(run.game.Requests(), NMSG_C_GS_NormalShopBuy);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].m_GoodsID, sample::kFirstGoodsID + 13);
  EXPECT_EQ(bought[0].m_ShopID, sample::kChiefShopID);
  // The second page (the sample's item pictures): goods 10 (the chest) in the
  // first slot, 11 (the dragon blade) in the second, 12 (the spirit stone) in
  // the third and 13 (the herbs) in the fourth, over the shop's frame.
  ASSERT_FALSE(run.last.empty());
  const struct {
    int x, y;
    std::vector<int> rgb;
  } pixels[] = {
      {20, 300, {210, 170, 90}},  // the shop's frame
      {78, 120, {170, 100, 40}},  // the chest
      {383, 120, {120, 230, 250}},  // the blade
      {688, 120, {150, 240, 140}},  // the spirit stone
      {78, 275, {60, 170, 60}},   // the herbs
  };
  for (const auto& p : pixels) {
    const std::vector<int> at = run.At(p.x, p.y);
    EXPECT_EQ(std::vector<int>(at.begin(), at.begin() + 3), p.rgb) << p.x << "," << p.y;
  }
}

// Stop "daytask": the daily-task window shows the server's daily task, its
// rewards, its state and the day's count; it asked the server again. Taken,
// the task is under way when the window asks once more.
TEST(SampleRoad, DayTaskShowsTheServersDailyTaskAndCount) {
  TempFolder pictures;
  SRoadRun run("daytask", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"day task button", {}},
                                           {"day task", {"day task"}},
                                           {"day task under way", {"day task"}}}));
  // Once after the formula parameters, once on opening, once after taking
  // the task; every field 0.
  const nettest::Bytes question = {0x01, 0x00, 0x05, 0x80, 0x01, 0x00, 0x05, 0x80, 0x07, 0x80, 0x05, 0x80};
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_DayTaskList), (std::vector<nettest::Bytes>{question, question, question}));
  const auto taken = RecordsHeard<SCC2GS_BaseTaskInfo>(run.game.Requests(), NMSG_C_GS_AcceptTask);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].m_TaskID, sample::kDailyTaskID);
  // The window's frame, and the day's bar filled to its first fifth (1 of 5).
  ASSERT_FALSE(run.last.empty());
  EXPECT_TRUE(IsShadeOf(run.At(60, 300), {210, 170, 90}));
  EXPECT_TRUE(IsShadeOf(run.At(110, 172), {70, 190, 80}));
  EXPECT_FALSE(IsShadeOf(run.At(300, 172), {70, 190, 80}));
}

// Stop "map": the world map walks the figure from the village to the field,
// then one request for map 2 goes out and the field is built.
TEST(SampleRoad, MapWalksToTheFieldAndEntersIt) {
  TempFolder pictures;
  SRoadRun run("map", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"map button", {}}, {"world map", {"world map"}}, {"second map", {}}}));
  S_C_GS_GoMap field;
  field.m_SceneID = SCENE_ID(sample::kSecondMap, 0);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_SCENE_GoMap), (std::vector<nettest::Bytes>{BytesOf(field)}));
  // The world map showed the own figure on the village's button.
  const SPicture shown = ReadPicture(run.folder + "world_map.png");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.At(200, 484), (std::vector<int>{200, 60, 50, 255}));
  // The figure stands on the button's lower left corner, the name 村庄 in
  // the middle clear of it.
  const std::vector<int> caption = {255, 240, 192};
  EXPECT_EQ(CountShades(shown, 186, 455, 232, 500, caption), 0) << "村 under the figure";
  EXPECT_GT(CountShades(shown, 232, 455, 340, 500, caption), 50) << "村庄";
  // The field: grass where the village has its sky, the own figure where
  // the server placed it.
  ASSERT_FALSE(run.last.empty());
  EXPECT_EQ(run.At(300, 30), (std::vector<int>{61, 113, 51, 255}));
  EXPECT_EQ(run.At(476, 462), (std::vector<int>{200, 60, 50, 255}));
}

}  // namespace
