// The role window's bag page: paging, locks, counts, the better-than-worn
// marks, the taps and the bag accessors.
#include <gtest/gtest.h>

#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/ReadMsg.h"

namespace roletest {
namespace {

// The VIP settings and the item store are global, so the fixture saves what it changes and puts it
// back. Each test starts with one companion, Ah, at role index 0 and an ordinary (not inspecting)
// window.
class BagGridTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    m_SavedHighest = g_GameData.m_HighestVipTypeValue;
    m_SavedVip = g_GameData.m_sVipTypeInitInfo;
    m_SavedBagSize = GetItemCenter()->GetMaxItemNum();
    m_pWnd = NewWindow();
    AddBuddy(GetMyBuddyMng(), 10, "Ah", 5);
  }
  // The bag is emptied and the saved values restored before the base fixture tears down its own
  // part.
  void TearDown() override {
    GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
    GetItemCenter()->SetBagSize(m_SavedBagSize);
    g_GameData.m_HighestVipTypeValue = m_SavedHighest;
    g_GameData.m_sVipTypeInitInfo = m_SavedVip;
    RoleTest::TearDown();
  }
  // The clock moves before the press, so afterSeconds is the gap since the previous tap. The
  // stage's clock is driven by hand, which makes the gap exact.
  void TapCell(int cell, double afterSeconds = 0) {
    m_Stage.Clock().advance(afterSeconds);
    Press(m_pWnd, m_pWnd->GetPackGrid(cell));
  }
  gx::GxNode* BagButton(const char* name) { return m_pWnd->GetWindow("wnd_package")->GetMenuItem(name); }
  bool Locked(int cell) { return m_pWnd->GetLockTips(cell)->isVisible(); }

  CSmUIRoleWnd* m_pWnd = nullptr;
  int m_SavedHighest = 0;
  SGS2CC_VipTypeInitInfo m_SavedVip;
  unsigned m_SavedBagSize = 0;
};

// A page holds 16 cells and a started page counts: 48 positions give 3 pages, 49 give 4, and 0
// still gives page 1. Requests outside that range land on the nearest page.
TEST_F(BagGridTest, PagesAreClampedToTheLargestBag) {
  const struct {
    int largest;
    int asked;
    int shown;
  } cases[] = {{48, 4, 3}, {48, 0, 1}, {48, 2, 2}, {0, 4, 1}, {0, -3, 1}, {49, 4, 4}};
  for (const auto& c : cases) {
    g_GameData.m_HighestVipTypeValue = c.largest;
    m_pWnd->SetItemPage(c.asked);
    EXPECT_EQ(m_pWnd->GetItemPage(), c.shown) << c.largest << " asked " << c.asked;
  }
  g_GameData.m_HighestVipTypeValue = 48;
  m_pWnd->SetItemPage(1);
  Press(m_pWnd, BagButton("bt_package_last"));
  EXPECT_EQ(m_pWnd->GetItemPage(), 1);
  // One press more than there are pages to turn: 1 to 2, 2 to 3, then the third press has to stay
  // on 3.
  for (int press = 0; press < 3; ++press) Press(m_pWnd, BagButton("bt_package_next"));
  EXPECT_EQ(m_pWnd->GetItemPage(), 3);
}

// A cell's position is 16 x (page - 1) + cell. With a capacity of 20, page 2 has positions 16 to
// 19 open and is locked from cell 4 on.
TEST_F(BagGridTest, CellsBeyondTheCapacityShowTheLevelsThatOpenThem) {
  g_GameData.m_HighestVipTypeValue = 48;
  // The second number of each entry is the capacity it reaches, the third the level shown on the
  // lock. Position 25 is beyond 20 but within 28, so it shows 30 and VIP 1; position 33 needs the
  // 36 of VIP 2.
  g_GameData.m_sVipTypeInitInfo.m_Levels = {{0, {0, 20, 0}}, {1, {0, 28, 30}}, {2, {0, 36, 40}}};
  GetItemCenter()->SetBagSize(20);
  m_pWnd->SetItemPage(2);
  for (int cell = 0; cell < 16; ++cell) EXPECT_EQ(Locked(cell), cell >= 4) << "position " << 16 + cell;
  EXPECT_EQ(TextOf(m_pWnd->GetLockOpenLv(9)), "30") << "position 25";
  EXPECT_EQ(TextOf(m_pWnd->GetLockOpenVipLv(9)), "1");
  // Cell 8 becomes position 40 on the next page, beyond the largest capacity of 36. The planted
  // text shows that the label is then left untouched rather than rewritten.
  m_pWnd->GetLockOpenLv(8)->setString("old");
  m_pWnd->SetItemPage(3);
  EXPECT_EQ(TextOf(m_pWnd->GetLockOpenLv(1)), "40") << "position 33";
  EXPECT_EQ(TextOf(m_pWnd->GetLockOpenVipLv(1)), "2");
  EXPECT_EQ(TextOf(m_pWnd->GetLockOpenLv(8)), "old") << "position 40: no VIP level opens it";
  EXPECT_TRUE(Locked(8));
}

