// The compose page: the worn item and its linked-item request, the chooser's
// refusals, the preview of the result, the inherit request and the answer.
#include "game/dialogs/role/CSmUIEquipComposeDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CRefineCustomTable.h"
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"
#include "game/dialogs/role/tests/StrengthenFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

using nettest::CTagged;

// As the first linked ID this marks an item without links. The request then leaves the whole item
// out, even though its other three IDs are filled in.
constexpr unsigned kAllOnes = 0xFFFFFFFF;

// Adds to the base fixture a strengthening cost table with round numbers and a chooser tied to the
// compose page, so previews can be worked out by hand and choices made through the real list.
class EquipComposePageTest : public StrengthenTest {
 protected:
  void SetUp() override {
    StrengthenTest::SetUp();
    // Every level costs 10 at quality 3 (column 3) and 25 at quality 4 (column 2).
    std::string lines;
    // Writes twelve lines, for levels 0 to 11. Columns count from 0 with the level itself as the
    // first, so 25 stands in column 2 and 10 in column 3.
    for (int level = 0; level < 12; ++level) lines += std::to_string(level) + "\t0\t25\t10\t0\t0\r\n";
    m_Stage.Resources().write("Images/god_res/dataTable/EquipConsume.tx_", lines);
    // The table is asked for by its .txt name although the file written above ends in .tx_.
    GetRefineCustomTable().LoadTableFile("Images/god_res/dataTable/EquipConsume.txt");
    m_pChooser = m_Stage.Add<CSmUIEquipAdornChildDlg>(500);
    ASSERT_TRUE(m_pChooser->BuildDlg());
    m_pChooser->ShowDlg(false);
    // The page opens the chooser it is given here when its gol2 slot is pressed, so without this
    // line the choosing tests would have no list to press on.
    Compose()->SetChooser(m_pChooser);
  }
  void TearDown() override {
    // The cost table is shared by the whole program and not owned by the fixture, so it is emptied
    // here to keep these costs out of other tests.
    GetRefineCustomTable().Clear();
    StrengthenTest::TearDown();
  }
  CSmUIEquipComposeDlg* Compose() { return m_pFrame->GetEquipComposeDlg(); }
  // A worn weapon of job 1 at quality 3.
  SGLItemInfo& Weapon(unsigned long long id, uint8_t level = 0) {
    // Changes made through the returned reference reach the worn item itself; the linked-ID test
    // relies on this when it fills in the IDs after wearing the item.
    SGLItemInfo& worn = Wear(id, 0, level);
    worn.m_Profession = 1;
    return worn;
  }
  gx::GxNode* Slot(const char* window, const char* name) { return Compose()->GetWindow(window)->GetMenuItem(name); }
  void PressSlot(const char* window, const char* name) { Compose()->menuCallback(Slot(window, name)); }
  void Inherit() { PressSlot("xia", "bt_shengpin"); }
  // A missing hint and a hidden one count the same, so the tests do not depend on whether the page
  // removes the hint or only hides it.
  bool HasHint() {
    gx::GxNode* hint = Slot("you", "gol2")->getChildByTag(CSmUIEquipComposeDlg::kHintTag);
    return hint != nullptr && hint->isVisible();
  }
  // A node without children may have no child array at all, so the pointer is checked before the
  // count.
  bool HasIcon(gx::GxNode* slot) { return slot->getChildren() != nullptr && slot->getChildrenCount() > 0; }
  void Choose(unsigned row) {
    CSmUIXMLBase* window = dialogkit::CellWindow(m_pChooser->GetScrollWindow("scroll_list"), row);
    // A fatal failure in a helper leaves only the helper. The calling test carries on, and its
    // later checks may then fail as well.
    ASSERT_NE(window, nullptr);
    m_pChooser->menuCallback(window->GetMenuItem("bt_equipstate"));
  }

  CSmUIEquipAdornChildDlg* m_pChooser = nullptr;
};

