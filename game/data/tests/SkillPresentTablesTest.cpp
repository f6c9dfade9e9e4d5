/*
 * Checks the tables that describe how skills look: icons, bullets and hit effects, effect shapes,
 * battle presentation and soul animations. SetUp loads the common data set, and the column tests
 * pair the fields of row 900 with their columns through ExpectFields, so a shifted, skipped or
 * doubly used column fails. Other tests read rows that hold little more than a key, to fix the
 * defaults of empty cells. Clear is tested apart from loading, since the two do not leave the same
 * values.
 */
#include "game/data/CExcelHunPoPresentTable.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/CExcelSkillShapeTable.h"
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/tests/SkillTableFixture.h"

namespace {

class SkillPresentTablesTest : public SkillTableFixture {
 protected:
  void SetUp() override {
    SkillTableFixture::SetUp();
    LoadTables(SkillFixtureFiles());
  }
};

}  // namespace

TEST_F(SkillPresentTablesTest, SkillShapeColumnsLandInTheirFields) {
  SSkillPresentInfo r;
  ASSERT_TRUE(GetSkillPresentInfo(900, r));
  // Single fields are listed here and the arrays are added as runs below. Together they must cover
  // columns 0 to 44 once each. Columns 3, 4, 21 and 27 are floats, so column 3 holds 903.5.
  std::vector<std::pair<int, double>> fields = {
      {0, r.m_nID}, {1, r.m_nIconID}, {2, r.m_nBulletKind}, {3, r.m_fWindUpTime}, {4, r.m_fBulletSpeed},
      {5, r.m_nValue5}, {6, r.m_nBulletEffectID}, {7, r.m_nBulletPosKind}, {16, r.m_nHitEffectID},
      {17, r.m_nHitEffectPlace}, {21, r.m_fValue21}, {27, r.m_fValue27}, {32, r.m_nMotionRuleID}};
  AddRun(fields, 8, r.m_Values8To15);
  AddRun(fields, 18, r.m_Values18To20);
  AddRun(fields, 22, r.m_Values22To26);
  AddRun(fields, 28, r.m_Values28To31);
  AddRun(fields, 33, r.m_Values33To44);
  kSkillShapeRow.ExpectFields(fields);
  // These two fields have no column in the file: the row has 45 columns and the pairs above use
  // them up. They keep the values that loading gives them.
  EXPECT_EQ(r.m_fUnread, 0.0f);
  EXPECT_EQ(r.m_fTailScale, 1.0f);
}

TEST_F(SkillPresentTablesTest, SkillShapeRowOfOnlyItsKeyHoldsTheDefaults) {
  const SSkillPresentInfo* r = FindSkillPresent(11);
  ASSERT_NE(r, nullptr);
  // An empty cell reads as -1, which is 4294967295 in an unsigned field. Index 7 and index 11 are
  // the last elements of their arrays, so the ends of the runs are covered too.
  for (uint32_t value : {r->m_nIconID, r->m_nBulletKind, r->m_nValue5, r->m_nBulletEffectID, r->m_nHitEffectID,
                         r->m_Values8To15[7], r->m_Values33To44[11], r->m_nMotionRuleID}) {
    EXPECT_EQ(value, 4294967295u);
  }
  for (float value : {r->m_fWindUpTime, r->m_fUnread, r->m_fBulletSpeed, r->m_fValue21, r->m_fValue27}) {
    EXPECT_EQ(value, 0.0f);
  }
  EXPECT_EQ(r->m_fTailScale, 1.0f);
  for (int32_t value : r->m_TailValues) EXPECT_EQ(value, -1);

  // Works on a copy, as the pointer leads to a const row that later lookups may return again.
  SSkillPresentInfo cleared = *r;
  cleared.Clear();
  // Clear sets the scale to -1, whereas a loaded row has 1, so a cleared record is no substitute
  // for an empty row.
  EXPECT_EQ(cleared.m_fTailScale, -1.0f);
  EXPECT_EQ(cleared.m_nID, 4294967295u);

  EXPECT_EQ(FindSkillPresent(-1), nullptr);
  EXPECT_EQ(FindSkillPresent(12), nullptr);
}

