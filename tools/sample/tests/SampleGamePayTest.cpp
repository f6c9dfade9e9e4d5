// The sample game server's recharge: the price list and the query of
// credited recharges.
#include <gtest/gtest.h>

#include "game/protocol/PayRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGamePay.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"

namespace {

TEST(SampleGamePay, ThePriceListAndAQueryWithNothingCreditedAreAnswered) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto list =
      script.replies.at(NMSG_C_GS_PayRequest)(script, ClientRequest(NMSG_C_GS_PayRequest, SCC2GS_Pay_Request()));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].first, NMSG_GS_C_PayList);
  const auto rows = ReadPayload<SGS2CC_Pay_RequestRt>(list[0].second).m_Rows;
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1].m_Price, 30u);
  EXPECT_EQ(rows[1].m_Ingots, 300u);
  EXPECT_EQ(rows[2].m_BonusIngots, 68u);

  SSimpleComMsg query;
  query.AddInt(7);
  const uint16_t queryID = NMSG_C_CS_QueryGetPoint;
  const auto answer = script.replies.at(queryID)(script, ClientRequest(queryID, query));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].first, NMSG_GS_C_QueryGetPoint);
  const auto result = ReadPayload<SCS2GS_QueryGetPointRT>(answer[0].second);
  EXPECT_EQ(result.m_Result, 0);
  EXPECT_TRUE(result.m_Charges.empty());
}

}  // namespace