TEST_F(BagGridTest, StacksShowTheirCountFromTwoAndTheBagRedrawsWhatTheStoreChanges) {
  g_GameData.m_HighestVipTypeValue = 32;
  GetItemCenter()->SetBagSize(32);
  std::vector<SGLItemInfo>& bag = m_pWnd->GetItemPanel_ItemList();
  // The arguments are id, position, kind and count. Position 17 is cell 1 of page 2, the same cell
  // that position 1 has on page 1.
  bag = {BagItem(1, 0, kItemKind_Goods, 1), BagItem(2, 1, kItemKind_Goods, 2), BagItem(3, 17, kItemKind_Goods, 5)};
  m_pWnd->RefreshItemPanel();
  EXPECT_FALSE(m_pWnd->GetPackCount(0)->isVisible());
  ASSERT_TRUE(m_pWnd->GetPackCount(1)->isVisible());
  EXPECT_EQ(TextOf(m_pWnd->GetPackCount(1)), "2");
  EXPECT_FALSE(m_pWnd->GetPackCount(2)->isVisible()) << "no item there";
  // An item of another page draws nothing on this one.
  m_pWnd->UpdateItemPanelCell(bag[2], false);
  // Had the page been ignored, the item at position 17 would have overwritten this cell with 5.
  EXPECT_EQ(TextOf(m_pWnd->GetPackCount(1)), "2");
  // With true the cell is drawn as empty, although the item is still in the list.
  m_pWnd->UpdateItemPanelCell(bag[1], true);
  EXPECT_FALSE(m_pWnd->GetPackCount(1)->isVisible());
  m_pWnd->SetItemPage(2);
  EXPECT_EQ(TextOf(m_pWnd->GetPackCount(1)), "5");
}

// W's value < B's value + W's growth x (W's level - 1): a worn item at level
// 0 counts one growth against the bag item.
TEST_F(BagGridTest, BagEquipmentBetterThanTheWornOneIsMarked) {
  // With value 100 and growth 10, the bag item has to exceed 80 at level 3, 100 at level 1 and 110
  // at level 0. The cases sit on both sides of these limits; the one with profession 2 fails
  // despite a sufficient value.
  SGLItemInfo worn = Equip(50, 0, 3, "W");
  worn.m_Profession = 1;
  // Attribute 0 is marked empty and the numbers sit at index 1, so the comparison has to work past
  // an unused entry.
  worn.m_AttrID[0] = kEmptyAttrID;
  worn.m_AttrID[1] = 1;
  worn.m_AttrValue[1] = 100;
  worn.m_AttrGrow[1] = 10;
  const struct {
    uint8_t level;
    int bagValue;
    uint32_t profession;
    bool marked;
  } cases[] = {{3, 85, 1, true},  {3, 80, 1, false}, {3, 85, 2, false},
               {0, 111, 1, true}, {0, 110, 1, false}, {0, 101, 1, false}, {1, 101, 1, true}};
  for (const auto& c : cases) {
    worn.m_StrengthenLevel = c.level;
    GetItemCenter()->GetItemList(kItemPanel_Equip, 0) = {worn};
    SGLItemInfo better = BagItem(60, 3, kItemKind_Equip);
    better.m_EquipSlot = 0;
    better.m_Profession = c.profession;
    better.m_AttrValue[1] = c.bagValue;
    m_pWnd->GetItemPanel_ItemList() = {better};
    m_pWnd->SetAttrIndex(0);
    m_pWnd->RefreshItemPanel();
    // Read back from the bag list because the mark is set on the stored item, not on the local one
    // it was copied from.
    EXPECT_EQ(m_pWnd->GetItemPanel_ItemList()[0].m_BetterThanEquipped, c.marked)
        << "level " << int(c.level) << " value " << c.bagValue << " job " << c.profession;
  }
}

// The mark goes only when the item is drawn in an equipment slot: showing
// another role keeps it.
TEST_F(BagGridTest, TheMarkStaysWhenAnotherRoleIsShown) {
  // Bo becomes role index 1. The mark is set by hand and nothing is worn, so the test shows that
  // switching roles does not recompute it.
  AddBuddy(GetMyBuddyMng(), 20, "Bo", 9);
  SGLItemInfo marked = BagItem(60, 3, kItemKind_Equip);
  marked.m_BetterThanEquipped = true;
  m_pWnd->GetItemPanel_ItemList() = {marked};
  m_pWnd->SetAttrIndex(0);
  EXPECT_TRUE(m_pWnd->GetItemPanel_ItemList()[0].m_BetterThanEquipped) << "the same role";
  m_pWnd->SetAttrIndex(1);
  EXPECT_TRUE(m_pWnd->GetItemPanel_ItemList()[0].m_BetterThanEquipped) << "another role";
}

