/*
 * Checks the formula tables on the skill fixture files, which are loaded before each test. Column
 * mapping is checked by pairing each column number with the field that should hold it, then
 * comparing the list with the fixture's distinct row 900. Battle parameters take two steps: they
 * are loaded into a table of their own, and FillFormulaBattlePara copies them into the global
 * g_ActFormulaPara. Tests that change that global put it back to its initial state at their end.
 */
#include "game/data/CBattleParaTable.h"
#include "game/data/CFFuncTable.h"
#include "game/data/CGFuncTable.h"
#include "game/data/CRuleFFuncTable.h"
#include "game/data/CRuleRelativePosTable.h"
#include "game/data/CRuleTTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/data/SActFormulaPara.h"
#include "game/data/tests/SkillTableFixture.h"

namespace {

class FormulaTablesTest : public SkillTableFixture {
 protected:
  void SetUp() override {
    SkillTableFixture::SetUp();
    LoadTables(SkillFixtureFiles());
  }
};

}  // namespace

TEST_F(FormulaTablesTest, ColumnsLandInTheirFields) {
  SGFunc g;
  ASSERT_TRUE(GetGFunc(900, g));
  // Pairs of column number and field value. A double holds every 32-bit integer and every float
  // exactly, so one list can carry both kinds without rounding.
  std::vector<std::pair<int, double>> gFields = {{0, g.m_nID}};
  AddRun(gFields, 1, g.m_Values1To3);
  AddRun(gFields, 4, g.m_fValues4To11);
  kGFuncRow.ExpectFields(gFields);

  SFFunc f;
  ASSERT_TRUE(GetFFunc(900, f));
  std::vector<std::pair<int, double>> fFields = {{0, f.m_nID}, {1, f.m_nValue1}, {2, f.m_nValue2},
                                                 {7, f.m_fValue7}, {8, f.m_fValue8}};
  AddRun(fFields, 3, f.m_GFuncIDs);
  kFFuncRow.ExpectFields(fFields);
  EXPECT_TRUE(f.m_GFuncs.empty());  // growth functions 903 to 906 do not exist

  SRuleFFunc rule;
  ASSERT_TRUE(GetRuleFFunc(900, rule));
  std::vector<std::pair<int, double>> ruleFields = {{0, rule.m_nID}};
  AddRun(ruleFields, 1, rule.m_SegmentIDs);
  AddRun(ruleFields, 5, rule.m_Durations);
  kRuleFFuncRow.ExpectFields(ruleFields);

  const SRuleT& t = GetRuleTTable().GetMap().at(900);
  std::vector<std::pair<int, double>> tFields = {{0, t.m_nID}};
  // Sub-entry k takes two neighbouring columns, 1 + 2k and 2 + 2k; entry 1, for example, reads
  // columns 3 and 4.
  for (int k = 0; k < SRuleT::kSubCount; ++k) {
    tFields.emplace_back(1 + 2 * k, t.m_Subs[k].m_fValue1);
    tFields.emplace_back(2 + 2 * k, t.m_Subs[k].m_fValue2);
  }
  kRuleTRow.ExpectFields(tFields);

  SRuleRelativePos pos;
  ASSERT_TRUE(GetRuleRelativePos(900, pos));
  std::vector<std::pair<int, double>> posFields = {{0, pos.m_nID}};
  AddRun(posFields, 1, pos.m_Values1To6);
  AddRun(posFields, 7, pos.m_fValues7To12);
  kRuleRelativePosRow.ExpectFields(posFields);
}

TEST_F(FormulaTablesTest, ComposedFunctionLinksTheGrowthFunctionsThatExist) {
  // Columns 3 to 6 hold 10, -1, 99 and 11; growth function 99 is absent.
  const SFFunc* composed = FindFFunc(5);
  ASSERT_NE(composed, nullptr);
  // Ids that are skipped leave no gap: 11 comes from column 6, the fourth id, but lands at index
  // 1.
  ASSERT_EQ(composed->m_GFuncs.size(), 2u);
  EXPECT_EQ(composed->m_GFuncs[0], FindGFunc(10));
  EXPECT_EQ(composed->m_GFuncs[1], FindGFunc(11));
  EXPECT_EQ(composed->m_GFuncs[0]->m_nID, 10u);

  SFFunc copy;
  ASSERT_TRUE(GetFFunc(5, copy));
  EXPECT_EQ(copy.m_GFuncs, composed->m_GFuncs);  // the same kept growth-function rows

  EXPECT_EQ(FindFFunc(6), nullptr);
  EXPECT_EQ(FindRuleFFunc(-1), nullptr);
  EXPECT_EQ(FindRuleRelativePos(-1), nullptr);
  // Two look-ups must give the same address, because the pointer refers to the row the table keeps
  // and not to a temporary copy.
  EXPECT_EQ(FindRuleFFunc(900), FindRuleFFunc(900));
  EXPECT_EQ(FindRuleRelativePos(900), FindRuleRelativePos(900));
}

