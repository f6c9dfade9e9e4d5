/*
 * Feeds hand-written messages to the VIP, keeping, shop, package and pay records and checks both
 * the state after the read and the bytes written back. The cases centre on what a second read
 * replaces or merges, on fields that travel only for some kinds, and on counts that do not match
 * what the record can hold. Goods items are read in a full form and written in a short one, so the
 * tests with items pass two byte strings to ReadsFullWritesShort.
 */
#include <gtest/gtest.h>

#include "game/protocol/KeepingRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/VipRecords.h"
#include "game/protocol/tests/ItemBytes.h"

namespace {

using namespace wire;

// Of the four ushorts the third is the used count and the fourth the maximum, so the used count is
// later found in m_Values[2].
Bytes Counter(uint16_t used, uint16_t max) { return Cat({U16(0), U16(0), U16(used), U16(max)}); }

// A VIP message: counters by index, counters by id (first and second map),
// level 3, trial minutes 90, twelve privileges and three floats.
Bytes VipMessage(const Bytes& counters, const Bytes& firstMap, const Bytes& secondMap) {
  // Each of the three parameters has to start with its own ushort entry count; an empty one is
  // U16(0).
  return Cat({counters, firstMap, secondMap, U8(3), U32(90), Repeat(U16(1), 12), Repeat(F32(0.5f), 3)});
}

TEST(VipRecords, ReadingReplacesTheCountersAndMergesTheSecondMap) {
  SPlayerVIPInfo vip;
  ASSERT_TRUE(Read(vip, VipMessage(Cat({U16(2), Counter(1, 5), Counter(2, 5)}), Cat({U16(1), U32(10), Counter(1, 1)}),
                                   Cat({U16(2), U32(20), Counter(1, 2), U32(21), Counter(2, 2)}))));
  // The second message shares only id 21 with the first. The list shrinks from two counters to one
  // and id 10 gives way to 11, but the second map ends with both 20 and 21.
  ASSERT_TRUE(Read(vip, VipMessage(Cat({U16(1), Counter(4, 5)}), Cat({U16(1), U32(11), Counter(3, 3)}),
                                   Cat({U16(1), U32(21), Counter(9, 9)}))));
  ASSERT_EQ(vip.m_Counters.size(), 1u);
  EXPECT_EQ(vip.GetUsedCount(0), 4);
  EXPECT_EQ(vip.m_CountersByID.count(10), 0u);
  EXPECT_EQ(vip.GetUsedCountByID(11), 3);
  ASSERT_EQ(vip.m_SecondCountersByID.size(), 2u);
  EXPECT_EQ(vip.m_SecondCountersByID[20].m_Values[2], 1) << "kept from the first message";
  EXPECT_EQ(vip.m_SecondCountersByID[21].m_Values[2], 9) << "overwritten by the second";
  EXPECT_EQ(vip.m_VipLevel, 3);
  EXPECT_EQ(vip.m_TypeInfo.m_Privileges[11], 1);
  EXPECT_EQ(vip.m_TypeInfo.m_Floats[2], 0.5f);

  vip.Clear();
  EXPECT_TRUE(vip.m_Counters.empty());
  EXPECT_TRUE(vip.m_CountersByID.empty());
  EXPECT_EQ(vip.m_VipLevel, 0);
  EXPECT_EQ(vip.m_SecondCountersByID.size(), 2u) << "Clear keeps the second map";
}

TEST(VipRecords, CounterQueries) {
  SPlayerVIPInfo vip;
  ASSERT_TRUE(Read(vip, VipMessage(Cat({U16(2), Counter(7, 5), Counter(2, 5)}), U16(0), U16(0))));
  // Counter 0 has used 7 of 5: the used count is capped at 5 and the rest is 0, where 5 - 7 in a
  // ushort would wrap round. Counter 1 has 5 - 2 = 3 left. An index past the two counters gives 0
  // in all three queries.
  const struct {
    uint16_t index;
    uint16_t left, used, max;
  } cases[] = {{0, 0, 5, 5}, {1, 3, 2, 5}, {2, 0, 0, 0}, {0xFFFF, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(vip.GetLeftCount(c.index), c.left);
    EXPECT_EQ(vip.GetUsedCount(c.index), c.used);
    EXPECT_EQ(vip.GetMaxCount(c.index), c.max);
  }
  EXPECT_EQ(vip.GetUsedCountByID(1), 0);
}

TEST(VipRecords, LevelTableIsReplaced) {
  SGS2CC_VipTypeInitInfo table;
  // A stale level that the message does not name; it has to be gone after the read.
  table.m_Levels[9] = {};
  const Bytes bytes = Cat({U8(1), U32(1), U32(100), U32(2), U32(3), U8(1), U32(500), U32(4)});
  ASSERT_TRUE(Read(table, bytes));
  EXPECT_EQ(Write(table), bytes);
  EXPECT_EQ(table.m_Levels.count(9), 0u);
  EXPECT_EQ(table.m_Levels[1].m_RechargeNeeded, 100u);
  EXPECT_EQ(table.m_LimitedGoods[500], 4u);
}

TEST(KeepingRecords, DayMarksTravelOnlyWhileOpen) {
  const auto closed = ReadsBackTheSame<SGS2CC_Keeping_Open>(Cat({U8(0), U8(3)}));
  // The closed message brings no day marks, so the last day shows the default 1 of a fresh record.
  EXPECT_EQ(closed.m_Keeping.m_DayState[29], 1);
  // Twenty-nine zeros and a 2 make thirty marks, so the 2 lands at index 29.
  const auto open = ReadsBackTheSame<SGS2CC_Keeping_Open>(Cat({U8(1), U8(3), Repeat(U8(0), 29), U8(2)}));
  EXPECT_EQ(open.m_Keeping.m_DayState[29], 2);
}

TEST(KeepingRecords, MarkCountKeepsTenAndReadsPastTheRest) {
  const Bytes head = Cat({U8(1), U8(1), U16(30), U16(10), U32(300), U32(100), U8(0), U8(0)});
  SGS2CC_Keeping_Init many;
  // The pattern numbers the marks 1 to 12. Ten fit, so index 9 holds 10, and the write sends a
  // count of 10 with the marks 1 to 10.
  ASSERT_TRUE(Read(many, Cat({head, U8(12), Pattern("BBBBBBBBBBBB")})));
  EXPECT_EQ(many.m_Marks[9], 10);
  EXPECT_EQ(Write(many), Cat({head, U8(10), Pattern("BBBBBBBBBB")}));

  SGS2CC_Keeping_Init few;
  ASSERT_TRUE(Read(few, Cat({head, U8(2), U8(7), U8(8)})));
  EXPECT_EQ(few.m_Marks[1], 8);
  // Marks beyond the count that was sent stay 0.
  EXPECT_EQ(few.m_Marks[2], 0);

  SGS2CC_Keeping_Init beyond;
  // Keeps whatever the failing read prints out of the test's own output.
  testing::internal::CaptureStdout();
  // The count promises 200 marks and one follows. Marks past the tenth still have to be present in
  // the message, so the read fails.
  EXPECT_FALSE(Read(beyond, Cat({head, U8(200), U8(1)})));
  testing::internal::GetCapturedStdout();
}

TEST(NpcShopRecords, BuySourceTravelsOnlyForBuying) {
  SCC2GS_NormalShopTrade trade;
  trade.m_NpcObjectID = 1;
  trade.m_GoodsID = 2;
  trade.m_Count = 1;
  trade.m_BuySource = 1;
  trade.m_TradeKind = 3;
  // The 64-bit value of all ones and the -1 are defaults of the record; nothing above sets them.
  const Bytes head = Cat({U32(1), U32(2), U64(~0ULL), U8(1), I32(-1)});
  // For kind 3 the buy source is left out although it is set to 1. For kind 1 it stands directly
  // after the shared fields.
  EXPECT_EQ(Write(trade), Cat({U8(3), head, U8(0), U8(0)}));
  trade.m_TradeKind = 1;
  EXPECT_EQ(Write(trade), Cat({U8(1), head, U8(1), U8(0), U8(0)}));
  SCC2GS_NormalShopReq request;
  EXPECT_EQ(Write(request), Cat({U32(0xFFFFFFFF), I32(-1), U8(0), U8(0), I32(0)}));
}

// The package's own item comes before the ushort count of its contents. `full` chooses the item
// form for the package and the contents alike.
Bytes Package(uint32_t id, int contents, bool full) {
  Bytes out = Cat({U32(id), GoodsItem(1, "pkg", full), U16(static_cast<uint16_t>(contents))});
  for (int i = 0; i < contents; ++i) {
    // Contents are numbered from 2 because the package's own item is 1, so the second one has the
    // stack count 3.
    out = Cat({out, GoodsItem(static_cast<uint8_t>(i + 2), "in", full)});
  }
  return out;
}

TEST(PackageRecords, OnePackageOrTheTenLevelPackages) {
  const auto one = ReadsFullWritesShort<SGS2CC_PackageIncludeRt>(Cat({U8(1), Package(77, 2, true)}),
                                                                 Cat({U8(1), Package(77, 2, false)}));
  EXPECT_EQ(one.m_Single.m_PackageID, 77u);
  ASSERT_EQ(one.m_Single.m_Contents.size(), 2u);
  EXPECT_EQ(one.m_Single.m_Contents[1].m_StackCount, 3);

  Bytes full = U8(2);
  Bytes shortForm = U8(2);
  // After the leading 2 come ten packages with no count before them. Each has its level as id, so
  // index 9 must hold id 10.
  for (uint32_t level = 1; level <= 10; ++level) {
    full = Cat({full, Package(level, 1, true)});
    shortForm = Cat({shortForm, Package(level, 1, false)});
  }
  const auto levels = ReadsFullWritesShort<SGS2CC_PackageIncludeRt>(full, shortForm);
  EXPECT_EQ(levels.m_Levels[9].m_PackageID, 10u);
  EXPECT_EQ(levels.m_Levels[9].m_Contents.size(), 1u);
  EXPECT_TRUE(levels.m_Single.m_Contents.empty());
}

TEST(NpcShopRecords, ShopListsCarryGoodsOrCompanions) {
  // The third field is the shop kind. It decides whether the message ends here, as for 2, or goes
  // on with goods (1) or companions (3).
  const Bytes head = Cat({U32(5), I32(1), U8(2), U8(0), I32(0)});
  const auto other = ReadsBackTheSame<SGS2CC_NormalShopRet>(head);  // kind 2 ends after five fields
  EXPECT_TRUE(other.m_Goods.empty());

  const auto goods = ReadsFullWritesShort<SGS2CC_NormalShopRet>(
      Cat({U32(5), I32(1), U8(1), U8(0), I32(0), F32(0.5f), I32(0), I32(2), GoodsItem(1, "a"), GoodsItem(4, "b")}),
      Cat({U32(5), I32(1), U8(1), U8(0), I32(0), F32(0.5f), I32(0), I32(2), GoodsItem(1, "a", false),
           GoodsItem(4, "b", false)}));
  EXPECT_FALSE(goods.IsBuddyShop());
  ASSERT_EQ(goods.m_Goods.size(), 2u);
  EXPECT_EQ(goods.m_Goods[1].m_StackCount, 4);

  // For kind 3 the last int before the rows is still their count, here 1, but a row is a byte and
  // an id and not a goods item.
  const auto buddies = ReadsBackTheSame<SGS2CC_NormalShopRet>(
      Cat({U32(5), I32(1), U8(3), U8(0), I32(0), F32(1), I32(2), I32(1), U8(4), U32(30)}));
  EXPECT_TRUE(buddies.IsBuddyShop());
  ASSERT_EQ(buddies.m_Buddies.size(), 1u);
  EXPECT_EQ(buddies.m_Buddies[0].m_ExcelID, 30u);
  EXPECT_TRUE(buddies.m_Goods.empty());
}

TEST(PayRecords, ListsAreReplaced) {
  SCS2GS_QueryGetPointRT got;
  // Two old rows are in place before the read, so a single row afterwards shows that the list is
  // replaced and not extended.
  got.m_Charges.resize(2);
  ASSERT_TRUE(Read(got, Cat({U8(0), U32(1), I32(1), F32(6.0f), U32(3), I32(60)})));
  ASSERT_EQ(got.m_Charges.size(), 1u);
  EXPECT_EQ(got.m_Charges[0].m_Ingots, 60);
  const auto prices = ReadsBackTheSame<SGS2CC_Pay_RequestRt>(Cat({I32(1), U32(8888), U32(30), U32(300), U32(30)}));
  EXPECT_EQ(prices.m_Rows[0].m_BonusIngots, 30u);
}

}  // namespace
