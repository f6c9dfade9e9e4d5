// The sample game server's team expedition: the room a recruiting team's
// application joins shows each member's fight power.
#include <gtest/gtest.h>

#include "game/protocol/PlayerInfo.h"
#include "game/protocol/TeamMessageRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameExpedition.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

// The player's member shows the fight power the role page shows (35153 of
// the built map), not one of its own.
TEST(SampleGameExpedition, ThePlayersMemberShowsItsOwnFightPower) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  long long power = -1;
  for (const auto& [id, payload] : nettest::BuiltMapMessages(script)) {
    if (id != NMSG_GS_C_PlayerInfo) continue;
    const auto record = ReadPayload<SActPlayerInfo>(payload);
    if (record.m_UpdateFlags.IsHaveFlag(ePlayerField_CreditBoard)) power = record.m_CharInfo.m_CreditBoard.m_Value4;
  }
  ASSERT_GT(power, 0);

  SApplyTeamRequest apply;
  apply.m_TargetID = sample::RecruiterOf(sample::kFirstExpeditionDungeon, 1);
  const auto answer = script.replies.at(NMSG_C_GS_ApplyTeam)(script, ClientRequest(NMSG_C_GS_ApplyTeam, apply));
  ASSERT_FALSE(answer.empty());
  ASSERT_EQ(answer[0].first, NMSG_GS_C_JoinTeam);
  const auto joined = ReadPayload<SJoinTeam>(answer[0].second);
  bool found = false;
  for (const STeamPlayerInfo& member : joined.m_Members) {
    if (member.m_PlayerID != script.character.globalID) continue;
    found = true;
    EXPECT_EQ(member.m_ShowValue, power);
  }
  EXPECT_TRUE(found);
}

}  // namespace
