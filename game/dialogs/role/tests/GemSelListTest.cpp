// The gem list: which bag gems each mode lists and in what order, the class
// filters, and the pick rules of the composition, inlay and carving modes.
#include "game/dialogs/role/CSmGemSelDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/role/CSmUIGemComposeDlg.h"
#include "game/dialogs/role/tests/GemFixture.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

using Ids = std::vector<unsigned long long>;

// Item-table ids of the three classes and of none: (id / 100) mod 300.
constexpr uint32_t kAttack = 105;
// 405 / 100 is 4, which is the defence class.
constexpr uint32_t kDefence = 405;
// 5 / 100 is 0, the life class, so a table id below 100 still has a class.
constexpr uint32_t kLife = 5;
// 205 / 100 is 2, which belongs to none of the three.
constexpr uint32_t kNoClassGem = 205;

// Reads the composition page's list by default, while the carving and inlay tests fetch the list
// of their own page. The lists are separate objects, each with its own mode and picks.
class GemSelListTest : public GemTest {
 protected:
  CSmGemSelDlg& ComposeList() { return *m_pComposeList; }
  void SetUp() override {
    // The frame exists only after the base set-up, so the list is looked up afterwards.
    GemTest::SetUp();
    m_pComposeList = &m_pFrame->GetGemComposeDlg()->GetGemSel();
  }
  CSmGemSelDlg* m_pComposeList = nullptr;
};

TEST_F(GemSelListTest, GemClassesComeFromTheHundredsOfTheTableId) {
  // The ids above 30000 show the wrap: 30105 gives 301 mod 300 = 1, attack, and 30000 gives 300
  // mod 300 = 0, life. 305 gives 3, which has no class and yields 0xFF.
  const struct {
    uint32_t id;
    uint8_t gemClass;
  } cases[] = {{kAttack, 1}, {30105, 1}, {kDefence, 2}, {kLife, 3}, {30000, 3}, {kNoClassGem, 0xFF}, {305, 0xFF}};
  for (const auto& c : cases) EXPECT_EQ(CSmGemSelDlg::GetGemClass(c.id), c.gemClass) << c.id;
}

// Higher levels come first, then higher grades, then lower ids. Gem 13 leads 14 by level 5 against
// 3, 14 leads 11 by grade 3 against 2, and 11 leads 12 by id alone.
TEST_F(GemSelListTest, EachModeListsTheBagsGemsOfSubKindZeroByLevelGradeAndId) {
  Gem(11, kAttack, 3, 2);
  Gem(12, kDefence, 3, 2);
  Gem(13, kLife, 5, 1);
  Gem(14, kNoClassGem, 3, 3);
  Gem(15, kAttack, 14);
  Gem(16, kAttack, 15);             // above the top level
  // Gem returns a reference into the bag's vector, which the next added item may invalidate, so
  // the change is made at once.
  Gem(17, kAttack, 2).m_SubKind = 1;
  Gem(18, kAttack, 1, 1, 2);        // carved
  // Made with 2 where Gem passes 3, so this item must turn up in none of the lists.
  m_pRole->GetItemPanel_ItemList().push_back(BagItem(19, 19, 2));
  OpenOn(4);
  EXPECT_EQ(Shown(Carve()->GetGemSel()), (Ids{15, 13, 14, 11, 12})) << "carving: no carved gem";
  m_pFrame->SelectTab(3);
  // Gem 15 at level 14 drops out here, while the carved gem 18 that carving refused is listed.
  EXPECT_EQ(Shown(ComposeList()), (Ids{13, 14, 11, 12, 18})) << "composition: no gem of the top level";
  CSmUIXMLBase* row = ComposeList().RowWindow(0);
  ASSERT_NE(row, nullptr);
  // The row shows the name and the bonus: level 5 gives 10 × 5 + 10 = 60.
  EXPECT_EQ(std::string(row->GetLabel("lab_ShenQing_name")->getString()), "Gem13+60");
  EXPECT_FALSE(row->FindWnd("pic_gemicon1")->isVisible()) << "uncarved";
  EXPECT_TRUE(ComposeList().RowWindow(4)->FindWnd("pic_gemicon1")->isVisible()) << "carved";
  m_pFrame->SelectTab(2);
  EXPECT_EQ(Shown(Inlay()->GetGemSel()), (Ids{13, 14, 11, 12, 18})) << "inlay: shown in the mode it had";
  SGLItemInfo sword = Sword();
  // Giving the page an equipment switches its list to the inlay mode, and the refresh then lists
  // the bag by that mode's rules: both the top-level gem 15 and the carved gem 18 are in.
  Inlay()->SetEquip(&sword);
  Inlay()->GetGemSel().RefreshGemList();
  EXPECT_EQ(Shown(Inlay()->GetGemSel()), (Ids{15, 13, 14, 11, 12, 18})) << "inlay mode: every gem";
}