TEST_F(SkillPresentTablesTest, EffectShapePairsSplitIntoTwoArrays) {
  SSkillEffectShapeInfo r;
  ASSERT_TRUE(GetSkillEffectShapeInfo(900, r));
  std::vector<std::pair<int, double>> fields = {{0, r.m_nID}};
  // A step of 2 picks alternate columns: the first halves come from 1, 3 and 5, the second halves
  // from 2, 4 and 6. Four pairs follow in columns 7 to 14, seven single values in 15 to 21 and two
  // more pairs in 22 to 25.
  AddRun(fields, 1, r.m_FirstOf3, 2);
  AddRun(fields, 2, r.m_SecondOf3, 2);
  AddRun(fields, 7, r.m_FirstOf4, 2);
  AddRun(fields, 8, r.m_SecondOf4, 2);
  AddRun(fields, 15, r.m_Values15To21);
  AddRun(fields, 22, r.m_FirstOf2, 2);
  AddRun(fields, 23, r.m_SecondOf2, 2);
  kEffectDataShapeRow.ExpectFields(fields);
  // Two lookups of one id must give the same address.
  EXPECT_EQ(FindSkillEffectShapeInfo(900), FindSkillEffectShapeInfo(900));
  EXPECT_EQ(FindSkillEffectShapeInfo(-1), nullptr);
}

TEST_F(SkillPresentTablesTest, BattlePresentationRowsAreFoundInTheTable) {
  const SExcelSkillPresent* r = g_ExcelSkillPresentTable.GetSkillPresent(900);
  ASSERT_NE(r, nullptr);
  kSkillPresentRow.ExpectFields(
      {{0, r->m_nID}, {1, r->m_nKind}, {2, r->m_nTargetShow}, {3, r->m_nCaptionKind}, {4, r->m_nAreaMode},
       {5, r->m_fAreaDuration}, {6, r->m_fProjectileSpin}, {7, r->m_fProjectileRotation},
       {8, r->m_fProjectileScale}, {9, r->m_fAreaOffsetX}, {10, r->m_fAreaOffsetY}},
      {{11, r->m_strStrikeEffect1}, {12, r->m_strStrikeEffect2}, {13, r->m_strFlyEffect},
       {14, r->m_strHitEffect}, {15, r->m_strCaptionImage}});
  // The lookup returns the table's own element, not a copy, so the pointer depends on the table
  // keeping that row.
  EXPECT_EQ(r, &g_ExcelSkillPresentTable.GetMap().at(900));

  const SExcelSkillPresent* bare = g_ExcelSkillPresentTable.GetSkillPresent(5);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->m_strStrikeEffect1, "");
  EXPECT_EQ(bare->m_strCaptionImage, "");
  EXPECT_EQ(g_ExcelSkillPresentTable.GetSkillPresent(6), nullptr);
}

TEST_F(SkillPresentTablesTest, BattlePresentationClearKeepsColumnsTwoToFour) {
  // A copy, so that clearing it does not damage the row in the shared table.
  SExcelSkillPresent row = g_ExcelSkillPresentTable.GetMap().at(900);
  row.Clear();
  EXPECT_EQ(row.m_nID, UINT32_MAX);
  EXPECT_EQ(row.m_nKind, UINT32_MAX);
  // Columns 2 to 4 survive Clear with their loaded values, 900 plus the column. Code that reuses a
  // record must overwrite them itself.
  EXPECT_EQ(row.m_nTargetShow, 902u);
  EXPECT_EQ(row.m_nCaptionKind, 903u);
  EXPECT_EQ(row.m_nAreaMode, 904u);
  EXPECT_EQ(row.m_fAreaOffsetY, 0.0f);
  EXPECT_EQ(row.m_strCaptionImage, "");
  // A newly built record does start with -1 here, so only a reused one can carry old values.
  EXPECT_EQ(SExcelSkillPresent().m_nAreaMode, UINT32_MAX);
}

TEST_F(SkillPresentTablesTest, SoulAnimationsByPictureNumber) {
  const SExcelHunPoPresent* full = g_ExcelHunPoPresentTable.GetHunPoPresent(900);
  ASSERT_NE(full, nullptr);
  kHunPoPresentRow.ExpectFields({{0, full->m_nID}}, {{1, full->m_strAnimation}});
  ASSERT_NE(g_ExcelHunPoPresentTable.GetHunPoPresent(7), nullptr);
  EXPECT_EQ(g_ExcelHunPoPresentTable.GetHunPoPresent(7)->m_strAnimation, "soul_fire");
  EXPECT_EQ(g_ExcelHunPoPresentTable.GetHunPoPresent(8), nullptr);
}

TEST_F(SkillPresentTablesTest, SkillShapeTableReadsItsThreeColumns) {
  // Three columns with floats in 1 and 2, giving the cells 900, 901.5 and 902.5. The row is
  // defined here because this table is loaded on its own, outside the common data set.
  const SDistinctRow shapeRow{3, {1, 2}, {}};
  LoadTable(g_ExcelSkillShapeTable, "ExcelSkillShape", shapeRow.Line());
  const SExcelSkillShape& r = g_ExcelSkillShapeTable.GetMap().at(900);
  shapeRow.ExpectFields({{0, r.m_nID}, {1, r.m_fValue1}, {2, r.m_fValue2}});
}
