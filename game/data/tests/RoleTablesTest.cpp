/*
 * Loads short role files into the shared role tables and checks column mapping, empty cells and
 * missing rows. Each test loads the file it needs first, then reads through the lookup functions
 * or the table's map. The lookups differ in what a miss does to the caller's record: base
 * attributes are cleared, while bonus attributes are left as they were.
 */
#include "game/data/CBigHeroAttrTable.h"
#include "game/data/CExcelRandomNameTable.h"
#include "game/data/CRoleAttrTables.h"
#include "game/data/CRoleShapeTable.h"
#include "game/data/tests/TableFileTest.h"

using RoleTablesTest = TableFileTest;

TEST_F(RoleTablesTest, BaseAttributesAndAMissingRowThatClears) {
  // The row counts up from its key, so column c holds 3 + c: column 1 gives m_nAttrs[0] = 4 and
  // column 10 gives m_nAttrs[9] = 13.
  Load(GetRoleAttrBaseTable(), "RoleAttrBase.txt", {Numbered(3, 11)});
  SRoleAttrBase base;
  ASSERT_TRUE(GetRoleAttrBase(3, base));
  EXPECT_EQ(base.m_nAttrs[0], 4);
  EXPECT_EQ(base.m_nAttrs[9], 13);
  EXPECT_FALSE(GetRoleAttrBase(4, base));
  EXPECT_EQ(base.m_nID, UINT32_MAX);
  EXPECT_EQ(base.m_nAttrs[0], 0);
}

TEST_F(RoleTablesTest, BonusColumnsInterleaveSelectorsAndIncrements) {
  Load(GetRoleAttrAddTable(), "RoleAttrAdd.txt",
       {"8\t1\t0.5\t2\t1.5\t7\t2.5\t9\t3.5\t4\t4.5\t5.5\t6.5\t7.5\t8.5\t9.5", "8\t0\t0.25"});
  SRoleAttrAdd add;
  ASSERT_TRUE(GetRoleAttrAdd(8, add));
  EXPECT_EQ(add.m_fIncrements[0], 0.25f);  // the later line wins
  // The later line replaces the whole row instead of merging into it: the 1.5 of the first line is
  // gone.
  EXPECT_EQ(add.m_fIncrements[1], 0.0f);

  Load(GetRoleAttrAddTable(), "RoleAttrAdd.txt",
       {"8\t1\t0.5\t2\t1.5\t7\t2.5\t9\t3.5\t4\t4.5\t5.5\t6.5\t7.5\t8.5\t9.5"});
  ASSERT_TRUE(GetRoleAttrAdd(8, add));
  // The file lists the selectors as 1, 2, 7, 9, 4, but column 5 (7) lands in slot 3 and column 7
  // (9) in slot 2. The increments keep their file order.
  const int selectors[5] = {1, 2, 9, 7, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(add.m_nSelectors[i], selectors[i]) << i;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(add.m_fIncrements[i], 0.5f + i) << i;
  // A marker value: the failed lookup must leave the record untouched, unlike GetRoleAttrBase.
  add.m_nID = 55;
  EXPECT_FALSE(GetRoleAttrAdd(9, add));
  EXPECT_EQ(add.m_nID, 55u);
}

TEST_F(RoleTablesTest, ShapesCarryTheirColumns) {
  Load(GetRoleShapeTable(), "RoleShape.txt", {"1\t2\t3\tthree\t4\t5.5\t6\t7.5\t8\t9.5", "2"});
  const SRoleShape& shape = GetRoleShapeTable().GetMap().at(1);
  EXPECT_EQ(shape.m_byCol2, 3);
  EXPECT_EQ(shape.m_strCol3, "three");
  EXPECT_EQ(shape.m_fCol5, 5.5f);
  EXPECT_EQ(shape.m_byCol6, 6);
  EXPECT_EQ(shape.m_nCol8, 8u);
  EXPECT_EQ(shape.m_fCol9, 9.5f);
  const SRoleShape& empty = GetRoleShapeTable().GetMap().at(2);
  // An empty cell reads as -1, which is 255 in an unsigned byte.
  EXPECT_EQ(empty.m_byCol6, 255);
  EXPECT_EQ(empty.m_fCol7, 0.0f);
}

TEST_F(RoleTablesTest, RandomNameRowsByIdWithTheHeaderRowZero) {
  Load(g_RandomNameTable, "RandomName.txt", {"0\t3\t2\t2\t1\t1", "1\tsa\tga\tgb\tgc\tgd", "2\tsb"});
  const SRandomName* header = g_RandomNameTable.GetRandomName(0);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->m_strNames[0], "3");
  ASSERT_NE(g_RandomNameTable.GetRandomName(1), nullptr);
  EXPECT_EQ(g_RandomNameTable.GetRandomName(1)->m_strNames[4], "gd");
  EXPECT_EQ(g_RandomNameTable.GetRandomName(2)->m_strNames[1], "");
  EXPECT_EQ(g_RandomNameTable.GetRandomName(3), nullptr);
}

TEST_F(RoleTablesTest, BigHeroesByIdAndByLine) {
  Load(GetBigHeroAttrTable(), "BigHeroInfo.txt", {"900\tchapter\t12\tdesc", "800\tfirst"});
  SBigHeroAttriInfo hero;
  ASSERT_TRUE(GetBigHeroAttr(900, hero));
  EXPECT_EQ(hero.m_strChapterName, "chapter");
  EXPECT_EQ(hero.m_nChapterKey, 12u);
  EXPECT_EQ(hero.m_strDesc, "desc");
  // Lines count from 0 in file order. Id 800 stands second in the file though it is the smaller
  // key, so an order by id would give 900 here.
  ASSERT_TRUE(GetBigHeroAttrByLine(1, hero));
  EXPECT_EQ(hero.m_nID, 800u);
  EXPECT_EQ(hero.m_nChapterKey, UINT32_MAX);
  EXPECT_EQ(GetBigHeroAttrTable().GetSize(), 2u);
  EXPECT_FALSE(GetBigHeroAttrByLine(2, hero));
  EXPECT_FALSE(GetBigHeroAttr(1, hero));
}