TEST_F(GemSelListTest, FiltersListOneClassAndGemsWithoutAClassOnlyUnderAll) {
  Gem(11, kAttack, 3);
  Gem(12, kDefence, 3);
  Gem(13, kLife, 3);
  Gem(14, kNoClassGem, 3);
  OpenOn(3);
  const struct {
    const char* button;
    Ids shown;
  } cases[] = {{"bt_gong", {11}}, {"bt_fang", {12}}, {"bt_xue", {13}}, {"bt_All", {11, 12, 13, 14}}};
  // The button for all gems comes last, so it has to bring back what the filters before it hid.
  // The chosen button is disabled and the other three are enabled.
  for (const auto& c : cases) {
    ComposeList().menuCallback(ComposeList().GetMenuItem(c.button));
    EXPECT_EQ(Shown(ComposeList()), c.shown) << c.button;
    for (const char* other : {"bt_All", "bt_gong", "bt_fang", "bt_xue"}) {
      EXPECT_EQ(ComposeList().GetMenuItem(other)->isEnabled(), std::string(other) != c.button) << c.button;
    }
  }
}

// Gem 25 has the level and grade of the others and differs only in its table id, which is enough
// to refuse it beside them.
TEST_F(GemSelListTest, CompositionPicksUpToThreeGemsOfOneTableId) {
  for (unsigned long long id = 21; id <= 24; ++id) Gem(id, kAttack, 2);
  Gem(25, kDefence, 2);
  OpenOn(3);
  ASSERT_EQ(Shown(ComposeList()), (Ids{21, 22, 23, 24, 25}));
  TouchRow(ComposeList(), 0);
  // A refused pick must not use up the count: two more gems still fit after it.
  TouchRow(ComposeList(), 4);
  EXPECT_EQ(Messages(), Log{"message 宝石合成必须选择相同类型相同等级的宝石！"});
  TouchRow(ComposeList(), 1);
  TouchRow(ComposeList(), 2);
  ClearLog();
  TouchRow(ComposeList(), 3);
  EXPECT_EQ(Messages(), Log{"message 宝石选择已达最大选择数量！"});
  EXPECT_EQ(ComposeList().GetSelectedIDs(), (Ids{21, 22, 23}));
  EXPECT_EQ(ComposeList().GetLeftPick(), 0);
  // Touching the three picked rows again takes the gems back and restores the count from 0 to 3.
  for (unsigned row = 0; row < 3; ++row) TouchRow(ComposeList(), row);
  EXPECT_TRUE(ComposeList().GetSelectedIDs().empty());
  EXPECT_EQ(ComposeList().GetLeftPick(), 3);
  ClearLog();
  TouchRow(ComposeList(), 4);
  EXPECT_TRUE(Messages().empty()) << "all taken back: any gem again";
  EXPECT_EQ(ComposeList().GetSelectedIDs(), (Ids{25}));
}

// A touch on an empty slot of the composition sets the count to the empty
// slots; taking a gem back then frees one more pick beyond that count, so
// the slot the un-pick emptied can be filled as well.
TEST_F(GemSelListTest, TakingAGemBackAlwaysFreesOnePick) {
  for (unsigned long long id = 21; id <= 24; ++id) Gem(id, kAttack, 2);
  OpenOn(3);
  CSmUIGemComposeDlg* compose = m_pFrame->GetGemComposeDlg();
  TouchRow(ComposeList(), 0);
  TouchRow(ComposeList(), 1);
  // The two picks filled slots 0 and 1, so slot 2 is empty and the count is set to 1, the number
  // of empty slots.
  compose->OnSlot2Clicked();
  ASSERT_EQ(ComposeList().GetLeftPick(), 1);
  TouchRow(ComposeList(), 0);
  EXPECT_EQ(ComposeList().GetLeftPick(), 2);
  EXPECT_EQ(compose->GetSlotGemID(0), CSmGemSelDlg::kNoGem);
  ClearLog();
  // Two picks are needed to use up the count of 2: gem 23 goes to slot 0, the first empty one, and
  // gem 24 to slot 2.
  TouchRow(ComposeList(), 2);
  TouchRow(ComposeList(), 3);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ComposeList().GetSelectedIDs(), (Ids{22, 23, 24}));
  EXPECT_EQ(ComposeList().GetLeftPick(), 0);
  EXPECT_FALSE(compose->HasEmptySlot());
}

