#include <memory>

#include "game/dialogs/main/CSmUICommonBg.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "gx/scene/GxScene.h"

namespace maintest {
namespace {

using BarLog = std::vector<std::string>;

// The UI root's two backgrounds, built from the test's layout, and its top
// bar watched: the first full-screen background is the one under which the
// bar ignores a checked show, and the watch hears only the shows it makes.
class CommonBgTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    WriteLayout("ui_CommonFull_BG_dlg.layout",
                {Plain("wnd_bg", 0, 0, 960, 640,
                       {Image("image_bg", 0, 0, 480, 640), Image("pic_Xiao_bg", 200, 100, 760, 540, "set:T image:red"),
                        Image("pic_Da_bg", 40, 20, 920, 620, "set:T image:green")})});
    m_pFirstFull = &m_Root->m_UICommonFullBgDlg;
    m_pCommon = &m_Root->m_UICommonBgDlg;
    ASSERT_TRUE(m_Root.Build(*m_pFirstFull, 1));
    ASSERT_TRUE(m_Root.Build(*m_pCommon, 1));
    m_pBar = std::make_unique<dialogkit::CTopBarWatch>(m_Stage.Resources(), *m_Root,
                                                       [this](const std::string& line) { m_Bar.push_back(line); });
  }
  void TearDown() override { m_pBar.reset(); }
  static bool Shown(CSmUICommonBgBase* bg, const char* frame) { return bg->FindWnd(frame)->isVisible(); }
  bool BarHidden() const { return m_Root->m_UIMainUp.IsBarHidden(); }

  dialogkit::CTestRoot m_Root{m_Stage.Stage(), m_Stage.Scene()};
  CSmUICommonFullBgDlg* m_pFirstFull = nullptr;
  CSmUICommonBgDlg* m_pCommon = nullptr;
  BarLog m_Bar;
  std::unique_ptr<dialogkit::CTopBarWatch> m_pBar;
};

TEST_F(CommonBgTest, TheFirstFullBackgroundShownLargeHidesTheBarUntilItIsHidden) {
  // Its checked show of the bar comes once it is up itself: the bar ignores it.
  m_pFirstFull->ShowBg(true, true);
  EXPECT_EQ(m_Bar, (BarLog{"bar hidden"}));
  EXPECT_TRUE(BarHidden());
  EXPECT_TRUE(Shown(m_pFirstFull, "pic_Da_bg"));
  EXPECT_FALSE(Shown(m_pFirstFull, "pic_Xiao_bg"));

  m_pFirstFull->ShowBg(false, true);
  EXPECT_EQ(m_Bar.back(), "bar shown checked");
  EXPECT_FALSE(BarHidden());
  EXPECT_FALSE(m_pFirstFull->isVisible());
  EXPECT_TRUE(Shown(m_pFirstFull, "pic_Da_bg"));  // the frames stay as they were
}

TEST_F(CommonBgTest, ASmallBackgroundWhileTheFirstFullOneIsUpLeavesTheBarHidden) {
  m_pFirstFull->ShowBg(true, true);
  m_Bar.clear();
  m_pCommon->ShowBg(true, false);
  EXPECT_EQ(m_Bar, BarLog{}) << "its checked show is ignored";
  EXPECT_TRUE(BarHidden());
  EXPECT_TRUE(m_pCommon->isVisible());
  EXPECT_TRUE(Shown(m_pCommon, "pic_Xiao_bg"));
  EXPECT_FALSE(Shown(m_pCommon, "pic_Da_bg"));
}

TEST_F(CommonBgTest, ThePictureSpansTheScreenWidth) {
  gx::GxNode* picture = m_pCommon->GetImage("image_bg");
  EXPECT_FLOAT_EQ(picture->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(picture->convertToWorldSpace(gx::GxPoint(0, 0)).x, 0.0f);
}

}  // namespace
}  // namespace maintest
