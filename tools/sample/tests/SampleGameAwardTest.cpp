// The sample game server's end of the camp's mission: the won result for a
// finish with a rating and for the GM command, the leave for an abort, and
// the card-flip replies by request type, each read back with the client's
// readers.
#include <gtest/gtest.h>

#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/data/TextConvert.h"
#include "game/protocol/BattleRequestRecords.h"
#include "tools/sample/servers/SampleGameAward.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

// Each test gets a fresh script, and its requests go straight to the handlers in that script's
// replies.
class SampleGameAward : public testing::Test {
 protected:
  nettest::SGameScript m_Script;
  // Must stay declared after m_Script: members are initialized in declaration order, and this
  // initializer is handed the script.
  SampleGmCommand m_Win = AddSampleStageAward(m_Script);
};

// Shared by the mission's finish and the GM command, so both must give the same single result. A
// failed ASSERT here leaves only this helper; the calling test goes on.
void ExpectWon(const std::vector<std::pair<uint16_t, nettest::Bytes>>& answer) {
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].first, NMSG_GS_C_GodBattle_Result);
  const auto result = ReadPayload<SGodBattle_Result>(answer[0].second);
  EXPECT_EQ(result.m_Kind, eGodBattle_Stage);
  EXPECT_EQ(result.m_Won, 1);
  EXPECT_EQ(result.m_Mission.m_Stars, 3);
  EXPECT_EQ(result.m_Mission.m_Exp, sample::kStageWinExp);
  EXPECT_EQ(result.m_Mission.m_Cultivation, sample::kStageWinCultivation);
  EXPECT_EQ(result.m_Mission.m_Coins, sample::kStageWinCoins);
  ASSERT_EQ(result.m_Mission.m_Items.size(), 2u);
  // The name arrives in GB18030 and is converted before it is compared with the UTF-8 literal.
  EXPECT_EQ(GB18030ToUTF8(result.m_Mission.m_Items[0].m_strName), "精钢剑");
}

TEST_F(SampleGameAward, TheCampMissionsFinishAndTheGmCommandWinIt) {
  const auto finish = [this](uint32_t mission, uint8_t rating) {
    S_C_GS_BattleMissionBegin request;
    request.m_MissionID = mission;
    // The rating travels in m_Sweep: for the camp mission, 3 brings the won result and 0 the
    // leave.
    request.m_Sweep = rating;
    return m_Script.replies.at(NMSG_C_GS_BattleMissionBegin)(
        m_Script, ClientRequest(NMSG_C_GS_BattleMissionBegin, request));
  };
  ExpectWon(finish(static_cast<uint32_t>(sample::kCampMission), 3));
  // Given up: the answer leads the player out of the mission.
  const auto givenUp = finish(static_cast<uint32_t>(sample::kCampMission), 0);
  ASSERT_EQ(givenUp.size(), 1u);
  EXPECT_EQ(givenUp[0].first, NMSG_GS_C_GodBattle_Result);
  const auto left = ReadPayload<SGodBattle_Result>(givenUp[0].second);
  EXPECT_EQ(left.m_Kind, eGodBattle_LeaveMission);
  EXPECT_EQ(left.m_StageID, static_cast<uint32_t>(sample::kCampMission));
  // A mission other than the camp's gets no answer, whether finished or given up.
  EXPECT_TRUE(finish(999, 3).empty());
  EXPECT_TRUE(finish(999, 0).empty());
  ExpectWon(m_Win(m_Script, ""));
}

TEST_F(SampleGameAward, CardFlipRequestsAreAnsweredByType) {
  // The reply's type is the request's plus 3, and the kind comes back unchanged. For type 1 the
  // kind picks the card: 6 gives kFreeDrawCard, 7 gives kPaidDrawCard.
  const struct {
    uint8_t type, kind, replyType;
    uint32_t card;
  } cases[] = {{0, 6, 3, 0}, {1, 6, 4, sample::kFreeDrawCard}, {1, 7, 4, sample::kPaidDrawCard}, {2, 7, 5, 0}};
  for (const auto& c : cases) {
    // Without the casts the uint8_t values would be printed as characters.
    SCOPED_TRACE(testing::Message() << int(c.type) << " " << int(c.kind));
    SBattleRandAward_C_GS request;
    request.m_Kind = c.type;
    request.m_Step = c.kind;
    const auto answer =
        m_Script.replies.at(NMSG_C_GS_BattleRandAward)(m_Script, ClientRequest(NMSG_C_GS_BattleRandAward, request));
    ASSERT_EQ(answer.size(), 1u);
    const auto reply = ReadPayload<SBattleRandAward_GS_C>(answer[0].second);
    EXPECT_EQ(reply.m_Kind, c.replyType);
    EXPECT_EQ(reply.m_Step, c.kind);
    EXPECT_EQ(reply.m_CardIndex, c.card);
    // Only the answer to type 0 (reply type 3) lists items, four of them; the others must carry
    // none.
    EXPECT_EQ(reply.m_Draw.m_Items.size(), c.replyType == 3 ? 4u : 0u);
    if (c.replyType == 3) EXPECT_EQ(reply.m_Draw.m_Exp, sample::kAwardExp);
  }
}

}  // namespace
