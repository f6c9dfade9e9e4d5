// The gem inlay page: its hint effects, the fee and the gem-set carving
// text, the inlay and take-off requests with their refusals, and which
// replies it takes.
#include "game/dialogs/role/CSmUIEquipAdornDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CGemCarveTables.h"
#include "game/dialogs/role/tests/GemFixture.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"

namespace roletest {
namespace {

using nettest::CTagged;

// All eight bytes differ and the value needs more than 32 bits, so a shortened id or swapped bytes
// would show up in the payload comparisons.
constexpr unsigned long long kSwordID = 0x0102030405060708ULL;

// Adds to the gem fixture a bag of 40 places, so that a full bag occurs only where a test shrinks
// it, and the carving tables, which are global and have to be emptied after each test.
class EquipAdornPageTest : public GemTest {
 protected:
  void SetUp() override {
    GemTest::SetUp();
    GetItemCenter()->SetBagSize(40);
  }
  void TearDown() override {
    GetGemCarveValueTable().Clear();
    GetGemCarveInfoTable().Clear();
    GemTest::TearDown();
  }
  // Writes both tables as resources and loads them. The files are stored with the ending .tx_ but
  // requested as .txt, so the loader's own name mapping is used as well.
  void LoadCarveTables(const std::string& combinations, const std::string& levels) {
    const std::string folder = "Images/god_res/dataTable/";
    m_Stage.Resources().write(folder + "GemCombination.tx_", combinations);
    m_Stage.Resources().write(folder + "GemCombinationInfo.tx_", levels);
    GetGemCarveValueTable().LoadTableFile((folder + "GemCombination.txt").c_str());
    GetGemCarveInfoTable().LoadTableFile((folder + "GemCombinationInfo.txt").c_str());
  }
  // The worn weapon with holes 0 and 2 open and hole 1 inlaid.
  SGLItemInfo& WearSword() {
    // Hole takes the index, the state (1 open, 2 inlaid), the gem id and the carving element. The
    // reference is to the stored item, so tests can see through it what a reply changes.
    SGLItemInfo& sword = Wear(kSwordID, 0);
    sword.m_Gems = {Hole(0, 1), Hole(1, 2, 102, 2), Hole(2, 1)};
    return sword;
  }
  std::string Text(const char* name) { return Inlay()->GetLabel(name)->getString(); }
};

// The inlay shows its list without a pick count, so the list keeps the mode
// it had: at first the composition's (top-level gems left out), after a
// chosen hole the inlay's own (every gem).
TEST_F(EquipAdornPageTest, TheListKeepsTheModeItHadWhenShown) {
  // Gem 50 is at the top level and 51 is not. Composition mode therefore lists 51 alone, and after
  // a hole has been chosen the inlay mode lists both.
  Gem(50, 105, CSmGemSelDlg::kTopLevel);
  Gem(51, 105, 2);
  OpenOn(2);
  EXPECT_EQ(Inlay()->GetGemSel().GetMode(), CSmGemSelDlg::kComposeMode);
  EXPECT_EQ(Shown(Inlay()->GetGemSel()), (std::vector<unsigned long long>{51}));
  Inlay()->SetEquip(&WearSword());
  Inlay()->OnHole0Clicked();
  ASSERT_EQ(Inlay()->GetGemSel().GetMode(), CSmGemSelDlg::kInlayMode);
  // Resetting the page refills the list but does not return it to composition mode.
  Inlay()->ResetDlg();
  EXPECT_EQ(Inlay()->GetGemSel().GetMode(), CSmGemSelDlg::kInlayMode);
  EXPECT_EQ(Shown(Inlay()->GetGemSel()).size(), 2u);
}

// The hints lead the player through the steps: first the chooser glows while the holes are
// disabled, then with equipment set the open holes glow, and the chosen hole stops glowing.
TEST_F(EquipAdornPageTest, EmptyHolesGlowAndTheChooserGlowsWithoutEquipment) {
  OpenOn(2);
  gx::GxMenuItem* choose = Inlay()->GetMenuItem("Bt_AdornEquip");
  EXPECT_EQ(EffectOn(choose), CSmUIEquipAdornDlg::kEquipHintEffect);
  for (int hole = 0; hole < 3; ++hole) EXPECT_FALSE(Inlay()->GetHoleButton(hole)->isEnabled()) << hole;
  Inlay()->SetEquip(&WearSword());
  EXPECT_EQ(EffectOn(choose), 0);
  // Hole 1 already has a gem, so it shows an icon instead of the effect and is left out of the
  // free count of 2.
  const int glow[] = {CSmUIEquipAdornDlg::kHoleHintEffect, 0, CSmUIEquipAdornDlg::kHoleHintEffect};
  for (int hole = 0; hole < 3; ++hole) {
    EXPECT_TRUE(Inlay()->GetHoleButton(hole)->isEnabled()) << hole;
    EXPECT_EQ(EffectOn(Inlay()->GetHoleButton(hole)), glow[hole]) << hole;
    EXPECT_EQ(ShowsIcon(Inlay()->GetHoleGemIcon(hole)), hole == 1) << hole;
  }
  EXPECT_EQ(Inlay()->GetFreeHoleCount(), 2);
  Inlay()->OnHole0Clicked();
  EXPECT_EQ(EffectOn(Inlay()->GetHoleButton(0)), 0) << "the chosen hole stops glowing";
}

// Equality counts as enough: 300 is white and 299 is not. 1LL << 40 has only zeros in its low 32
// bits, so a shortened balance would read as 0, and -1 would look huge if it were taken as
// unsigned.
TEST_F(EquipAdornPageTest, TheFeeIsWhiteWhileSilverCoversIt) {
  Gem(31, 105, 2);  // inlay fee 300
  OpenOn(2);
  Inlay()->SetEquip(&WearSword());
  Inlay()->OnHole0Clicked();
  const struct {
    long long silver;
    bool white;
  } cases[] = {{300, true}, {299, false}, {1LL << 40, true}, {-1, false}};
  for (const auto& c : cases) {
    m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = c.silver;
    // The gem is selected again in each round because the fee label gets its colour at that
    // moment, not when the balance changes.
    Inlay()->OnGemSelected(31);
    EXPECT_EQ(Text("lib_mingzi1"), "300") << c.silver;
    const gx::_gxColor3B colour = Inlay()->GetLabel("lib_mingzi1")->getColor();
    // Red is 255 in both colours, so green tells them apart: 255 for white, 0 for the warning.
    EXPECT_EQ(colour.g, c.white ? 255 : 0) << c.silver;
    EXPECT_EQ(colour.r, 255) << c.silver;
  }
}

// The elements 1 to 5 weigh 10000, 1000, 100, 10 and 1, and the key is the sum over the three
// gems. Picking element 1 beside 2 and 3 gives 11100; beside two of element 3 it gives 10200, and
// beside two of element 4 it gives 10020, which the table lacks.
TEST_F(EquipAdornPageTest, TheCarvingTextNeedsThreeCarvedGemsAndAKnownCombination) {
  // Keys: the picked gem's element 1 … 5 plus 1000 (element 2) and 100 (element 3).
  LoadCarveTables(
      "11100\t0\t-1\t2\r\n2100\t2\t-1\t3\r\n1200\t4\t-1\t3\r\n1110\t9\t-1\t3\r\n1101\t6\t-1\t1\r\n"
      "10200\t-1\t-1\t1\r\n10002\t7\t-1\t3\r\n",
      "3\t7.5\t2\t3\t4.5\t5\t6\t8.9\t0\t0\t0\t0\t0\t0\r\n");
  SGLItemInfo sword;
  sword.m_ItemID = 5;
  // Levels counted from 1: 3 (id 102) and 4 (id 403); the picked gem's byte 2 is level 3.
  sword.m_Gems = {Hole(0, 2, 102, 2), Hole(1, 2, 403, 3), Hole(2, 1)};
  SGLItemInfo gem;
  gem.m_Level = 2;
  const struct {
    const char* name;
    uint8_t element;
    std::vector<SGLEquipGemInfo> holes;
    const char* text;
  } cases[] = {
      {"life, level 3", 1, sword.m_Gems, "生命 +15"},
      {"attribute 2", 2, sword.m_Gems, "攻击 +0"},
      {"attribute 4", 3, sword.m_Gems, "防御 +0"},
      {"attribute 9", 4, sword.m_Gems, "速度 +0"},
      {"attribute 6 from column 7", 5, sword.m_Gems, "韧性 +8"},
      {"attribute 7 from column 4, truncated", 1, {Hole(0, 2, 102, 5), Hole(1, 2, 403, 5), Hole(2, 1)}, "命中 +13"},
      {"attribute -1", 1, {Hole(0, 2, 102, 3), Hole(1, 2, 403, 3), Hole(2, 1)}, "无"},
      {"no combination", 1, {Hole(0, 2, 102, 4), Hole(1, 2, 403, 4), Hole(2, 1)}, "无"},
      {"picked gem uncarved", 0, sword.m_Gems, "无"},
      {"another hole empty", 1, {Hole(0, 2, 102, 2), Hole(1, 1), Hole(2, 1)}, "无"},
      {"another gem uncarved", 1, {Hole(0, 2, 102, 2), Hole(1, 2, 403, 0), Hole(2, 1)}, "无"},
  };
  for (const auto& c : cases) {
    gem.m_CarveElement = c.element;
    sword.m_Gems = c.holes;
    // Hole 2 is the target, so the picked gem stands in for its entry and holes 0 and 1 supply the
    // other two elements. The text comes back in GB18030 and is converted before it is compared.
    EXPECT_EQ(GB18030ToUTF8(CSmUIEquipAdornDlg::CarveAttrText(gem, &sword, 2)), c.text) << c.name;
  }
  gem.m_CarveElement = 1;
  EXPECT_EQ(GB18030ToUTF8(CSmUIEquipAdornDlg::CarveAttrText(gem, nullptr, 2)), "无") << "no equipment";
}

// The action button checks in order: a chosen hole, a picked gem, then enough silver. Each failure
// ends the action without a request, and each step here satisfies one more condition.
TEST_F(EquipAdornPageTest, InlayAndTakeOffSendTheirRecordsAfterTheirChecks) {
  Gem(31, 105, 2);
  OpenOn(2);
  Inlay()->OnActionClicked();
  EXPECT_TRUE(Messages().empty()) << "no hole chosen: nothing";
  Inlay()->SetEquip(&WearSword());
  Inlay()->OnHole2Clicked();
  Inlay()->OnActionClicked();
  EXPECT_EQ(Messages(), Log{"message 请先放入宝石，再进行镶嵌！"});
  Inlay()->OnGemSelected(31);
  // One below the fee of 300, so the silver check is the one that refuses.
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 299;
  ClearLog();
  Inlay()->OnActionClicked();
  EXPECT_EQ(Messages(), Log{"message 银两不足，不能进行镶嵌！"});
  EXPECT_TRUE(Sent().empty());
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 300;
  ClearLog();
  Inlay()->OnActionClicked();
  EXPECT_TRUE(Messages().empty());
  std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_EquipBeSetInfo);
  // The inlay request holds the equipment id, the gem id and then the hole as a single byte.
  EXPECT_EQ(sent[0].m_Payload, CTagged().ULongLong(kSwordID).ULongLong(31).UChar(2).Get());
  EXPECT_FALSE(Inlay()->GetGemSel().RowWindow(0)->GetMenuItem("bt_click")->isEnabled()) << "rows wait for the reply";

