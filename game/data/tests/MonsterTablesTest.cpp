/*
 * Checks the monster, placement and birth point tables. Most columns are checked with lines from
 * Numbered, where each cell has a value of its own, so a field filled from the wrong column shows.
 * Monsters and birth points are found by id, and a failed look-up leaves the caller's record as it
 * was. Placements are read by position in key order, and loading a second file replaces the rows
 * of the first.
 */
#include "game/data/CExcelBirthPointTable.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/data/CMonsterSceneTable.h"
#include "game/data/tests/TableFileTest.h"

using MonsterTablesTest = TableFileTest;

TEST_F(MonsterTablesTest, MonsterColumnsLandInTheirFieldsAndTheLaterLineWins) {
  // Key 5 appears twice, and the full line must replace the short one before it. In that line each
  // cell is its column number plus 5.
  Load(GetMonsterAttrTable(), "MonsterAttr.txt",
       {"#id\tattr", "5\t1", Numbered(5, 17), Cells({"9", "", "", "", "", "", "", "300"})});
  SMonsterAttr row;
  ASSERT_TRUE(GetMonsterAttr(5, row));
  EXPECT_EQ(row.m_nID, 5u);
  EXPECT_EQ(row.m_nRoleAttrID, 6u);
  EXPECT_EQ(row.m_strName, "7");
  EXPECT_EQ(row.m_strTitle, "8");
  EXPECT_EQ(row.m_strText3, "9");
  EXPECT_EQ(row.m_nLevel, 10);
  EXPECT_EQ(row.m_byValue1, 11);
  EXPECT_EQ(row.m_byValue2, 12);
  EXPECT_EQ(row.m_nSkillIDs[0], 13u);
  EXPECT_EQ(row.m_nSkillIDs[2], 15u);
  EXPECT_EQ(row.m_nFighterValue, 16u);
  EXPECT_EQ(row.m_nShapeID, 17u);
  EXPECT_EQ(row.m_nValues[0], 18);
  EXPECT_EQ(row.m_nValues[2], 20);
  EXPECT_EQ(row.m_nValue4, 21u);

  // Empty cells take the cell defaults, not those of Clear.
  ASSERT_TRUE(GetMonsterAttr(9, row));
  EXPECT_EQ(row.m_nLevel, -1);
  EXPECT_EQ(row.m_byValue1, 255);
  // The cell lies in column 7, the same one that gave 12 in the row before.
  EXPECT_EQ(row.m_byValue2, 44);  // 300 keeps its low 8 bits
  EXPECT_EQ(row.m_nShapeID, UINT32_MAX);

  // The marker would be lost if the failed look-up below cleared or refilled the record.
  row.m_nLevel = 77;
  EXPECT_FALSE(GetMonsterAttr(6, row));
  EXPECT_EQ(row.m_nLevel, 77);
}

TEST_F(MonsterTablesTest, PlacementColumnsLandInTheirFields) {
  CMonsterSceneTable table;
  // Each cell is 100 plus its column number, so the expected values below name their columns
  // directly.
  Load(table, "MissionInfo.txt", {Numbered(100, 43)});
  SMonsterScene row;
  ASSERT_TRUE(table.GetMonsterSceneByIndex(0, row));
  EXPECT_EQ(row.m_nID, 100u);
  EXPECT_EQ(row.m_nMonsterID, 101u);
  EXPECT_EQ(row.m_nBirthPointID, 104u);
  EXPECT_EQ(row.m_byReady, 105);
  EXPECT_EQ(row.m_nCount, 106u);
  EXPECT_EQ(row.m_byGroupKind, 109);
  EXPECT_EQ(row.m_nAISwitch, 111u);
  EXPECT_EQ(row.m_byCol15, 115);
  EXPECT_EQ(row.m_byMonsterType, 118);
  EXPECT_EQ(row.m_nFirstCount, 120u);
  EXPECT_EQ(row.m_nLink, 122u);
  EXPECT_EQ(row.m_fCol23, 123.0f);
  EXPECT_EQ(row.m_byCol27, 127);
  EXPECT_EQ(row.m_fCol30, 130.0f);
  EXPECT_EQ(row.m_nReleaseStep, 131);
  EXPECT_EQ(row.m_nReleaseStage, 132);
  EXPECT_EQ(row.m_nCol37, 137);
  EXPECT_EQ(row.m_nMissionKey2, 138);
  EXPECT_EQ(row.m_nMissionKey1, 139);
  EXPECT_EQ(row.m_strTalk1, "140");
  EXPECT_EQ(row.m_strTalk2, "141");
  EXPECT_EQ(row.m_nTalkTime, 142);
  // The last three fields take no value from the line: with columns up to 142 all filled, they
  // still hold their starting values.
  EXPECT_EQ(row.m_nRefreshID, -1);
  EXPECT_EQ(row.m_byFirst, 0);
  EXPECT_EQ(row.m_wRunValue, 0);
}

