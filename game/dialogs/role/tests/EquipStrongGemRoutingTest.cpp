// The strengthening frame's gem routing: picks by page type, the gem pages'
// reset on coming into view by tab or by drag, and the clearing on closing.
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"

#include <gtest/gtest.h>

#include "game/dialogs/role/tests/GemFixture.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

class EquipStrongGemRoutingTest : public GemTest {
 protected:
  CSmUIGemComposeDlg* Compose() { return m_pFrame->GetGemComposeDlg(); }
};

TEST_F(EquipStrongGemRoutingTest, PicksGoToThePageOfTheirTypeAndOnlyCompositionCanBeFull) {
  for (unsigned long long id = 21; id <= 23; ++id) Gem(id, 105, 2);
  OpenOn(3);
  for (unsigned long long id = 21; id <= 23; ++id) {
    EXPECT_TRUE(m_pFrame->CanSelectGem(id, 3));
    m_pFrame->OnGemSelected(id, 3);
  }
  EXPECT_FALSE(m_pFrame->CanSelectGem(24, 3)) << "the slots are full";
  EXPECT_TRUE(m_pFrame->CanSelectGem(24, 2));
  EXPECT_TRUE(m_pFrame->CanSelectGem(24, 7));
  m_pFrame->OnGemSelected(21, 4);
  EXPECT_EQ(Carve()->GetSelGemID(), 21u);
  m_pFrame->OnGemUnselected(21, 4);
  EXPECT_EQ(Carve()->GetSelGemID(), CSmGemSelDlg::kNoGem);
  m_pFrame->OnGemUnselected(22, 3);
  EXPECT_TRUE(m_pFrame->CanSelectGem(24, 3));
  m_pFrame->OnGemSelected(21, 9);  // no such page: ignored
  EXPECT_TRUE(m_pFrame->CanSelectGem(24, 3));
}

TEST_F(EquipStrongGemRoutingTest, GemPagesResetWhenChosenOrDraggedToAndClearOnClosing) {
  Gem(21, 105, 2);
  OpenOn(3);
  m_pFrame->OnGemSelected(21, 3);
  m_pFrame->SelectTab(2);
  m_pFrame->OnNextPage();
  EXPECT_EQ(m_pFrame->GetCurPage(), 3);
  EXPECT_EQ(Compose()->GetSlotGemID(0), CSmGemSelDlg::kNoGem) << "dragged to: reset";
  m_pFrame->OnGemSelected(21, 3);
  m_pFrame->SelectTab(4);
  m_pFrame->OnPrevPage();
  EXPECT_EQ(Compose()->GetSlotGemID(0), CSmGemSelDlg::kNoGem) << "dragged back to: reset";
  m_pFrame->OnGemSelected(21, 3);
  m_pFrame->OnGemSelected(21, 4);
  m_pFrame->ShowDlg(false);
  EXPECT_EQ(Compose()->GetSlotGemID(0), CSmGemSelDlg::kNoGem);
  EXPECT_EQ(Carve()->GetSelGemID(), CSmGemSelDlg::kNoGem);
  for (int tab = 2; tab <= 4; ++tab) {
    OpenOn(static_cast<uint32_t>(tab));
    EXPECT_EQ(m_pFrame->GetCurPage(), tab);
    EXPECT_FALSE(m_pFrame->GetTabButton(tab)->isEnabled());
    EXPECT_TRUE(m_pFrame->GetTabButton(0)->isEnabled()) << "a gem page's tab is chosen";
  }
}

}  // namespace
}  // namespace roletest
