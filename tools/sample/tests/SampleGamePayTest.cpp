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
#include "gx/testing/TempFolder.h"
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
  SampleGamePay() : m_Script(Started()) {}

  // The game server (again, as after a restart) on the data folder, its
  // clock the test's.
  nettest::SGameScript Started() {
    return SampleGameScript(
        m_Login, [visits = m_pVisits] { return *visits; }, m_Data.path(), [this] { return m_Now; });
  }
  // The script as a session of the sample account's character in the slot
  // finds it: the character entered with what it keeps.
  void Play(size_t slot) {
    m_Script.character = m_Login.accounts.front().characters.at(slot);
    m_Script.onEnter(m_Script);
  }
  // One request's answer, what it changed kept.
  template <class T>
  Messages Ask(uint16_t id, T record) {
    Messages answer = m_Script.replies.at(id)(m_Script, ClientRequest(id, record));
    m_Script.onAnswered(m_Script);
    return answer;
  }
  // A query carrying someone else's id: the server credits the player who entered.
  Messages Query() {
    SSimpleComMsg query;
    query.AddInt(7);
    return Ask(static_cast<uint16_t>(NMSG_C_CS_QueryGetPoint), query);
  }
  // The products a query of the character in the slot credits.
  std::vector<uint32_t> Credited(size_t slot) {
    Play(slot);
    std::vector<uint32_t> products;
    for (const auto& [id, payload] : Query()) {
      if (id != NMSG_GS_C_QueryGetPoint) continue;
      for (const SChargeRMBInfo& charge : ReadPayload<SCS2GS_QueryGetPointRT>(payload).m_Charges)
        products.push_back(charge.m_ChargeID);
    }
    return products;
  }
  // A payment of the character in the slot on the site.
  void Pay(size_t slot, uint32_t product) {
    m_pVisits->push_back(
        Page(std::to_string(m_Login.accounts.front().characters.at(slot).globalID) + "_" + std::to_string(product)));
  }
  // The monthly-card record the session's first built map brings the
  // character in the slot.
  SGS2CC_Keeping_Init FirstMapCard(size_t slot) {
    Play(slot);
    Messages messages;
    m_Script.onFirstSceneBuilt(m_Script, messages);
    std::vector<SGS2CC_Keeping_Init> cards;
    for (const auto& [id, payload] : messages) {
      if (id == NMSG_GS_C_KeepingInit) cards.push_back(ReadPayload<SGS2CC_Keeping_Init>(payload));
    }
    EXPECT_EQ(cards.size(), 1u);
    return cards.empty() ? SGS2CC_Keeping_Init() : cards[0];
  }
  // The day list the character in the slot opens (its days as "+" taken and
  // "-" not, up to today), and the ingots its record shows with it (-1: none).
  struct SOpened {
    int open = -1;
    std::string days;
    long long ingots = -1;
  };
  SOpened Open(size_t slot) {
    Play(slot);
    SOpened opened;
    const uint16_t request = NMSG_C_GS_KeepingRequestOpen;
    for (const auto& [id, payload] : Ask(request, SCC2GS_Keeping_RequestOpen())) {
      if (id == NMSG_GS_C_PlayerInfo) opened.ingots = ReadPayload<SActPlayerInfo>(payload).m_CharInfo.m_Currency.m_llPoint;
      if (id != NMSG_GS_C_KeepingOpen) continue;
      const SGodKeeping card = ReadPayload<SGS2CC_Keeping_Open>(payload).m_Keeping;
      opened.open = card.m_bOpen;
      for (int day = 0; card.m_bOpen != 0 && day < card.m_Days; ++day) opened.days += card.m_DayState[day] == 1 ? '+' : '-';
    }
    return opened;
  }
  std::string Page(const std::string& remark) const {
    return "/pay/pay/toPayModel/964?areaId=1&adCode=local&remark=" + remark;
  }

  nettest::SLoginScript m_Login = SampleLoginScript(SSamplePorts().m_nGame);
  std::shared_ptr<std::vector<std::string>> m_pVisits = std::make_shared<std::vector<std::string>>();
  TempFolder m_Data;
  long long m_Now = 1700000000;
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
  ASSERT_EQ(answer.size(), 7u);
  EXPECT_EQ(answer[0].first, NMSG_CS_C_PAY_OrderNumRt) << "the payment's order number first";
  const auto order = ReadPayload<SCS2C_PayWo_Request_OrderNumRt>(answer[0].second);
  EXPECT_EQ(order.m_Value2, 3u);
  EXPECT_EQ(order.m_strText1, "orlyx-1");
  answer.erase(answer.begin());
  // The whole record with the ingots bought as the accumulated recharge,
  // then the ingots, the standing and the stamina again.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(answer[i].first, NMSG_GS_C_PlayerInfo) << i;
  const auto record = ReadPayload<SActPlayerInfo>(answer[0].second);
  EXPECT_EQ(record.m_UpdateType, ePlayerInfo_Character);
  EXPECT_EQ(record.GetRechargeTotal(), 680);
  const long long ingots = sample::kSampleIngots + 680 + 68;
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[1].second).m_CharInfo.m_Currency.m_llPoint, ingots);
  EXPECT_EQ(m_Script.character.ingots, ingots);
  answer.erase(answer.begin(), answer.begin() + 3);
  EXPECT_EQ(answer[1].first, NMSG_GS_C_PlayerVIPInfo);
  EXPECT_EQ(ReadPayload<SPlayerVIPInfo>(answer[1].second).m_VipLevel, 2)
      << "the accumulated recharge makes the player VIP 2, the highest of the table";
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
  EXPECT_EQ(ids, (std::vector<uint16_t>{NMSG_CS_C_PAY_OrderNumRt, NMSG_GS_C_PlayerInfo, NMSG_GS_C_PlayerInfo,
                                        NMSG_GS_C_PlayerInfo, NMSG_GS_C_PlayerInfo, NMSG_GS_C_PlayerVIPInfo,
                                        NMSG_GS_C_KeepingInit, NMSG_GS_C_QueryGetPoint}));
  ASSERT_EQ(answer.size(), 8u);
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[1].second).GetRechargeTotal(), static_cast<int>(kSampleCardIngots))
      << "a card is a recharge of its ingots";
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[2].second).m_CharInfo.m_Currency.m_llPoint,
            sample::kSampleIngots + kSampleCardIngots);
  answer.erase(answer.begin() + 1, answer.begin() + 4);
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

