/*
 * Checks that the test layout named in the imageset list builds only if the name is given, its
 * file exists and it stays inside the layout folder. Each case rewrites and reloads the list,
 * reads the name back from the imageset manager, then builds a new dialog with standard output
 * captured. The return value, the failure line in the log and the close button must all agree. The
 * manager outlives a test, so the name is cleared afterwards.
 */
#include "game/dialogs/main/CSmUITest.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/ui/CSmGUIImagesetMng.h"

namespace maintest {
namespace {

// The imageset list of the fixture, with "TestUIName" when a name is given.
std::string ImagesetList(const std::string& testName) {
  std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                     "<key>ImageSetsNumber</key><string>1</string><key>ImageSet0</key><string>t.imageset</string>";
  if (!testName.empty()) list += "<key>TestUIName</key><string>" + testName + "</string>";
  return list + "</dict></plist>";
}

class TestDlgTest : public MainDialogTest {
 protected:
  void TearDown() override { GetImagesetMng()->m_TestUIName.clear(); }
};

TEST_F(TestDlgTest, TheListsTestLayoutBuildsWhenPresentPlainAndResolvable) {
  WriteLayout("ui_try.layout", {Plain("wnd_try", 100, 100, 500, 400,
                                      {Button("close_bt", 0, 0, 40, 40), Button("button1", 50, 0, 90, 40),
                                       Button("button2", 100, 0, 140, 40)})});
  // This file does exist, so the last case is refused for its path and not for a missing file.
  m_Stage.Resources().write("Images/ui_datafiles/try.layout", dialog_test::LayoutXml({Plain("w", 0, 0, 9, 9)}));
  const struct {
    const char* m_szCase;
    std::string m_strName;
    bool m_bBuilds;
  } kCases[] = {{"present", "ui_try.layout", true},
                {"absent", "", false},
                {"unresolvable", "ui_missing.layout", false},
                {"outside the layout folder", "../try.layout", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.m_szCase);
    m_Stage.Resources().write("Images/ui_datafiles/imagesets/imagesets.xml", ImagesetList(c.m_strName));
    ASSERT_TRUE(m_Stage.LoadImagesets());
    // The absent case follows the present one, so this also shows that loading a list without the
    // key drops the earlier name.
    EXPECT_EQ(GetImagesetMng()->m_TestUIName, c.m_strName);
    auto* dialog = m_Stage.Add<CSmUITest>(80);
    testing::internal::CaptureStdout();
    EXPECT_EQ(dialog->BuildDlg(), c.m_bBuilds);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("BuildByXml failed!") != std::string::npos, !c.m_bBuilds) << log;
    EXPECT_EQ(dialog->GetMenuItem("close_bt") != nullptr, c.m_bBuilds);
  }
}

}  // namespace
}  // namespace maintest
