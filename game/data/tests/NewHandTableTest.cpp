/*
 * Loads small tutorial-step files into the global g_NewHandTable and checks what GetNewHandSteps
 * hands back. StepsOf does the usual round trip: it writes and loads the lines, then collects the
 * steps of one type. Targets turns a step's target list into plain pairs, so a whole list can be
 * compared at once. The table is shared by the tests, so it is cleared when each one ends.
 */
#include "game/data/CExcelNewHandTable.h"
#include "game/data/tests/TableFileTest.h"

#include <map>
#include <string>
#include <vector>

namespace {

class NewHandTableTest : public TableFileTest {
 protected:
  // The table is a global that outlives the fixture, so its rows are dropped here before the base
  // class tears down.
  void TearDown() override {
    g_NewHandTable.Clear();
    TableFileTest::TearDown();
  }
  // The steps of type 3 from a file of the given lines.
  std::vector<SNewHand> StepsOf(std::initializer_list<std::string> lines, uint32_t type = 3) {
    Load(g_NewHandTable, "NewHand.txt", lines);
    std::vector<SNewHand> steps;
    // GetNewHandSteps appends, so starting from an empty vector makes the result hold just the
    // steps of this type.
    g_NewHandTable.GetNewHandSteps(type, steps);
    return steps;
  }
};

std::vector<std::pair<std::string, int>> Targets(const SNewHand& step) {
  std::vector<std::pair<std::string, int>> out;
  for (const SUINameAndArrows& t : step.m_Targets) out.emplace_back(t.m_strName, t.m_nArrow);
  return out;
}

using TargetList = std::vector<std::pair<std::string, int>>;

}  // namespace

TEST_F(NewHandTableTest, ALineBecomesAStepWithItsColumns) {
  const auto steps = StepsOf({Cells({"3", "11", "2", "30", "40", "42", "1", "1", "tap here", "second", "1",
                                     "wnd/bt_a", "4"})});
  ASSERT_EQ(steps.size(), 1u);
  const SNewHand& s = steps[0];
  EXPECT_EQ(s.m_nDlgType, 11);
  EXPECT_EQ(s.m_nOperation, 2);
  EXPECT_EQ(s.m_nValue3, 30);
  EXPECT_EQ(s.m_nValue4, 40);
  EXPECT_EQ(s.m_nEffectID, 42);
  EXPECT_EQ(s.m_nMsgSide, 1);
  EXPECT_EQ(s.m_nTapMark, 1);
  EXPECT_EQ(s.m_strText, "tap here");
  EXPECT_EQ(s.m_strText2, "second");
  EXPECT_EQ(s.m_nCut, 1);
  EXPECT_EQ(Targets(s), (TargetList{{"wnd/bt_a", 4}}));
}

TEST_F(NewHandTableTest, EmptyCellsTakeTheirDefaults) {
  const auto steps = StepsOf({"3"});
  ASSERT_EQ(steps.size(), 1u);
  const SNewHand& s = steps[0];
  EXPECT_EQ(s.m_nDlgType, -1);
  EXPECT_EQ(s.m_nCut, -1);  // an empty cell reads as -1: a cut step
  EXPECT_EQ(s.m_nEffectID, -1);
  EXPECT_TRUE(s.m_strText.empty());
  EXPECT_TRUE(s.m_Targets.empty());
}

TEST_F(NewHandTableTest, TargetColumns) {
  // Targets are pairs of path and arrow: target k has its path in column 11 + 2k and its arrow in
  // 12 + 2k. Five pairs fill columns 11 to 20, so "f" in column 21 is not read as a sixth. The
  // first empty path ends the list, which is why "bt_c" in column 15 is dropped when column 13 is
  // empty.
  const struct {
    const char* what;
    std::map<int, std::string> cells;
    TargetList targets;
  } cases[] = {
      {"an empty arrow is 1", {{0, "3"}, {11, "bt_a"}}, {{"bt_a", 1}}},
      {"an arrow of -1 is 1", {{0, "3"}, {11, "bt_a"}, {12, "-1"}}, {{"bt_a", 1}}},
      {"an empty first path: no targets", {{0, "3"}, {12, "5"}, {13, "bt_b"}}, {}},
      {"a gap at column 13 ends the list", {{0, "3"}, {11, "bt_a"}, {12, "2"}, {15, "bt_c"}}, {{"bt_a", 2}}},
      {"the fifth target",
       {{0, "3"}, {11, "a"}, {12, "1"}, {13, "b"}, {14, "2"}, {15, "c"}, {16, "3"}, {17, "d"}, {18, "4"},
        {19, "e"}, {20, "5"}, {21, "f"}, {22, "6"}},
       {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto steps = StepsOf({TableRow(23, c.cells)});
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(Targets(steps[0]), c.targets);
    g_NewHandTable.Clear();
  }
}

TEST_F(NewHandTableTest, StepsOfATypeInFileOrderAndAppended) {
  Load(g_NewHandTable, "NewHand.txt",
       {Cells({"3", "7", "", "", "", "", "", "", "first"}), Cells({"5", "8"}), Cells({"3", "9", "", "", "", "", "", "", "second"}),
        Cells({"3", "10", "", "", "", "", "", "", "third"})});
  // One default step is already held, so the first loaded one lands at index 1. The type 5 line
  // between the type 3 lines must not appear.
  std::vector<SNewHand> steps(1);
  g_NewHandTable.GetNewHandSteps(3, steps);
  ASSERT_EQ(steps.size(), 4u);  // appended after what the caller held
  EXPECT_EQ(steps[1].m_strText, "first");
  EXPECT_EQ(steps[2].m_strText, "second");
  EXPECT_EQ(steps[3].m_strText, "third");
  std::vector<SNewHand> none;
  g_NewHandTable.GetNewHandSteps(4, none);
  EXPECT_TRUE(none.empty());
}

TEST_F(NewHandTableTest, AReloadKeepsNoStepOfTheEarlierFile) {
  // The first load is made only to leave a type 3 row behind. The second file has type 4 alone, so
  // a type 3 step found afterwards could come only from the earlier load.
  StepsOf({"3\t1"});
  EXPECT_TRUE(StepsOf({"4\t1"}).empty());
}
