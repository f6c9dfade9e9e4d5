#include <gtest/gtest.h>

#include "game/protocol/HelperRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

TEST(VigorRecords, CostTableTravelsKindByKind) {
  VigorConsumeInfo zero;
  EXPECT_EQ(Write(zero), Cat({U8(100), Repeat(U16(0), 45)}));

  Bytes bytes = U8(3);
  for (uint16_t kind = 0; kind < 9; ++kind) {
    for (uint16_t column = 0; column < 5; ++column) {
      bytes = Cat({bytes, U16(static_cast<uint16_t>(kind * 10 + column))});
    }
  }
  const auto table = ReadsBackTheSame<VigorConsumeInfo>(bytes);
  EXPECT_EQ(table.m_Selector, 3);
  EXPECT_EQ(table.m_A[1], 10);
  EXPECT_EQ(table.m_B[0], 1);
  EXPECT_EQ(table.m_C[8], 82);
  EXPECT_EQ(table.m_E[4], 44);
}

TEST(VigorRecords, CostText) {
  VigorConsumeInfo table;
  table.m_C[8] = 5;
  table.m_C[0] = 0xFFFF;
  EXPECT_EQ(table.GetConsumeVigorText(8), "本次消耗5体力");
  EXPECT_EQ(table.GetConsumeVigorText(0), "本次消耗65535体力");
  for (int kind : {9, 100, 255}) {
    EXPECT_EQ(table.GetConsumeVigorText(static_cast<uint8_t>(kind)), "");
  }
}

TEST(RewardCentreRecords, ListIsReplacedAndAClaimCarriesItsFollowUp) {
  const Bytes entry = Cat({U32(4), U8(19), Str("n"), Str("d"), U32(12), U8(1), U32(150), U32(100)});
  S_GS_C_JiangLiList list;
  list.m_Rewards.resize(3);
  ASSERT_TRUE(Read(list, Cat({U32(1), entry})));
  ASSERT_EQ(list.m_Rewards.size(), 1u);
  EXPECT_EQ(list.m_Rewards[0].m_CurrentValue, 150u);
  const auto award = ReadsBackTheSame<S_GS_C_JiangLiAward>(Cat({U32(4), entry}));
  EXPECT_EQ(award.m_FollowUp.m_Kind, 19);
}

TEST(WelfareRecords, SignInStateAndRequests) {
  const auto flag =
      ReadsBackTheSame<SGodFuLiFlag>(Cat({U16(1), U16(0), U16(1), U16(0xFFFF), U16(2), I32(1), U16(12), Str("msg")}));
  EXPECT_EQ(flag.m_ChestStates[2], 1);
  EXPECT_EQ(flag.m_Days, 12);
  SCC2GS_FuLi signIn;
  signIn.m_Action = 0;
  EXPECT_EQ(Write(signIn), Cat({U8(0), U8(255)}));
  SCC2GS_FuLiNew claim;
  claim.m_Group = 2;
  claim.m_RewardKey = 3;
  EXPECT_EQ(Write(claim), Cat({U8(2), U32(3)}));
}

TEST(HelperRecords, FixedArraysCarryNoCountAndRequestsWithoutFieldsAreEmpty) {
  SMenuOpenLevel levels;
  EXPECT_EQ(Write(levels), Repeat(U16(0), 46));
  S_GS_C_PointConsumeInfo points;
  points.m_Points[0] = 7;
  EXPECT_EQ(Write(points), U16(7));
  SCC2GS_RequestList list;
  SCC2GS_ChangeEveryDayGiftInfo gift;
  SCC2GS_GetGainRewardListInfo gain;
  EXPECT_TRUE(Write(list).empty());
  EXPECT_TRUE(Write(gift).empty());
  EXPECT_TRUE(Write(gain).empty());

  SLittleHelperInfo helpers;
  helpers.m_Helpers.resize(300);
  const Bytes written = Write(helpers);
  EXPECT_EQ(written[1], 255) << "a one-byte count: at most 255 entries travel";
  const auto read = ReadsBackTheSame<SLittleHelperInfo>(written);
  EXPECT_EQ(read.m_Helpers.size(), 255u);
  EXPECT_EQ(read.m_Helpers[0].m_Value2, 1);
}

}  // namespace
