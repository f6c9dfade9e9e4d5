/*
 * Calls the team object's request methods and checks three things after each: the returned flag,
 * the local team state and the bytes that went out. Server replies are fed in with DispatchRecord,
 * and time moves only through the fixture's clock. The message record grows through a whole test,
 * across resets and markers, so expected counts are cumulative and indices count from the test's
 * first message. Refused calls leave no message to look at, so those tests send a marker and check
 * that nothing came before it.
 */
#include "game/dialogs/social/tests/TeamFixture.h"
#include "game/data/ClockFunctions.h"
#include "game/protocol/SendMsg.h"

namespace teamtest {
namespace {

using namespace wire;

class TeamRequestTest : public TeamTest {
 protected:
  // Sends a marker and returns every request up to it: a refused call
  // before it shows as nothing between the earlier requests and it.
  std::vector<dialogkit::SSentMsg> SentUpToMarker(size_t before) {
    STeamEnterRoom marker;
    marker.m_Kind = 9;
    EXPECT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_TeamEnterRoom, marker, false));
    // A stray message from a refused call shows up either as a wrong count or as a last id that is
    // not the marker's.
    auto sent = Sent(before + 1);
    EXPECT_EQ(sent.size(), before + 1);
    if (!sent.empty()) EXPECT_EQ(sent.back().m_nId, NMSG_C_GS_TeamEnterRoom);
    if (!sent.empty()) sent.pop_back();
    return sent;
  }
  void Advance(int64_t ms) { m_Clock.advanceMicroseconds(ms * 1000); }
};

// The team settings in the order they go on the wire; byte3 is the last of the three single bytes.
// A create request is this block alone, while an invitation without a team puts it after the
// player id and a false flag.
Bytes CreateBlock(const std::string& gbName, uint16_t size, uint32_t captain, uint32_t mission, uint8_t byte3 = 0) {
  return Cat({Str(gbName), U16(size), Bool(false), U16(0), U16(0), U8(0), U8(0), U8(byte3), U32(captain), U32(mission)});
}

TEST_F(TeamRequestTest, CreateTeamLimitsTheSizeAndTheName) {
  // Sizes 0 and 9 both become 6, and 3 is kept. A given name passes at 11 bytes and is refused at
  // 12. The default name, built from the player's own, takes 12 bytes in GB18030 and still goes
  // out, so the limit does not apply to it.
  const struct {
    const char* name;
    uint16_t size;
    bool sent;
    uint16_t sentSize;
    std::string sentName;
  } cases[] = {
      {"abc", 0, true, 6, "abc"},
      {"abc", 9, true, 6, "abc"},
      {"abc", 3, true, 3, "abc"},
      {"12345678901", 3, true, 3, "12345678901"},
      {"123456789012", 3, false, 0, ""},
      {"", 3, true, 3, UTF8ToGB18030("花间月的队伍")},
  };
  size_t count = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + std::to_string(c.size));
    // Needed for each case, since CreateTeam refuses while a team from the case before still
    // stands.
    team->Reset();
    EXPECT_EQ(team->CreateTeam(c.name, c.size, false, 0, 0, 0, 0, 4, 77), c.sent);
    EXPECT_EQ(team->IsHaveTeam() != 0, c.sent);
    if (!c.sent) continue;
    ++count;
    const auto sent = Sent(count);
    ASSERT_EQ(sent.size(), count);
    EXPECT_EQ(sent.back().m_nId, NMSG_C_GS_CreateTeam);
    EXPECT_EQ(sent.back().m_Payload, CreateBlock(c.sentName, c.sentSize, kNone, 77, 4));
  }
  EXPECT_EQ(SentUpToMarker(count).size(), count) << "the long name sent nothing";
  EXPECT_FALSE(team->CreateTeam("x", 3, false, 0, 0, 0, 0, 0, 1)) << "already in a team";
}

TEST_F(TeamRequestTest, InvitingWithoutATeamSetsItUpAndCarriesTheCreateBlock) {
  ASSERT_TRUE(team->InviteTeam(200, "甲", "", 6, false, 0, 0, 0, 0, 0, kNone));
  EXPECT_FALSE(team->IsHaveTeam()) << "the flags wait for the server";
  ASSERT_TRUE(team->CreateTeam("t", 3, false, 0, 0, 0, 0, 0, 1));
  // Another player than 200, whose one-minute limit is still running.
  ASSERT_TRUE(team->InviteTeam(300, "乙", "", 6, false, 0, 0, 0, 0, 0, kNone));
  const auto sent = Sent(3);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_InviteTeam);
  EXPECT_EQ(sent[0].m_Payload,
            Cat({U32(200), Bool(false), CreateBlock(UTF8ToGB18030("花间月的队伍"), 6, kOwn, kNone)}));
  // With a team the flag is true and the message ends there, without a create block. Index 1 is
  // the create request.
  EXPECT_EQ(sent[2].m_Payload, Cat({U32(300), Bool(true)}));
  EXPECT_FALSE(team->InviteTeam(kOwn, "", "", 6, false, 0, 0, 0, 0, 0, kNone)) << "not the own player";
}

