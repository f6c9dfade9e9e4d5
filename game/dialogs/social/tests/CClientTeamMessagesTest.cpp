/*
 * Feeds server messages to the team system and checks what comes out: team state, notices, chat
 * lines, message boxes, redrawn windows and requests sent back. Records go in through
 * DispatchRecord and raw bytes through Dispatch; the answers are read from the team's getters,
 * m_Log, Lines(), m_Boxes and Sent(). A Notice lists its code, a result, a team and a player or
 * value. The team's Reset leaves the notice log alone, so a test that starts over either clears
 * the log itself or counts on the older entries.
 */
#include "game/dialogs/social/tests/TeamFixture.h"
#include "game/ui/CSmUIXMLScrollBase.h"

namespace teamtest {
namespace {

using namespace wire;
using Notice = SNoticeLog::SNotice;

TEST_F(TeamTest, ACreatedTeamHasTheOwnPlayerAsCaptainAndRefusesPendingInvitations) {
  DispatchRecord(NMSG_GS_C_InviteTeamIncept, Invitation(70, 200, "甲的队伍"));
  // m_Result keeps its default, which counts as success and is the 0 in the notice below. m_Value
  // ends up in the notice's last place.
  SCreateTeamReturn created;
  created.m_TeamID = 90;
  created.m_Value = 3;
  DispatchRecord(NMSG_GS_C_CreateTeamRet, created);

  EXPECT_TRUE(team->IsHaveTeam());
  EXPECT_TRUE(team->IsCaptain());
  STeamDataInfo* data = nullptr;
  team->GetTeamData(data);
  EXPECT_EQ(data->m_Slots.m_TeamID, 90u);
  EXPECT_EQ(data->m_Slots.m_Members[0], kOwn);
  ASSERT_EQ(team->GetTeamPlayerInfo().size(), 1u);
  EXPECT_EQ(GB18030ToUTF8(team->GetTeamPlayerInfo()[0].m_Name), "花间月");
  EXPECT_EQ(team->GetTeamPlayerInfo()[0].m_Level, 30);
  EXPECT_TRUE(team->GetInviteList().empty());
  EXPECT_EQ(m_Log.m_Notices.back(), (Notice{1, 0, 90, 3}));
  EXPECT_EQ(Lines().back(), "【系统】队伍创建成功！");

  // The refusal of every pending invitation: kind 2 to its captain, with the own name.
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_TeamC2CCmd);
  EXPECT_EQ(sent[0].m_Payload, Cat({U8(2), U32(0), U32(kOwn), U16(1), Str(UTF8ToGB18030("花间月")), U32(200)}));
}

TEST_F(TeamTest, ARefusedCreationLeavesNoTeamAndWritesNothing) {
  // CreateTeam sets up the team at once, before an answer is dispatched, so a refusal has to undo
  // it. The notice still carries team 90 from the refused record.
  ASSERT_TRUE(team->CreateTeam("", 3, false, 0, 0, 0, 0, 0, 5));
  ASSERT_TRUE(team->IsHaveTeam());
  SCreateTeamReturn refused;
  refused.m_Result = 4;
  refused.m_TeamID = 90;
  DispatchRecord(NMSG_GS_C_CreateTeamRet, refused);
  EXPECT_FALSE(team->IsHaveTeam());
  EXPECT_FALSE(team->IsCaptain());
  EXPECT_EQ(m_Log.m_Notices.back(), (Notice{1, 4, 90, 0}));
  EXPECT_TRUE(Lines().empty());
}

TEST_F(TeamTest, InvitationsStopAtSixAndOnePerCaptain) {
  // Team ids 70 to 75 and captains 500 to 505 are all different, so nothing is dropped as a repeat
  // and the list really fills to six.
  for (uint32_t i = 0; i < 6; ++i) DispatchRecord(NMSG_GS_C_InviteTeamIncept, Invitation(70 + i, 500 + i, "队"));
  ASSERT_EQ(team->GetInviteList().size(), 6u);
  ASSERT_EQ(m_Log.m_Notices.size(), 6u);
  EXPECT_EQ(m_Log.m_Notices[0], (Notice{2, 0, 70, 500}));
  EXPECT_EQ(m_Boxes.front(), "队邀请你入队 [ok/cancel]");

  // Captain 600 is new, so only the full list can turn this one away.
  DispatchRecord(NMSG_GS_C_InviteTeamIncept, Invitation(80, 600, "队"));
  EXPECT_EQ(team->GetInviteList().size(), 6u);
  EXPECT_EQ(m_Log.m_Notices.size(), 6u) << "the seventh gives no notice";

  team->Reset();
  m_Log.m_Notices.clear();
  DispatchRecord(NMSG_GS_C_InviteTeamIncept, Invitation(70, 500, "一"));
  // Another team but the same captain: the captain's id decides what a repeat is. The first entry,
  // team 70, stays, while the notice names the rejected team 71.
  DispatchRecord(NMSG_GS_C_InviteTeamIncept, Invitation(71, 500, "二"));
  ASSERT_EQ(team->GetInviteList().size(), 1u);
  EXPECT_EQ(team->GetInviteList()[0].m_TeamData.m_Slots.m_TeamID, 70u);
  EXPECT_EQ(m_Log.m_Notices.back(), (Notice{2, 0, 71, 500})) << "a repeated captain still gives notice 2";
}

TEST_F(TeamTest, TheBoxShowsTheTeamNameAsTextAndItsOkAcceptsTheFirstInvitation) {
  const unsigned held = team->retainCount();
  // The name holds format specifiers. Passed on as a format it would read arguments that do not
  // exist, and %n would write through one, so it has to reach the box unchanged.
  DispatchRecord(NMSG_GS_C_InviteTeamIncept, Invitation(70, 200, "%s%n的队伍"));
  ASSERT_EQ(m_Boxes.size(), 1u);
  EXPECT_EQ(m_Boxes[0], "%s%n的队伍邀请你入队 [ok/cancel]");
  EXPECT_EQ(team->retainCount(), held + 1) << "the team itself is the box's target";
  ASSERT_TRUE(m_pBox->Ok());
  // Answering the box must give back the reference it held, or the team would gain one with each
  // invitation.
  EXPECT_EQ(team->retainCount(), held);
  // The same captain's invitation asks again; its Cancel refuses the first.
  DispatchRecord(NMSG_GS_C_InviteTeamIncept, Invitation(70, 200, "%s%n的队伍"));
  ASSERT_EQ(m_Boxes.size(), 2u);
  ASSERT_TRUE(m_pBox->Cancel());
  const auto sent = Sent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_InviteTeamReturn);
  // Accepting goes out as 11 with true, refusing as 12 with false; both name the inviting team and
  // the own player.
  EXPECT_EQ(sent[0].m_Payload, Cat({U16(11), U32(70), U32(kOwn), Bool(true)}));
  EXPECT_EQ(sent[1].m_Payload, Cat({U16(12), U32(70), U32(kOwn), Bool(false)}));
}

