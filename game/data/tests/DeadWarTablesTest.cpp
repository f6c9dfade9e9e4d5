/*
 * Loads tab-separated lines into the DeadWar, WarMonster and WorldBoss tables and checks what
 * their look-ups hand back. The first two tables are read by line number, so a repeated key still
 * shows once for each line. The world boss table is read by position in ascending key order
 * instead. Look-ups return false for a position outside the table.
 */
#include "game/data/CDeadWarTable.h"
#include "game/data/CExcelWorldBossActivityTable.h"
#include "game/data/tests/TableFileTest.h"

using DeadWarTablesTest = TableFileTest;

TEST_F(DeadWarTablesTest, BandColumnsLandInTheirGroups) {
  // Columns 3 to 8 alternate between the two integer groups: 31, 32, 33 go to the first and 41,
  // 42, 43 to the second. The six factors share one array, from column 9 at index 0 to column 14
  // at index 5.
  Load(GetDeadWarTable(), "DeadWar.txt",
       {"1\t10\t20\t31\t41\t32\t42\t33\t43\t1.5\t1.1\t2.5\t1.2\t3.5\t1.3", "2\t0"});
  SDeadWar band;
  ASSERT_TRUE(GetDeadWarByLine(0, band));
  EXPECT_EQ(band.m_nMinLevel, 10);
  EXPECT_EQ(band.m_nMaxLevel, 20);
  EXPECT_EQ(band.m_nFirstValues[1], 32);
  EXPECT_EQ(band.m_nSecondValues[2], 43);
  EXPECT_EQ(band.m_fFactors[0], 1.5f);
  EXPECT_EQ(band.m_fFactors[5], 1.3f);
  ASSERT_TRUE(GetDeadWarByLine(1, band));
  // The second line stops after column 1: a missing integer reads -1, a missing factor 0.
  EXPECT_EQ(band.m_nMaxLevel, -1);
  EXPECT_EQ(band.m_fFactors[0], 0.0f);
  EXPECT_FALSE(GetDeadWarByLine(2, band));
  EXPECT_FALSE(GetDeadWarByLine(-1, band));
}

TEST_F(DeadWarTablesTest, LinesShowDuplicatesTheRowCountDoesNot) {
  Load(GetDeadWarTable(), "DeadWar.txt", {"1\t1", "1\t50"});
  // Both lines have key 1, so the map keeps one row, the later one with level 50.
  EXPECT_EQ(GetDeadWarTable().GetSize(), 1u);
  SDeadWar band;
  ASSERT_TRUE(GetDeadWarByLine(0, band));
  EXPECT_EQ(band.m_nMinLevel, 1);
  ASSERT_TRUE(GetDeadWarByLine(1, band));
  EXPECT_EQ(band.m_nMinLevel, 50);
  EXPECT_EQ(GetDeadWarTable().GetMap().at(1).m_nMinLevel, 50);
}

TEST_F(DeadWarTablesTest, OpponentCandidatesTakeThreeColumnsEach) {
  // Each cell holds its own column number, so candidate k must read columns 3 + 3k to 5 + 3k; the
  // last one ends at column 17.
  Load(GetDeadWarConfigTable(), "WarMonster.txt", {Numbered(0, 18)});
  DeadWarConfig row;
  ASSERT_TRUE(GetDeadWarConfigByLine(0, row));
  EXPECT_EQ(row.m_nStage, 1);
  EXPECT_EQ(row.m_nSlot, 2);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(row.m_nFirstValues[k], 3 + 3 * k);
    EXPECT_EQ(row.m_nSecondValues[k], 4 + 3 * k);
    EXPECT_EQ(row.m_nWeights[k], 5 + 3 * k);
  }
  EXPECT_EQ(GetDeadWarConfigTable().GetSize(), 1u);
  EXPECT_FALSE(GetDeadWarConfigByLine(1, row));
}

TEST_F(DeadWarTablesTest, WorldBossActivitiesFollowKeyOrder) {
  Load(g_WorldBossActivityTable, "WorldBoss.txt",
       {"20\t2100\t40\t1\t2\t3\tboss_b", "10\t930\t30\t4\t5\t6\tboss_a"});
  EXPECT_EQ(g_WorldBossActivityTable.GetWorldBossActivityNum(), 2u);
  SWorldBossActivityInfo info;
  ASSERT_TRUE(g_WorldBossActivityTable.GetActivityInfo(0, info));
  EXPECT_EQ(info.m_nID, 10u);
  EXPECT_EQ(info.m_nLevel, 30u);
  EXPECT_EQ(info.m_nTitleText, 4u);
  EXPECT_EQ(info.m_nRewardText, 6u);
  EXPECT_EQ(info.m_strPicture, "boss_a");
  EXPECT_EQ(info.GetStartTimeText(), "09:30");
  // The marker 99 shows that a failed look-up leaves the caller's record untouched.
  info.m_nLevel = 99;
  EXPECT_FALSE(g_WorldBossActivityTable.GetActivityInfo(2, info));
  EXPECT_EQ(info.m_nLevel, 99u);
}
