/*
 * Checks the line-up and fight process tables: which column lands in which field, what the
 * registry keeps when a number is added again, and how the catalogue load fills it. The early
 * tests load single tables from lines given here, while the last writes files and runs the whole
 * catalogue.
 */
#include "game/data/CExcelFightLineUpTable.h"
#include "game/data/CExcelFightProcessTable.h"
#include "game/data/tests/TableFileTest.h"

using FightTablesTest = TableFileTest;

TEST_F(FightTablesTest, LineUpColumnsLandInTheirFields) {
  Load(g_FightLineUpTable, "FightLineUp.txt", {"4\t5\t6\t7\tfour", "8"});
  const SExcelFightLineUp& row = g_FightLineUpTable.GetMap().at(4);
  EXPECT_EQ(row.m_nValues[3], 7u);
  EXPECT_EQ(row.m_strText, "four");
  EXPECT_EQ(g_FightLineUpTable.GetMap().at(8).m_nValues[1], UINT32_MAX);

  Load(g_FightLineUpTotalTable, "FightLineUpTotal.txt", {Numbered(20, 13)});
  const SExcelFightLineUpTotal& total = g_FightLineUpTotalTable.GetMap().at(20);
  EXPECT_EQ(total.m_nValues[0], 21u);
  EXPECT_EQ(total.m_nValues[11], 32u);
}

TEST_F(FightTablesTest, ProcessGroupsTakeColumnsSixOnInFives) {
  CExcelFightProcessTable table;
  std::string line = Numbered(100, 36);
  // Both tabs stay, so the cell is emptied without shifting the later columns. Column 17 is the
  // twelfth from column 6 on, which makes it group 2, element 1.
  line.replace(line.find("\t117\t"), 5, "\t\t");  // column 17 empty
  Load(table, "FightProcess_1.txt", {line});
  const SExcelFightProcess& row = table.GetMap().at(100);
  EXPECT_EQ(row.m_nValues[4], 105u);
  EXPECT_EQ(row.m_nGroups[0][0], 106u);
  EXPECT_EQ(row.m_nGroups[2][0], 116u);
  EXPECT_EQ(row.m_nGroups[2][1], UINT32_MAX);
  EXPECT_EQ(row.m_nGroups[5][4], 135u);
}

TEST_F(FightTablesTest, RegistryKeepsTheLaterTableOfANumber) {
  CHoleFightProcessData registry;
  auto first = std::make_unique<CExcelFightProcessTable>();
  auto second = std::make_unique<CExcelFightProcessTable>();
  const CExcelFightProcessTable* later = second.get();
  registry.AddTable(7, std::move(first));
  registry.AddTable(7, std::move(second));
  // A null table must not displace the one already registered under 7.
  registry.AddTable(7, nullptr);
  EXPECT_EQ(registry.GetTable(7), later);
  EXPECT_EQ(registry.GetTable(8), nullptr);
}

TEST_F(FightTablesTest, TheCatalogueLoadsAProcessTablePerConfigurationRow) {
  // Rows 1 and 3 both name process 7, and no file is written for 9.
  Write("FightProcessCfg.txt", {"1\t7", "2\t9", "3\t7"});
  Write("FightProcess_7.txt", {"70\t1", "71\t2"});
  LoadTableFiles(GetDataTableCatalogue(), kDataTableFolder);
  ASSERT_NE(g_HoleFightProcessData.GetTable(7), nullptr);
  EXPECT_EQ(g_HoleFightProcessData.GetTable(7)->GetMap().size(), 2u);
  ASSERT_NE(g_HoleFightProcessData.GetTable(9), nullptr);  // missing file: registered, empty
  EXPECT_TRUE(g_HoleFightProcessData.GetTable(9)->GetMap().empty());
}