TEST_F(TeamTest, ApplicationsStopAtSixAndOnePerApplicant) {
  team->CreateTeam("", 6, false, 0, 0, 0, 0, 0, 1);
  for (uint32_t i = 0; i < 6; ++i) DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(500 + i, "申"));
  EXPECT_EQ(team->GetApplyList().size(), 6u);
  const size_t notices = m_Log.m_Notices.size();
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(600, "申"));
  EXPECT_EQ(team->GetApplyList().size(), 6u);
  EXPECT_EQ(m_Log.m_Notices.size(), notices) << "a full list gives no notice";

  team->Reset();
  m_Log.m_Notices.clear();
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(500, "申"));
  // Unlike a repeated invitation, a repeated application is dropped without a notice.
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(500, "申"));
  EXPECT_EQ(team->GetApplyList().size(), 1u);
  EXPECT_EQ(m_Log.m_Notices.size(), 1u) << "a duplicate gives no notice";
}

TEST_F(TeamTest, AJoiningPlayerTakesASlotAndLeavesTheApplications) {
  team->CreateTeam("", 3, false, 0, 0, 0, 0, 0, 1);
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(200, "甲"));
  // Shown before the join arrives, so that the name in the second place can be checked as a redraw
  // of an open room.
  Room().setVisible(true);
  DispatchRecord(NMSG_GS_C_TeamPlayerJoin, Member(200, "甲"));
  EXPECT_TRUE(team->IsMember(200));
  EXPECT_EQ(team->GetTeamMemberNum(), 2u);
  EXPECT_TRUE(team->GetApplyList().empty());
  EXPECT_EQ(m_Log.m_Notices.back().code, 7);
  EXPECT_EQ(RoomText("lab_mingzi_2"), "名字：甲") << "the shown room's places redrawn";
}

