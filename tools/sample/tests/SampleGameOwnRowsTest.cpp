// The sample game server's lists that hold the player's own row name it by
// the character that plays: the world boss's ranking and the arena's board.
#include <gtest/gtest.h>

#include "game/data/TextConvert.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/WorldBossRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

class SampleGameOwnRows : public testing::Test {
 protected:
  nettest::SLoginScript m_Login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript m_Script = SampleGameScript(m_Login);
};

TEST_F(SampleGameOwnRows, TheBossRankingNamesTheOwnRowByTheCharacter) {
  const auto answer = m_Script.replies.at(NMSG_C_GS_BOSS_AskRanking)(m_Script, nettest::SClientMsg{});
  ASSERT_EQ(answer.size(), 1u);
  const auto ranking = ReadPayload<SHitBossSortInfo>(answer[0].second);
  EXPECT_EQ(GB18030ToUTF8(ranking.m_Self.m_strText1), "云中鹤");
  EXPECT_EQ(ranking.m_Self.m_PlayerID, m_Script.character.globalID);
  // The player, who has dealt no damage yet, ranks last.
  ASSERT_GE(ranking.m_Sort.m_List.size(), 3u);
  EXPECT_EQ(GB18030ToUTF8(ranking.m_Sort.m_List.back().m_strText1), "云中鹤");
}

TEST_F(SampleGameOwnRows, TheArenaBoardNamesTheOwnRowByTheCharacter) {
  SCC2CS_QueryRoleCreditBoardInfo query;
  query.m_Board = 0;
  query.m_RequestKind = 2;
  const auto answer = m_Script.replies.at(static_cast<uint16_t>(NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo))(
      m_Script, ClientRequest(static_cast<uint16_t>(NMSG_C_CS_BOARD_QueryRoleCreditBoardInfo), query));
  ASSERT_EQ(answer.size(), 1u);
  const auto board = ReadPayload<SCS2CC_QueryRoleCreditBoardInfoRet>(answer[0].second);
  ASSERT_FALSE(board.m_List2.empty());
  EXPECT_EQ(board.m_List2.back().m_Base.m_ID, m_Script.character.globalID);
  EXPECT_EQ(GB18030ToUTF8(board.m_List2.back().m_Base.m_strName), "云中鹤");
}

}  // namespace