TEST_F(FormulaTablesTest, BattleParametersFillTheFormulaRows) {
  // The count limits which elements a fill may touch. Row ids start at 1 and elements at 0, so row
  // n goes to element n - 1.
  g_ActFormulaPara.m_nBattleParaCount = 3;
  SBattlePara* rows = g_ActFormulaPara.m_BattleParas.data();
  // A marker that shows whether a later fill overwrites element 2.
  rows[2].m_fValues[7] = 0.5f;

  // No start-up file loads the battle parameters: the rows keep what they hold.
  GetBattleParaTable().Clear();
  // An empty table still counts as success and leaves the elements with their built-in values.
  EXPECT_TRUE(FillFormulaBattlePara());
  EXPECT_EQ(rows[0].m_nID, 1);
  EXPECT_FLOAT_EQ(rows[0].m_fValues[2], 10.0f);  // armour break
  EXPECT_FLOAT_EQ(rows[0].m_fValues[7], 0.0038f);  // knowing
  EXPECT_FLOAT_EQ(rows[2].m_fValues[7], 0.5f);

  const SDistinctRow full{11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}};
  // Rows 1, 2, 4 and 900 exist, but row 3 does not, which leaves a gap inside the count of 3.
  LoadTable(GetBattleParaTable(), "BattlePara", "1\t2\r\n2\r\n4\t7\r\n" + full.Line());
  SBattlePara r;
  ASSERT_TRUE(GetBattlePara(900, r));
  std::vector<std::pair<int, double>> fields = {{0, r.m_nID}};
  AddRun(fields, 1, r.m_fValues);
  full.ExpectFields(fields);

  // A row that exists replaces its element whole: element 0 loses the built-in 10 in value 2,
  // because that cell of row 1 is empty.
  EXPECT_TRUE(FillFormulaBattlePara());
  EXPECT_EQ(rows[0].m_nID, 1);
  EXPECT_FLOAT_EQ(rows[0].m_fValues[0], 2.0f);
  EXPECT_FLOAT_EQ(rows[0].m_fValues[2], 0.0f);  // an empty cell reads 0
  EXPECT_EQ(rows[1].m_nID, 2);
  // The id 1 in elements 2 and 3 is the one they started with, not a copy of row 1.
  EXPECT_EQ(rows[2].m_nID, 1);  // no row 3: element 2 keeps its content
  EXPECT_FLOAT_EQ(rows[2].m_fValues[7], 0.5f);
  EXPECT_EQ(rows[3].m_nID, 1);  // row 4 lies beyond the count
  // The global outlives this test, so it is reset for the tests that run after it.
  g_ActFormulaPara = SActFormulaPara();
  GetBattleParaTable().Clear();
}

TEST_F(FormulaTablesTest, TheFormulaRowOfALevel) {
  // No valid row (the client never sets the count): the built-in factors.
  SActFormulaPara para;
  for (int level : {-3, 0, 1, 57, 250}) {
    EXPECT_FLOAT_EQ(para.GetBattleParaOfLevel(level).m_fValues[7], 0.0038f) << level;
    EXPECT_FLOAT_EQ(para.GetBattleParaOfLevel(level).m_fValues[2], 10.0f) << level;
  }
  para.m_nBattleParaCount = 3;
  // Value 8 of each row is set to its one-based number, so the result tells which row was picked.
  for (int row = 0; row < 3; ++row) para.m_BattleParas[row].m_fValues[8] = static_cast<float>(row + 1);
  // Levels are held to the rows within the count: level 2 picks element 1, -1 and 0 fall back to
  // the first row, and 4 and 250 to the third.
  const struct {
    int level;
    float toughness;
  } cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {250, 3}};
  for (const auto& c : cases) EXPECT_EQ(para.GetBattleParaOfLevel(c.level).m_fValues[8], c.toughness) << c.level;

  // The start-up load copies rows only up to the count, which is 0, right
  // after RuleRelativePos.txt.
  LoadTable(GetBattleParaTable(), "BattlePara", "1\t2\r\n");
  LoadTableFiles(GetDataTableCatalogue(), kDataTableFolder);
  EXPECT_FLOAT_EQ(g_ActFormulaPara.m_BattleParas[0].m_fValues[0], 1.0f);
  // With a count of 1 the same load now copies row 1, and the first value changes from the
  // built-in 1 to 2.
  g_ActFormulaPara.m_nBattleParaCount = 1;
  LoadTableFiles(GetDataTableCatalogue(), kDataTableFolder);
  EXPECT_FLOAT_EQ(g_ActFormulaPara.m_BattleParas[0].m_fValues[0], 2.0f);
  g_ActFormulaPara = SActFormulaPara();
  GetBattleParaTable().Clear();
}