TEST_F(TeamTest, LeaveKindsGiveTheirNotices) {
  // Each row gives the leave kind sent, the notice code expected and whether the team remains.
  // Kind 2 ends the whole team even though the player named is 300; the unknown kind 7 gives code
  // 0 and leaves the team standing.
  const struct {
    uint16_t kind;
    uint16_t code;
    bool haveTeam;
  } kinds[] = {{0, 9, true}, {1, 8, true}, {2, 10, false}, {7, 0, true}};
  for (const auto& c : kinds) {
    SCOPED_TRACE(c.kind);
    team->Reset();
    SJoinTeam join;
    join.m_TeamData = Invitation(70, 200, "队").m_TeamData;
    join.m_TeamData.AddMember(kOwn);
    join.m_TeamData.AddMember(300);
    join.m_Members = {Member(200, "甲"), Member(kOwn, "花间月"), Member(300, "乙")};
    DispatchRecord(NMSG_GS_C_JoinTeam, join);
    SLeaveTeamRequest leave{c.kind, 70, 300};
    DispatchRecord(NMSG_GS_C_LeaveTeam, leave);
    EXPECT_EQ(m_Log.m_Notices.back().code, c.code);
    EXPECT_EQ(m_Log.m_Notices.back().player, 300u);
    EXPECT_EQ(team->IsHaveTeam() != 0, c.haveTeam);
  }
  // The last pass, kind 7, added two notices, one for the join and one for the leave. The third
  // from the end is therefore the kind 2 notice of the pass before. This index depends on the
  // order of the table.
  EXPECT_EQ(m_Log.m_Notices[m_Log.m_Notices.size() - 3].team, kNone) << "a dismissed team is cleared first";
}

TEST_F(TeamTest, LosingTheCaptaincyEmptiesTheApplications) {
  team->CreateTeam("", 3, false, 0, 0, 0, 0, 0, 1);
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(300, "乙"));
  SUptoCaptionIncept change;
  change.m_TeamName = "new";
  change.m_Slots.m_TeamID = 90;
  // Captain 200 takes slot 0 and the own player slot 1, so the single 1 in m_Ready belongs to the
  // own player.
  change.m_Slots.SetCaptain(200);
  change.m_Slots.AddMember(kOwn);
  change.m_Slots.m_Ready = {0, 1, 0, 0, 0, 0};
  DispatchRecord(NMSG_GS_C_UptoCaption, change);
  EXPECT_FALSE(team->IsCaptain());
  EXPECT_TRUE(team->GetApplyList().empty());
  EXPECT_TRUE(team->IsSlotReady(1));
  EXPECT_EQ(m_Log.m_Notices.back(), (Notice{6, 0, 90, 200}));

  change.m_Slots.SetCaptain(kOwn);
  DispatchRecord(NMSG_GS_C_UptoCaption, change);
  EXPECT_TRUE(team->IsCaptain());
}

