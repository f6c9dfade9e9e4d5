/*
 * Checks the item tables: image names, fashion dresses, gem combinations with their carve values,
 * refine costs, and the names of attributes. The table tests first check where columns land and
 * then the look-ups that work something out from several columns or rows. A failed look-up of a
 * dress, combination or refine row resets the caller's record, so the tests reuse a filled record
 * to show it.
 */
#include "game/data/AttrName.h"
#include "game/data/CExcelImageResourceTable.h"
#include "game/data/CFashionDressTable.h"
#include "game/data/CGemCarveTables.h"
#include "game/data/CRefineCustomTable.h"
#include "game/data/tests/TableFileTest.h"

using ItemTablesTest = TableFileTest;

TEST_F(ItemTablesTest, ImageOfAnIdIsItsSecondText) {
  Load(g_ImageResourceTable, "ImageResource.txt", {"1\ta\titem_one.png\tc", "3\tx\tset:Items image:three"});
  EXPECT_EQ(g_ImageResourceTable.GetImageResource(1), "item_one.png");
  EXPECT_EQ(g_ImageResourceTable.GetImageResource(3), "set:Items image:three");
  EXPECT_EQ(g_ImageResourceTable.GetImageResource(2), "");
}

TEST_F(ItemTablesTest, DressColumnsPairKindsWithValues) {
  // The first line counts from 1, so each cell is its column number plus one. Kinds sit in columns
  // 7, 9 and so on up to 25, each with its value in the next column.
  Load(GetFashionDressTable(), "FashionDress.txt",
       {Numbered(1, 27), "2\t1\t0\t44", "3\t1\t0\t55", "4\t2\t3"});
  SExcelFashionDress dress;
  ASSERT_TRUE(GetFashionDress(0, dress));  // id 0 stands for 1
  EXPECT_EQ(dress.m_nID, 1);
  EXPECT_EQ(dress.m_nProfession, 2);
  EXPECT_EQ(dress.m_nVipLevel, 3);
  EXPECT_EQ(dress.m_nFigure, 4);
  EXPECT_EQ(dress.m_nItemValues[1], 6);
  EXPECT_EQ(dress.m_nDescText, 7);
  EXPECT_EQ(dress.m_nKinds[0], 8);
  EXPECT_EQ(dress.m_nValues[0], 9);
  EXPECT_EQ(dress.m_nKinds[9], 26);
  EXPECT_EQ(dress.m_nValues[9], 27);
  // The bonus is found by kind and not by index: kind 10 is in the second pair, whose value is 11.
  // A kind the dress lacks gives 0.
  EXPECT_EQ(dress.GetBonus(10), 11);
  EXPECT_EQ(dress.GetBonus(1), 0);

  EXPECT_FALSE(GetFashionDress(9, dress));
  EXPECT_EQ(dress.m_nID, -1);
  EXPECT_EQ(dress.m_nValues[0], 0);

  // Rows 2 and 3 both fit profession 1 with VIP level 0; the one with the lower id, figure 44, is
  // returned.
  const SExcelFashionDress* standard = GetFashionDressTable().FindDefaultDress(1);
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->m_nFigure, 44);
  EXPECT_EQ(GetFashionDressTable().FindDefaultDress(2), nullptr);  // only a VIP dress
}

TEST_F(ItemTablesTest, GemCombinationsAndCarveValues) {
  Load(GetGemCarveValueTable(), "GemCombination.txt",
       {Numbered(10000, 13), "11000\t0\t-1\t3", "20000\t2\t-1\t3", "30000\t7\t-1\t4"});
  SGemCombination combination;
  ASSERT_TRUE(GetGemCarveValueTable().GetGemCombination(10000, combination));
  EXPECT_EQ(combination.m_nKinds[0], 10001u);
  EXPECT_EQ(combination.m_nSeconds[0], 10002u);
  EXPECT_EQ(combination.m_nFactors[0], 10003u);
  EXPECT_EQ(combination.m_nKinds[3], 10010u);
  EXPECT_EQ(combination.m_nFactors[3], 10012u);
  EXPECT_FALSE(GetGemCarveValueTable().GetGemCombination(5, combination));
  // The reset values differ: kinds go to UINT32_MAX, factors to 0.
  EXPECT_EQ(combination.m_nKinds[0], UINT32_MAX);
  EXPECT_EQ(combination.m_nFactors[0], 0u);

  Load(GetGemCarveInfoTable(), "GemCombinationInfo.txt",
       {"2\t1.5\t2.5\t3.5\t4.5\t5.5\t6.5\t7\t8\t9\t10\t11\t12\t13"});
  // Column 0 is the level itself, returned as a float. Columns outside 0 to 13 and levels without
  // a row give 0.
  EXPECT_EQ(GetGemCarveInfoTable().GetCarveValue(2, 0), 2.0f);
  EXPECT_EQ(GetGemCarveInfoTable().GetCarveValue(2, 13), 13.0f);
  EXPECT_EQ(GetGemCarveInfoTable().GetCarveValue(2, 14), 0.0f);
  EXPECT_EQ(GetGemCarveInfoTable().GetCarveValue(2, -1), 0.0f);
  EXPECT_EQ(GetGemCarveInfoTable().GetCarveValue(3, 1), 0.0f);

  // The two look-ups the inlay screen combines: a combination's first kind
  // and factor, and the level's value for that kind.
  const struct {
    int32_t key;
    uint32_t kind;
    uint32_t factor;
    int column;
    float value;
  } cases[] = {{11000, 0, 3, 1, 1.5f}, {20000, 2, 3, 2, 2.5f}, {30000, 7, 4, 4, 4.5f}};
  for (const auto& c : cases) {
    ASSERT_TRUE(GetGemCarveValueTable().GetGemCombination(c.key, combination));
    EXPECT_EQ(combination.m_nKinds[0], c.kind) << c.key;
    EXPECT_EQ(combination.m_nFactors[0], c.factor) << c.key;
    EXPECT_EQ(GetGemCarveInfoTable().GetCarveValue(2, c.column), c.value) << c.key;
  }
}

