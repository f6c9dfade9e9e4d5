// The road's stops of the world boss and of the chat's item link: the boss
// list from the main screen's button, the go into the boss's scene with its
// countdown and the fight panel, the ranking, the scene's leave; the link
// picker of the chat window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game/data/TextConvert.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SceneCopyRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameBoss.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

// Stop "boss": the list selects the running activity; the go (32182) and the
// ranking request (32183) each name it once; the go takes the player into
// the boss's scene, whose rule and lists show the fight panel; the countdown
// replaces the go button and the ranking shows the server's four hitters.
// With the list and the ranking closed the panel stays open on the boss's
// map until the scene's leave (30935) takes the player back to the first
// map, which ends the boss's rule and hides the panel: the fall in the camp
// asks the camp's revive (not the boss's, which has no refusal), and the
// refusal gives the mission up (30211) and leads back to the first map; no
// revive (30702) is sent.
TEST(SampleRoad, BossGoesToTheRunningActivityAndViewsItsRanking) {
  TempFolder pictures;
  SRoadRun run("boss", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  Screens screens = ToTheFirstMapAnd({{"boss button", {}},
                                      {"boss list", {"world boss"}},
                                      {"boss entered", {"world boss", "boss panel"}},
                                      {"boss countdown", {"world boss", "boss panel"}},
                                      {"boss ranking", {"world boss", "boss panel", "boss ranking"}},
                                      {"boss map", {"boss panel"}},
                                      {"boss left", {}},
                                      {"camp gate", {}}});
  screens.insert(screens.end(), {{"mission", {}},
                                 {"mission fight", {"battle hud", "direction pad"}},
                                 {"revive question", {"message box"}},
                                 {"back on the first map", {"main", "main up"}}});
  EXPECT_EQ(run.screens, screens);
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleMissionBegin),
            (std::vector<nettest::Bytes>{nettest::CTagged().ULong(sample::kCampMission).UChar(0).UChar(0).Get()}));
  std::vector<SCENE_ID> entered;
  for (const auto& room : RecordsHeard<SCC2GS_EnterRoomReturn>(run.game.Requests(), NMSG_C_GS_SCENE_EnterRoomReturn))
    entered.push_back(room.m_SceneID);
  EXPECT_EQ(std::count(entered.begin(), entered.end(), sample::kSampleBossScene), 1);
  const auto left = RecordsHeard<SSceneCopyRequest>(run.game.Requests(), NMSG_C_GS_SCENE_LeaveCopy);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].m_MapID, sample::kSampleBossScene.m_MapID);
  EXPECT_TRUE(RequestsOf(run.game, NMSG_C_GS_RELIVE_TxpReLive).empty());
  for (uint16_t id : {NMSG_C_GS_BOSS_Enter, NMSG_C_GS_BOSS_AskRanking}) {
    const auto asks = RecordsHeard<SSimpleComMsg>(run.game.Requests(), id);
    ASSERT_EQ(asks.size(), 1u) << id;
    EXPECT_EQ(asks[0].m_ULongList, std::vector<uint32_t>{sample::kSampleBossActivity}) << id;
  }
  // The selected row's frame and the go button's red on the list; the
  // countdown's panel without it; the ranking's rows.
  const SPicture list = ReadPicture(run.folder + "boss_list.png");
  ASSERT_FALSE(list.empty());
  EXPECT_GT(CountShades(list, 420, 510, 600, 566, {170, 40, 30}), 1000);
  const SPicture countdown = ReadPicture(run.folder + "boss_countdown.png");
  ASSERT_FALSE(countdown.empty());
  EXPECT_LT(CountShades(countdown, 420, 510, 600, 566, {170, 40, 30}), 100);
  // The list hides the fight panel under it: between its title and its rows
  // only its frame's ground shows, none of the panel's ranking text.
  int seeThrough = 0;
  for (int y = 40; y < 86; ++y) {
    for (int x = 60; x < 340; ++x) {
      const std::vector<int> pixel = countdown.At(x, y);
      if (std::abs(pixel[0] - 44) + std::abs(pixel[1] - 34) + std::abs(pixel[2] - 28) > 6) ++seeThrough;
    }
  }
  EXPECT_EQ(seeThrough, 0) << "the fight panel shows through the boss list";
  const SPicture ranking = ReadPicture(run.folder + "boss_ranking.png");
  ASSERT_FALSE(ranking.empty());
  // The fight panel's gold frame at the top left of the boss's map; gone
  // from the first map after the leave.
  const SPicture bossMap = ReadPicture(run.folder + "boss_map.png");
  const SPicture back = ReadPicture(run.folder + "boss_left.png");
  ASSERT_FALSE(bossMap.empty());
  ASSERT_FALSE(back.empty());
  EXPECT_GT(CountShades(bossMap, 0, 16, 402, 400, {210, 170, 90}), 10000);
  EXPECT_LT(CountShades(back, 0, 16, 402, 400, {210, 170, 90}), 500);
  // The panel keeps clear of the main screen's left panel and buttons.
  EXPECT_EQ(OverlapsPictured(run.output, {"boss map"}), std::vector<std::string>{});
}

// Stop "link": the line typed, longer than the input, shows its end inside
// the input's box while the player types; the picker lists the bag; the pick
// puts the potion's link after the line, which shows its start inside the
// box; both go out, the link at grade 1 (goods' records carry no quality
// byte), and the link comes back drawn as a link.
TEST(SampleRoad, LinkSendsAPickedBagItemAndItComesBackAsALink) {
  TempFolder pictures;
  SRoadRun run("link", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"link chat button", {}},
                                           {"link chat window", {"background", "chat"}},
                                           {"link typed", {"background", "chat"}},
                                           {"link picker", {"background", "chat", "item picker"}},
                                           {"link inserted", {"background", "chat"}},
                                           {"link sent", {"background", "chat"}}}));
  std::vector<std::string> sent;
  for (const auto& line : RecordsHeard<SCC2CS_ChanelChat>(run.game.Requests(), NMSG_C_CS_CHAT_ChanelChat))
    sent.push_back(line.m_strText);
  const std::string potion = std::to_string(30000 + sample::kPotionID);
  const std::string line = "大家好，我刚到奥利克斯，请多关照！";
  EXPECT_EQ(sent, std::vector<std::string>{UTF8ToGB18030(line + "[金疮药^" + potion + "@1|]")});
  // The input's text was pictured in its box (ReachedTheStop) as typed and
  // with the link.
  const std::vector<std::string> texts = TextsInTheirBoxes(run.output);
  for (const std::string& shown : {line, line + "[金疮药^" + potion + "]"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), "chat_input " + shown), texts.end()) << shown;
  }
  const SPicture picker = ReadPicture(run.folder + "link_picker.png");
  ASSERT_FALSE(picker.empty());
}

}  // namespace