TEST_F(TeamTest, JoiningATeamTakesItsRecordAndDropsItsInvitation) {
  DispatchRecord(NMSG_GS_C_InviteTeamIncept, Invitation(70, 200, "甲的队伍"));
  DispatchRecord(NMSG_GS_C_InviteTeamIncept, Invitation(71, 300, "乙的队伍"));
  SJoinTeam join;
  join.m_TeamData = Invitation(70, 200, "甲的队伍").m_TeamData;
  join.m_TeamData.AddMember(kOwn);
  join.m_Members = {Member(200, "甲"), Member(kOwn, "花间月")};
  DispatchRecord(NMSG_GS_C_JoinTeam, join);
  EXPECT_TRUE(team->IsHaveTeam());
  EXPECT_FALSE(team->IsCaptain());
  EXPECT_EQ(team->GetTeamPlayerInfo().size(), 2u);
  ASSERT_EQ(team->GetInviteList().size(), 1u);
  // Joining removes only the invitation of the joined team. Creating a team, by contrast, refuses
  // every pending one.
  EXPECT_EQ(team->GetInviteList()[0].m_TeamData.m_Slots.m_TeamID, 71u);
  EXPECT_EQ(m_Log.m_Notices.back(), (Notice{11, 0, 70, 200}));
  const auto sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  // Kind 3 with an empty name goes to the captain of the joined team, where a refusal is kind 2
  // with the own name.
  EXPECT_EQ(sent[0].m_Payload, Cat({U8(3), U32(0), U32(kOwn), U16(1), Str(""), U32(200)}));
}

TEST_F(TeamTest, ASlotChangeTakesTheSlotsOnlyWhenAccepted) {
  team->CreateTeam("", 3, false, 0, 0, 0, 0, 0, 1);
  STeamChangePosReturn refused;
  refused.m_Result = 2;
  // The refused record has empty slots. Taking them would lower the member count from 1 to 0.
  DispatchRecord(NMSG_GS_C_TeamChangePos, refused);
  EXPECT_EQ(team->GetTeamMemberNum(), 1u);
  EXPECT_EQ(m_Log.m_Notices.back(), (Notice{15, 2, 0, 0}));
  STeamChangePosReturn accepted;
  accepted.m_Slots.SetCaptain(kOwn);
  accepted.m_Slots.AddMember(200);
  DispatchRecord(NMSG_GS_C_TeamChangePos, accepted);
  EXPECT_EQ(team->GetTeamMemberNum(), 2u);
  EXPECT_EQ(m_Log.m_Notices.back(), (Notice{15, 0, 0, 0}));
}

TEST_F(TeamTest, AttackOutputReachesAtMostSixMembers) {
  SJoinTeam join;
  join.m_TeamData = Invitation(70, 200, "队").m_TeamData;
  for (uint32_t id = 1; id <= 7; ++id) join.m_Members.push_back(Member(id, "m"));
  DispatchRecord(NMSG_GS_C_JoinTeam, join);
  const size_t notices = m_Log.m_Notices.size();
  // The header's rows emptied: the message lays them out again.
  CSmUIXMLScrollBase* rows = Header().GetScrollWindow("ScrollItems");
  rows->RefreshTableView(0, true, true);
  ASSERT_EQ(rows->GetCellCount(), 0);
  Bytes pairs;
  for (uint32_t id = 1; id <= 7; ++id) pairs = Cat({pairs, U32(id), U32(id * 100)});
  Dispatch(NMSG_GS_C_TeamAttackCore, Cat({U8(7), pairs}));
  // Seven pairs arrive with id * 100 as the value. The sixth member gets 600; the seventh keeps 0
  // but still has a row in the header.
  EXPECT_EQ(team->GetTeamPlayerInfo()[5].m_Output, 600);
  EXPECT_EQ(team->GetTeamPlayerInfo()[6].m_Output, 0);
  EXPECT_EQ(rows->GetCellCount(), 7) << "the team header's rows redrawn";
  EXPECT_EQ(m_Log.m_Notices.back().code, 0);
  // The count announces two pairs, but the bytes end after the first id.
  Dispatch(NMSG_GS_C_TeamAttackCore, Cat({U8(2), U32(1)}));
  EXPECT_EQ(m_Log.m_Notices.size(), notices + 1) << "an unreadable output gives no notice";
}

