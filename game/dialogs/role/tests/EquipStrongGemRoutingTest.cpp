// The strengthening frame's gem routing: picks by page type, the gem pages'
// reset on coming into view by tab or by drag, and the clearing on closing.
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/dialogs/role/tests/GemFixture.h"
#include "game/protocol/ItemRequestRecords.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

// Drives the gem pages through the frame, which picks the page from the type number passed with
// each gem: 3 reaches the composition page and 4 the carving page. The tests read the result from
// the pages themselves, so a call sent to the wrong page shows up as an unchanged slot or
// selection.
class EquipStrongGemRoutingTest : public GemTest {
 protected:
  CSmUIGemComposeDlg* Compose() { return m_pFrame->GetGemComposeDlg(); }
};

TEST_F(EquipStrongGemRoutingTest, PicksGoToThePageOfTheirTypeAndOnlyCompositionCanBeFull) {
  // Three gems are as many as the composition slots hold, so after the loop the next one must be
  // refused.
  for (unsigned long long id = 21; id <= 23; ++id) Gem(id, 105, 2);
  OpenOn(3);
  for (unsigned long long id = 21; id <= 23; ++id) {
    EXPECT_TRUE(m_pFrame->CanSelectGem(id, 3));
    m_pFrame->OnGemSelected(id, 3);
  }
  EXPECT_FALSE(m_pFrame->CanSelectGem(24, 3)) << "the slots are full";
  // Gem 24 is not added by this test: the answer depends on the page type and the free slots.
  // Types 2 and 7 have no such limit, even while composition is full.
  EXPECT_TRUE(m_pFrame->CanSelectGem(24, 2));
  EXPECT_TRUE(m_pFrame->CanSelectGem(24, 7));
  m_pFrame->OnGemSelected(21, 4);
  EXPECT_EQ(Carve()->GetSelGemID(), 21u);
  m_pFrame->OnGemUnselected(21, 4);
  EXPECT_EQ(Carve()->GetSelGemID(), CSmGemSelDlg::kNoGem);
  // Taking out the middle one of the three gems is enough to make room again.
  m_pFrame->OnGemUnselected(22, 3);
  EXPECT_TRUE(m_pFrame->CanSelectGem(24, 3));
  m_pFrame->OnGemSelected(21, 9);  // no such page: ignored
  EXPECT_TRUE(m_pFrame->CanSelectGem(24, 3));
}

TEST_F(EquipStrongGemRoutingTest, GemPagesResetWhenChosenOrDraggedToAndClearOnClosing) {
  Gem(21, 105, 2);
  OpenOn(3);
  m_pFrame->OnGemSelected(21, 3);
  // Goes to tab 2 first so that page 3 is reached by the drag, 2 to 3, and not by a tab press.
  // Without the reset, gem 21 would still lie in slot 0.
  m_pFrame->SelectTab(2);
  m_pFrame->OnNextPage();
  EXPECT_EQ(m_pFrame->GetCurPage(), 3);
  EXPECT_EQ(Compose()->GetSlotGemID(0), CSmGemSelDlg::kNoGem) << "dragged to: reset";
  m_pFrame->OnGemSelected(21, 3);
  // The same from the other side: the drag back goes from 4 to 3.
  m_pFrame->SelectTab(4);
  m_pFrame->OnPrevPage();
  EXPECT_EQ(Compose()->GetSlotGemID(0), CSmGemSelDlg::kNoGem) << "dragged back to: reset";
  // Fills both pages before closing, so the clearing must cover the page out of view as well as
  // the current one.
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

// The gem pages' replies reach their pages whether or not the frame still
// shows: a reply that comes after the player closed it changes what it names.
TEST_F(EquipStrongGemRoutingTest, RepliesReachTheirPagesAfterTheFrameClosed) {
  constexpr unsigned long long kSword = 40;
  SGLItemInfo& sword = Wear(kSword, 0);
  // All three holes start in state 1. The reference stays on the worn record, so the checks below
  // see what the replies store in it.
  sword.m_Gems = {Hole(0, 1), Hole(1, 1), Hole(2, 1)};
  // Builds the list of holes a reply carries; the first hole's state is the part that differs
  // between replies.
  const auto holes = [](uint8_t state) { return std::vector<SGLEquipGemInfo>{Hole(0, state, 105), Hole(1, 1), Hole(2, 1)}; };
  // The order matters: 36012 moves the first hole from state 1 to 2, and 36013 takes it back to 1.
  // Run first, the 36013 case would find 1 already there and prove nothing.
  const struct {
    const char* message;
    std::function<void()> answer;
    std::function<bool()> changed;
  } cases[] = {
      {"36012",
       [&] {
         SGS2CC_EquipBeSetInfoRt reply;
         reply.m_ItemID = kSword;
         reply.m_Result = 1;
         reply.m_Gems = holes(2);
         m_pFrame->OnEquipBeSetRt(reply);
       },
       [&] { return sword.m_Gems[0].m_Byte2 == 2; }},
      {"36013",
       [&] {
         SCC2GS_GemTakeOffInfoRt reply;
         reply.m_ItemID = kSword;
         reply.m_Result = 1;
         reply.m_Gems = holes(1);
         m_pFrame->OnGemTakeOffRt(reply);
       },
       [&] { return sword.m_Gems[0].m_Byte2 == 1; }},
      {"36014",
       [&] {
         // No gem is picked on the carving page here, so the mark has to come from the element in
         // the reply.
         SGS2CC_GemCarveInfoRt reply;
         reply.m_Result = 1;
         reply.m_CarveElement = 3;
         m_pFrame->OnGemCarveRt(reply);
       },
       [&] { return EffectOn(Carve()->GetElementImage(3)) == CSmUIGemCarveDlg::kCarvedEffect; }},
      {"36015",
       [&] {
         SGS2CC_GemCompseInfoRt reply;
         reply.m_Result = 1;
         m_pFrame->OnGemComposeRt(reply);
       },
       [&] { return EffectOn(Compose()->GetResultSlot()) == CSmUIGemComposeDlg::kDoneEffect; }},
      {"35331 of kind 2",
       [&] {
         SGS2CAskItemListRt reply;
         reply.m_Purpose = 2;
         SGLItemInfo next;
         // 45 is a marker value: finding it in the preview shows that this very record arrived.
         next.m_FiveValues[1] = 45;
         reply.m_Items = {next};
         m_pFrame->OnGemComposeItemInfo(reply);
       },
       [&] { return Compose()->GetPreview().m_FiveValues[1] == 45; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    OpenOn(2);
    m_pFrame->ShowDlg(false);
    // Stops the test if the frame still shows, since the reply would then not be a late one.
    ASSERT_FALSE(m_pFrame->isVisible());
    c.answer();
    EXPECT_TRUE(c.changed());
  }
}

}  // namespace
}  // namespace roletest
