// The road's stop of the team expedition: the helper guide leads into the
// selection, whose dungeon and recruiting team lead into the team room.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/ChatRecords.h"
#include "game/protocol/TeamMessageRecords.h"
#include "game/protocol/TeamTerraceRecords.h"
#include "tools/sample/road/tests/RoadRun.h"
#include "tools/sample/servers/SampleGameExpedition.h"

namespace {

nettest::Bytes TerraceRequest(uint32_t dungeon) {
  SCC2CS_RequestTeamTerraceInfo_ZhaoMu request;
  request.m_RequestKind = 1;
  request.m_DungeonID = dungeon;
  return BytesOf(request);
}

// Stop "expedition": the player opens the guide (助), its third category
// (组队) and its entry: the selection asks for chapter 10009 (30214) and, on
// its three dungeons, for the first one's recruiting teams (40232). The
// second dungeon asks for its own; its first team and 加入 apply to that
// team's captain (30054). The server joins the player to the team of three
// and names the room's dungeon: the room shows the three members over the
// dead war's backdrop. The greeting typed into the room's chat goes out on
// the team channel (40102) and comes back as the room's newest line.
TEST(SampleRoad, Expedition) {
  TempFolder pictures;
  SRoadRun run("expedition", pictures.path());
  ASSERT_TRUE(ReachedTheStop(run));
  EXPECT_EQ(run.screens, ToTheFirstMapAnd({{"expedition guide button", {}},
                                           {"expedition guide", {"background", "helper guide"}},
                                           {"guide expedition", {"background", "helper guide"}},
                                           {"expedition selection", {"expedition selection"}},
                                           {"expedition dungeon", {"expedition selection"}},
                                           {"expedition team", {"expedition selection"}},
                                           {"team room", {"dead-war backdrop", "team room"}},
                                           {"team room chat", {"dead-war backdrop", "team room"}}}));

  S_C_GS_BattleMission_Zhang chapter;
  chapter.m_ChapterID = sample::kExpeditionChapter;
  chapter.m_bNotHeld = true;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_BattleMissionZhang), std::vector<nettest::Bytes>{BytesOf(chapter)});
  const uint32_t chosen = sample::kFirstExpeditionDungeon + 1;
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_CS_TEAM_RequestTeamTerraceInfo_ZhaoMu),
            (std::vector<nettest::Bytes>{TerraceRequest(sample::kFirstExpeditionDungeon), TerraceRequest(chosen)}));
  SApplyTeamRequest apply;
  apply.m_TargetID = sample::RecruiterOf(chosen, 1);
  apply.m_Name = UTF8ToGB18030("云中鹤");
  EXPECT_EQ(RequestsOf(run.game, NMSG_C_GS_ApplyTeam), std::vector<nettest::Bytes>{BytesOf(apply)});
  std::vector<std::pair<uint8_t, std::string>> said;
  for (const auto& line : RecordsHeard<SCC2CS_ChanelChat>(run.game.Requests(), NMSG_C_CS_CHAT_ChanelChat))
    said.emplace_back(line.m_Channel, line.m_strText);
  EXPECT_EQ(said, (std::vector<std::pair<uint8_t, std::string>>{{3, UTF8ToGB18030("你好")}}));

  // The guide's go button carries its word 前往 on the third category too.
  const SPicture guide = ReadPicture(run.folder + "guide_expedition.png");
  ASSERT_FALSE(guide.empty());
  EXPECT_GT(CountShades(guide, 765, 152, 880, 196, {255, 240, 210}), 40);
  ExpectScreenPixels(run.folder + "expedition_dungeon.png",
                     {{250, 220, {40, 60, 110}, "the chosen dungeon's row, highlighted"},
                      {250, 120, {24, 28, 40}, "the first dungeon's row, no longer"},
                      {466, 206, {190, 50, 40}, "the first team's mark of kind 1"},
                      {466, 270, {240, 220, 60}, "the second team's mark of kind 2"},
                      {900, 205, {40, 60, 110}, "the first team's row, selected"}});
  ExpectScreenPixels(run.folder + "team_room.png",
                     {{130, 225, {200, 60, 50}, "the captain's figure"},
                      {383, 225, {60, 110, 210}, "the second member's figure"},
                      {636, 225, {200, 60, 50}, "the own figure"},
                      {460, 50, {210, 215, 230}, "the first drop's icon"},
                      {484, 230, {190, 50, 40}, "the second place's kick button"},
                      {28, 356, {240, 220, 60}, "the first place's fighting-power picture"},
                      {860, 145, {60, 90, 150}, "the ready button of a member"},
                      {860, 205, {24, 28, 40}, "no start button"}});
  // The greeting's row, in the team channel's colour, above the input.
  const SPicture room = ReadPicture(run.folder + "team_room.png");
  ASSERT_FALSE(room.empty());
  ASSERT_FALSE(run.last.empty());
  const std::vector<int> team = {60, 193, 232};
  EXPECT_EQ(CountShades(room, 20, 520, 400, 556, team), 0);
  EXPECT_GT(CountShades(run.last, 20, 520, 400, 556, team), 40);
}

}  // namespace
