/*
 * Answers the expedition requests by installing handlers into a script's reply table. One function
 * wraps the chapter reply and sets the recruiting-list reply, and the other wraps the team
 * application reply. A wrapped handler is captured first and still gets the requests that are not
 * the expedition's. The link between the two is the captain's id: the recruiting list hands it out
 * with the dungeon and team number packed in, and an application brings it back to be unpacked.
 * Joining rewrites the shared team server under its mutex, while the chapter and the lists are
 * built afresh for each request.
 */
#include "tools/sample/servers/SampleGameExpedition.h"

#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/TeamTerraceRecords.h"
#include "tools/sample/servers/SampleGameStages.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleStageDialog.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

using namespace sample;

namespace {

using teamtest::Messages;

// Both tables are indexed from 0 while team numbers start at 1, hence the team - 1 in the lookups.
// Raising either count without adding a name leaves a null entry.
const char* const kDungeonNames[kExpeditionDungeons] = {"黑风洞", "断魂崖", "血龙潭"};
const char* const kCaptainNames[kRecruitingTeams] = {"萧远山", "慕容秋"};

// Accepts 10901 to 10903. Dungeon() indexes the name table and the drops with the id's offset from
// 10901, so ids from a client have to pass this check first.
bool IsDungeon(uint32_t id) {
  return id >= kFirstExpeditionDungeon && id < kFirstExpeditionDungeon + kExpeditionDungeons;
}

// The item-table id follows from the item id: drop 90 becomes 40090.
SGLItemInfo DungeonDrop(unsigned long long id, int icon, const char* nameUtf8) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_ExcelID = 40000 + static_cast<uint32_t>(id);
  item.m_Kind = 1;
  item.m_Icon = static_cast<uint32_t>(icon);
  item.m_StackCount = 1;
  item.m_Quality = 3;
  item.m_strName = UTF8ToGB18030(nameUtf8);
  return item;
}

// Dungeon n (0 to 2): level 10 more each, runs 0 of 3, n + 2 drops.
SGodMissionInfo Dungeon(uint32_t n) {
  SGodMissionInfo dungeon;
  dungeon.m_MissionID = kFirstExpeditionDungeon + n;
  dungeon.m_Name = UTF8ToGB18030(kDungeonNames[n]);
  dungeon.m_HeadPicture = SampleStageHeadName(n);
  dungeon.m_Stars = 0;
  // Levels 10, 20 and 30 for the three dungeons.
  dungeon.m_Level = static_cast<uint8_t>(10 * (n + 1));
  dungeon.m_RunsToday = 0;
  dungeon.m_FreeRuns = 3;
  const SGLItemInfo drops[] = {DungeonDrop(90, kSwordIcon, "玄铁剑"), DungeonDrop(91, kHelmetIcon, "龙鳞盔"),
                               DungeonDrop(92, kCoatIcon, "金丝甲"), DungeonDrop(93, kSwordIcon, "倚天剑")};
  // Takes the first n + 2 drops, so dungeon 0 shows two and dungeon 2 all four. A further dungeon
  // needs a longer array, or the range runs past its end.
  dungeon.m_Drops.assign(std::begin(drops), std::begin(drops) + n + 2);
  dungeon.m_Value1 = 500 * (n + 1);
  dungeon.m_Value2 = 800 * (n + 1);
  return dungeon;
}

SGodMissionListStruct Dungeons() {
  SGodMissionListStruct list;
  list.m_ChapterID = kExpeditionChapter;
  for (uint32_t n = 0; n < kExpeditionDungeons; ++n) list.m_Missions.push_back(Dungeon(n));
  return list;
}

// The recruiting teams of a dungeon: captain's id, the team's number, its
// name, its mark (1 and 2) and its size.
SCS2CC_ReturnTeamTerraceInfo_ZhaoMu Recruiting(uint32_t dungeon) {
  SCS2CC_ReturnTeamTerraceInfo_ZhaoMu reply;
  reply.m_Byte = 1;
  for (uint32_t team = 1; team <= kRecruitingTeams; ++team) {
    STeamTerrace_ZhaoRen entry;
    // Dungeon 10901 and team 2 give 109012. The client sends this id back when it applies, and the
    // application handler splits it again.
    entry.m_ID = RecruiterOf(dungeon, team);
    entry.m_Short = static_cast<unsigned short>(100 + team);
    entry.m_strText1 = UTF8ToGB18030(std::string(kCaptainNames[team - 1]) + "的队伍");
    entry.m_Value1 = team;
    entry.m_Bytes3 = {0, 0, 2, 0};
    reply.m_List.push_back(entry);
  }
  return reply;
}

// A member of a recruiting team: its fight power grows with its level.
STeamPlayerInfo Member(uint32_t id, const std::string& gbName, uint16_t level, uint8_t sex, uint8_t profession) {
  STeamPlayerInfo member;
  member.m_PlayerID = id;
  member.m_Name = gbName;
  member.m_Level = level;
  member.m_Kind2 = sex;
  member.m_Kind3 = profession;
  // Derived from the id, so the same member shows the same count on every join: 109012 gives 1.
  member.m_JoinCount = static_cast<int>(id % 7);
  // A captain of level 30 shows 1000 + 30 * 37 = 2110.
  member.m_ShowValue = static_cast<int>(1000 + level * 37);
  return member;
}