// Outside composition a new pick resets the rows first: the shown pick moves
// to the new row, the earlier id stays among the picks and nobody hears of
// its un-pick.
TEST_F(GemSelListTest, CarvingReplacesTheShownPickAndKeepsTheEarlierId) {
  Gem(31, kAttack, 2);
  Gem(32, kAttack, 2);
  OpenOn(4);
  CSmGemSelDlg& list = Carve()->GetGemSel();
  list.menuCallback(list.RowWindow(0)->GetMenuItem("bt_click"));
  EXPECT_EQ(Carve()->GetSelGemID(), 31u) << "the row's button picks as its row";
  EXPECT_TRUE(list.RowWindow(0)->FindWnd("pic_sel")->isVisible());
  // Carving has room for one pick and the count is already 0, yet this touch is not refused,
  // because the new pick takes the place of the shown one.
  TouchRow(list, 1);
  EXPECT_EQ(list.GetSelectedIDs(), (Ids{31, 32}));
  EXPECT_EQ(Carve()->GetSelGemID(), 32u);
  EXPECT_FALSE(list.RowWindow(0)->FindWnd("pic_sel")->isVisible());
  EXPECT_EQ(list.GetLeftPick(), 0);
  TouchRow(list, 1);
  EXPECT_EQ(Carve()->GetSelGemID(), CSmGemSelDlg::kNoGem) << "un-picked";
  EXPECT_EQ(list.GetLeftPick(), 1);
}

TEST_F(GemSelListTest, InlayPicksNeedAnEquipmentWithAFreeHole) {
  Gem(31, kAttack, 2);
  Gem(32, kAttack, 2);
  OpenOn(2);
  CSmGemSelDlg& list = Inlay()->GetGemSel();
  TouchRow(list, 0);
  EXPECT_TRUE(Messages().empty()) << "shown without a pick count: the rows take no touch";
  EXPECT_TRUE(list.GetSelectedIDs().empty());
  SGLItemInfo some = Sword(70);
  // Three open holes, so this equipment could take a gem.
  some.m_Gems = {Hole(0, 1), Hole(1, 1), Hole(2, 1)};
  Inlay()->SetEquip(&some);  // the inlay's own mode from now on
  SGLItemInfo full = Sword();
  // State 2 in all three holes leaves none free. The refusal comes at the touch on a row, not when
  // the equipment is set.
  full.m_Gems = {Hole(0, 2, 5), Hole(1, 2, 5), Hole(2, 2, 5)};
  Inlay()->SetEquip(&full);
  ClearLog();
  TouchRow(list, 0);
  EXPECT_EQ(Messages(), Log{"message 该装备已经镶嵌满宝石了，不能继续镶嵌了！"});
  EXPECT_TRUE(list.GetSelectedIDs().empty());
  // Without an equipment the list keeps its inlay mode, so the touch is answered with a message
  // instead of being ignored as it was at the start.
  Inlay()->SetEquip(nullptr);
  ClearLog();
  TouchRow(list, 0);
  EXPECT_EQ(Messages(), Log{"message 请先选择装备，再进行操作！"});

  SGLItemInfo open = Sword(71);
  open.m_Gems = {Hole(0, 1), Hole(1, 1), Hole(2, 1)};
  Inlay()->SetEquip(&open);
  // The hole is chosen before the gem, and the pick then previews in hole 2 rather than in the
  // first free one.
  Inlay()->OnHole2Clicked();
  TouchRow(list, 0);
  EXPECT_EQ(Inlay()->GetCurHole(), 2);
  EXPECT_TRUE(ShowsIcon(Inlay()->GetHoleGemIcon(2)));
  TouchRow(list, 1);
  EXPECT_EQ(list.GetSelectedIDs(), (Ids{31, 32})) << "the earlier id stays listed";
  EXPECT_EQ(Inlay()->GetSelGemID(), 32u);
  EXPECT_EQ(Inlay()->GetCurHole(), 2) << "no un-pick reached the page";
  EXPECT_TRUE(ShowsIcon(Inlay()->GetHoleGemIcon(2))) << "the new pick previews in the same hole";
}

}  // namespace
}  // namespace roletest