// The window remembers the last tapped cell and its time. A second tap counts when it hits the
// same cell less than 0.7 s later, and an action uses the pair up, so a third quick tap describes
// the item again.
TEST_F(BagGridTest, ASecondTapWithin700MsActsOnTheItem) {
  CSmUIBase& ui = MakeRootWithTips();
  g_GameData.m_HighestVipTypeValue = 32;
  // Equipment the own figure can wear: its action puts it on.
  SGLItemInfo sword = BagItem(5, 2, kItemKind_Equip);
  sword.m_Profession = 1;
  sword.m_NeedLevel = 10;
  m_State.m_Profession = 1;
  m_State.m_Level = 20;
  const std::vector<SGLItemInfo> bag = {sword, BagItem(6, 3, kItemKind_Goods)};
  std::vector<SGLItemInfo>& worn = GetItemCenter()->GetItemList(kItemPanel_Equip, 0);
  m_pWnd->GetItemPanel_ItemList() = bag;
  const struct {
    const char* name;
    std::vector<std::pair<int, double>> taps;  // cell, seconds after the last tap
    Log acts;
  } cases[] = {
      {"699 ms", {{2, 0}, {2, 0.699}}, {"tip of 5", "act 5"}},
      {"700 ms", {{2, 0}, {2, 0.700}}, {"tip of 5", "tip of 5"}},
      {"another cell between", {{2, 0}, {3, 0.1}, {2, 0.1}}, {"tip of 5", "tip of 6", "tip of 5"}},
      {"a third tap", {{2, 0}, {2, 0.1}, {2, 0.1}}, {"tip of 5", "act 5", "tip of 5"}},
      {"an empty cell", {{7, 0}, {7, 0.1}}, {}},
  };
  for (const auto& c : cases) {
    // Longer than the 0.7 s limit, so the last tap of one case cannot pair with the first tap of
    // the next.
    m_Stage.Clock().advance(1);
    Log acts;
    for (const auto& [cell, after] : c.taps) {
      TapCell(cell, after);
      // An item put on left the bag; it goes back for the next tap.
      if (!worn.empty()) {
        for (const SGLItemInfo& item : worn) acts.push_back("act " + std::to_string(item.m_ItemID));
        worn.clear();
        m_pWnd->GetItemPanel_ItemList() = bag;
      }
      // An action leaves no tip showing, so each tap on an item adds one entry: either the act or
      // the tip.
      if (!ShownTip(ui).empty()) acts.push_back(ShownTip(ui));
    }
    EXPECT_EQ(acts, c.acts) << c.name;
  }
}

// The item is added through the own window and tapped in the inspecting one, since both show the
// same bag. The second tap comes after 0.1 s, quick enough to act in the own window; here it just
// removes the tip.
TEST_F(BagGridTest, TheInspectWindowsDoubleTapsOnlyDescribe) {
  CSmUIRoleWnd* inspect = NewWindow(true);
  CSmUIBase& ui = MakeRootWithTips();
  g_GameData.m_HighestVipTypeValue = 32;
  m_pWnd->GetItemPanel_ItemList() = {BagItem(5, 2, kItemKind_Equip)};
  Press(inspect, inspect->GetPackGrid(2));
  EXPECT_EQ(ShownTip(ui), "tip of 5 view");
  m_Stage.Clock().advance(0.1);
  Press(inspect, inspect->GetPackGrid(2));
  EXPECT_EQ(ShownTip(ui), "") << "no tip, and no action";
  EXPECT_EQ(m_pWnd->GetItemPanel_ItemList().size(), 1u);
  EXPECT_TRUE(GetItemCenter()->GetItemList(kItemPanel_Equip, 0).empty());
}

TEST_F(BagGridTest, SortingAsksTheServerForTheBag) {
  // The recorder has to be connected before the press, or there would be nothing to receive the
  // request.
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  Press(m_pWnd, BagButton("packet_trim"));
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_Item_PanelSort);
  SCC2GS_Item_PanelSort sort;
  ASSERT_TRUE(ReadFromSerializeBufferEx(sort, sent[0].m_Payload.data(), sent[0].m_Payload.size(), "sort", __FILE__,
                                        __LINE__));
  EXPECT_EQ(sort.m_Panel, 0);
  m_Game.m_Connection.GetNet().Disconnect();
}

// GetNullPos_ItemPanel gives a position and GetFreePos_ItemPanel a count. Both are 1 at first,
// because position 1 is vacant and one place is left; once the bag is full they differ, kNoBagPos
// against 0.
TEST_F(BagGridTest, AFullBagHasNoFreePosition) {
  GetItemCenter()->SetBagSize(2);
  m_pWnd->GetItemPanel_ItemList() = {BagItem(1, 0, kItemKind_Goods)};
  EXPECT_EQ(m_pWnd->GetNullPos_ItemPanel(), 1);
  EXPECT_EQ(m_pWnd->GetFreePos_ItemPanel(), 1);
  m_pWnd->GetItemPanel_ItemList().push_back(BagItem(2, 1, kItemKind_Goods));
  EXPECT_EQ(m_pWnd->GetNullPos_ItemPanel(), CSmUIRoleWnd::kNoBagPos);
  EXPECT_EQ(m_pWnd->GetFreePos_ItemPanel(), 0);
}

}  // namespace
}  // namespace roletest
