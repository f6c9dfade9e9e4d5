// The sample world's arena fight: a challenge of a listed opponent enters
// the fight against its line-up; the fight's result is answered only when it
// names the opponent challenged, won or lost as it says.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/protocol/CreditBoardRecords.h"
#include "tools/sample/servers/SampleGameArena.h"
#include "tools/sample/tests/SampleReplies.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

class SampleArenaFight : public testing::Test {
 protected:
  void SetUp() override { AddSampleArena(m_Script); }
  Messages Ask(ENUM_NMSG_C_CS_TYPE id, uint32_t role, uint8_t byte = 0) {
    SCC2CS_CreditBoardFight request;
    request.m_RoleID = role;
    request.m_Byte = byte;
    const auto key = static_cast<uint16_t>(id);
    return m_Script.replies.at(key)(m_Script, ClientRequest(key, request));
  }
  nettest::SGameScript m_Script;
};

TEST_F(SampleArenaFight, AChallengeEntersTheFightAgainstTheOpponentsLineUp) {
  EXPECT_TRUE(Ask(NMSG_C_CS_BOARD_CreditBoardChallenge, 6999).empty());
  const Messages answer = Ask(NMSG_C_CS_BOARD_CreditBoardChallenge, sample::kArenaFirstOpponent);
  ASSERT_EQ(answer.size(), 1u);
  ASSERT_EQ(answer[0].first, NMSG_GS_C_GodBattleNew_Prepare);
  const auto prepare = ReadPayload<SGodBattleNew_Prepare>(answer[0].second);
  int kind = -1;
  int opponent = -1;
  EXPECT_TRUE(prepare.m_Values.GetInt(1, kind));
  EXPECT_TRUE(prepare.m_Values.GetInt(2, opponent));
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(static_cast<uint32_t>(opponent), sample::kArenaFirstOpponent);
  ASSERT_EQ(prepare.m_Side1.size(), static_cast<size_t>(sample::kArenaLineUp));
  SCreditBoardRoleInfo listed;
  ASSERT_TRUE(SampleArenaOpponent(sample::kArenaFirstOpponent, listed));
  EXPECT_EQ(prepare.m_Side1[0].m_strTexts[1], listed.m_Base.m_strName);
  for (const SActBuddyInfo& fighter : prepare.m_Side1) {
    EXPECT_GE(fighter.m_Kind7Byte, 1);
    EXPECT_LE(fighter.m_Kind7Byte, 3);
    EXPECT_GT(fighter.m_Attr.m_Attr[0], 0);
  }
}

TEST_F(SampleArenaFight, OnlyAResultNamingTheChallengedOpponentEndsTheFight) {
  EXPECT_TRUE(Ask(NMSG_C_CS_BOARD_CreditBoardFightResult, sample::kArenaFirstOpponent).empty())
      << "no challenge yet";
  const struct {
    uint8_t byte;
    uint8_t won;
  } cases[] = {{0, 0}, {1, 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(Ask(NMSG_C_CS_BOARD_CreditBoardChallenge, sample::kArenaFirstOpponent).size(), 1u);
    EXPECT_TRUE(Ask(NMSG_C_CS_BOARD_CreditBoardFightResult, 0xFFFFFFFF, c.byte).empty());
    EXPECT_TRUE(Ask(NMSG_C_CS_BOARD_CreditBoardFightResult, sample::kArenaFirstOpponent + 1, c.byte).empty());
    const Messages answer = Ask(NMSG_C_CS_BOARD_CreditBoardFightResult, sample::kArenaFirstOpponent, c.byte);
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_EQ(answer[0].first, NMSG_GS_C_GodBattle_Result);
    const auto result = ReadPayload<SGodBattle_Result>(answer[0].second);
    EXPECT_EQ(result.m_Kind, eGodBattle_Arena);
    EXPECT_EQ(result.m_Won, c.won);
    // The fight is over: the same result again is not answered.
    EXPECT_TRUE(Ask(NMSG_C_CS_BOARD_CreditBoardFightResult, sample::kArenaFirstOpponent, c.byte).empty());
  }
}

}  // namespace
