// The big-hero frame: tabs and drag in step, the close button never shown,
// the small background with the dialog and the top bar up over it, the
// server's messages reaching the hero page while hidden, and a hero's view
// leading to its chapter.
#include "game/dialogs/heroes/CSmUIBigHeroDlg.h"
#include "game/dialogs/heroes/tests/BigHeroFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/testing/GxTouchDriver.h"

namespace bigherotest {
namespace {

// A test starts with the dialog built and hidden and the log emptied after that, so what it finds
// in the log comes from its own steps. m_pUI is the root whose backdrop the tests read, and m_pDlg
// is the dialog under test.
class BigHeroDlgTest : public BigHeroTest {
 protected:
  void SetUp() override {
    BigHeroTest::SetUp();
    m_pUI = &MakeRoot();
    m_pDlg = m_Stage.Add<CSmUIBigHeroDlg>(13);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->ShowDlg(false);
    ClearLog();
  }
  // The chosen tab is disabled, the other enabled.
  void ExpectTabs(int page) {
    // Page 0 belongs to bt_daxia and page 1 to bt_lilian: ExpectTabs(1) wants bt_daxia enabled and
    // bt_lilian disabled.
    EXPECT_EQ(m_pDlg->GetMenuItem("bt_daxia")->isEnabled(), page != 0);
    EXPECT_EQ(m_pDlg->GetMenuItem("bt_lilian")->isEnabled(), page == 0);
  }
  // The item goes straight to menuCallback, with no touch involved, so a press here does not
  // depend on where the button lies.
  void Press(const std::string& name) { m_pDlg->menuCallback(m_pDlg->GetMenuItem(name)); }

  CSmUIBase* m_pUI = nullptr;
  CSmUIBigHeroDlg* m_pDlg = nullptr;
};

TEST_F(BigHeroDlgTest, TabsAndDragKeepEachOtherInStep) {
  ExpectTabs(0);
  m_pDlg->ShowDlg(true);
  Press("bt_lilian");
  ExpectTabs(1);
  EXPECT_EQ(m_pDlg->GetPageScroll().GetCurShowIndex(), 1);
  EXPECT_TRUE(m_pDlg->GetBigHeroChild2Dlg()->GetWindow("B1")->isVisible());
  Press("bt_daxia");
  ExpectTabs(0);
  EXPECT_EQ(m_pDlg->GetPageScroll().GetCurShowIndex(), 0);
  // The index has already changed; these frames let the page turn run out, so that the swipe
  // starts from a page at rest.
  m_Stage.Stage().frames(20, 0.1);

  // A fast swipe to the left along the page's bottom edge, below the list.
  gx::test::TouchDriver touch;
  // The finger moves 300 to the left over two frames of 0.05. The index and the tabs are checked
  // right after the touch ends, so they must follow the drag at once and not when the scrolling
  // has finished.
  touch.begin(1, 700, 15);
  m_Stage.Stage().frame(0.05);
  touch.move(1, 400, 15);
  m_Stage.Stage().frame(0.05);
  touch.end(1, 400, 15);
  EXPECT_EQ(m_pDlg->GetPageScroll().GetCurShowIndex(), 1);
  ExpectTabs(1);
  m_Stage.Stage().frames(20, 0.1);
  Press("bt_daxia");
  ExpectTabs(0);
  EXPECT_EQ(m_pDlg->GetPageScroll().GetCurShowIndex(), 0);
}

TEST_F(BigHeroDlgTest, ShowingHidesTheCloseButtonAndBringsTheBackgroundWithBothPages) {
  // Made visible first, so that the check below proves that ShowDlg hides it and not that it was
  // hidden already.
  m_pDlg->GetMenuItem("bt_close")->setVisible(true);
  m_pDlg->ShowDlg(true);
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_close")->isVisible());
  EXPECT_TRUE(m_pDlg->GetBigHeroChild1Dlg()->isVisible());
  EXPECT_TRUE(m_pDlg->GetBigHeroChild1Dlg()->GetListPage()->isVisible());
  EXPECT_TRUE(m_pDlg->GetBigHeroChild2Dlg()->isVisible());
  EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "small");
  // The background's own call to the bar, which stays up.
  EXPECT_EQ(m_Log, Log({"bar shown checked"}));
  // Hiding makes the same bar call as showing, so without this the second check could not tell the
  // two apart.
  ClearLog();
  m_pDlg->ShowDlg(false);
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_FALSE(m_pDlg->GetBigHeroChild1Dlg()->isVisible());
  EXPECT_FALSE(m_pDlg->GetBigHeroChild2Dlg()->isVisible());
  EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "hidden");
  EXPECT_EQ(m_Log, Log({"bar shown checked"})) << "the background's";
}

