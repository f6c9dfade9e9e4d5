// The sample game server's recharge: the price list and the query of
// credited recharges, which credits the payments made on the sample's
// payment site to the player who entered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/protocol/KeepingRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/PayOrderRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VipRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGamePay.h"
#include "tools/sample/servers/SampleGameRelive.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

class SampleGamePay : public testing::Test {
 protected:
  SampleGamePay() : m_Script(SampleGameScript(m_Login, [visits = m_pVisits] { return *visits; })) {}

  // A query carrying someone else's id: the server credits the player who entered.
  Messages Query() {
    SSimpleComMsg query;
    query.AddInt(7);
    const uint16_t id = NMSG_C_CS_QueryGetPoint;
    return m_Script.replies.at(id)(m_Script, ClientRequest(id, query));
  }
  std::string Page(const std::string& remark) const {
    return "/pay/pay/toPayModel/964?areaId=1&adCode=local&remark=" + remark;
  }

  nettest::SLoginScript m_Login = SampleLoginScript(SSamplePorts().m_nGame);
  std::shared_ptr<std::vector<std::string>> m_pVisits = std::make_shared<std::vector<std::string>>();
  nettest::SGameScript m_Script;
};

TEST_F(SampleGamePay, ThePriceListHasSixRows) {
  const auto list =
      m_Script.replies.at(NMSG_C_GS_PayRequest)(m_Script, ClientRequest(NMSG_C_GS_PayRequest, SCC2GS_Pay_Request()));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].first, NMSG_GS_C_PayList);
  const auto rows = ReadPayload<SGS2CC_Pay_RequestRt>(list[0].second).m_Rows;
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1].m_Price, 30u);
  EXPECT_EQ(rows[1].m_Ingots, 300u);
  EXPECT_EQ(rows[2].m_BonusIngots, 68u);
}

// Nothing credited yet is not a result (status 1): the dialog waiting for a
// payment asks on.
TEST_F(SampleGamePay, APaymentOfThePlayerIsCreditedOnceWithItsIngotsAndBonus) {
  Messages answer = Query();
  ASSERT_EQ(answer.size(), 1u) << "nothing paid: no record update";
  EXPECT_EQ(answer[0].first, NMSG_GS_C_QueryGetPoint);
  EXPECT_EQ(ReadPayload<SCS2GS_QueryGetPointRT>(answer[0].second).m_Result, 1);
  EXPECT_TRUE(ReadPayload<SCS2GS_QueryGetPointRT>(answer[0].second).m_Charges.empty());

  // The player's payment of the 68-yuan row; another player's, an unknown
  // product and a page without a remark are not the player's credits.
  const std::string gid = std::to_string(m_Script.character.globalID);
  *m_pVisits = {Page(gid + "_3"), Page("999_1"), Page(gid + "_77"), "/pay/pay/toPayModel/964?remark=x"};
  answer = Query();
  ASSERT_EQ(answer.size(), 4u);
  EXPECT_EQ(answer[0].first, NMSG_CS_C_PAY_OrderNumRt) << "the payment's order number first";
  const auto order = ReadPayload<SCS2C_PayWo_Request_OrderNumRt>(answer[0].second);
  EXPECT_EQ(order.m_Value2, 3u);
  EXPECT_EQ(order.m_strText1, "orlyx-1");
  answer.erase(answer.begin());
  EXPECT_EQ(answer[0].first, NMSG_GS_C_PlayerInfo);
  const long long ingots = sample::kSampleIngots + 680 + 68;
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[0].second).m_CharInfo.m_Currency.m_llPoint, ingots);
  EXPECT_EQ(m_Script.character.ingots, ingots);
  EXPECT_EQ(answer[1].first, NMSG_GS_C_PlayerVIPInfo);
  EXPECT_EQ(ReadPayload<SPlayerVIPInfo>(answer[1].second).m_VipLevel, 1) << "the credit makes the player VIP 1";
  const auto result = ReadPayload<SCS2GS_QueryGetPointRT>(answer[2].second);
  EXPECT_EQ(result.m_Result, 0);
  ASSERT_EQ(result.m_Charges.size(), 1u);
  EXPECT_EQ(result.m_Charges[0].m_Amount, 68.0f);
  EXPECT_EQ(result.m_Charges[0].m_ChargeID, 3u);
  EXPECT_EQ(result.m_Charges[0].m_Ingots, 680 + 68);

  answer = Query();
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_TRUE(ReadPayload<SCS2GS_QueryGetPointRT>(answer[0].second).m_Charges.empty()) << "credited once";
  EXPECT_EQ(ReadPayload<SCS2GS_QueryGetPointRT>(answer[0].second).m_Result, 1);
}

