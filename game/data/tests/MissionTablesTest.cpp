/*
 * Checks the mission, chapter and script text tables. Lines made by Numbered cover the plain
 * mapping of columns to fields. MissionLine builds sparse lines with just the cells that decide
 * stage count, placement file and time rating, so those rules can be tested apart. Chapters are
 * kept as parsed lines and read by line and column, whereas missions and script texts are found by
 * id.
 */
#include "game/data/CExcelTableMissionZhangTable.h"
#include "game/data/CMissionSelTable.h"
#include "game/data/CScriptInfoTable.h"
#include "game/data/tests/TableFileTest.h"

using MissionTablesTest = TableFileTest;

namespace {

// A mission row with the given placement keys and columns 27-31.
std::string MissionLine(int id, const std::string& key1, const std::string& file,
                        std::initializer_list<std::string> stages, const std::string& ratingTime = "") {
  std::string line = std::to_string(id) + "\tname\t\t\t\t\t" + key1;
  // The first key is in column 6 and this loop runs on to column 23. The rating time then lands in
  // 24, the file in 27 and the stages from 29 on, with 28 left empty. A change in the number of
  // tabs would shift every later cell.
  for (int col = 7; col < 24; ++col) line += "\t";
  line += "\t" + ratingTime + "\t\t\t" + file + "\t";
  for (const std::string& stage : stages) line += "\t" + stage;
  return line;
}

}  // namespace

TEST_F(MissionTablesTest, MissionColumnsLandInTheirFields) {
  Load(GetMissionSelTable(), "MissionSel.txt", {Numbered(500, 33)});
  SExcelMissionSel row;
  ASSERT_TRUE(GetMissionSel(500, row));
  EXPECT_EQ(row.m_strName, "501");
  EXPECT_EQ(row.m_nCols2[2], 504u);
  // The field is one byte wide, so 505 is kept as 249.
  EXPECT_EQ(row.m_byCol5, 505 & 0xFF);
  EXPECT_EQ(row.m_nPlacementKey1, 506u);
  EXPECT_EQ(row.m_nPlacementKey2, 507u);
  EXPECT_EQ(row.m_nCols9[5], 514u);
  EXPECT_EQ(row.m_nCol15, 515);
  EXPECT_EQ(row.m_nCols16[4], 520u);
  EXPECT_EQ(row.m_fCol21, 521.0f);
  EXPECT_EQ(row.m_nGoalDisplay, 522);
  EXPECT_EQ(row.m_nGoalValue, 523);
  EXPECT_EQ(row.m_nRatingTime, 524);
  EXPECT_EQ(row.m_nPlacementFile, 527);
  EXPECT_EQ(row.m_nStageSettings[0], 529);
  EXPECT_EQ(row.m_nStageSettings[2], 531);
  EXPECT_EQ(row.m_nCol32, 532);
}

TEST_F(MissionTablesTest, AMissingMissionLeavesTheRecordCleared) {
  Load(GetMissionSelTable(), "MissionSel.txt", {Numbered(500, 33)});
  SExcelMissionSel row;
  ASSERT_TRUE(GetMissionSel(500, row));
  EXPECT_FALSE(GetMissionSel(501, row));
  // A failed look-up clears the record, so nothing of mission 500 may be left in it.
  EXPECT_EQ(row.m_nID, UINT32_MAX);
  EXPECT_EQ(row.m_strName, "");
  EXPECT_EQ(row.m_nPlacementFile, -1);
}

TEST_F(MissionTablesTest, StagesPlacementFilesAndTimeRatingFollowTheColumns) {
  CMissionSelTable table;
  Load(table, "MissionSel.txt",
       {MissionLine(1, "10005", "-1", {"5", "6", "7"}), MissionLine(2, "10005", "12", {"5", "0", "7"}),
        MissionLine(3, "3", "12", {"5", "6", "-1"}), MissionLine(4, "", "0", {"-1", "6", "7"}, "60")});
  // Stages are counted up to the first one that is 0 or negative, but never fewer than 1: 5, 0, 7
  // gives 1, and so does -1, 6, 7. The file number needs the right key: 12 means Mission_12.txt
  // with key 10005 but MissionInfo.txt with key 3. Key 10005 with file -1 gives no file at all.
  const struct {
    int id;
    int stages;
    const char* file;
  } cases[] = {{1, 3, ""}, {2, 1, "Mission_12.txt"}, {3, 2, "MissionInfo.txt"}, {4, 1, "MissionInfo.txt"}};
  for (const auto& c : cases) {
    SExcelMissionSel row;
    ASSERT_TRUE(table.GetMissionSel(c.id, row)) << c.id;
    EXPECT_EQ(row.GetStageCount(), c.stages) << c.id;
    EXPECT_EQ(row.GetPlacementFile(), c.file) << c.id;
  }
  SExcelMissionSel timed;
  ASSERT_TRUE(table.GetMissionSel(4, timed));
  // With a rating time of 60, anything below 60 rates 3, from 60 up to twice the time rates 2, and
  // 121 rates 1.
  const int ratings[][2] = {{0, 3}, {59, 3}, {60, 2}, {120, 2}, {121, 1}};
  for (const auto& [seconds, rating] : ratings) EXPECT_EQ(timed.GetTimeRating(seconds), rating) << seconds;
}

TEST_F(MissionTablesTest, ChaptersAreTheParsedLinesFiveToAPage) {
  std::initializer_list<std::string> lines = {"#id\tname", "1\ta", "2\tb", "3", "4",  "5",
                                              "6",         "7",    "8",    "9", "10", "11"};
  Load(g_MissionZhangTable, "MissionZhang.txt", lines);
  EXPECT_EQ(g_MissionZhangTable.GetTable().GetMaxLn(), 11);
  uint32_t first = 0;
  g_MissionZhangTable.GetTable().GetULong(0, 0, &first, UINT32_MAX);
  EXPECT_EQ(first, 1u);
  // Five chapters fill a page, so 6 known chapters need 2 pages. The number is capped by the 11
  // lines loaded, which keeps 30 at 3 pages, and 0 still gives one page.
  const int pages[][2] = {{11, 3}, {30, 3}, {10, 2}, {6, 2}, {5, 1}, {0, 1}};
  for (const auto& [known, count] : pages) EXPECT_EQ(g_MissionZhangTable.GetPageCount(known), count) << known;
  EXPECT_EQ(CExcelTableMissionZhangTable::GetPageOfLine(10), 2);
  EXPECT_EQ(g_JYMissionZhangTable.GetPageCount(11), 1);  // the elite chapters are a table of their own
}

TEST_F(MissionTablesTest, ScriptTextsAreKeptById) {
  Load(GetScriptInfoTable(), "ScriptInfo.txt", {"3\tthree", "1\tone"});
  ASSERT_EQ(GetScriptInfoTable().GetMap().size(), 2u);
  EXPECT_EQ(GetScriptInfoTable().GetMap().at(3).m_strText, "three");
}
