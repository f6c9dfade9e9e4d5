// The sample game server's mall: the list on three pages, purchases within
// and beyond their limits and the refusals its GM command asks for.
#include <gtest/gtest.h>

#include "game/protocol/MallRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "tools/sample/servers/SampleGameMall.h"
#include "tools/sample/tests/SampleReplies.h"

namespace {

SMallGoodsInfoCmd MallRequest(uint8_t command, int first, int second) {
  SMallGoodsInfoCmd request;
  request.m_Command = command;
  request.m_FirstInt = first;
  request.m_SecondInt = second;
  return request;
}

class SampleGameMall : public testing::Test {
 protected:
  SampleGameMall() { m_Script.character.ingots = 100; }
  // The answer to a mall request, read back (a purchase made is followed by
  // the ingots left).
  SMallGoodsInfoCmd Ask(uint8_t command, int first, int second) {
    const auto answer = m_Script.replies.at(NMSG_C_GS_MallGoodsInfo)(
        m_Script, ClientRequest(NMSG_C_GS_MallGoodsInfo, MallRequest(command, first, second)));
    EXPECT_GE(answer.size(), 1u);
    if (answer.empty()) return SMallGoodsInfoCmd();
    EXPECT_EQ(answer[0].first, NMSG_GS_C_MallGoodsInfo);
    return ReadPayload<SMallGoodsInfoCmd>(answer[0].second);
  }

  nettest::SGameScript m_Script;
  SampleGmCommand m_Gm = AddSampleMall(m_Script);
};

TEST_F(SampleGameMall, TheListCarriesThreePagesAndTheRequestsFirstInt) {
  for (int first : {-1, 1}) {
    const SMallGoodsInfoCmd list = Ask(SMallGoodsInfoCmd::kGoodsList, first, 0);
    EXPECT_EQ(list.m_Command, SMallGoodsInfoCmd::kGoodsList);
    EXPECT_EQ(list.m_FirstInt, first);
    EXPECT_EQ(list.m_Pages.size(), 3u);
    EXPECT_EQ(list.m_Goods.size(), SampleMallGoods().size());
  }
}

TEST_F(SampleGameMall, PurchasesCountUpToTheLimitAndTheGmCommandRefusesTheNext) {
  const struct {
    const char* gm;
    int count;
    uint16_t result;
    int bought;
  } cases[] = {{"", 1, 0, 2}, {"2", 1, 2, 2}, {"3", 1, 3, 2}, {"", 2, 3, 2}, {"", 1, 0, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gm);
    if (*c.gm != '\0') EXPECT_TRUE(m_Gm(m_Script, c.gm).empty());
    const SMallGoodsInfoCmd answer = Ask(SMallGoodsInfoCmd::kPurchase, kSampleLimitedGoods, c.count);
    EXPECT_EQ(answer.m_Result, c.result);
    EXPECT_EQ(answer.m_FirstInt, kSampleLimitedGoods);
    EXPECT_EQ(answer.m_SecondInt, c.count);
    const SMallGoodsInfoCmd list = Ask(SMallGoodsInfoCmd::kGoodsList, 1, 0);
    EXPECT_EQ(list.m_Goods.back().m_BoughtCount, c.bought);
  }
  EXPECT_EQ(m_Script.character.ingots, 100 - 2 * 10);
}

// A purchase takes its price in ingots a piece and says how many are left; one
// the ingots do not pay is refused (2) and takes nothing.
TEST_F(SampleGameMall, APurchaseTakesItsPriceInIngots) {
  const struct {
    int count;
    uint16_t result;
    long long left;
  } cases[] = {{2, 0, 90}, {20, 2, 90}, {18, 0, 0}, {1, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const auto answer = m_Script.replies.at(NMSG_C_GS_MallGoodsInfo)(
        m_Script, ClientRequest(NMSG_C_GS_MallGoodsInfo, MallRequest(SMallGoodsInfoCmd::kPurchase, 1, c.count)));
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(ReadPayload<SMallGoodsInfoCmd>(answer[0].second).m_Result, c.result);
    EXPECT_EQ(m_Script.character.ingots, c.left);
    ASSERT_EQ(answer.size(), c.result == 0 ? 2u : 1u);
    if (c.result == 0) EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[1].second).GetPoint(), c.left);
  }
}

}  // namespace
