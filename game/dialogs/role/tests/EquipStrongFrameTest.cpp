// The strengthening frame: its opening, tabs, drags, sound and the grids it
// passes to its pages' panels.
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"

#include <gtest/gtest.h>

#include "game/dialogs/role/tests/StrengthenFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

// Runs the frame from the base fixture through its public calls and reads back the page count, the
// scroll window's index and the tab looks. The count changes as soon as a tab is selected or a
// drag is reported, while the scroll window follows over stage frames, so its index is read after
// Settle.
class EquipStrongFrameTest : public StrengthenTest {
 protected:
  // The tab's looks: button enabled, its chosen and unchosen pictures shown.
  std::string Looks(int tab) {
    // The parts come in a fixed order, so the results compare as whole strings. The chosen tab
    // reads "disabled unsel" and an unchosen one "enabled sel": the unsel picture goes with the
    // chosen tab.
    return std::string(m_pFrame->GetTabButton(tab)->isEnabled() ? "enabled" : "disabled") +
           (m_pFrame->GetTabUnsel(tab)->isVisible() ? " unsel" : "") +
           (m_pFrame->GetTabSel(tab)->isVisible() ? " sel" : "");
  }
  // 30 frames of 0.1 give the scroll 3 seconds of stage time to come to rest.
  void Settle() { m_Stage.Stage().frames(30, 0.1); }
};

TEST_F(EquipStrongFrameTest, OpeningLandsOnTabZeroWhereverItWasLeft) {
  Wear(4, 0);
  m_pFrame->ShowDlg(true);
  // Leaves the frame on another tab, so that the reopening has something to put back.
  m_pFrame->SelectTab(5);
  Settle();
  m_pFrame->ShowDlg(false);
  m_pFrame->ShowDlg(true);
  Settle();
  // The frame's count and the scroll window's index are separate values; checking both shows that
  // the pictures and the pages agree.
  EXPECT_EQ(m_pFrame->GetCurPage(), 0);
  EXPECT_EQ(m_pFrame->GetScrollWnd().GetCurShowIndex(), 0);
  EXPECT_EQ(Looks(0), "disabled unsel");
  EXPECT_EQ(Looks(5), "enabled sel");
  EXPECT_EQ(Looks(1), "enabled sel");
  EXPECT_EQ(Looks(2), "enabled sel") << "a tab without its page";
  EXPECT_FALSE(m_pFrame->GetMenuItem("bt_close")->isVisible());
  EXPECT_TRUE(Refine()->isVisible());
  // ID 4 is the item worn in slot 0, so the reopened refine page has picked up that slot's item.
  EXPECT_EQ(Refine()->GetItem_Now().m_ItemID, 4u);
}

// A page whose layout failed is an empty page of the refine page's size;
// its tab can still be pressed and shows it.
TEST_F(EquipStrongFrameTest, AComposePageWithoutItsLayoutLeavesTabOneAnEmptyPage) {
  // The empty layout has to be written before the second frame is built. The fixture's own frame
  // already stands, so Refine() still gives a properly laid out page to compare the width with.
  dialogkit::WriteLayout(m_Stage.Resources(), "ShengPin.layout", {});
  auto* frame = m_Stage.Add<CSmUIEquipStrongDlg>(2);
  ASSERT_TRUE(frame->BuildDlg());
  frame->ShowDlg(true);
  EXPECT_TRUE(frame->GetTabButton(1)->isEnabled());
  EXPECT_EQ(frame->GetEquipComposeDlg()->getContentSize().width, Refine()->getContentSize().width);
  frame->menuCallback(frame->GetTabButton(1));
  Settle();
  EXPECT_EQ(frame->GetCurPage(), 1);
  EXPECT_EQ(frame->GetScrollWnd().GetCurShowIndex(), 1);
  EXPECT_FALSE(frame->GetTabButton(1)->isEnabled());
}

