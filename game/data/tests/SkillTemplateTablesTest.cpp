/*
 * Loads the skill tables from fixture text and checks what a row turns into. The first half
 * compares columns with struct fields for the logic, effect and template tables. The second half
 * follows the links: a template leads to its present and logic rows, a logic row to its effects
 * and its proficiency row. The tables are reached through global accessors, so a test that swaps a
 * table's content works on shared state and must load the fixture text again before it relies on
 * the old rows.
 */
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillProficiencyConfigTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/tests/SkillTableFixture.h"

#include <string>

namespace {

// The base set-up runs before the load, and both run again for each test, as gtest builds a fresh
// fixture object every time.
class SkillTemplateTablesTest : public SkillTableFixture {
 protected:
  void SetUp() override {
    SkillTableFixture::SetUp();
    LoadTables(SkillFixtureFiles());
  }
};

}  // namespace

TEST_F(SkillTemplateTablesTest, LogicRowColumnsLandInTheirFields) {
  SSkillLgcDataInfo r;
  ASSERT_TRUE(GetSkillLgcDataInfo(900, r));
  // Pairs of column number and loaded value. A double holds any 32-bit integer or float exactly,
  // so one list can carry both kinds without rounding.
  std::vector<std::pair<int, double>> fields = {
      {0, r.m_nID}, {1, r.m_nValue1}, {2, r.m_nProficiencyID}, {3, r.m_fValue3}, {4, r.m_fValue4},
      {5, r.m_fRange}, {6, r.m_Consumes[0].m_nKind}, {7, r.m_Consumes[0].m_nAmount},
      {8, r.m_Consumes[1].m_nKind}, {9, r.m_Consumes[1].m_nAmount}, {10, r.m_nValue10}, {11, r.m_nValue11},
      {12, r.m_fIntonateTime}, {13, r.m_fCoolDown}, {14, r.m_fAreaRadius}, {15, r.m_nSectorAngle},
      {16, r.m_fHeightBand}, {17, r.m_nChannelled}, {18, r.m_nHitBonus}, {19, r.m_nValue19},
      {20, r.m_nValue20}, {21, r.m_fValue21}, {22, r.m_fChannelTime}, {23, r.m_nFixedChance},
      {24, r.m_nKnowingBonus}, {25, r.m_nKnockDownChance}, {26, r.m_nHarmful}, {27, r.m_nAreaBullet},
      {28, r.m_nBulletHits}, {29, r.m_nAreaMostUnits}, {30, r.m_fValue30}, {31, r.m_nRelativePosRule},
      {32, r.m_nCurveRule}, {33, r.m_nLogicFuncID}};
  // The effect IDs are a run of neighbouring columns from 34 on, which is why the list above ends
  // at 33.
  AddRun(fields, 34, r.m_EffectIDs);
  kSkillDataRow.ExpectFields(fields);
}

TEST_F(SkillTemplateTablesTest, EffectRowColumnsLandInTheirFields) {
  SSkillEffectInfo r;
  ASSERT_TRUE(GetSkillEffectInfo(900, r));
  // Columns 14 to 18 are left out here because they sit in one array, which is added as a run
  // below.
  std::vector<std::pair<int, double>> fields = {
      {0, r.m_nID}, {1, r.m_nValue1}, {2, r.m_nValue2}, {3, r.m_nValue3}, {4, r.m_nShapeID},
      {5, r.m_nCategory}, {6, r.m_nValue6}, {7, r.m_nStackLimit}, {8, r.m_nValue8}, {9, r.m_fDuration},
      {10, r.m_fTickInterval}, {11, r.m_nValue11}, {12, r.m_nValue12}, {13, r.m_nRefuseOnDead},
      {19, r.m_nInterruptChance}, {20, r.m_nPushBackPercent}, {21, r.m_nValue21}, {22, r.m_nValue22},
      {23, r.m_fValue23}, {24, r.m_nEffectKind}};
  AddRun(fields, 14, r.m_Values14To18);
  // Function IDs and parameters alternate from column 25: function 0 takes 25 and 26, function 9
  // takes 43 and 44.
  for (int k = 0; k < SSkillEffectInfo::kFuncCount; ++k) {
    fields.emplace_back(25 + 2 * k, r.m_Funcs[k].m_nFuncID);
    fields.emplace_back(26 + 2 * k, r.m_Funcs[k].m_fPara);
  }
  kEffectDataRow.ExpectFields(fields);
}