  // Hole 1 is inlaid, so the same action button now takes the gem off, and that needs a free bag
  // place for it.
  Inlay()->OnHole1Clicked();
  GetItemCenter()->SetBagSize(1);  // the one gem fills it
  ClearLog();
  Inlay()->OnActionClicked();
  EXPECT_EQ(Messages(), Log{"message 背包已满请先整理背包再进行宝石摘取！"});
  EXPECT_TRUE(Sent().empty());
  // A second place leaves room for the returned gem, so the request goes out.
  GetItemCenter()->SetBagSize(2);
  m_Scene.m_Own.m_CharInfo.m_Currency.m_llMoney = 0;  // the take-off costs nothing
  Inlay()->OnActionClicked();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_GemTakeOffInfo);
  // The hole alone identifies the gem, so the take-off request has no gem id.
  EXPECT_EQ(sent[0].m_Payload, CTagged().ULongLong(kSwordID).UChar(1).Get());
}

// A reply has to carry result 1 and name equipment that is found. It then replaces the item's
// whole hole list, not just the hole it names, and the page is drawn again from that.
TEST_F(EquipAdornPageTest, OnlySuccessfulRepliesForHeldEquipmentWhileOpenChangeIt) {
  OpenOn(2);
  Inlay()->SetEquip(&WearSword());
  SGS2CC_EquipBeSetInfoRt inlay;
  inlay.m_ItemID = kSwordID;
  inlay.m_Result = 1;
  inlay.m_Hole = 0;
  // The fourth entry, gem 999, is there to be noticed: it can reach the store only if the complete
  // list is taken over.
  inlay.m_Gems = {Hole(0, 2, 105, 0), Hole(1, 2, 102, 2), Hole(2, 1), Hole(0, 2, 999, 0)};
  const struct {
    const char* name;
    unsigned long long id;
    uint8_t result;
  } ignored[] = {{"failed", kSwordID, 0}, {"result 2", kSwordID, 2}, {"equipment not held", 77, 1}};
  // Each case spoils one condition of an otherwise good reply. Result 2 shows that being nonzero
  // is not enough.
  for (const auto& c : ignored) {
    SGS2CC_EquipBeSetInfoRt reply = inlay;
    reply.m_ItemID = c.id;
    reply.m_Result = c.result;
    m_pFrame->OnEquipBeSetRt(reply);
    EXPECT_FALSE(Inlay()->IsHoleInlaid(0)) << c.name;
    EXPECT_EQ(m_pRole->GetEquipPanel_ItemList()[0].m_Gems.size(), 3u) << c.name;
  }
  // A success for another held item updates that item's holes in the store,
  // and the page shows it.
  SGLItemInfo& ring = Wear(78, 3);
  ring.m_Gems = {Hole(0, 1), Hole(1, 1), Hole(2, 1)};
  SGS2CC_EquipBeSetInfoRt ringInlay = inlay;
  ringInlay.m_ItemID = 78;
  ringInlay.m_Gems = {Hole(0, 2, 105, 0), Hole(1, 1), Hole(2, 1)};
  m_pFrame->OnEquipBeSetRt(ringInlay);
  EXPECT_EQ(ring.m_Gems[0].m_Byte2, 2) << "the ring's hole 0 holds the gem";
  EXPECT_EQ(Inlay()->GetEquip().m_ItemID, 78u);
  // The ring's reply moved the page to item 78, so the sword is set again. Its address is taken
  // from the list anew because adding the ring may have moved the stored items.
  Inlay()->SetEquip(&m_pRole->GetEquipPanel_ItemList()[0]);
  m_pFrame->OnEquipBeSetRt(inlay);
  EXPECT_TRUE(Inlay()->IsHoleInlaid(0));
  EXPECT_EQ(m_pRole->GetEquipPanel_ItemList()[0].m_Gems.size(), 4u) << "the reply's whole list";
  EXPECT_EQ(m_pRole->GetEquipPanel_ItemList()[0].m_Gems[3].m_GemID, 999u);
  EXPECT_TRUE(ShowsIcon(Inlay()->GetHoleGemIcon(0)));
  EXPECT_EQ(EffectOn(Inlay()->GetHoleButton(0)), 0);
  // A successful inlay also drops the chosen hole, so the next action needs a new choice.
  EXPECT_EQ(Inlay()->GetCurHole(), CSmUIEquipAdornDlg::kNoHole);

  SCC2GS_GemTakeOffInfoRt takeOff;
  takeOff.m_ItemID = kSwordID;
  takeOff.m_Hole = 1;
  takeOff.m_Result = 1;
  // Five entries this time, again to show that the list is replaced as a whole; hole 1 is open in
  // it.
  takeOff.m_Gems = {Hole(0, 2, 105, 0), Hole(1, 1), Hole(2, 1), Hole(3, 1), Hole(4, 1)};
  m_pFrame->OnGemTakeOffRt(takeOff);
  EXPECT_EQ(m_pRole->GetEquipPanel_ItemList()[0].m_Gems.size(), 5u) << "the reply's whole list";
  EXPECT_FALSE(Inlay()->IsHoleInlaid(1));
  // An emptied hole is treated like one that was open from the start: the hint returns and the
  // icon goes.
  EXPECT_EQ(EffectOn(Inlay()->GetHoleButton(1)), CSmUIEquipAdornDlg::kHoleHintEffect);
  EXPECT_FALSE(ShowsIcon(Inlay()->GetHoleGemIcon(1)));
}

