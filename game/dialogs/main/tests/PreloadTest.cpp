#include <string>
#include <vector>

#include "game/data/CExcelTextTable.h"
#include "game/data/CSmFileUtils.h"
#include "game/dialogs/main/CSmUIPreloadDlg.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/tests/support/PreloadFiles.h"
#include "gx/platform/GxTime.h"

namespace maintest {
namespace {

// The preload on the game's file utilities, reading the conversion table the
// test writes into the bundle. The dialog times its slices by the engine
// clock, the stage's manual clock, which the test moves by a step on each
// reading: the dialog reads it once a row, so every row takes that long.
class PreloadTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    ASSERT_EQ(gx::CSmFileUtils::sharedSmFileUtils(), &m_Files);
    WriteLayout("ui_PreloadDlg.layout", {Plain("wnd_preload", 0, 0, 960, 640,
                                               {Text("label_waiting", 380, 300, 580, 330),
                                                Bar("loading_bar", 180, 520, 780, 550)})});
    m_pPreload = m_Stage.Add<CSmUIPreloadDlg>(102);
    ASSERT_TRUE(m_pPreload->BuildDlg());
    m_pPreload->setVisible(false);
  }
  // rows rows; every fifth one (4, 9, ...) a picture of mode 1, the others
  // plain files of mode 0.
  void WriteTable(int rows) {
    std::vector<std::pair<std::string, int>> table;
    for (int i = 0; i < rows; ++i) {
      const bool picture = i % 5 == 4;
      table.emplace_back("god_res/r" + std::to_string(i) + (picture ? ".PNG" : ".plist"), picture ? 1 : 0);
    }
    dialogkit::WriteConverTable(m_Stage.Resources(), table);
  }
  // Each row takes this long on the engine clock.
  void RowTakes(std::int64_t microseconds) { m_Stage.Clock().advanceOnEachReading(microseconds); }
  // The progress after each slice until the preload is done.
  std::vector<int> ProgressBySlice() {
    std::vector<int> seen;
    while (!m_pPreload->PreloadStep()) seen.push_back(m_pPreload->GetProgress());
    return seen;
  }

  dialogkit::CFreshSmFileUtils m_Files;
  CSmUIPreloadDlg* m_pPreload = nullptr;
};

TEST_F(PreloadTest, TheFirstRunCopiesEveryRowAndConvertsThePicturesOfTheModeInHalfSecondSlices) {
  WriteTable(1000);
  RowTakes(1001);
  m_pPreload->StartPreload(1);
  EXPECT_TRUE(m_pPreload->isVisible());
  EXPECT_EQ(m_pPreload->GetProgress(), 10);
  EXPECT_EQ(m_pPreload->GetAllResNumber(), 200);
  EXPECT_TRUE(m_Files.IsApkUnZipAll());  // from now on the package counts as unpacked

  // 500 rows take 500.5 ms: the slice ends there with 500 rows copied and
  // their 100 pictures converted, and the bar shows
  // (500 + 30 × 100) × 100 / (1000 + 30 × 200) = 50.
  EXPECT_FALSE(m_pPreload->PreloadStep());
  EXPECT_EQ(m_pPreload->GetRow(), 500);
  EXPECT_EQ(m_pPreload->GetProgress(), 50);

  // The other 500 rows, up to the last picture: every row and picture
  // counted.
  EXPECT_TRUE(m_pPreload->PreloadStep());
  EXPECT_EQ(m_pPreload->GetProgress(), 100);
  EXPECT_EQ(m_pPreload->GetRow(), -1);
  EXPECT_TRUE(m_pPreload->PreloadStep());  // nothing runs any more
}

TEST_F(PreloadTest, ProgressNeverGoesBackWithinAPreloadAndAShowResetsItTo10) {
  WriteTable(20);
  RowTakes(600000);  // every row ends its slice
  m_pPreload->StartPreload(1);
  const std::vector<int> seen = ProgressBySlice();
  EXPECT_EQ(seen.size(), 19u) << "a slice a row";
  // A row counts 1 of 20 + 30 × 4: the first slices compute less than 10.
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_GE(seen[i], 10);
    if (i > 0) EXPECT_GE(seen[i], seen[i - 1]);
  }
  EXPECT_EQ(m_pPreload->GetProgress(), 100);
  m_pPreload->ShowPreload(true);
  EXPECT_EQ(m_pPreload->GetProgress(), 10);
}

TEST_F(PreloadTest, AnUnpackedPackageIsNotCopiedAgainAndAModeWithoutRowsCountsOne) {
  WriteTable(10);
  m_Files.SetUnZipAll();
  RowTakes(600000);  // every row ends its slice
  m_pPreload->StartPreload(1);
  // Only the two pictures count, 30 each: after rows 0 to 3 nothing (the bar
  // keeps 10), from row 4 on 30 of 60. Had the rows been copied, rows 5 to 8
  // would show (6 + 30) × 100 / (10 + 60) = 51 and more.
  EXPECT_EQ(ProgressBySlice(), (std::vector<int>{10, 10, 10, 10, 50, 50, 50, 50, 50}));
  EXPECT_EQ(m_pPreload->GetProgress(), 100);

  testing::internal::CaptureStdout();
  m_pPreload->StartPreload(2);
  EXPECT_EQ(m_pPreload->GetAllResNumber(), 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("===CSmUIPreloadDlg::GetAllResNumber nNum == 0"),
            std::string::npos);
  EXPECT_TRUE(m_Files.IsApkUnZipAll());
}

TEST_F(PreloadTest, OnlyPlainRelativePathsAreCopiedButEveryRowCounts) {
  dialogkit::WriteConverTable(m_Stage.Resources(), {{"god_res/a.png", 1},
                                                    {"../../etc/b.png", 1},
                                                    {"/tmp/c.png", 1},
                                                    {"god_res/../../d.png", 1},
                                                    {"god_res/e.png", 1}});
  RowTakes(600000);  // every row ends its slice
  testing::internal::CaptureStdout();
  m_pPreload->StartPreload(1);
  // Each row, copied or skipped, counts 1 + 30 of 5 + 150.
  EXPECT_EQ(ProgressBySlice(), (std::vector<int>{20, 40, 60, 80}));
  const std::string log = testing::internal::GetCapturedStdout();
  for (int row = 0; row < 5; ++row) {
    const bool skipped = row >= 1 && row <= 3;
    const std::string line = "preload: row " + std::to_string(row) + " names no plain path, skipped";
    EXPECT_EQ(log.find(line) != std::string::npos, skipped) << row;
  }
  EXPECT_EQ(m_pPreload->GetProgress(), 100);
}

TEST_F(PreloadTest, TheConversionTableIsReadOnceIntoTheFileUtilities) {
  dialogkit::WriteConverTable(m_Stage.Resources(), {{"god_res/a.png", 1}, {"god_res/b.plist", 0}});
  m_pPreload->StartPreload(1);
  const CExcelTextTable& table = *m_Files.GetConverTable();
  EXPECT_EQ(table.GetMaxLn(), 2);
  EXPECT_STREQ(table.GetCell(0, 0), "god_res/a.png");
  EXPECT_STREQ(table.GetCell(1, 2), "0");
  dialogkit::WriteConverTable(m_Stage.Resources(), {{"god_res/c.png", 1}});
  m_pPreload->StartPreload(1);
  EXPECT_EQ(table.GetMaxLn(), 2);
  EXPECT_STREQ(table.GetCell(0, 0), "god_res/a.png");
}

}  // namespace
}  // namespace maintest