TEST_F(SkillTemplateTablesTest, EmptyEffectCellsReadZeroWhereClearSaysMinusOne) {
  // A default-constructed record shows the cleared state: -1 in the duration and the function ID,
  // but 0 in the function's parameter.
  SSkillEffectInfo cleared;
  EXPECT_EQ(cleared.m_fDuration, -1.0f);
  EXPECT_EQ(cleared.m_fValue23, -1.0f);
  EXPECT_EQ(cleared.m_Funcs[0].m_nFuncID, -1);
  EXPECT_EQ(cleared.m_Funcs[0].m_fPara, 0.0f);

  // The same float fields come back as 0 once a row is loaded, so -1 in them marks a record that
  // was never filled, not an empty cell.
  SSkillEffectInfo loaded;
  ASSERT_TRUE(GetSkillEffectInfo(31, loaded));
  EXPECT_EQ(loaded.m_fDuration, 0.0f);
  EXPECT_EQ(loaded.m_fTickInterval, 0.0f);
  EXPECT_EQ(loaded.m_fValue23, 0.0f);
  // This field is unsigned, so -1 shows up as 4294967295, the largest 32-bit value.
  EXPECT_EQ(loaded.m_nValue21, 4294967295u);
  EXPECT_EQ(loaded.m_Funcs[9].m_nFuncID, -1);
}

TEST_F(SkillTemplateTablesTest, TheValueAfterTheFunctionsIsNeverRead) {
  EXPECT_EQ(SSkillEffectInfo().m_nTailValue, 0);
  for (uint32_t id : {900u, 32u}) {  // a full row; a row with a cell past the last column
    SSkillEffectInfo loaded;
    // The 5 is planted so that the 0 below must come from the lookup overwriting the record, not
    // from a field left as it was.
    loaded.m_nTailValue = 5;
    ASSERT_TRUE(GetSkillEffectInfo(id, loaded));
    EXPECT_EQ(loaded.m_nTailValue, 0) << id;
  }
}

TEST_F(SkillTemplateTablesTest, TemplateColumnsLandInTheirFields) {
  SSkillTemplate r;
  ASSERT_TRUE(GetSkillTemplate(900, r));
  // Columns 9 to 25 and 29 to 37 are held in arrays and are added as runs after this list.
  std::vector<std::pair<int, double>> fields = {
      {0, r.m_nID}, {1, r.m_nNameTextID}, {2, r.m_nDescTextID}, {3, r.m_nKind}, {4, r.m_nValue4},
      {5, r.m_nValue5}, {6, r.m_nHonourCostIndex}, {7, r.m_nNeedLevel}, {8, r.m_nMoneyCostIndex},
      {26, r.m_nPresentID}, {27, r.m_nLgcDataID}, {28, r.m_nLgcDataValue}, {38, r.m_nValue38}};
  AddRun(fields, 9, r.m_Values9To25);
  AddRun(fields, 29, r.m_SubLgcDataIDs);
  kSkillTemplateRow.ExpectFields(fields);
  // Its links name ids that no table holds.
  EXPECT_EQ(r.GetPresentInfo(), nullptr);
  EXPECT_EQ(r.GetLgcDataInfo(0), nullptr);
}

TEST_F(SkillTemplateTablesTest, TemplateLinksResolveToKeptRows) {
  const SSkillTemplate* skill = FindSkillTemplate(1);
  ASSERT_NE(skill, nullptr);
  // A second lookup must give the same address, since callers hold on to the pointer.
  EXPECT_EQ(FindSkillTemplate(1), skill);

  ASSERT_NE(skill->GetPresentInfo(), nullptr);
  // Comparing addresses proves that the link leads to the present table's own row and not to a
  // copy with equal content.
  EXPECT_EQ(skill->GetPresentInfo(), FindSkillPresent(10));
  EXPECT_EQ(skill->GetPresentInfo()->m_nIconID, 7u);

  ASSERT_NE(skill->GetLgcDataInfo(0), nullptr);
  EXPECT_EQ(skill->GetLgcDataInfo(0), FindSkillLgcDataInfo(20));
  EXPECT_EQ(skill->GetLgcDataInfo(1), nullptr);  // only the main row has index 0
  EXPECT_EQ(skill->GetSubLgcDataInfo(0), FindSkillLgcDataInfo(21));
  ASSERT_NE(skill->GetSubLgcDataInfo(0), nullptr);
  // Columns 29 to 37 make nine sub rows, so 8 is the last index, while 9 and -1 lie outside.
  // Unused slots and bad indexes both give null.
  for (int index : {1, 2, 8, 9, -1}) EXPECT_EQ(skill->GetSubLgcDataInfo(index), nullptr) << index;

  // A copy carries the links of the table's row.
  SSkillTemplate copy;
  ASSERT_TRUE(GetSkillTemplate(1, copy));
  EXPECT_EQ(copy.GetPresentInfo(), skill->GetPresentInfo());
  EXPECT_EQ(copy.GetSubLgcDataInfo(0), skill->GetSubLgcDataInfo(0));

  const SSkillTemplate* noPresent = FindSkillTemplate(2);
  ASSERT_NE(noPresent, nullptr);
  EXPECT_EQ(noPresent->GetPresentInfo(), nullptr);
  EXPECT_EQ(FindSkillTemplate(-1), nullptr);
  EXPECT_EQ(FindSkillTemplate(3), nullptr);
}