TEST_F(EquipComposePageTest, OpeningShowsTheFirstWornItemAndAsksForTheLinkedItemsOnce) {
  SGLItemInfo& sword = Weapon(4);
  sword.m_ComposeIDs = {101, 102, 103, 104};
  SGLItemInfo& ring = Wear(5, 3);
  ring.m_ComposeIDs = {kAllOnes, 202, 203, 204};  // no linked items
  Wear(6, 4).m_ComposeIDs = {301, 302, 303, 304};
  m_pFrame->ShowDlg(true);
  EXPECT_EQ(Compose()->GetEquipInfo().m_ItemID, 4u);
  EXPECT_EQ(GB18030ToUTF8(Compose()->GetWindow("zuo")->GetLabel("lab_zi1")->getString()), "Item4");
  EXPECT_TRUE(HasHint());
  // The compose page shows before the strengthen page, whose panel refresh
  // then finds the lists already asked for.
  const std::vector<uint8_t> ask =
      CTagged().UChar(0).Int(6).ULong(101).ULong(102).ULong(104).ULong(301).ULong(302).ULong(304).UChar(0).Get();
  // The six expected IDs are three from each of two items. The third of each set, 103 and 303, is
  // not asked for, and the ring contributes nothing because its first ID is all ones.
  std::vector<dialogkit::SSentMsg> sent = Sent();
  // One message is enough for both pages: the request covers all worn items together, and whoever
  // refreshes next sees that it has been made.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_AskItemInfo);
  EXPECT_EQ(sent[0].m_Payload, ask);
  // No bag item has been chosen yet, so the press ends in a notice and sends nothing.
  Inherit();
  EXPECT_EQ(Messages(), (Log{"message 请先选择要继承的装备再进行继承！"}));

  SGS2CAskItemListRt reply;
  // The answer must hold at least one item to make the list non-empty. After that, choosing
  // another worn item, here the third, finds the list filled and does not ask again.
  reply.m_Items.resize(1);
  Compose()->OnAskItemListRt(reply);
  Compose()->SetItem(&m_pRole->GetEquipPanel_ItemList()[2], 0);
  EXPECT_TRUE(Sent().empty()) << "the role's list came";
  reply.m_ListIndex = 6;
  Compose()->OnAskItemListRt(reply);  // no such list: ignored
  m_pFrame->ShowDlg(false);
  m_pFrame->ShowDlg(true);
  EXPECT_FALSE(Sent().empty()) << "every showing empties the lists";
}

TEST_F(EquipComposePageTest, TheChooserOpensOnlyWithAWornItemAndAFittingBagItem) {
  m_pFrame->ShowDlg(true);
  PressSlot("you", "gol2");
  Weapon(4);
  // The page was opened while nothing was worn, so the weapon put on afterwards has to be handed
  // to it by hand.
  Compose()->SetItem(&m_pRole->GetEquipPanel_ItemList()[0], 0);
  // Neither bag item fits: one holds a gem and the other needs a level above the player's 20. The
  // second press therefore gets past the worn-item check and stops at the bag check, with the
  // other notice.
  Spare(20).m_Gems[0].m_GemID = 700;
  Spare(21).m_NeedLevel = 21;
  m_pBoxWatch->Hide();  // the first notice has floated away before the second press
  PressSlot("you", "gol2");
  EXPECT_EQ(Messages(),
            (Log{"message 没有可以继承的装备，不能选择装备！", "message 没有可以被继承的装备，不能选择装备！"}));
  EXPECT_FALSE(m_pChooser->isVisible());
  // The bag is looked through again at each press, so one fitting item is enough to open the
  // chooser without showing the page again.
  Spare(22);
  PressSlot("you", "gol2");
  EXPECT_TRUE(m_pChooser->isVisible());
  EXPECT_EQ(m_pChooser->GetDlgType(), CSmUIEquipAdornChildDlg::kComposeType);
  ASSERT_EQ(m_pChooser->GetItemList().size(), 1u);
  EXPECT_EQ(m_pChooser->GetItemList()[0].m_ItemID, 22u);
}