TEST_F(EquipStrongFrameTest, SelectingTabSixEndsOnPageSix) {
  m_pFrame->ShowDlg(true);
  m_pFrame->SelectTab(6);
  Settle();
  EXPECT_EQ(m_pFrame->GetCurPage(), 6);
  EXPECT_EQ(m_pFrame->GetScrollWnd().GetCurShowIndex(), 6);
  // SelectTab refuses an index past the last page and leaves the count at 6; OnNextPage, in the
  // next test, does let the count reach 7.
  m_pFrame->SelectTab(7);
  EXPECT_EQ(m_pFrame->GetCurPage(), 6) << "no tab seven";
}

TEST_F(EquipStrongFrameTest, DragsMoveOneTabAndStopAtTheEnds) {
  m_pFrame->ShowDlg(true);
  m_pFrame->OnPrevPage();
  EXPECT_EQ(m_pFrame->GetCurPage(), 0) << "nothing before tab 0";
  m_pFrame->OnNextPage();
  // OnNextPage alone moves the count, as the later steps show without this call. The tab looks are
  // compared after the turn is reported.
  m_pFrame->OnPageTurned();
  EXPECT_EQ(m_pFrame->GetCurPage(), 1);
  EXPECT_EQ(Looks(1), "disabled unsel");
  EXPECT_EQ(Looks(0), "enabled sel");
  m_pFrame->SelectTab(5);
  m_pFrame->OnNextPage();
  EXPECT_EQ(m_pFrame->GetCurPage(), 6) << "the smelting page is a next page too";
  // The scroll window calls no next page from the last one; the frame's own
  // count only stops at seven.
  m_pFrame->OnNextPage();
  EXPECT_EQ(m_pFrame->GetCurPage(), 7);
  m_pFrame->OnNextPage();
  EXPECT_EQ(m_pFrame->GetCurPage(), 7);
}

// The manager runs on a clock set by hand, in milliseconds. The first opening plays at 1000, the
// second comes at 1050, inside the 0.1 s gap, and must not play. At 1110 the gap from 1000 is 110
// ms, so a play is allowed; had the second opening counted, the gap would be 60 ms and the last
// check would fail.
TEST_F(EquipStrongFrameTest, OpeningPlaysSoundSixtyFourAtMostOnceATenthOfASecond) {
  uint32_t now = 1000;
  CSmSoundMng sounds([&now] { return now; });
  m_pFrame->ShowDlg(true);
  EXPECT_FALSE(sounds.PlayEffect(CSmUIEquipStrongDlg::kOpenSound, 0.1f)) << "played just now";
  now += 50;
  m_pFrame->ShowDlg(false);
  m_pFrame->ShowDlg(true);
  now += 60;
  EXPECT_TRUE(sounds.PlayEffect(CSmUIEquipStrongDlg::kOpenSound, 0.1f)) << "the last play was 110 ms ago";
}

TEST_F(EquipStrongFrameTest, AnEmptiedSlotEmptiesItsGridInEveryPanelShownOrNot) {
  SGLItemInfo& sword = Wear(4, 2);
  for (CSmUIRoleEquipDlg* panel : {Refine()->GetRoleEquipDlg(), UpStar()->GetRoleEquipDlg()}) {
    panel->SetGridItem(&sword, 2);
  }
  // A null item with a slot index means that the slot was emptied; the frame has to pass it on to
  // both panels.
  m_pFrame->UpdateRoleEquipGrid(nullptr, 2);
  for (CSmUIRoleEquipDlg* panel : {Refine()->GetRoleEquipDlg(), UpStar()->GetRoleEquipDlg()}) {
    EXPECT_TRUE(panel->GetEquipGrid(2)->getChildByTag(CSmUIRoleEquipDlg::kEmptyMarkTag)->isVisible());
  }
  // The frame was never opened here, so the update works on hidden pages and must not show them by
  // itself.
  EXPECT_FALSE(m_pFrame->isVisible());
}

TEST_F(EquipStrongFrameTest, ClosingHidesThePagesAndTheBackground) {
  m_pFrame->ShowDlg(true);
  EXPECT_EQ(dialogkit::Backdrop(**m_pRoot), "small");
  m_pFrame->ShowDlg(false);
  EXPECT_FALSE(Refine()->isVisible());
  EXPECT_FALSE(UpStar()->isVisible());
  EXPECT_EQ(dialogkit::Backdrop(**m_pRoot), "hidden");
}

}  // namespace
}  // namespace roletest