TEST_F(TeamTest, IdsWithoutARowAndUnreadableRecordsGiveNoticeZero) {
  for (uint16_t id : {35050, 35060, 35099, 45250, 45260}) Dispatch(id, {});
  // The record breaks off after a result of 0, which alone would mean success; no team may come of
  // it.
  Dispatch(NMSG_GS_C_CreateTeamRet, Cat({U16(0), U32(90)}));
  // All seven ids are present, so it is the count above six that makes this record unreadable.
  Dispatch(NMSG_GS_C_TeamC2CCmd, Cat({U8(2), U32(0), U32(7), U16(7), Str(""), Repeat(U32(1), 7)}));
  ASSERT_EQ(m_Log.m_Notices.size(), 7u);
  for (const Notice& notice : m_Log.m_Notices) EXPECT_EQ(notice.code, 0);
  EXPECT_FALSE(team->IsHaveTeam());
}

TEST_F(TeamTest, SceneUpdatesReachTheFirstMemberOfTheirId) {
  SJoinTeam join;
  join.m_TeamData = Invitation(70, 200, "队").m_TeamData;
  join.m_Members = {Member(200, "甲")};
  DispatchRecord(NMSG_GS_C_JoinTeam, join);
  Dispatch(NMSG_GS_C_TeamUpdataClient, Cat({U32(200), U32(0x00020001), U32(9)}));
  // 0x00020001 holds 1 in its low half and 2 in its high half, hence scene (1, 2).
  EXPECT_EQ(team->GetTeamPlayerInfo()[0].m_SceneID, SCENE_ID(1, 2));
  EXPECT_EQ(m_Log.m_Notices.back().code, 16);
  // The header's rows emptied: the message lays them out again.
  CSmUIXMLScrollBase* rows = Header().GetScrollWindow("ScrollItems");
  rows->RefreshTableView(0, true, true);
  ASSERT_EQ(rows->GetCellCount(), 0);
  Dispatch(NMSG_GS_C_TeamSceneUpdata, Cat({U8(1), U32(200), U16(44)}));
  EXPECT_EQ(team->GetTeamPlayerInfo()[0].m_Level, 44);
  EXPECT_EQ(rows->GetCellCount(), 1) << "the team header's rows redrawn";

  // The ready notice: the flag set, the room shown with the ready mark and a
  // line with the name as text.
  STeamRoomReadyNotify ready;
  ready.m_PlayerID = 200;
  ready.m_bReady = 1;
  ready.m_Name = UTF8ToGB18030("甲%d");
  ASSERT_FALSE(Room().isVisible());
  DispatchRecord(NMSG_GS_C_TeamRoomReady, ready);
  EXPECT_TRUE(team->IsSlotReady(0));
  // Slots run from 0 to 5; an index past them answers false.
  EXPECT_FALSE(team->IsSlotReady(6));
  EXPECT_TRUE(Room().isVisible());
  // The room takes the name from the member's record, 甲, while the chat line uses the one in the
  // message, 甲%d.
  EXPECT_EQ(RoomText("lab_mingzi_1"), "名字：甲");
  EXPECT_TRUE(Room().GetImage("pic_yi_1")->isVisible());
  EXPECT_EQ(Lines().back(), "【系统】甲%d准备就绪");
}

}  // namespace
}  // namespace teamtest
