#include <string>
#include <vector>

#include "game/data/CExcelTextTable.h"
#include "game/dialogs/main/CSmUIPreloadDlg.h"
#include "game/dialogs/main/PreloadFileOps.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/tests/support/PreloadFiles.h"

namespace maintest {
namespace {

class PreloadTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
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

  CSmUIPreloadDlg* m_pPreload = nullptr;
  dialogkit::CRecordingPreloadFiles m_Files{m_Stage.Clock()};
};

TEST_F(PreloadTest, TheFirstRunCopiesEveryRowAndConvertsThePicturesOfTheModeInHalfSecondSlices) {
  WriteTable(1000);
  m_pPreload->StartPreload(1);
  EXPECT_TRUE(m_pPreload->isVisible());
  EXPECT_EQ(m_pPreload->GetProgress(), 10);
  EXPECT_EQ(m_pPreload->GetAllResNumber(), 200);
  EXPECT_TRUE(m_Files.m_bUnzipped);  // from now on the package counts as unpacked

  // 500 rows take 500.5 ms: the slice ends there with 100 pictures, and the
  // bar shows (500 + 30 × 100) × 100 / (1000 + 30 × 200) = 50.
  EXPECT_FALSE(m_pPreload->PreloadStep());
  EXPECT_EQ(m_Files.m_Copied.size(), 500u);
  EXPECT_EQ(m_Files.m_Converted.size(), 100u);
  EXPECT_EQ(m_pPreload->GetProgress(), 50);
  EXPECT_EQ(m_pPreload->GetRow(), 500);

  EXPECT_TRUE(m_pPreload->PreloadStep());
  EXPECT_EQ(m_Files.m_Copied.size(), 1000u);
  EXPECT_EQ(m_Files.m_Converted.size(), 200u);
  EXPECT_EQ(m_Files.m_Converted.back(), "god_res/r999.PNG");
  EXPECT_EQ(m_pPreload->GetProgress(), 100);
  EXPECT_EQ(m_pPreload->GetRow(), -1);
  EXPECT_TRUE(m_pPreload->PreloadStep());  // nothing runs any more
}

TEST_F(PreloadTest, ProgressNeverGoesBackWithinAPreloadAndAShowResetsItTo10) {
  WriteTable(20);
  m_Files.m_nCopyMicroseconds = 600000;  // every row ends its slice
  m_pPreload->StartPreload(1);
  std::vector<int> seen;
  while (!m_pPreload->PreloadStep()) seen.push_back(m_pPreload->GetProgress());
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
  m_Files.m_bUnzipped = true;
  testing::internal::CaptureStdout();
  m_pPreload->StartPreload(2);
  EXPECT_EQ(m_pPreload->GetAllResNumber(), 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("===CSmUIPreloadDlg::GetAllResNumber nNum == 0"),
            std::string::npos);
  EXPECT_TRUE(m_pPreload->PreloadStep());
  EXPECT_TRUE(m_Files.m_Copied.empty());
  EXPECT_TRUE(m_Files.m_Converted.empty());
}

TEST_F(PreloadTest, OnlyPlainRelativePathsAreCopiedButEveryRowCounts) {
  dialogkit::WriteConverTable(m_Stage.Resources(), {{"god_res/a.png", 1},
                                                    {"../../etc/b.png", 1},
                                                    {"/tmp/c.png", 1},
                                                    {"god_res/../../d.png", 1},
                                                    {"god_res/e.png", 1}});
  m_pPreload->StartPreload(1);
  EXPECT_TRUE(m_pPreload->PreloadStep());
  EXPECT_EQ(m_Files.m_Copied, (std::vector<std::string>{"god_res/a.png", "god_res/e.png"}));
  EXPECT_EQ(m_Files.m_Converted, (std::vector<std::string>{"god_res/a.png", "god_res/e.png"}));
}

TEST(PreloadFileOpsTest, TheClientsOwnOpsReadTheConversionTableOnce) {
  dialogkit::CDialogStage stage;
  dialogkit::WriteConverTable(stage.Resources(), {{"god_res/a.png", 1}, {"god_res/b.plist", 0}});
  CExcelTextTable& table = GetPreloadFileOps().LoadConverTable();
  EXPECT_EQ(table.GetMaxLn(), 2);
  EXPECT_STREQ(table.GetCell(0, 0), "god_res/a.png");
  EXPECT_STREQ(table.GetCell(1, 2), "0");
  dialogkit::WriteConverTable(stage.Resources(), {{"god_res/c.png", 1}});
  EXPECT_EQ(&GetPreloadFileOps().LoadConverTable(), &table);
  EXPECT_EQ(table.GetMaxLn(), 2);
}

}  // namespace
}  // namespace maintest