TEST_F(TeamRequestTest, InviteAndApplyWaitAMinuteForTheSamePlayer) {
  const struct {
    const char* name;
    // The millisecond clock is 32 bits wide and wraps at 4294967296. Starting at 4294937000, 59999
    // ms later it reads 29703, and the wait must still count as 59999 ms.
    int64_t startSeconds;  // the engine clock before the first call; 0 leaves it
  } clocks[] = {{"plain", 0}, {"across the wrap", 4294967 - 30}};
  for (const auto& clock : clocks) {
    SCOPED_TRACE(clock.name);
    team->Reset();
    if (clock.startSeconds != 0) m_Clock.advanceMicroseconds(clock.startSeconds * 1000000 - m_Clock.nowMicroseconds());
    const uint32_t first = GetCurrentMillisecond();
    ASSERT_TRUE(team->InviteTeam(200, "", "", 6, false, 0, 0, 0, 0, 0, kNone));
    // Drops the team the invitation set up but keeps the time limits, as the refusals below show.
    team->ClearTeam();
    ASSERT_TRUE(team->ApplyTeam(300));
    Advance(59999);
    EXPECT_FALSE(team->InviteTeam(200, "", "", 6, false, 0, 0, 0, 0, 0, kNone));
    EXPECT_FALSE(team->ApplyTeam(300));
    // Player 200 was invited a minute ago but not applied to: invitations and applications have
    // separate limits.
    EXPECT_TRUE(team->ApplyTeam(200)) << "another player";
    if (clock.startSeconds != 0) EXPECT_LT(GetCurrentMillisecond(), first) << "the clock wrapped";
    // The limit ends at exactly 60000 ms.
    Advance(1);
    EXPECT_TRUE(team->InviteTeam(200, "", "", 6, false, 0, 0, 0, 0, 0, kNone));
    team->ClearTeam();
    EXPECT_TRUE(team->ApplyTeam(300));
  }
}

// Kinds 0 and 1 free the applications to the players their extra ids name,
// kinds 2 and 3 the invitation of their sender, whoever sent them.
TEST_F(TeamRequestTest, ARefusingCommandFreesTheLimitOfThePlayersItNames) {
  const struct {
    uint8_t kind;
    uint32_t sender;
    uint32_t extra;
    bool inviteFree, applyFree;
  } cases[] = {
      {2, 999, 0, false, false}, {3, 999, 0, false, false}, {0, 999, 300, false, true},
      {1, 999, 300, false, true}, {0, 300, 300, false, true}, {1, 300, 300, false, true},
      {0, 300, 555, false, false}, {2, 200, 0, true, false},  {3, 200, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " from " + std::to_string(c.sender));
    // Also clears the time limits; without it the next case's invitation of 200 would be refused,
    // as the clock stands still here.
    team->Reset();
    ASSERT_TRUE(team->InviteTeam(200, "", "", 6, false, 0, 0, 0, 0, 0, kNone));
    team->ClearTeam();
    ASSERT_TRUE(team->ApplyTeam(300));
    STeamC2CCmd cmd;
    cmd.m_Kind = c.kind;
    cmd.m_SenderID = c.sender;
    cmd.m_Count = 1;
    cmd.m_Targets[0] = kOwn;
    cmd.m_Extra[0] = c.extra;
    DispatchRecord(NMSG_GS_C_TeamC2CCmd, cmd);
    // In the case {0, 300, 555} the sender is the very player applied to, yet the application
    // stays limited because the extra id names someone else.
    EXPECT_EQ(team->CanInviteAgain(200), c.inviteFree);
    EXPECT_EQ(team->CanApplyAgain(300), c.applyFree);
    EXPECT_EQ(m_Log.m_Notices.back().code, 0);
  }
}

