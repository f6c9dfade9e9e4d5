/*
 * Tests what a team notice writes to the chat, changes in the team room and sends to the server.
 * Notify calls the notice function directly, while dispatched messages pass through the team
 * system, whose callback in the fixture records the notice and then runs the same function. The
 * team system is shared by the whole process and chat rows pile up, so the tests reset both
 * between steps. To show that nothing further was sent, a test sends a room request as an end
 * marker and checks the exact count.
 */
#include "game/dialogs/social/tests/TeamFixture.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/SendMsg.h"

namespace teamtest {
namespace {

using namespace wire;

// The notice function alone, with a notice record of its own.
void Notify(uint16_t code, uint32_t result, uint32_t player) {
  STeamCallBack notice;
  // Team 70 is fixed because the callers vary only code, result and player. This direct call
  // bypasses the fixture's notice log.
  notice.Init(result, 70, player);
  OnTeamNotice(code, &notice);
}

TEST_F(TeamTest, AnswerNoticesWriteTheirExactLines) {
  const struct {
    uint16_t code;
    uint32_t result;
    const char* line;  // null: nothing written
  } cases[] = {
      {1, 0, "队伍创建成功！"},
      {1, 4, nullptr},
      {3, 12, "[对方]拒绝了您的组队邀请！"},
      {3, 13, "对方同意队伍申请"},
      {3, 10, "对方邀请队员等级太低"},
      {3, 9, "对方邀请队员等级太高"},
      {3, 0, nullptr},
      {5, 14, "对方拒绝组队！"},
      {5, 13, "对方同意组队！"},
      {5, 10, "对方等级太低！"},
      {5, 9, "对方等级太高！"},
      {5, 3, " 对方的队伍已经满了，收不到您的申请消息！"},
      {5, 2, "创建队伍成功！"},
      {5, 1, nullptr},
      {6, 0, nullptr},
      {10, 0, nullptr},
      {12, 0, nullptr},
      {16, 0, nullptr},
      {99, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.result));
    // Without this, a case that expects no line would find the rows of an earlier one.
    m_Chat.chat.Reset();
    Notify(c.code, c.result, 200);
    const std::vector<std::string> lines = Lines();
    if (c.line == nullptr) {
      EXPECT_TRUE(lines.empty());
    } else {
      EXPECT_EQ(lines, std::vector<std::string>{std::string("【系统】") + c.line});
    }
  }
}

TEST_F(TeamTest, LevelRefusalsFreeTheRepeatLimitAtOnce) {
  const struct {
    uint16_t code;
    uint32_t result;
    bool freed;
  } cases[] = {{3, 10, true}, {3, 9, true}, {3, 12, false}, {5, 10, true}, {5, 9, true}, {5, 3, true}, {5, 14, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.result));
    team->Reset();
    // Each case sets both limits for player 200, one by an invitation and one by an application,
    // and the code picks which is asked about: 3 the invitation's, 5 the application's. The test
    // clock is not advanced, so a freed limit is the notice's doing.
    ASSERT_TRUE(team->InviteTeam(200, "", "", 6, false, 0, 0, 0, 0, 0, kNone));
    team->ClearTeam();
    ASSERT_TRUE(team->ApplyTeam(200));
    Notify(c.code, c.result, 200);
    EXPECT_EQ(c.code == 3 ? team->CanInviteAgain(200) : team->CanApplyAgain(200), c.freed);
  }
}

TEST_F(TeamTest, AResultOfFiveForgetsTheApplicationWhateverTheCode) {
  for (uint16_t code : {0, 5, 7, 12}) {
    SCOPED_TRACE(code);
    team->Reset();
    ASSERT_TRUE(team->ApplyTeam(200));
    Notify(code, 5, 200);
    STeamPlayerInfo applied;
    EXPECT_FALSE(team->GetAppliedPlayer(200, applied));
    EXPECT_TRUE(team->ApplyTeam(200));
  }
}

// The shown room is redrawn whole after each leave (its dungeon's name shows
// the one set meanwhile); a leave of no member redraws its places only.
TEST_F(TeamTest, MembersLeavingAndKickedAreNamedAsText) {
  MakeTeam(3);
  Room().setVisible(true);
  // The %s in this name must come out unchanged here and in the chat line; it would not if the
  // name were used as a format string.
  ASSERT_EQ(RoomText("lab_mingzi_3"), "名字：乙%s");
  m_Chat.chat.Reset();
  SGodMissionInfo dungeon;
  dungeon.m_Name = "d1";
  // Setting the dungeon does not redraw the label by itself, so d1 can show up below only through
  // the redraw that a leave causes.
  Room().SetMissionInfo(dungeon);
  // Kind 1 is a leave and kind 0 a kick, and each has its own line.
  DispatchRecord(NMSG_GS_C_LeaveTeam, SLeaveTeamRequest{1, 90, 200});
  DispatchRecord(NMSG_GS_C_LeaveTeam, SLeaveTeamRequest{0, 90, 300});
  EXPECT_EQ(Lines(), (std::vector<std::string>{"【系统】甲离开队伍", "【系统】乙%s被逐出队伍！"}));
  EXPECT_EQ(team->GetTeamMemberNum(), 1u);
  EXPECT_TRUE(team->GetTeamPlayerInfo().size() == 1 && team->GetTeamPlayerInfo()[0].m_PlayerID == kOwn);
  EXPECT_EQ(RoomText("lab_mingzi"), "d1");
  EXPECT_FALSE(Room().GetLabel("lab_mingzi_2")->isVisible());
  EXPECT_FALSE(Room().GetLabel("lab_mingzi_3")->isVisible());
  EXPECT_TRUE(Room().isVisible()) << "the own player stays";

  // A player who is not a member: only the bare line and the places redrawn.
  m_Chat.chat.Reset();
  dungeon.m_Name = "d2";
  Room().SetMissionInfo(dungeon);
  // Changed directly in the team's list, so the label can show it only if the places are redrawn,
  // while d2 staying unseen proves that the rest was not.
  team->GetTeamPlayerInfo()[0].m_Name = "own";
  Notify(8, 5, 444);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"【系统】离开队伍"}));
  EXPECT_EQ(RoomText("lab_mingzi_1"), "名字：own");
  EXPECT_EQ(RoomText("lab_mingzi"), "d1");
}