TEST_F(ItemTablesTest, RefineCostsByQualityAndTheLevelATotalReaches) {
  // Columns 1-5 hold qualities 5, 4, 3, 2 and 6.
  Load(GetRefineCustomTable(), "EquipConsume.txt",
       {"0\t50\t40\t30\t10\t60", "1\t5\t4\t3\t20\t6", "2\t5\t4\t3\t30\t6", "3\t5\t4\t3\t40\t6",
        "4\t5\t4\t3\t50\t6"});
  SRefineCustomInfo info;
  ASSERT_TRUE(GetRefineCustomTable().GetRefineCustom(0, info));
  // Costs are indexed by quality and not by column, so the 10 in column 4 lands at index 2 and the
  // 50 in column 1 at index 5.
  EXPECT_EQ(info.m_nCosts[2], 10u);
  EXPECT_EQ(info.m_nCosts[3], 30u);
  EXPECT_EQ(info.m_nCosts[4], 40u);
  EXPECT_EQ(info.m_nCosts[5], 50u);
  EXPECT_EQ(info.m_nCosts[6], 60u);
  // Qualities 0, 1 and 7 have no column, so their costs stay 0.
  EXPECT_EQ(info.m_nCosts[0] + info.m_nCosts[1] + info.m_nCosts[7], 0u);
  EXPECT_FALSE(GetRefineCustomTable().GetRefineCustom(9, info));
  EXPECT_EQ(info.m_nID, UINT32_MAX);
  EXPECT_EQ(info.m_nCosts[2], 0u);

  const CRefineCustomTable& table = GetRefineCustomTable();
  EXPECT_EQ(table.GetTotalCost(1, 2), 0u);
  // The total for level 4 adds rows 1 to 3. Row 0 and the level's own row are left out, and so
  // level 1 costs nothing.
  EXPECT_EQ(table.GetTotalCost(4, 2), 20u + 30u + 40u);
  EXPECT_EQ(table.GetTotalCost(4, 7), 0u);
  // Here row 0 does count. Quality 2 costs 10, 20, 30, 40 and 50, so levels 2 to 6 start at totals
  // of 10, 30, 60, 100 and 150, and 59 is still level 3. More than 150 stays at 6. Qualities
  // without costs stay at level 1 whatever the total.
  const struct {
    uint32_t total;
    int quality;
    uint8_t level;
  } levels[] = {{0, 2, 1},   {9, 2, 1},    {10, 2, 2}, {29, 2, 2}, {30, 2, 3},  {59, 2, 3},
                {150, 2, 6}, {1000, 2, 6}, {60, 6, 2}, {0, 1, 1},  {1000, 7, 1}};
  for (const auto& c : levels)
    EXPECT_EQ(table.GetLevelByCost(c.total, c.quality), c.level) << c.total << " " << c.quality;
}

TEST(AttrName, KindsNameTheirAttributes) {
  // The names are compared as escaped bytes, so the result does not depend on the encoding of this
  // source.
  EXPECT_STREQ(GetAttrID_Def(0), "\xC9\xFA\xC3\xFC");
  EXPECT_STREQ(GetAttrID_Def(2), GetAttrID_Def(1));
  EXPECT_STREQ(GetAttrID_Def(4), GetAttrID_Def(3));
  EXPECT_STREQ(GetAttrID_Def(10), "\xC6\xF8\xCA\xC6");
  // Kinds past 10 give an empty string and not null, so callers can print the result directly.
  EXPECT_STREQ(GetAttrID_Def(11), "");
  EXPECT_STREQ(GetAttrID_Def(UINT32_MAX), "");
}