// A reply's equipment is looked for among the worn equipment of role index
// 0, then in the bag: what another role wears is not found.
TEST_F(EquipAdornPageTest, ARepliesEquipmentIsLookedForAtRoleIndexZeroThenInTheBag) {
  AddBuddy(GetMyBuddyMng(), 11, "Bo", 5);
  // Has to come before WearSword, so that the sword lands on the second role and not among the
  // items that replies are matched against.
  m_pRole->SetAttrIndex(1);
  SGLItemInfo& sword = WearSword();
  OpenOn(2);
  SGS2CC_EquipBeSetInfoRt inlay;
  inlay.m_ItemID = kSwordID;
  inlay.m_Result = 1;
  inlay.m_Hole = 0;
  inlay.m_Gems = {Hole(0, 2, 105, 0), Hole(1, 2, 102, 2), Hole(2, 1)};
  m_pFrame->OnEquipBeSetRt(inlay);
  EXPECT_EQ(sword.m_Gems[0].m_Byte2, 1) << "hole 0 of the second role's sword stays open";
  m_pRole->SetAttrIndex(0);
}

// The page keeps its own copy of the chosen equipment. A pointer into the bag would be left
// dangling once the bag is cleared.
TEST_F(EquipAdornPageTest, TheChosenEquipmentOutlivesTheChoosersRefilledList) {
  WearSword();
  SGLItemInfo& spare = Spare(20);
  spare.m_Gems = {Hole(0, 1), Hole(1, 1), Hole(2, 1)};
  OpenOn(2);
  Inlay()->OnChooseEquipClicked();
  ASSERT_TRUE(m_pChooser->isVisible());
  // The worn sword takes row 0, so the spare from the bag is in row 1.
  CSmUIXMLBase* row = dialogkit::CellWindow(m_pChooser->GetScrollWindow("scroll_list"), 1);
  ASSERT_NE(row, nullptr);
  m_pChooser->menuCallback(row->GetMenuItem("bt_equipstate"));
  ASSERT_EQ(Inlay()->GetEquip().m_ItemID, 20u);
  m_pRole->GetItemPanel_ItemList().clear();
  // Opening the chooser again rebuilds its rows without the spare; the page still has to know the
  // name and the three open holes.
  m_pChooser->ShowDlg(true);
  m_pChooser->ShowDlg(false);
  EXPECT_EQ(Inlay()->GetEquip().m_strName, "Spare20");
  EXPECT_EQ(Inlay()->GetFreeHoleCount(), 3);

  // The bag is already empty, so clearing the worn items leaves nothing to choose and the page
  // answers with a message.
  m_pRole->GetEquipPanel_ItemList().clear();
  Inlay()->OnChooseEquipClicked();
  EXPECT_EQ(Messages(), Log{"message 没有可以镶嵌的装备，不能选择装备！"});
}

}  // namespace
}  // namespace roletest