TEST_F(TeamTest, TheOwnPlayerLeftOrKickedClearsTheTeamAndTheRoomLeavesIt) {
  const struct {
    uint16_t kind;
    std::vector<std::string> lines;
  } kinds[] = {{1, {}}, {0, {"【系统】你已经被逐出队伍！"}}};
  for (const auto& c : kinds) {
    SCOPED_TRACE(c.kind);
    team->Reset();
    SJoinTeam join;
    join.m_TeamData = Invitation(70, 200, "队").m_TeamData;
    join.m_TeamData.AddMember(kOwn);
    join.m_Members = {Member(200, "甲"), Member(kOwn, "花间月")};
    DispatchRecord(NMSG_GS_C_JoinTeam, join);
    Room().setVisible(true);
    m_Chat.chat.Reset();
    DispatchRecord(NMSG_GS_C_LeaveTeam, SLeaveTeamRequest{c.kind, 70, kOwn});
    EXPECT_FALSE(team->IsHaveTeam());
    EXPECT_TRUE(team->GetTeamPlayerInfo().empty());
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_FALSE(Room().isVisible()) << "the room left";
  }
  // The room's leave asks the server to leave, the team already gone.
  STeamEnterRoom marker;
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_TeamEnterRoom, marker, false));
  const auto all = Sent(3);
  ASSERT_EQ(all.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(all[i].m_nId, NMSG_C_GS_LeaveTeam);
    // The team is cleared before the room asks to leave, so the request carries 0xFFFFFFFF instead
    // of team 70.
    EXPECT_EQ(all[i].m_Payload, Cat({U16(1), U32(0xFFFFFFFF), U32(kOwn)}));
  }
  EXPECT_EQ(all[2].m_nId, NMSG_C_GS_TeamEnterRoom);
}

// Each application notice accepts the oldest pending application; its line
// names the announced applicant, and only while he is pending.
TEST_F(TeamTest, AnApplicationNoticeAcceptsTheOldestApplication) {
  team->CreateTeam("t", 3, false, 0, 0, 0, 0, 0, 1);
  SCreateTeamReturn created;
  created.m_TeamID = 90;
  DispatchRecord(NMSG_GS_C_CreateTeamRet, created);
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(200, "甲"));
  // The line for this application names 300, but the answer goes to 200 again, since accepting
  // does not take an application off the list.
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(300, "乙%s"));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"【系统】队伍创建成功！", "【系统】甲加入你的队伍",
                                               "【系统】乙%s加入你的队伍"}));
  Notify(4, 0, 500);
  EXPECT_EQ(Lines().size(), 3u) << "no line for an applicant who is not pending";
  EXPECT_TRUE(m_Boxes.empty());
  team->RejectAllApplications();
  Notify(4, 0, 300);  // nothing pending: nothing answered
  STeamEnterRoom marker;
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_TeamEnterRoom, marker, false));
  const auto sent = Sent(7);
  ASSERT_EQ(sent.size(), 7u);  // create, refusal, three answers, rejection, marker
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(sent[i].m_Payload, Cat({U16(13), U32(90), U32(kOwn), U32(200)})) << "the oldest, answer " << i;
  }
  EXPECT_EQ(sent[6].m_nId, NMSG_C_GS_TeamEnterRoom);
}

TEST_F(TeamTest, InvitePlayerRefusesWithItsLines) {
  // A member who is not captain: nothing written, nothing sent.
  SJoinTeam join;
  join.m_TeamData = Invitation(70, 200, "队").m_TeamData;
  join.m_TeamData.AddMember(kOwn);
  DispatchRecord(NMSG_GS_C_JoinTeam, join);
  InvitePlayer(300, "乙");
  EXPECT_TRUE(Lines().empty());

  team->Reset();
  InvitePlayer(300, "乙");
  // The repeat adds only the third line, because the first call left the player on the list of
  // invited players.
  InvitePlayer(300, "乙");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"【系统】邀请组队成功！", "【系统】邀请组队发送成功！",
                                               "【系统】该玩家已经在邀请队伍队列当中！"}));

  m_Chat.chat.Reset();
  team->Reset();
  // Only three of six places are taken, so the refusal comes from 200 being a member and not from
  // a full team.
  MakeTeam(6);
  m_Chat.chat.Reset();
  InvitePlayer(200, "甲");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"【系统】该玩家已经在队伍当中！"}));
  team->Reset();
  // The own player, 200 and 300 fill all three places and 500 is no member, so here the full team
  // is what refuses.
  MakeTeam(3);
  m_Chat.chat.Reset();
  InvitePlayer(500, "丁");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"【系统】你的队伍已满！"}));

  team->Reset();
  m_Chat.chat.Reset();
  // This step comes last because nothing in the test connects again. The first line is still
  // written without a connection; only the line about sending changes.
  m_Connection.GetNet().Disconnect();
  InvitePlayer(300, "乙");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"【系统】邀请组队成功！", "【系统】邀请组队发送失败！"}));
}

}  // namespace
}  // namespace teamtest