TEST_F(MonsterTablesTest, EmptyCountsAreZeroAndRowsFollowKeyOrder) {
  CMonsterSceneTable table;
  Load(table, "MissionInfo.txt", {"7\t1", "3\t2"});
  SMonsterScene row;
  ASSERT_TRUE(table.GetMonsterSceneByIndex(0, row));
  EXPECT_EQ(row.m_nID, 3u);
  EXPECT_EQ(row.m_nCount, 0u);
  EXPECT_EQ(row.m_nFirstCount, 0u);
  // Unlike the two counts, an empty link or monster type reads with all bits set, which is -1 cut
  // to the width of the field.
  EXPECT_EQ(row.m_nLink, UINT32_MAX);
  EXPECT_EQ(row.m_byMonsterType, 255);
  ASSERT_TRUE(table.GetMonsterSceneByIndex(1, row));
  EXPECT_EQ(row.m_nID, 7u);
  EXPECT_FALSE(table.GetMonsterSceneByIndex(2, row));
}

TEST_F(MonsterTablesTest, ReloadingForTheNextMissionKeepsOnlyItsRows) {
  CMonsterSceneTable table;
  // The first load is longer than the second on purpose: rows left over from it would show in the
  // id list and as a row at position 2.
  Load(table, "MissionInfo.txt", {"1", "2", "3", "4"});
  Load(table, "Mission_12.txt", {"#id", "8", "9"});
  std::vector<uint32_t> ids;
  // Walking the map gives ascending keys, so the list can be compared in a fixed order.
  for (const auto& [key, row] : table.GetMap()) ids.push_back(row.m_nID);
  EXPECT_EQ(ids, (std::vector<uint32_t>{8, 9}));
  SMonsterScene row;
  EXPECT_FALSE(table.GetMonsterSceneByIndex(2, row));
}

TEST_F(MonsterTablesTest, BirthPointsHoldTheirPositions) {
  Load(GetExcelBirthPointTable(), "BirthPoint.txt", {"4\t1.5\t-2.25", "6\t\t3"});
  SBirthPointInfo point;
  ASSERT_TRUE(GetExcelBirthPointTable().GetBirthPointInfo(4, point));
  EXPECT_EQ(point.m_fX, 1.5f);
  EXPECT_EQ(point.m_fY, -2.25f);
  ASSERT_TRUE(GetExcelBirthPointTable().GetBirthPointInfo(6, point));
  EXPECT_EQ(point.m_nID, 6);
  // The empty X cell reads 0, while the Y after it keeps its own column.
  EXPECT_EQ(point.m_fX, 0.0f);
  EXPECT_FALSE(GetExcelBirthPointTable().GetBirthPointInfo(5, point));
  // Point 5 does not exist, so the record still holds point 6 from the look-up before.
  EXPECT_EQ(point.m_nID, 6);
}