TEST_F(BigHeroDlgTest, TheServersMessagesReachThePagesWhileTheDialogIsHidden) {
  // SetUp hid the dialog; this guards the premise of the test, that the messages below must be
  // kept without a page on screen.
  ASSERT_FALSE(m_pDlg->isVisible());
  m_pDlg->UpdateBigHeroInfo(Heroes({Hero(501, 1), Hero(502, 0)}));
  EXPECT_EQ(m_pDlg->GetBigHeroChild1Dlg()->GetHeroes().m_Heroes.size(), 2u);
  SGS2CC_UseHeroExpItemRt reply;
  reply.m_Result = 1;
  m_pDlg->UseBigHeroExpRt(reply);
  EXPECT_EQ(m_Log, Log({"message 学艺成功！"}));
  SGodTaskMissionStruct task;
  task.m_Chapters = {{71, 1}, {72, 0}};
  m_pDlg->OpenBigHeroMissionDlg(task);
  // Chapters are asked for by position: 71 stands at 0 and 72 at 1.
  EXPECT_EQ(m_pDlg->GetBigHeroChild2Dlg()->GetChapterID(1), 72);
}

TEST_F(BigHeroDlgTest, ViewingAHeroNotYetBefriendedTurnsToItsChapter) {
  SGodTaskMissionStruct task;
  task.m_Chapters = {{71, 1}, {72, 0}};
  m_pDlg->OpenBigHeroMissionDlg(task);
  m_pDlg->UpdateBigHeroInfo(Heroes({Hero(501, 1), Hero(502, 0)}));
  m_pDlg->ShowDlg(true);
  // Empties the record of requests, so that the one counted below comes from the view button.
  SentMsgs();
  auto* list = dynamic_cast<CSmUIXMLScrollBase*>(
      m_pDlg->GetBigHeroChild1Dlg()->GetListPage()->GetScrollWindow("scroll_list"));
  CSmUIXMLBase* row = dialogkit::CellWindow(list, 1);
  ASSERT_NE(row, nullptr);
  // Row 1 is hero 502, whose befriended mark is 0. Its table row names chapter 72, which stands at
  // position 1 of the task's chapters, so the frame turns to page 1 with chapter 1 selected.
  m_pDlg->GetBigHeroChild1Dlg()->menuCallback(row->GetMenuItem("bt_chakan"));
  ExpectTabs(1);
  EXPECT_EQ(m_pDlg->GetBigHeroChild2Dlg()->GetSelectedChapter(), 1);
  const auto sent = SentMsgs();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, 30214);
  // The request carries the chapter's id, 72, and not its position, followed by a true flag.
  EXPECT_EQ(sent[0].second, wire::Cat({wire::U32(72), wire::Bool(true)}));
}

TEST_F(BigHeroDlgTest, AFrameThatCannotBeBuiltClosesWithoutTouchingThePages) {
  // Overwritten after SetUp has built m_pDlg, so just the second dialog meets the unreadable
  // layout.
  m_Stage.Resources().write("Images/ui_datafiles/layouts/ui_DaXiaA1_1.layout", "not a layout");
  auto* empty = m_Stage.Add<CSmUIBigHeroDlg>(13);
  EXPECT_FALSE(empty->BuildDlg());
  ClearLog();
  // The failed build leaves no usable pages, yet closing must still return normally and make no
  // bar call or message.
  empty->OnCloseClicked();
  EXPECT_TRUE(m_Log.empty());
}

}  // namespace
}  // namespace bigherotest
