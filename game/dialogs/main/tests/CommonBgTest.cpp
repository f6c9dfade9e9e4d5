#include "game/dialogs/main/CSmUICommonBg.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/main/tests/RecordingTopBar.h"

namespace maintest {
namespace {

using Calls = std::vector<std::pair<bool, bool>>;

class CommonBgTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    WriteLayout("ui_CommonFull_BG_dlg.layout",
                {Plain("wnd_bg", 0, 0, 960, 640,
                       {Image("image_bg", 0, 0, 480, 640), Image("pic_Xiao_bg", 200, 100, 760, 540, "set:T image:red"),
                        Image("pic_Da_bg", 40, 20, 920, 620, "set:T image:green")})});
    m_pFirstFull = m_Stage.Add<CSmUICommonFullBgDlg>(1);
    m_pCommon = m_Stage.Add<CSmUICommonBgDlg>(1);
    ASSERT_TRUE(m_pFirstFull->BuildDlg());
    ASSERT_TRUE(m_pCommon->BuildDlg());
    m_pFirstFull->setVisible(false);
    m_pCommon->setVisible(false);
    m_pBlocking = m_pFirstFull;
  }
  static bool Shown(CSmUICommonBgBase* bg, const char* frame) { return bg->FindWnd(frame)->isVisible(); }

  CSmUICommonFullBgDlg* m_pFirstFull = nullptr;
  CSmUICommonBgDlg* m_pCommon = nullptr;
  gx::GxNode* m_pBlocking = nullptr;
  CRecordingTopBar m_Bar{m_pBlocking};
};

TEST_F(CommonBgTest, TheFirstFullBackgroundShownLargeHidesTheBarUntilItIsHidden) {
  m_pFirstFull->ShowBg(true, true);
  EXPECT_EQ(m_Bar.m_Calls, (Calls{{false, true}, {true, true}}));
  EXPECT_TRUE(m_Bar.m_bHidden);
  EXPECT_TRUE(Shown(m_pFirstFull, "pic_Da_bg"));
  EXPECT_FALSE(Shown(m_pFirstFull, "pic_Xiao_bg"));

  m_pFirstFull->ShowBg(false, true);
  EXPECT_EQ(m_Bar.m_Calls.back(), std::make_pair(false, true));
  EXPECT_FALSE(m_Bar.m_bHidden);
  EXPECT_FALSE(m_pFirstFull->isVisible());
  EXPECT_TRUE(Shown(m_pFirstFull, "pic_Da_bg"));  // the frames stay as they were
}

TEST_F(CommonBgTest, ASmallBackgroundWhileTheFirstFullOneIsUpLeavesTheBarHidden) {
  m_pFirstFull->ShowBg(true, true);
  m_Bar.m_Calls.clear();
  m_pCommon->ShowBg(true, false);
  EXPECT_EQ(m_Bar.m_Calls, (Calls{{false, true}}));
  EXPECT_TRUE(m_Bar.m_bHidden);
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