// Each player's payments wait for that player's own query: another
// player's query in between credits them to no one and passes none of them
// by; each is credited once, to its player.
TEST_F(SampleGamePay, EachPlayersPaymentsWaitForThatPlayersOwnQuery) {
  const long long ingots = sample::kSampleIngots;
  Pay(0, 1);
  EXPECT_EQ(Credited(1), std::vector<uint32_t>()) << "not the second player's";
  EXPECT_EQ(Credited(0), std::vector<uint32_t>{1});
  Pay(1, 2);
  Pay(0, 1);
  Pay(1, 3);
  EXPECT_EQ(Credited(0), std::vector<uint32_t>{1});
  Pay(0, 2);
  EXPECT_EQ(Credited(1), (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(Credited(0), std::vector<uint32_t>{2});
  EXPECT_EQ(Credited(0), std::vector<uint32_t>());
  EXPECT_EQ(Credited(1), std::vector<uint32_t>());
  Play(0);
  EXPECT_EQ(m_Script.character.ingots, ingots + 60 + 60 + 300);
  Play(1);
  EXPECT_EQ(m_Script.character.ingots, ingots + 300 + 680 + 68);
}

// A payment waiting for its player's query waits across a restart of the
// server, and is credited once.
TEST_F(SampleGamePay, APaymentWaitsForItsPlayersQueryAcrossARestart) {
  Pay(0, 2);
  EXPECT_EQ(Credited(1), std::vector<uint32_t>());
  m_Script = Started();
  EXPECT_EQ(Credited(1), std::vector<uint32_t>());
  EXPECT_EQ(Credited(0), std::vector<uint32_t>{2});
  m_Script = Started();
  EXPECT_EQ(Credited(0), std::vector<uint32_t>()) << "credited once";
  Play(0);
  EXPECT_EQ(m_Script.character.ingots, sample::kSampleIngots + 300);
}

// The monthly card bought is the buyer's and kept across a restart, as are
// its VIP package marks: the session's first map brings each character its
// own record, the offer's price and ingots to one without a card.
TEST_F(SampleGamePay, TheCardAndThePackageMarksAreTheCharactersOwnAcrossARestart) {
  const SGS2CC_Keeping_Init offer = FirstMapCard(0);
  EXPECT_EQ(offer.m_HasCard, 0);
  EXPECT_EQ(offer.m_Price, kSampleCardPrice);
  EXPECT_EQ(offer.m_Multiple, kSampleCardMultiple);
  EXPECT_EQ(offer.m_IngotsAtOnce, kSampleCardIngots);
  EXPECT_EQ(offer.m_YuanBao, kSampleCardDailyIngots);
  Pay(0, kSampleCardID);
  ASSERT_EQ(Credited(0), std::vector<uint32_t>{kSampleCardID});
  SCC2GS_PackageBuy claim;
  claim.m_Index = 0;
  ASSERT_EQ(Ask(NMSG_C_GS_PackageBuy, claim).size(), 1u);
  m_Script = Started();
  const SGS2CC_Keeping_Init held = FirstMapCard(0);
  EXPECT_EQ(held.m_HasCard, 1);
  EXPECT_EQ(held.m_CanCollectToday, 1);
  EXPECT_EQ(held.m_Marks[0], 1);
  EXPECT_EQ(held.m_Price, kSampleCardPrice);
  const SGS2CC_Keeping_Init other = FirstMapCard(1);
  EXPECT_EQ(other.m_HasCard, 0) << "the other character's card is its own";
  EXPECT_EQ(other.m_Marks[0], 0);
  EXPECT_EQ(other.m_IngotsAtOnce, kSampleCardIngots);
}

// The card's days are counted from its purchase: opening the day list takes
// today's ingots once, the days not opened stay missed, all of it kept
// across a restart; after its thirty days the card is gone.
TEST_F(SampleGamePay, TheCardsDaysAreCountedFromItsPurchaseAndEachPaysOnce) {
  const long long bought = sample::kSampleIngots + kSampleCardIngots;
  Pay(0, kSampleCardID);
  ASSERT_EQ(Credited(0), std::vector<uint32_t>{kSampleCardID});
  m_Now += 60;
  SOpened opened = Open(0);
  EXPECT_EQ(opened.open, 1);
  EXPECT_EQ(opened.days, "+");
  EXPECT_EQ(opened.ingots, bought + kSampleCardDailyIngots);
  opened = Open(0);
  EXPECT_EQ(opened.days, "+");
  EXPECT_EQ(opened.ingots, -1) << "today's ingots are taken once";
  EXPECT_EQ(FirstMapCard(0).m_CanCollectToday, 0);

  m_Now += kSampleDaySeconds;
  m_Script = Started();
  EXPECT_EQ(FirstMapCard(0).m_CanCollectToday, 1);
  EXPECT_EQ(Open(0).days, "++");
  m_Now += 2 * kSampleDaySeconds;
  opened = Open(0);
  EXPECT_EQ(opened.days, "++-+");
  EXPECT_EQ(opened.ingots, bought + 3 * kSampleCardDailyIngots);
  EXPECT_EQ(Open(1).open, 0) << "the other character holds no card";

  m_Now += 27 * kSampleDaySeconds;
  opened = Open(0);
  EXPECT_EQ(opened.open, 0) << "the thirty days are over";
  EXPECT_EQ(opened.ingots, -1);
  EXPECT_EQ(FirstMapCard(0).m_HasCard, 0);
}

}  // namespace
