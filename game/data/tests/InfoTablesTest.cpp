/*
 * Checks three tables that gather several rows for one request: help lines of one id, VIP lines of
 * a level, and features that open at a level. Ids reduces returned rows to their ids, so one
 * comparison covers both which rows came back and in what order. VIP and feature rows come in
 * ascending id order, whatever the order of the lines.
 */
#include "game/data/CExcelDataTable360Helpler.h"
#include "game/data/CExcelLevelUpOpenTable.h"
#include "game/data/CExcelVipDescTable.h"
#include "game/data/tests/TableFileTest.h"

#include <vector>

using InfoTablesTest = TableFileTest;

namespace {

template <class Row>
std::vector<uint32_t> Ids(const std::vector<Row>& rows) {
  std::vector<uint32_t> ids;
  for (const Row& row : rows) ids.push_back(row.m_nID);
  return ids;
}

}  // namespace

TEST_F(InfoTablesTest, HelperLinesOfOneIdFormATopic) {
  Load(GetExcelDataTable360Helpler(), "360Help.txt",
       {"5\tfirst\t7\tdesc a\t3\t901\tentry a", "6\tother", "5\t\t8", "5\tsecond\t9\t\t\t\tentry c"});
  const auto& topics = GetExcelDataTable360Helpler().GetMap();
  ASSERT_EQ(topics.size(), 2u);
  const SHelperInfo& topic = topics.at(5);
  EXPECT_EQ(topic.m_nID, 5u);
  // Topic 5 is spread over three lines with topic 6 in between. Each line adds an entry in file
  // order, while the title is that of the last line.
  EXPECT_EQ(topic.m_strTitle, "second");
  ASSERT_EQ(topic.m_Entries.size(), 3u);
  EXPECT_EQ(topic.m_Entries[0].m_nTarget, 7u);
  EXPECT_EQ(topic.m_Entries[0].m_strDesc, "desc a");
  EXPECT_EQ(topic.m_Entries[0].m_wValue, 3);
  EXPECT_EQ(topic.m_Entries[0].m_nIcon, 901u);
  EXPECT_EQ(topic.m_Entries[0].m_strName, "entry a");
  EXPECT_EQ(topic.m_Entries[1].m_nTarget, 8u);
  // A missing 16-bit cell reads as 65535, which is -1 cut to 16 bits.
  EXPECT_EQ(topic.m_Entries[1].m_wValue, 65535);
  EXPECT_EQ(topic.m_Entries[1].m_nIcon, UINT32_MAX);
  EXPECT_EQ(topic.m_Entries[2].m_strName, "entry c");
}

TEST_F(InfoTablesTest, VipLinesOfALevelWithTheTrialFilter) {
  Load(g_VipDescTable, "VipDesc.txt",
       {"3\t1\t1005\tn\tthree", "1\t1\t1\tn\tone", "2\t2\t1\tn\ttwo", "4\t1\t1006\tn\tfour"});
  std::vector<SVipDescInfo> rows;
  g_VipDescTable.GetDescList(1, rows, false);
  EXPECT_EQ(Ids(rows), (std::vector<uint32_t>{1, 3, 4}));
  EXPECT_EQ(rows[0].m_strDesc, "one");
  // The filter drops row 3, whose third column is 1005, but keeps row 4 with 1006.
  g_VipDescTable.GetDescList(1, rows, true);
  EXPECT_EQ(Ids(rows), (std::vector<uint32_t>{1, 4}));
  // A level without lines must empty the list that the previous call filled.
  g_VipDescTable.GetDescList(9, rows, false);
  EXPECT_TRUE(rows.empty());
}

TEST_F(InfoTablesTest, FeaturesOpeningAtALevelAndAtTheNextOne) {
  Load(g_LevelUpOpenTable, "LevelUpOpen.txt", {"1\t20\t501", "4\t35\t504", "2\t35\t502", "3\t40\t503"});
  std::vector<SLevelUpOpenInfo> rows;
  g_LevelUpOpenTable.GetOpenListByLevel(20, rows);
  EXPECT_EQ(Ids(rows), (std::vector<uint32_t>{1}));
  EXPECT_EQ(rows[0].m_nIcon, 501u);
  // The nearest level above 30 that opens something is 35, and both of its rows are returned. The
  // search is strict: asking from 35 gives level 40, and asking from 40 gives an empty list.
  g_LevelUpOpenTable.GetNextOpenList(30, rows);
  EXPECT_EQ(Ids(rows), (std::vector<uint32_t>{2, 4}));
  g_LevelUpOpenTable.GetNextOpenList(35, rows);
  EXPECT_EQ(Ids(rows), (std::vector<uint32_t>{3}));
  g_LevelUpOpenTable.GetNextOpenList(40, rows);
  EXPECT_TRUE(rows.empty());
}