// The card's product comes with the session's first map; a card paid on the
// site is told by the next query: its ingots with the player's record and the
// card with the monthly-card record, which a later package claim keeps.
TEST_F(SampleGamePay, APaidCardComesWithThePlayersRecordAndTheCardRecord) {
  std::vector<SExcelPayTable> offers;
  for (const auto& [id, payload] : m_Script.firstSceneMessages) {
    if (id == NMSG_GS_C_PayOffer) offers = ReadPayload<SGS2CC_Pay_RequestRt>(payload).m_Rows;
  }
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].m_ID, kSampleCardID);
  EXPECT_EQ(offers[0].m_Price, kSampleCardPrice);

  *m_pVisits = {Page(std::to_string(m_Script.character.globalID) + "_8888")};
  Messages answer = Query();
  std::vector<uint16_t> ids;
  for (const auto& [id, payload] : answer) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<uint16_t>{NMSG_CS_C_PAY_OrderNumRt, NMSG_GS_C_PlayerInfo, NMSG_GS_C_PlayerVIPInfo,
                                        NMSG_GS_C_KeepingInit, NMSG_GS_C_QueryGetPoint}));
  ASSERT_EQ(answer.size(), 5u);
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[1].second).m_CharInfo.m_Currency.m_llPoint,
            sample::kSampleIngots + kSampleCardIngots);
  const auto card = ReadPayload<SGS2CC_Keeping_Init>(answer[3].second);
  EXPECT_EQ(card.m_HasCard, 1);
  EXPECT_EQ(card.m_CanCollectToday, 1);
  EXPECT_EQ(card.m_YuanBao, kSampleCardDailyIngots);
  const auto result = ReadPayload<SCS2GS_QueryGetPointRT>(answer[4].second);
  ASSERT_EQ(result.m_Charges.size(), 1u);
  EXPECT_EQ(result.m_Charges[0].m_ChargeID, kSampleCardID) << "a card purchase the client does not announce";
  EXPECT_EQ(Query().size(), 1u) << "credited once";

  SCC2GS_PackageBuy claim;
  claim.m_Index = 0;
  const uint16_t buy = NMSG_C_GS_PackageBuy;
  const Messages claimed = m_Script.replies.at(buy)(m_Script, ClientRequest(buy, claim));
  ASSERT_EQ(claimed.size(), 1u);
  const auto marked = ReadPayload<SGS2CC_Keeping_Init>(claimed[0].second);
  EXPECT_EQ(marked.m_Marks[0], 1);
  EXPECT_EQ(marked.m_HasCard, 1) << "the claim's record still holds the card";
}

// A VIP stays one: every later built map brings the VIP level; before the
// credit none does.
TEST_F(SampleGamePay, EveryMapBuiltAfterACreditBringsTheVipLevel) {
  const auto vipLevels = [this] {
    std::vector<int> levels;
    for (const auto& [id, payload] : nettest::BuiltMapMessages(m_Script)) {
      if (id == NMSG_GS_C_PlayerVIPInfo) levels.push_back(ReadPayload<SPlayerVIPInfo>(payload).m_VipLevel);
    }
    return levels;
  };
  EXPECT_EQ(vipLevels(), std::vector<int>());
  *m_pVisits = {Page(std::to_string(m_Script.character.globalID) + "_1")};
  Query();
  EXPECT_EQ(vipLevels(), (std::vector<int>{kSampleVipAfterRecharge}));
  EXPECT_EQ(vipLevels(), (std::vector<int>{kSampleVipAfterRecharge}));
}

}  // namespace
