/*
 * Drives a dialog of two skill pages through its tabs, its close button and swipes, and checks
 * tabs, labels and sound after each step. The fixture builds the dialog, fills its current page
 * and hides it, so each test decides when it is shown. Learning a skill changes only the player's
 * data. A page's labels follow when that page is refreshed, which happens on showing the dialog or
 * on turning to the page, and the tests tell a refreshed page from a stale one by its level text.
 */
#include <gtest/gtest.h>

#include "game/dialogs/heroes/tests/SkillDlgFixture.h"
#include "game/ui/SmSoundMng.h"
#include "gx/testing/GxTouchDriver.h"
#include "game/ui/NodeLookup.h"

namespace {

using namespace skilldlgtest;

class SkillLearnDlgTest : public SkillDlgTest {
 protected:
  void SetUp() override {
    SkillDlgTest::SetUp();
    m_pDlg = m_Stage.Add<CSkillLearnDlg>(10);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->RefreshCurPage();
    m_pDlg->setVisible(false);
  }
  // The tab state: the chosen tab disabled, its captions and mark shown.
  void ExpectTabs(int page) {
    // Page 0 is the zhudong tab. ExpectTabs(1) makes this false, so zhudong must be enabled and
    // beidong disabled, because the chosen tab cannot be pressed again.
    const bool active = page == 0;
    EXPECT_EQ(m_pDlg->GetCurPage(), page);
    EXPECT_EQ(m_pDlg->GetMenuItem("bt_skill_zhudong")->isEnabled(), !active);
    EXPECT_EQ(m_pDlg->GetMenuItem("bt_skill_beidong")->isEnabled(), active);
    EXPECT_EQ(m_pDlg->GetImage("pic_jiantou1")->isVisible(), active);
    EXPECT_EQ(m_pDlg->GetImage("pic_jiantou")->isVisible(), !active);
    gx::GxNode* zhudong = m_pDlg->GetMenuItem("bt_skill_zhudong");
    gx::GxNode* beidong = m_pDlg->GetMenuItem("bt_skill_beidong");
    EXPECT_EQ(getChildByName(zhudong, "pic_zhudong")->isVisible(), active);
    EXPECT_EQ(getChildByName(zhudong, "pic_zhudong_xiao")->isVisible(), !active);
    EXPECT_EQ(getChildByName(beidong, "pic_beidong")->isVisible(), !active);
    EXPECT_EQ(getChildByName(beidong, "pic_beidong_xiao")->isVisible(), active);
  }
  std::string ActiveLevel() { return TextOf(m_pDlg->GetActiveDlg().GetSlot(0).m_pLevel); }
  std::string PassiveLevel() { return TextOf(m_pDlg->GetPassiveDlg().GetSlot(0).m_pLevel); }

  CSkillLearnDlg* m_pDlg = nullptr;
};

TEST_F(SkillLearnDlgTest, TheLastTabIsRememberedAndOnlyItsPageRefreshes) {
  ExpectTabs(0);
  m_pDlg->ShowDlg(true);
  Press(m_pDlg, m_pDlg->GetMenuItem("bt_skill_beidong"));
  ExpectTabs(1);
  m_Stage.Stage().frames(20, 0.1);  // the page turn ends
  EXPECT_EQ(m_pDlg->GetScrollWnd().GetCurShowWnd(), &m_pDlg->GetPassiveDlg());
  Press(m_pDlg, m_pDlg->GetMenuItem("bt_close"));
  EXPECT_FALSE(m_pDlg->isVisible());

  // Both levels change while the dialog is hidden, so a label shows its new number only if its
  // page was refreshed afterwards.
  Learn(kActive, 2);
  Learn(kPassive, 3);
  m_pDlg->ShowDlg(true);
  ExpectTabs(1);
  EXPECT_EQ(PassiveLevel(), "3");
  EXPECT_EQ(ActiveLevel(), "0");  // not in view: not refreshed
  Press(m_pDlg, m_pDlg->GetMenuItem("bt_skill_zhudong"));
  ExpectTabs(0);
  EXPECT_EQ(ActiveLevel(), "2");
}

// Both pages take touches (they are dialogs of their own), and the paged
// window is still asked first, so a drag over a page turns it.
TEST_F(SkillLearnDlgTest, ADragToThePassivePageSwitchesTheTabsAndRefreshesThatPage) {
  EXPECT_TRUE(m_pDlg->GetActiveDlg().isTouchEnabled());
  EXPECT_TRUE(m_pDlg->GetPassiveDlg().isTouchEnabled());
  m_pDlg->ShowDlg(true);
  m_Stage.Stage().frame();
  // Learnt after the showing, so the "3" below can come only from the refresh that the swipe
  // causes.
  Learn(kPassive, 3);
  gx::test::TouchDriver touch;
  touch.begin(1, 700, 320);
  m_Stage.Stage().frame(0.05);
  touch.move(1, 400, 320);  // a fast swipe to the left
  m_Stage.Stage().frame(0.05);
  touch.end(1, 400, 320);
  // Checked right after the release, before the frames that finish the page turn: the tabs and the
  // index switch first, the window in view follows.
  ExpectTabs(1);
  EXPECT_EQ(PassiveLevel(), "3");
  EXPECT_EQ(m_pDlg->GetScrollWnd().GetCurShowIndex(), 1);
  m_Stage.Stage().frames(20, 0.1);
  EXPECT_EQ(m_pDlg->GetScrollWnd().GetCurShowWnd(), &m_pDlg->GetPassiveDlg());
}

TEST_F(SkillLearnDlgTest, ShowingPlaysSoundFifteenNoMoreThanOnceATenthOfASecond) {
  // The clock is in milliseconds. The sound plays at 1000, the showing at 1050 is refused, and at
  // 1110 it may play again. Had the refused showing restarted the interval, only 60 ms would have
  // passed and the last check would fail.
  uint32_t now = 1000;
  CSmSoundMng sounds([&now] { return now; });
  m_pDlg->ShowDlg(true);
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_FALSE(sounds.PlayEffect(15, 0.1f)) << "the dialog played it just now";
  now += 50;
  m_pDlg->ShowDlg(false);
  m_pDlg->ShowDlg(true);  // at once again: refused
  now += 60;
  EXPECT_TRUE(sounds.PlayEffect(15, 0.1f)) << "the last play was 110 ms ago";
}

TEST_F(SkillLearnDlgTest, ALayoutThatCannotBeBuiltLeavesTheFrameEmpty) {
  // The fixture's own dialog is already built, so the broken layout reaches only the second one.
  m_Stage.Resources().write("Images/ui_datafiles/layouts/ui_skill_dlg.layout", "not a layout");
  auto* empty = m_Stage.Add<CSkillLearnDlg>(10);
  EXPECT_FALSE(empty->BuildDlg());
  // Refreshing and showing must both cope with pages that were never added to the paged window.
  empty->RefreshCurPage();
  empty->ShowDlg(true);
  EXPECT_EQ(empty->GetScrollWnd().GetCurShowWnd(), nullptr);
}

}  // namespace