TEST_F(EquipComposePageTest, ThePreviewKeepsTheHigherStarTakesTheGemsAndCarriesTheSilverOver) {
  // PreviewOf is static and takes both items, so no page has to be open; it still needs the cost
  // table loaded by the set-up.
  SGLItemInfo worn = Equip(4, 0, 3, "Worn");
  worn.m_StrengthenLevel = 10;  // levels 1 to 9 at quality 3: 90 silver
  worn.m_StarLevel = 5;
  worn.m_StarValue1 = 50;
  worn.m_Gems.resize(2);
  worn.m_Gems[1].m_GemID = 700;
  SGLItemInfo item = Equip(20, 0, 4, "New");
  item.m_StarLevel = 7;
  item.m_StarValue1 = 70;
  // The second attribute is empty but has a value of 9 and a growth of 5. It must stay at 9, which
  // shows that growth is applied only where an attribute ID is set.
  item.m_AttrID = {1, kEmptyAttrID, 3, kEmptyAttrID};
  item.m_AttrValue = {100, 9, 50, 0};
  item.m_AttrGrow = {7, 5, 2, 0};
  // Silver spent on a level counts from level 1. With 90 to spend at 25 a level, levels 1 to 3
  // cost 75 and lead to level 4. An item already at 6 has used 5 × 25 = 125, so it keeps its
  // level. Without any costs the result is level 1.
  const struct {
    uint8_t ownLevel;
    uint8_t quality;
    unsigned short wornStar;
    uint8_t level;
    unsigned short star;
    int starValue;
  } cases[] = {
      {0, 4, 5, 4, 7, 70},  // 75 of quality 4 fit in 90, 100 do not
      {6, 4, 5, 6, 7, 70},  // its own 125 is more than the worn 90
      {0, 7, 9, 1, 9, 50},  // no costs for quality 7; the worn star is higher
  };
  for (const auto& c : cases) {
    worn.m_StarLevel = c.wornStar;
    item.m_StrengthenLevel = c.ownLevel;
    item.m_Quality = c.quality;
    const SGLItemInfo preview = CSmUIEquipComposeDlg::PreviewOf(worn, item);
    EXPECT_EQ(preview.m_StrengthenLevel, c.level) << int(c.ownLevel) << " " << int(c.quality);
    // The star's value travels with the star: star 7 brings its 70 and the worn item's star 9
    // brings 50, never a mix of the two.
    EXPECT_EQ(preview.m_StarLevel, c.star);
    EXPECT_EQ(preview.m_StarValue1, c.starValue);
    ASSERT_EQ(preview.m_Gems.size(), 2u);
    EXPECT_EQ(preview.m_Gems[1].m_GemID, 700u);
    // Attributes grow by the levels gained over the item's own. In the first case that is 4,
    // giving 100 + 28 = 128 and 50 + 8 = 58; in the second it is 0 and nothing changes; in the
    // third it is 1, giving 107 and 52.
    const int levels = c.level - c.ownLevel;
    EXPECT_EQ(preview.m_AttrValue, (std::array<int, 4>{100 + 7 * levels, 9, 50 + 2 * levels, 0}));
    EXPECT_EQ(preview.m_ItemID, 20u);
  }
}

TEST_F(EquipComposePageTest, InheritingSendsBothIdsAndANullChoiceDisarmsIt) {
  // Every byte of the two IDs differs, so swapped IDs, a wrong byte order or a cut to 32 bits
  // would show in the payload.
  Weapon(0x0102030405060708ULL, 10);
  Spare(0x1112131415161718ULL);
  m_pFrame->ShowDlg(true);
  // Reads away what the opening sent, so that the next call returns the inherit request alone.
  Sent();
  PressSlot("you", "gol2");
  Choose(0);
  EXPECT_FALSE(m_pChooser->isVisible());
  EXPECT_FALSE(HasHint());
  // The worn level 10 carries 90 silver over. At 25 a level that pays for 3 levels, 75 in all, and
  // so gives level 4.
  EXPECT_EQ(Compose()->GetPreviewInfo().m_StrengthenLevel, 4);
  EXPECT_TRUE(HasIcon(Slot("xia", "gol3")));
  Inherit();
  std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_EquipCompose);
  EXPECT_EQ(sent[0].m_Payload, CTagged().ULongLong(0x0102030405060708ULL).ULongLong(0x1112131415161718ULL).Get());
  // State 0 is the one in which the better-equipment tip refuses to show. It must hold both after
  // the request and after the answer.
  CSmUIEquipGetTipsDlg& betterTips = (*m_pRoot)->m_UIEquipGetTipsDlg;
  EXPECT_EQ(betterTips.GetShowDlgState(), 0);
  Compose()->OnComposeEquipRt(S_GS_C_ComposeEquipRt());
  EXPECT_EQ(betterTips.GetShowDlgState(), 0) << "no answer turns the better-equipment tips on again";

  // A null choice brings the hint back and disarms the button, yet the page does not forget the
  // earlier bag item. That is why the next press neither sends anything nor gives the notice about
  // choosing first.
  Compose()->SetNewItem(nullptr);
  EXPECT_TRUE(HasHint());
  Inherit();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Messages().empty()) << "the bag item is still remembered";
}