TEST_F(TeamRequestTest, CommandsGoOutWithTheirTargets) {
  team->SetNotifyCallBackFun(nullptr);  // no application is answered
  team->CreateTeam("t", 6, false, 0, 0, 0, 0, 0, 1);
  SCreateTeamReturn created;
  created.m_TeamID = 90;
  DispatchRecord(NMSG_GS_C_CreateTeamRet, created);  // kind 2 with no targets
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(200, "甲"));
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(300, "乙"));
  // Takes 200 off the list, so the later rejection names 300 and 400 only.
  team->DropApplicationOf(200, true);  // kind 1
  DispatchRecord(NMSG_GS_C_ApplyTeamIncept, Application(400, "丙"));
  team->RejectAllApplications();  // kind 0
  EXPECT_TRUE(team->GetApplyList().empty());
  const auto sent = Sent(4);
  ASSERT_EQ(sent.size(), 4u);
  // The layout is kind, team id, sender, target count, text, then all targets followed by all
  // extra ids. This kind carries team id 0 and the player's name, although the team already has id
  // 90.
  EXPECT_EQ(sent[1].m_Payload, Cat({U8(2), U32(0), U32(kOwn), U16(0), Str(UTF8ToGB18030("花间月"))}));
  EXPECT_EQ(sent[2].m_Payload, Cat({U8(1), U32(90), U32(kOwn), U16(1), Str(""), U32(200), U32(kOwn)}));
  // Two targets show that the lists are not interleaved. The extra ids name the captain, which is
  // what frees the applicant's limit on the receiving side.
  EXPECT_EQ(sent[3].m_Payload,
            Cat({U8(0), U32(90), U32(kOwn), U16(2), Str("t"), U32(300), U32(400), U32(kOwn), U32(kOwn)}));
}

TEST_F(TeamRequestTest, KickAndDismissNeedTheCaptain) {
  EXPECT_FALSE(team->KickMember(200));
  EXPECT_FALSE(team->DismissTeam());
  ASSERT_TRUE(team->CreateTeam("t", 3, false, 0, 0, 0, 0, 0, 1));
  SCreateTeamReturn created;
  created.m_TeamID = 90;
  DispatchRecord(NMSG_GS_C_CreateTeamRet, created);
  EXPECT_FALSE(team->KickMember(kOwn));
  EXPECT_TRUE(team->KickMember(200));
  EXPECT_TRUE(team->IsHaveTeam()) << "a kick waits for the server";
  EXPECT_TRUE(team->DismissTeam());
  EXPECT_FALSE(team->IsHaveTeam());
  const auto sent = SentUpToMarker(5);
  ASSERT_EQ(sent.size(), 5u);  // create, refusal, kick, rejection, dismiss
  // Kick, leave and dismiss share one layout: a code (0, 1 or 2), the team id and a player id. A
  // kick names the player removed, the other two the own player.
  EXPECT_EQ(sent[2].m_Payload, Cat({U16(0), U32(90), U32(200)}));
  EXPECT_EQ(sent[4].m_Payload, Cat({U16(2), U32(90), U32(kOwn)}));

  SJoinTeam join;
  // Joins team 70 under captain 200 as a plain member.
  join.m_TeamData = Invitation(70, 200, "队").m_TeamData;
  join.m_TeamData.AddMember(kOwn);
  DispatchRecord(NMSG_GS_C_JoinTeam, join);
  EXPECT_FALSE(team->KickMember(200)) << "a member is not captain";
  EXPECT_FALSE(team->DismissTeam());
  EXPECT_TRUE(team->LeaveTeam());
  EXPECT_FALSE(team->IsHaveTeam());
  // Seven counts the five earlier messages, the first marker at index 5 and the leave request at
  // index 6.
  const auto after = SentUpToMarker(7);
  ASSERT_EQ(after.size(), 7u);
  EXPECT_EQ(after[6].m_Payload, Cat({U16(1), U32(70), U32(kOwn)}));
}

TEST_F(TeamRequestTest, LeavingWithoutATeamStillAsksTheServer) {
  EXPECT_TRUE(team->LeaveTeam());
  EXPECT_FALSE(team->IsHaveTeam());
  const auto sent = SentUpToMarker(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_LeaveTeam);
  // Without a team the id goes out as all ones.
  EXPECT_EQ(sent[0].m_Payload, Cat({U16(1), U32(0xFFFFFFFF), U32(kOwn)}));
}

TEST_F(TeamRequestTest, ApplyingAndAnsweringAnApplication) {
  ASSERT_TRUE(team->ApplyTeam(200));
  // ApplyTeam was given only an id; the name and level it keeps for that player are read back
  // here.
  STeamPlayerInfo applied;
  ASSERT_TRUE(team->GetAppliedPlayer(200, applied));
  EXPECT_EQ(GB18030ToUTF8(applied.m_Name), "甲");
  EXPECT_EQ(applied.m_Level, 12);
  EXPECT_FALSE(team->ApplyTeam(kOwn));
  EXPECT_FALSE(team->AnswerApplication(500, true)) << "no such application";
  // Only the first call sent anything; applying to oneself and answering an unknown applicant did
  // not.
  const auto sent = SentUpToMarker(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_ApplyTeam);
  EXPECT_EQ(sent[0].m_Payload, Cat({U32(200), Str(UTF8ToGB18030("花间月"))}));
}

}  // namespace
}  // namespace teamtest
