/*
 * Pins the bytes of the vigor, reward, welfare and helper records, and what a read does to a
 * record already in use. The cases join small byte pieces with Cat, read them, and compare fields
 * or rewritten bytes. Records with goods items read a full item but write a shorter one, so those
 * cases carry two forms. Lists and maps already held are replaced by a read, not added to.
 */
#include <gtest/gtest.h>

#include "game/data/TextFormat.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/protocol/tests/ItemBytes.h"

namespace {

using namespace wire;

TEST(VigorRecords, CostTableTravelsKindByKind) {
  VigorConsumeInfo zero;
  // A fresh table is the selector 100 and then 9 kinds of 5 columns, 45 zeros in all.
  EXPECT_EQ(Write(zero), Cat({U8(100), Repeat(U16(0), 45)}));

  Bytes bytes = U8(3);
  for (uint16_t kind = 0; kind < 9; ++kind) {
    for (uint16_t column = 0; column < 5; ++column) {
      // The value names its place: kind 8, column 2 (m_C) gives 82. Sending column by column
      // instead of kind by kind would put other numbers into the checked fields.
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

TEST(VigorRecords, ClearRestoresTheWholeTableAndTheSelector) {
  VigorConsumeInfo table;
  table.m_Selector = 3;
  // Index 50 lies beyond the nine kinds that travel, so comparing written bytes cannot show
  // whether it was cleared, and it is checked by itself below.
  table.m_A[50] = 9;
  table.m_C[8] = 5;
  table.m_E[0] = 7;
  table.Clear();
  VigorConsumeInfo fresh;
  EXPECT_EQ(Write(table), Write(fresh));
  EXPECT_EQ(table.m_A[50], 0);
}

TEST(VigorRecords, CostText) {
  VigorConsumeInfo table;
  table.m_C[8] = 5;
  // The cost is printed as unsigned, 65535 and not -1. Kind 8 is the last with a text; 9 already
  // gives an empty one.
  table.m_C[0] = 0xFFFF;
  EXPECT_EQ(table.GetConsumeVigorText(8), "本次消耗5体力");
  EXPECT_EQ(table.GetConsumeVigorText(0), "本次消耗65535体力");
  for (int kind : {9, 100, 255}) {
    EXPECT_EQ(table.GetConsumeVigorText(static_cast<uint8_t>(kind)), "");
  }
}

// The line is formatted in the shared formatting buffer, which then holds it.
TEST(VigorRecords, CostTextIsFormattedInTheSharedBuffer) {
  VigorConsumeInfo table;
  table.m_C[1] = 7;
  const char* shared = FormatToBuffer("%s", "before");
  EXPECT_EQ(table.GetConsumeVigorText(1), "本次消耗7体力");
  EXPECT_STREQ(shared, "本次消耗7体力");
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

TEST(WelfareRecords, SignInItemTravelsBeforeTheSignInPart) {
  const Bytes part = Cat({U16(1), U16(0), U16(1), U16(0xFFFF), U16(2), I32(1), U16(12), Str("msg")});
  // The first form is the input with the full item, the second the expected output with the short
  // one; the rest is the same in both.
  const auto signIn = ReadsFullWritesShort<SGodQianDaoAtrr>(Cat({GoodsItem(1, "sign"), part, Str("text")}),
                                                            Cat({GoodsItem(1, "sign", false), part, Str("text")}));
  EXPECT_EQ(signIn.m_Item.m_strItemText, "sign");
  EXPECT_EQ(signIn.m_FuLiFlag.m_ChestStates[2], 1);
  EXPECT_EQ(signIn.m_FuLiFlag.m_Days, 12);
  EXPECT_EQ(signIn.m_FuLiFlag.m_Message, "msg");
  EXPECT_EQ(signIn.m_Text, "text");
}

// A progress-reward group: two requirements, claimed keys 1 and 5, the items
// of reward 1 under two inner keys, progress 5.
Bytes RewardGroup(bool full) {
  // full changes the goods items alone. Each inner entry is key, item, count: 10, r1, 1 and 11,
  // r2, 4, and the last 5 is the progress. Keys stand in ascending order because std::map is
  // walked that way when written back.
  return Cat({I32(2), U32(1), U32(3), U32(2), U32(7), I32(2), U32(1), U32(5), I32(1), U32(1), I32(2), U32(10),
              GoodsItem(1, "r1", full), U32(1), U32(11), GoodsItem(1, "r2", full), U32(4), U32(5)});
}
// Three zero counts and a progress of zero.
const Bytes kEmptyGroup = Cat({I32(0), I32(0), I32(0), U32(0)});

TEST(WelfareRecords, ProgressRewardsCarryNestedRewardMaps) {
  const auto total =
      ReadsFullWritesShort<SFuliRewardInfoNewTotal>(Cat({RewardGroup(true), kEmptyGroup, RewardGroup(true)}),
                                                    Cat({RewardGroup(false), kEmptyGroup, RewardGroup(false)}));
  const SFuLiRewardInfoNew& group = total.m_Groups[2];
  EXPECT_EQ(group.m_Requirements, (std::map<uint32_t, uint32_t>{{1, 3}, {2, 7}}));
  EXPECT_EQ(group.m_ClaimedKeys, (std::map<uint32_t, uint8_t>{{1, 0}, {5, 0}}));
  ASSERT_EQ(group.m_Rewards.size(), 1u);
  const auto& items = group.m_Rewards.at(1);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items.at(10).m_Item.m_strItemText, "r1");
  EXPECT_EQ(items.at(10).m_Count, 1u);
  EXPECT_EQ(items.at(11).m_Count, 4u);
  EXPECT_EQ(group.m_Progress, 5u);
  EXPECT_TRUE(total.m_Groups[1].m_Rewards.empty());
}

TEST(WelfareRecords, ProgressRewardsAreReplacedAndOnlyClaimedKeysTravel) {
  SFuLiRewardInfoNew claimed;
  // The values 9 and 1 stay behind: the keys alone are written, and a read gives each of them 0.
  claimed.m_ClaimedKeys = {{4, 9}, {6, 1}};
  EXPECT_EQ(Write(claimed), Cat({I32(0), I32(2), U32(4), U32(6), I32(0), U32(0)}));
  const auto read = ReadsBackTheSame<SFuLiRewardInfoNew>(Write(claimed));
  EXPECT_EQ(read.m_ClaimedKeys, (std::map<uint32_t, uint8_t>{{4, 0}, {6, 0}}));

  SFuLiRewardInfoNew held;
  held.m_Requirements[9] = 9;
  held.m_ClaimedKeys[9] = 0;
  held.m_Rewards[9][9] = SShowItemInfo();
  ASSERT_TRUE(Read(held, Cat({I32(1), U32(2), U32(2), I32(0), I32(0), U32(1)})));
  EXPECT_EQ(held.m_Requirements, (std::map<uint32_t, uint32_t>{{2, 2}}));
  EXPECT_TRUE(held.m_ClaimedKeys.empty());
  EXPECT_TRUE(held.m_Rewards.empty());

  SFuliRewardInfoNewTotal total;
  total.MarkClaimed(2, 8);
  // The total holds groups 0 to 2, so a claim for group 3 must not end up in another group.
  total.MarkClaimed(3, 8);
  EXPECT_EQ(total.m_Groups[2].m_ClaimedKeys.count(8), 1u);
  for (int g = 0; g < 2; ++g) {
    EXPECT_TRUE(total.m_Groups[g].m_ClaimedKeys.empty());
  }
}

TEST(WelfareRecords, HostileNestedCountsFailFast) {
  // A single number follows the inner count, so neither -1 nor 1000000 can be met. The read fails,
  // and the outer key 1 is not left behind with a partly filled map.
  for (int inner : {-1, 1000000}) {
    SCOPED_TRACE(inner);
    SFuLiRewardInfoNew group;
    EXPECT_FALSE(Read(group, Cat({I32(0), I32(0), I32(1), U32(1), I32(inner), U32(10)})));
    EXPECT_TRUE(group.m_Rewards.empty());
  }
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
  // The count is the second byte, after one leading byte. 300 entries are cut to 255 instead of
  // wrapping to 44.
  EXPECT_EQ(written[1], 255) << "a one-byte count: at most 255 entries travel";
  const auto read = ReadsBackTheSame<SLittleHelperInfo>(written);
  EXPECT_EQ(read.m_Helpers.size(), 255u);
  EXPECT_EQ(read.m_Helpers[0].m_Value2, 1);
}

}  // namespace
