// What the sample game server's prices and prizes do to what it keeps: a paid
// silver exchange takes its ingots, a free one only once the client was told
// of free ones, and a claimed arena prize stays claimed.
#include <gtest/gtest.h>

#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VipRecords.h"
#include "tools/sample/servers/SampleGameArena.h"
#include "tools/sample/servers/SampleGameFortune.h"
#include "tools/sample/tests/SampleReplies.h"

namespace {

TEST(SampleGamePurse, TheSilverExchangeCostsWhatTheClientShows) {
  nettest::SGameScript script;
  script.character.ingots = 100;
  const SampleGmCommand fortune = AddSampleFortune(script);
  const auto exchange = [&script] {
    SCC2GS_VipTypeUse use;
    use.m_Type = 0;
    return script.replies.at(NMSG_C_GS_VipTypeUse)(script, ClientRequest(NMSG_C_GS_VipTypeUse, use));
  };
  // Before the day counters reach the client it shows the paid offer.
  auto answer = exchange();
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(ReadPayload<SActPlayerInfo>(answer[0].second).GetPoint(), 100 - sample::kSampleExchangeCost);
  EXPECT_EQ(script.character.ingots, 100 - sample::kSampleExchangeCost);
  // Once they have, a free exchange counts and costs nothing.
  EXPECT_FALSE(fortune(script, "").empty());
  answer = exchange();
  ASSERT_EQ(answer.size(), 3u);
  EXPECT_EQ(answer[0].first, NMSG_GS_C_VIP_DayCounter);
  EXPECT_EQ(script.character.ingots, 100 - sample::kSampleExchangeCost);
}

TEST(SampleGamePurse, AClaimedArenaPrizeStaysClaimed) {
  nettest::SGameScript script;
  AddSampleArena(script);
  const auto prize = [&script](uint8_t flag) {
    S_DeadWar_GetBoardPrize request;
    request.m_Flag1 = flag;
    request.m_Flag2 = 1;
    const auto answer = script.replies.at(NMSG_C_GS_DeadWarGetBoardPrize)(
        script, ClientRequest(NMSG_C_GS_DeadWarGetBoardPrize, request));
    EXPECT_EQ(answer.size(), 1u);
    return answer.empty() ? -1 : static_cast<int>(ReadPayload<S_DeadWar_QueryBoardPrizeRt>(answer[0].second).m_Prize);
  };
  EXPECT_EQ(prize(1), sample::kArenaPrize);
  EXPECT_EQ(prize(1), sample::kArenaPrize);
  EXPECT_EQ(prize(0), 0);
  EXPECT_EQ(prize(1), 0);
}

}  // namespace