TEST_F(EquipComposePageTest, ItsPanelChoosesTheWornItemAndAnEmptyRoleClearsThePage) {
  Wear(4, 0);
  Wear(5, 2);
  CSmUIRoleEquipDlg* panel = Compose()->GetRoleEquipDlg();
  EXPECT_EQ(panel->GetDlgType(), 1);
  panel->ShowDlg();
  EXPECT_EQ(Compose()->GetEquipInfo().m_ItemID, 4u) << "no choice yet: the first worn item";
  // Cell 2 holds item 5, worn in slot 2. The choice moves the compose page on while the strengthen
  // page keeps item 4.
  Press(panel, panel->GetEquipGrid(2));
  EXPECT_EQ(Compose()->GetEquipInfo().m_ItemID, 5u);
  EXPECT_EQ(Refine()->GetItem_Now().m_ItemID, 4u) << "the compose panel hands only to its page";
  // With nothing left to wear, showing the panel again must clear the name too, or the page would
  // go on showing an item the role no longer has.
  m_pRole->GetEquipPanel_ItemList().clear();
  panel->ShowDlg();
  EXPECT_EQ(GB18030ToUTF8(Compose()->GetWindow("zuo")->GetLabel("lab_zi1")->getString()), "");
}

// The answer always gives up the worn item the page works on; the result is
// looked for among the hero's equipment (place 0), whatever place the worn
// item was chosen for, and becomes the item worked on.
TEST_F(EquipComposePageTest, AnAnswerGivesUpTheWornItemAndTakesTheHerosResult) {
  const struct {
    const char* name;
    bool resultWorn;  // the store holds the result among the hero's equipment
    int chosenPlace;  // the place the worn item was chosen for
  } cases[] = {
      {"result not held", false, 0},
      {"result worn by the hero", true, 0},
      {"worn item chosen for another place", true, 2},
  };
  uint32_t now = 1000;
  CSmSoundMng sounds([&now] { return now; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one role and one scene, so the worn list and the recorded effects are
    // emptied before each.
    m_pRole->GetEquipPanel_ItemList().clear();
    m_Scene.m_Effects.clear();
    now += 1000;
    Compose()->SetItem(&Weapon(4, 10), c.chosenPlace);
    // This second worn item takes no part in the exchange. It must survive every case, which shows
    // that only the item worked on is given up.
    Wear(5, 3);
    S_GS_C_ComposeEquipRt reply;
    reply.m_Item = Equip(20, 0, 4, "Spare20");
    if (c.resultWorn) {
      SGLItemInfo stored = reply.m_Item;
      // The stored copy gets a different position and, since the level below is set after the copy
      // was made, an older level. The checks on the result can then tell whether the answer's data
      // replaced it.
      stored.m_Pos = 9;  // the store's copy before the answer
      m_pRole->GetEquipPanel_ItemList().push_back(stored);
    }
    reply.m_Item.m_StrengthenLevel = 4;
    Compose()->OnComposeEquipRt(reply);
    std::vector<unsigned long long> worn;
    for (const SGLItemInfo& item : m_pRole->GetEquipPanel_ItemList()) worn.push_back(item.m_ItemID);
    EXPECT_EQ(worn, c.resultWorn ? (std::vector<unsigned long long>{5, 20}) : (std::vector<unsigned long long>{5}));
    // When the result is not among the hero's equipment, the page goes on showing item 4, although
    // that item has left the worn list, and neither effect nor sound follows.
    if (!c.resultWorn) {
      EXPECT_EQ(Compose()->GetEquipInfo().m_ItemID, 4u);
      EXPECT_TRUE(m_Scene.m_Effects.empty());
      // This call plays the sound itself, which is why the clock moves on by 1000 before the next
      // case.
      EXPECT_TRUE(sounds.PlayEffect(90, 0.1f)) << "no sound played";
      continue;
    }
    // The result is looked up in place 0 even in the case where the worn item was chosen for place
    // 2.
    const SGLItemInfo* result = m_pRole->GetItemByID_EquipPanel(20, 0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->m_StrengthenLevel, 4);
    EXPECT_EQ(result->m_Pos, 0);
    EXPECT_EQ(result->m_Panel, kItemPanel_Equip);
    EXPECT_EQ(Compose()->GetEquipInfo().m_ItemID, 20u);
    EXPECT_EQ(m_Scene.m_Effects, (std::vector<int>{CSmUIEquipComposeDlg::kDoneEffect}));
    EXPECT_FALSE(sounds.PlayEffect(90, 0.1f)) << "played just now";
  }
}

}  // namespace
}  // namespace roletest