TEST_F(SkillTemplateTablesTest, KindOneClearsColumnFifteen) {
  SSkillTemplate skill;
  ASSERT_TRUE(GetSkillTemplate(1, skill));
  // The array starts at column 9, so column 15 is element 6. Template 1 reads 0 there, while
  // template 2 keeps its 77.
  EXPECT_EQ(skill.m_Values9To25[15 - 9], 0);
  ASSERT_TRUE(GetSkillTemplate(2, skill));
  EXPECT_EQ(skill.m_Values9To25[15 - 9], 77);
}

TEST_F(SkillTemplateTablesTest, EffectSlotsResolveOnFirstUse) {
  const SSkillLgcDataInfo* stage = FindSkillLgcDataInfo(20);
  ASSERT_NE(stage, nullptr);
  EXPECT_FLOAT_EQ(stage->m_fCoolDown, 2.5f);
  // The slot is asked before the table is, so this call is the first in the test to need effect
  // 30. The later calls through either route must return the same row.
  const SSkillEffectInfo* effect = stage->GetSkillEffect(0);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect, FindSkillEffectInfo(30));
  EXPECT_EQ(effect->m_nEffectKind, 5);
  EXPECT_EQ(effect->m_Funcs[1].m_nFuncID, 4001);
  EXPECT_EQ(stage->GetSkillEffect(0), effect);
  EXPECT_EQ(FindSkillEffectInfo(30), effect);
  EXPECT_EQ(stage->GetSkillEffect(1), nullptr);   // empty slot
  EXPECT_EQ(stage->GetSkillEffect(2), nullptr);   // effect 99 is absent
  // Indexes outside the slots give null just as an empty slot does, so a caller need not tell the
  // cases apart.
  EXPECT_EQ(stage->GetSkillEffect(10), nullptr);
  EXPECT_EQ(stage->GetSkillEffect(-1), nullptr);
  EXPECT_EQ(FindSkillEffectInfo(-1), nullptr);
}

TEST_F(SkillTemplateTablesTest, ProficiencyLinkIsLookedUpOnlyWhileTheRowIsRead) {
  // Stage 22 names proficiency row 5, which no proficiency file of the tests
  // holds when a stage is read, so it is never kept by the caching lookup.
  // Once the row is there the link stays null: it is not looked up again.
  const SSkillLgcDataInfo& stage = GetSkillLgcInfoDataTable().GetMap().at(22);
  EXPECT_EQ(stage.GetProficiencyConfig(), nullptr);
  LoadTable(GetSkillProficiencyConfigTable(), "ProficiencyConfig", "5\t500\r\n");
  EXPECT_EQ(stage.GetProficiencyConfig(), nullptr);
  // Puts the fixture rows back, since row 3 has to be present when the logic table is read again
  // below.
  LoadTable(GetSkillProficiencyConfigTable(), "ProficiencyConfig", SkillFixtureFiles().at("ProficiencyConfig"));

  // Stage 20 names row 3; read again while row 3 is there, it links it.
  GetSkillLgcInfoDataTable().LoadTableFile((std::string(kDataTableFolder) + "SkillData.txt").c_str());
  // The row is fetched anew after the reload; a reference taken earlier, such as stage, may no
  // longer refer to a live row.
  const SSkillLgcDataInfo& reread = GetSkillLgcInfoDataTable().GetMap().at(20);
  EXPECT_EQ(reread.GetProficiencyConfig(), FindSkillProficiencyConfig(3));
  ASSERT_NE(reread.GetProficiencyConfig(), nullptr);
  EXPECT_EQ(reread.GetProficiencyConfig()->m_Costs[0], 300u);
  EXPECT_EQ(GetSkillLgcInfoDataTable().GetMap().at(21).GetProficiencyConfig(), nullptr);  // id -1
}