// The recruiting team of the captain with the player joined (showing its
// fight power): 35062, then the room's dungeon.
Messages JoinRecruitingTeam(teamtest::STeamServer& server, const nettest::SGameScript& session, uint32_t captain,
                            uint32_t fightPower) {
  // Undoes RecruiterOf: 109012 gives dungeon 10901 and team 2. The caller has already checked both
  // ranges, which the name lookups below rely on.
  const uint32_t dungeon = captain / 10;
  const uint32_t team = captain % 10;
  const nettest::SLoginCharacter& own = session.character;
  // Held to the end of the function, because the player, the team, its members and the next team
  // number are all replaced together.
  std::lock_guard<std::mutex> lock(server.m_Mutex);
  server.m_Self = Member(own.globalID, own.name, own.level, own.sex, own.profession);
  // Replaces the level formula's value with the real fight power. It has to come before the member
  // list is filled, since that list takes a copy of the player.
  server.m_Self.m_ShowValue = static_cast<int>(fightPower);
  // Starts from an empty team, so nothing of a team joined earlier remains.
  server.m_Team = STeamDataInfo();
  server.m_Team.m_TeamName = UTF8ToGB18030(std::string(kCaptainNames[team - 1]) + "的队伍");
  server.m_Team.m_MaxMember = 3;
  server.m_Team.m_MissionID = dungeon;
  // Each join uses up a number, so joining the same captain again makes a team with a new id.
  server.m_Team.m_Slots.m_TeamID = server.m_NextTeamID++;
  // The second member's id is the captain's plus 100, for example 109111 beside 109011, which lies
  // outside the range of the captains' ids (109011 to 109032).
  server.m_Members = {Member(captain, UTF8ToGB18030(kCaptainNames[team - 1]), 30, 1, 1),
                      Member(captain + 100, UTF8ToGB18030("林平之"), 24, 1, 2), server.m_Self};
  for (const STeamPlayerInfo& member : server.m_Members) server.m_Team.AddMember(member.m_PlayerID);
  server.m_Team.SetCaptain(captain);
  SJoinTeam join;
  join.m_TeamData = server.m_Team;
  join.m_Members = server.m_Members;
  return {{NMSG_GS_C_JoinTeam, teamtest::TeamBytes(join)},
          {NMSG_GS_C_GodMissionInfo, SampleMissionInfoPayload(Dungeon(dungeon - kFirstExpeditionDungeon))}};
}

}  // namespace

void AddSampleExpedition(nettest::SGameScript& script) {
  // Captured before the entry is replaced. If no handler was set, this is an empty function, which
  // the lambda tests before calling.
  auto chapters = script.replies[NMSG_C_GS_BattleMissionZhang];
  script.replies[NMSG_C_GS_BattleMissionZhang] = [chapters](nettest::SGameScript& session,
                                                            const nettest::SClientMsg& msg) {
    S_C_GS_BattleMission_Zhang request;
    if (ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "chapter", __FILE__, __LINE__) &&
        request.m_ChapterID == kExpeditionChapter) {
      return Messages{{NMSG_GS_C_GodMissionList, SampleMissionListPayload(Dungeons())}};
    }
    // Reached for another chapter and also for a request that cannot be read.
    return chapters ? chapters(session, msg) : Messages();
  };
  // Unlike the chapter reply, this one keeps no earlier handler: an unreadable request or an
  // unknown dungeon gets no message.
  script.replies[NMSG_C_CS_TEAM_RequestTeamTerraceInfo_ZhaoMu] = [](nettest::SGameScript&,
                                                                     const nettest::SClientMsg& msg) {
    SCC2CS_RequestTeamTerraceInfo_ZhaoMu request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "terrace", __FILE__, __LINE__) ||
        !IsDungeon(request.m_DungeonID)) {
      return Messages();
    }
    return Messages{{NMSG_CS_C_TEAM_ReturnTeamTerraceInfo_ZhaoMu, ServerPayload(Recruiting(request.m_DungeonID))}};
  };
}

// Call it after the team server's replies are installed: an application handler set later would
// overwrite this one, and one set earlier is what other targets fall back to. The captured pointer
// keeps the team server alive as long as the handler.
void AddSampleExpeditionTeams(nettest::SGameScript& script, std::shared_ptr<teamtest::STeamServer> team,
                              SampleFightPowerOf fightPower) {
  auto apply = script.replies[NMSG_C_GS_ApplyTeam];
  script.replies[NMSG_C_GS_ApplyTeam] = [apply, team, fightPower](nettest::SGameScript& session,
                                                                  const nettest::SClientMsg& msg) {
    SApplyTeamRequest request;
    const bool read = teamtest::ReadTeamRequest(request, msg);
    const uint32_t dungeon = request.m_TargetID / 10;
    const uint32_t number = request.m_TargetID % 10;
    // Target 109013 names team 3 and so goes to the earlier handler, like any id whose leading
    // digits are no expedition dungeon.
    if (read && IsDungeon(dungeon) && number >= 1 && number <= kRecruitingTeams) {
      // The fight power is worked out before the call, so before the team server's mutex is taken.
      return JoinRecruitingTeam(*team, session, request.m_TargetID, fightPower(session).Total());
    }
    return apply ? apply(session, msg) : Messages();
  };
}
