// The sample world's arena fight: a challenge of a listed opponent takes its
// stamina, counts the day's challenges and enters the fight against its
// line-up; the fight's result is answered only when it names the opponent
// challenged, won or lost as it says. The arena's points are exchanged for as
// much honour.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/data/TextConvert.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/VigorRecords.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameArena.h"
#include "tools/sample/servers/SampleGameStages.h"
#include "tools/sample/tests/SampleReplies.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

class SampleArenaFight : public testing::Test {
 protected:
  void SetUp() override { AddSampleArena(m_Script, m_Characters, m_Stamina); }
  Messages Ask(ENUM_NMSG_C_CS_TYPE id, uint32_t role, uint8_t byte = 0) {
    SCC2CS_CreditBoardFight request;
    request.m_RoleID = role;
    request.m_Byte = byte;
    const auto key = static_cast<uint16_t>(id);
    return m_Script.replies.at(key)(m_Script, ClientRequest(key, request));
  }
  // The arena prize's query (flag 1) or claim (flag 0).
  Messages Prize(uint8_t flag) {
    S_DeadWar_GetBoardPrize request;
    request.m_Flag1 = flag;
    request.m_Flag2 = 1;
    return m_Script.replies.at(NMSG_C_GS_DeadWarGetBoardPrize)(m_Script,
                                                                ClientRequest(NMSG_C_GS_DeadWarGetBoardPrize, request));
  }
  nettest::SGameScript m_Script;
  SampleCharacters m_Characters = std::make_shared<CSampleCharacters>();
  SampleStamina m_Stamina = std::make_shared<std::map<uint32_t, SSampleVigor>>();
};

TEST_F(SampleArenaFight, AChallengeEntersTheFightAgainstTheOpponentsLineUp) {
  EXPECT_TRUE(Ask(NMSG_C_CS_BOARD_CreditBoardChallenge, 6999).empty());
  const Messages answer = Ask(NMSG_C_CS_BOARD_CreditBoardChallenge, sample::kArenaFirstOpponent);
  ASSERT_FALSE(answer.empty());
  ASSERT_EQ(answer.back().first, NMSG_GS_C_GodBattleNew_Prepare);
  const auto prepare = ReadPayload<SGodBattleNew_Prepare>(answer.back().second);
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
    ASSERT_EQ(Ask(NMSG_C_CS_BOARD_CreditBoardChallenge, sample::kArenaFirstOpponent).back().first,
              NMSG_GS_C_GodBattleNew_Prepare);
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

// Each challenge takes the stamina the arena shows as its cost and counts
// the day's challenges in the stamina table the arena reads; the challenge
// the stamina left does not reach is refused and enters no fight.
TEST_F(SampleArenaFight, AChallengeTakesItsStaminaAndCountsTheDaysChallenges) {
  const int challenges = sample::kSampleStamina / sample::kStageCost;
  for (int challenge = 1; challenge <= challenges + 1; ++challenge) {
    SCOPED_TRACE(challenge);
    const Messages answer = Ask(NMSG_C_CS_BOARD_CreditBoardChallenge, sample::kArenaFirstOpponent);
    if (challenge > challenges) {
      ASSERT_EQ(answer.size(), 1u);
      EXPECT_EQ(answer[0].first, NMSG_GS_C_OpenBox);
      EXPECT_EQ(GB18030ToUTF8(ReadPayload<S_GS_C_OpenBoxRt>(answer[0].second).m_Text), "对不起，您的体力不足！");
      EXPECT_EQ((*m_Stamina)[m_Script.character.globalID].m_ArenaChallenges, challenges);
      continue;
    }
    ASSERT_EQ(answer.size(), 3u);
    ASSERT_EQ(answer[0].first, NMSG_GS_C_PlayerInfo);
    EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[0].second).m_CharInfo.m_Vigor,
              sample::kSampleStamina - challenge * sample::kStageCost);
    ASSERT_EQ(answer[1].first, NMSG_GS_C_VigorConsumeInfo);
    const auto table = ReadPayload<VigorConsumeInfo>(answer[1].second);
    EXPECT_EQ(table.m_C[sample::kArenaVigorKind], sample::kStageCost);
    EXPECT_EQ(table.m_D[sample::kArenaVigorKind], challenge);
    EXPECT_EQ(table.m_B[sample::kArenaVigorKind], 0) << "no free challenge";
    EXPECT_EQ(answer[2].first, NMSG_GS_C_GodBattleNew_Prepare);
  }
}

// The points the arena shows are exchanged for a point of honour each, once:
// the honour is the character's, and later queries find no points left.
TEST_F(SampleArenaFight, TheExchangePaysAPointOfHonourForEachPoint) {
  const auto prize = [](const Messages& answer) {
    return answer.empty() || answer.back().first != NMSG_GS_C_DeadWarQueryBoardPrize
               ? -1
               : static_cast<int>(ReadPayload<S_DeadWar_QueryBoardPrizeRt>(answer.back().second).m_Prize);
  };
  EXPECT_EQ(prize(Prize(1)), sample::kArenaPrize);
  const Messages claimed = Prize(0);
  ASSERT_EQ(claimed.size(), 2u);
  ASSERT_EQ(claimed[0].first, NMSG_GS_C_PlayerInfo);
  const auto honour = ReadPayload<SActPlayerInfo>(claimed[0].second);
  EXPECT_TRUE(honour.m_UpdateFlags.IsHaveFlag(ePlayerField_XiuZhen));
  EXPECT_EQ(honour.m_CharInfo.m_XiuZhen, sample::kSampleHonour + sample::kArenaPrize);
  EXPECT_EQ(prize(claimed), 0);
  EXPECT_EQ(m_Characters->Of(m_Script).m_Honour, sample::kSampleHonour + sample::kArenaPrize);
  const Messages again = Prize(0);
  EXPECT_EQ(again.size(), 1u) << "nothing left to exchange";
  EXPECT_EQ(prize(again), 0);
  EXPECT_EQ(prize(Prize(1)), 0);
  EXPECT_EQ(m_Characters->Of(m_Script).m_Honour, sample::kSampleHonour + sample::kArenaPrize);
}

// A kept honour near its top takes the points up to the top, never past it.
TEST_F(SampleArenaFight, TheExchangeKeepsTheHonourWithinItsRange) {
  m_Characters->Of(m_Script).m_Honour = std::numeric_limits<int>::max() - 1;
  const Messages claimed = Prize(0);
  ASSERT_EQ(claimed.size(), 2u);
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(claimed[0].second).m_CharInfo.m_XiuZhen, std::numeric_limits<int>::max());
  EXPECT_EQ(m_Characters->Of(m_Script).m_ArenaPoints, 0);
}

}  // namespace
