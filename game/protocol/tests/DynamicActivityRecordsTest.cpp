/*
 * Checks how dynamic activity messages fill the maps the client holds, and how a player's factors
 * become badges and costs. Reading a message replaces what the record held, so entries missing
 * from it vanish; MergeInto instead adds to a held map or overwrites entries with the same id.
 * Progress entries are keyed by the id they contain, while definitions have their key sent ahead
 * of them. The two cost getters treat a NaN or negative factor alike but differ on the upper
 * bound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "game/protocol/tests/ItemBytes.h"

namespace {

using namespace wire;

// One activity's progress: its id, the second id, the progress and two maps
// of one entry each.
Bytes Progress(uint32_t id, int progress) {
  // The last two groups are maps of one entry, sent as a 16-bit count, key 1 and a value: 1 in
  // m_SubStates, then 2 in m_ClaimCounts. The different values tell the maps apart.
  return Cat({U32(id), U32(0xFFFFFFFF), I32(progress), U16(1), U32(1), I32(1), U16(1), U32(1), I32(2)});
}

TEST(DynamicActivityRecords, ProgressIsHeldUnderItsOwnActivityId) {
  SDynamicActivityClientMng mng;
  mng.m_Activities[99] = {};
  // Three entries arrive for two ids. The second entry for 7 overwrites the first, so progress 3
  // stays and the count written back is 2.
  ASSERT_TRUE(Read(mng, Cat({U16(3), Progress(7, 1), Progress(5, 2), Progress(7, 3)})));
  ASSERT_EQ(mng.m_Activities.size(), 2u);
  EXPECT_EQ(mng.m_Activities.count(99), 0u);
  EXPECT_EQ(mng.m_Activities[7].m_Progress, 3) << "the later entry with an id is kept";
  EXPECT_EQ(mng.m_Activities[5].m_ClaimCounts[1], 2);
  EXPECT_EQ(Write(mng), Cat({U16(2), Progress(5, 2), Progress(7, 3)})) << "written in id order, without keys";

  // A count of 0 is a valid message that empties the map, not one that leaves it alone.
  ASSERT_TRUE(Read(mng, U16(0)));
  EXPECT_TRUE(mng.m_Activities.empty());
}

TEST(DynamicActivityRecords, ProgressMapsAreReplacedAndSubEntriesCarryTheirValues) {
  SDynamicActivityData data;
  data.m_SubStates[40] = 1;
  ASSERT_TRUE(Read(data, Progress(3, 4)));
  EXPECT_EQ(data.m_SubStates.count(40), 0u);
  EXPECT_EQ(data.m_SubStates[1], 1);

  const auto sub = ReadsBackTheSame<SExcelDynamicActivitySubInfo>(
      Cat({Pattern("LLLLLLLLLLLLLLLLLLLLLLLLL"), F32(1.5f), Str("desc")}));
  EXPECT_EQ(sub.m_Values[24], 25000u);
  EXPECT_EQ(sub.m_Description, "desc");
  ReadsBackTheSame<SDynamicActivitySyncGetRewardNum>(Cat({U32(1), U32(2), I32(3)}));
  ReadsBackTheSame<SDynamicActivitySyncRelativeCount>(Cat({U32(1), I32(-3)}));
}

// One activity definition: texts, twelve numbers, one sub-entry, and the
// reward items of sub-entry 31 under two keys.
Bytes Definition(const std::string& title, bool full) {
  // The nested map is an outer count of 1, key 31, an inner count of 2, then per entry a key, an
  // item and a number. Key 2 thus holds item b with count 3. The full flag is passed on to the
  // items and picks their long or short form.
  return Cat({Str(title), Str("t1"), Str("t2"), Pattern("LLLLLLLLLLLL"), U16(1), Pattern("LLLLLLLLLLLLLLLLLLLLLLLLL"),
              F32(0), Str("sub"), U16(1), U32(31), U16(2), U32(1), GoodsItem(1, "a", full), U32(1), U32(2),
              GoodsItem(1, "b", full), U32(3)});
}

TEST(DynamicActivityRecords, DefinitionsCarryNestedRewardMaps) {
  const auto group = ReadsFullWritesShort<SDynamicActivityToClientGroup>(
      Cat({U16(2), U32(100), Definition("a", true), U32(101), Definition("b", true)}),
      Cat({U16(2), U32(100), Definition("a", false), U32(101), Definition("b", false)}));
  ASSERT_EQ(group.m_Activities.size(), 2u);
  const SDynamicActivityToClientData& data = group.m_Activities.at(100);
  EXPECT_EQ(data.m_Texts[0], "a");
  EXPECT_EQ(data.m_Numbers[11], 12000u);
  ASSERT_EQ(data.m_SubEntries.size(), 1u);
  EXPECT_EQ(data.m_SubEntries[0].m_Description, "sub");
  const auto& items = data.m_Rewards.at(31);
  EXPECT_EQ(items.at(1).m_Item.m_strItemText, "a");
  EXPECT_EQ(items.at(2).m_Count, 3u);

  SDynamicActivityToClientData held;
  // Filled in advance to show that reading takes three sub-entries down to one and drops reward
  // key 7.
  held.m_SubEntries.resize(3);
  held.m_Rewards[7][7] = SShowItemInfo();
  ASSERT_TRUE(Read(held, Definition("c", true)));
  EXPECT_EQ(held.m_SubEntries.size(), 1u);
  EXPECT_EQ(held.m_Rewards.count(7), 0u);
}

TEST(DynamicActivityRecords, AnnouncedActivitiesAreAddedOrReplaced) {
  SDynamicActivityToClientGroup old;
  ASSERT_TRUE(Read(old, Cat({U16(2), U32(100), Definition("old", true), U32(200), Definition("kept", true)})));
  std::map<uint32_t, SDynamicActivityToClientData> held;
  // Merging into an empty map adds both entries; the later merge replaces 100, adds 101 and leaves
  // 200 as it was.
  old.MergeInto(held);
  SDynamicActivityToClientGroup announced;
  ASSERT_TRUE(Read(announced, Cat({U16(2), U32(100), Definition("new", true), U32(101), Definition("added", true)})));
  announced.MergeInto(held);
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held.at(100).m_Texts[0], "new");
  EXPECT_EQ(held.at(101).m_Texts[0], "added");
  EXPECT_EQ(held.at(200).m_Texts[0], "kept");
}

TEST(DynamicActivityRecords, ResourceConditionKinds) {
  for (uint32_t kind = 0; kind < 30; ++kind) {
    EXPECT_EQ(IsDynamicActivityConditionKindResorce(kind), kind == 1 || kind == 2 || kind == 3 || kind == 9) << kind;
  }
  EXPECT_FALSE(IsDynamicActivityConditionKindResorce(0xFFFFFFFF));
}

// Kinds 0 and 1 show factor 1 when it is below 0.99, and kind 2 shows factor 2 when it is above
// 1.01. Both limits are strict, so a change to <= or >= fails the cases that sit exactly on them.
TEST(PlayerCoffRecords, BadgesFollowTheDiscountAndMultipleFactors) {
  const struct {
    const char* name;
    float f0, f1, f2;
    uint8_t kind;
    bool shown;
    float factor;
  } cases[] = {
      {"defaults show nothing", 1.0f, 1.0f, 1.0f, 0, false, 0},
      {"discount below 0.99 on kind 0", 1.0f, 0.8f, 1.0f, 0, true, 0.8f},
      {"discount below 0.99 on kind 1", 1.0f, 0.8f, 1.0f, 1, true, 0.8f},
      {"discount of exactly 0.99 shows nothing", 1.0f, 0.99f, 1.0f, 1, false, 0},
      {"the refine factor is never a badge", 0.5f, 1.0f, 1.0f, 0, false, 0},
      {"a discount is not a multiple", 1.0f, 0.8f, 1.0f, 2, false, 0},
      {"multiple above 1.01 on kind 2", 1.0f, 1.0f, 1.5f, 2, true, 1.5f},
      {"multiple of exactly 1.01 shows nothing", 1.0f, 1.0f, 1.01f, 2, false, 0},
      {"other kinds show nothing", 1.0f, 0.5f, 2.0f, 3, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SPlayerCoff coff;
    ASSERT_TRUE(Read(coff, Cat({F32(c.f0), F32(c.f1), F32(c.f2), Repeat(F32(1.0f), 5)})));
    float factor = 0;
    EXPECT_EQ(coff.GetBadgeFactor(c.kind, factor), c.shown);
    EXPECT_EQ(factor, c.factor);
  }
  SPlayerCoff coff;
  coff.m_Factors[3] = 2.0f;
  coff.Clear();
  EXPECT_EQ(Write(coff), Repeat(F32(1.0f), 8));
}

// NaN becomes 1, which leaves a cost unchanged, and it needs a case of its own since ordered
// comparisons with NaN are false and a plain clamp could let it through. Negative values become 0,
// and 1000 or infinity becomes kMaxCostFactor.
TEST(PlayerCoffRecords, CostFactorsAreHeldFiniteAndNonNegative) {
  const struct {
    float read;
    float cost;
  } cases[] = {{1.5f, 1.5f},
               {0.0f, 0.0f},
               {-2.0f, 0.0f},
               {std::nanf(""), 1.0f},
               {std::numeric_limits<float>::infinity(), SPlayerCoff::kMaxCostFactor},
               {-std::numeric_limits<float>::infinity(), 0.0f},
               {1000.0f, SPlayerCoff::kMaxCostFactor}};
  for (const auto& c : cases) {
    SPlayerCoff coff;
    coff.m_Factors[0] = c.read;
    EXPECT_EQ(coff.GetCostFactor(0), c.cost) << c.read;
  }
  SPlayerCoff coff;
  // Valid indexes are 0 to 7; outside them the neutral factor 1 is returned.
  EXPECT_EQ(coff.GetCostFactor(8), 1.0f) << "beyond the factors";
  EXPECT_EQ(coff.GetCostFactor(-1), 1.0f);
}

// The refine cost reads factor 0 with no upper bound.
TEST(PlayerCoffRecords, TheRefineCostFactorHasNoUpperBound) {
  const struct {
    float read;
    float cost;
  } cases[] = {{1000.0f, 1000.0f},
               {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()},
               {std::nanf(""), 1.0f},
               {-2.0f, 0.0f},
               {0.5f, 0.5f}};
  for (const auto& c : cases) {
    SPlayerCoff coff;
    coff.m_Factors[0] = c.read;
    // Gives factor 1 a value of its own, so that a getter reading the wrong factor would show.
    coff.m_Factors[1] = 7.0f;
    EXPECT_EQ(coff.GetRefineCostFactor(), c.cost) << c.read;
  }
}

TEST(PlayerCoffRecords, ClearSetsEveryFactorToOne) {
  SPlayerCoff coff;
  coff.m_Factors[3] = 2.0f;
  coff.Clear();
  EXPECT_EQ(Write(coff), Repeat(F32(1.0f), 8));
}

}  // namespace
