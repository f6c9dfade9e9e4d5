// The equipment tip's actions: identify, equip, take off, discard, and what
// they change in the role window's lists before the server answers.
#include <gtest/gtest.h>

#include "game/dialogs/role/tests/TipFixture.h"

namespace roletest {
namespace {

// Sets up a hero who fits the test sword and a bag of four cells, then works the tip as a player
// would. An action is checked at both ends: the request sent out, and the role window's two lists,
// which change without any reply being delivered. Sent() hands over the requests since its last
// call, so a later call can show that nothing more went out.
class EquipTipActionsTest : public TipTest {
 protected:
  void SetUp() override {
    TipTest::SetUp();
    AddBuddy(GetMyBuddyMng(), 10, "Hero", 30);
    // This 3 comes back as m_RoleGridIndex in the move request, which tells the server whose
    // equipment is meant.
    GetMyBuddyMng()->GetLineupInfoW().m_Pos[0] = 3;  // the hero's equipment grid
    m_pRole->SetAttrIndex(0);
    m_State.m_Profession = 1;
    m_State.m_Level = 20;
    // The item centre is shared beyond this test, so its size is kept here and put back in
    // TearDown.
    m_SavedBagSize = GetItemCenter()->GetMaxItemNum();
    // Four cells let a test fill the bag with just four swords.
    GetItemCenter()->SetBagSize(4);
  }
  void TearDown() override {
    GetItemCenter()->SetBagSize(m_SavedBagSize);
    TipTest::TearDown();
  }
  std::vector<SGLItemInfo>& Bag() { return m_pRole->GetItemPanel_ItemList(); }
  std::vector<SGLItemInfo>& Worn() { return m_pRole->GetEquipPanel_ItemList(); }
  static std::vector<unsigned long long> Ids(const std::vector<SGLItemInfo>& list) {
    std::vector<unsigned long long> ids;
    for (const SGLItemInfo& item : list) ids.push_back(item.m_ItemID);
    return ids;
  }
  // The tip acts on the item it was last shown, so it has to be shown before its button is
  // pressed.
  void PressEquip(const SGLItemInfo& item) {
    m_pEquipTip->ShowItemTip(item, ITEM_TIP_OWN);
    Press(m_pEquipTip, m_pEquipTip->GetMenuItem("bt_equip"));
  }

  unsigned m_SavedBagSize = 0;
};

TEST_F(EquipTipActionsTest, EquippingIntoAnEmptySlotMovesTheItem) {
  Bag() = {Sword(70, 2)};
  PressEquip(Bag()[0]);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_Item_MovePos);
  const SItemMovePosInfo move = Read<SCC2GS_Item_MovePos>(sent[0]).m_Info;
  EXPECT_EQ(move.m_ItemID, 70u);
  EXPECT_EQ(move.m_SrcPanel, 0);
  EXPECT_EQ(move.m_SrcPos, 2);
  // Panel 5 is the equipment and panel 0 the bag; the item goes from bag cell 2 to equipment
  // position 0.
  EXPECT_EQ(move.m_DstPanel, 5);
  EXPECT_EQ(move.m_DstPos, 0);
  EXPECT_EQ(move.m_RoleGridIndex, 3);
  // No answer has been given, so the lists were changed by the press itself.
  EXPECT_TRUE(Bag().empty());
  ASSERT_EQ(Ids(Worn()), std::vector<unsigned long long>{70});
  EXPECT_EQ(Worn()[0].m_Panel, 5);
  EXPECT_FALSE(m_pEquipTip->isVisible());
}

TEST_F(EquipTipActionsTest, EquippingOverAWornItemSwapsTheTwo) {
  Bag() = {Sword(70, 2)};
  SGLItemInfo old = Sword(60, 0);
  // Sword() makes a bag item; without the panel set, the record would not count as worn.
  old.m_Panel = kItemPanel_Equip;
  Worn() = {old};
  PressEquip(Bag()[0]);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // A taken position calls for one exchange request that names both items, in place of a move.
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_Item_ChangePos);
  const SItemChangePosInfo swap = Read<SCC2GS_Item_ChangePos>(sent[0]).m_Info;
  EXPECT_EQ(swap.m_ItemID1, 70u);
  EXPECT_EQ(swap.m_ItemID2, 60u);
  EXPECT_EQ(swap.m_Panel1, 0);
  EXPECT_EQ(swap.m_Pos1, 2);
  EXPECT_EQ(swap.m_Panel2, 5);
  EXPECT_EQ(swap.m_Pos2, 0);
  EXPECT_EQ(Ids(Worn()), std::vector<unsigned long long>{70});
  ASSERT_EQ(Ids(Bag()), std::vector<unsigned long long>{60});
  EXPECT_EQ(Bag()[0].m_Pos, 2) << "the old item takes the new one's cell";
}

TEST_F(EquipTipActionsTest, TheOwnFigureMustFitTheItem) {
  // Each row breaks one condition and keeps the other: profession 2 at a sufficient level 20, then
  // the right profession at level 9, one short of the sword's 10.
  const struct {
    const char* name;
    uint32_t profession;
    int level;
    const char* message;
  } cases[] = {{"another job", 2, 20, "message 对不起，职业不符，无法装备！"},
               {"too low", 1, 9, "message 对不起，等级不足，无法装备！"}};
  for (const auto& c : cases) {
    m_State.m_Profession = c.profession;
    m_State.m_Level = c.level;
    Bag() = {Sword(70, 2)};
    // Clears the last row's message, so that the comparison sees this row's alone.
    ClearLog();
    PressEquip(Bag()[0]);
    EXPECT_EQ(Lines(m_Log, "message"), Log{c.message}) << c.name;
    EXPECT_EQ(Ids(Bag()), std::vector<unsigned long long>{70}) << c.name;
  }
  // Read after the loop, so it covers both refusals.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EquipTipActionsTest, TakingOffNeedsAFreeBagCell) {
  SGLItemInfo worn = Sword(60, 0);
  worn.m_Panel = kItemPanel_Equip;
  Worn() = {worn};
  // Fills cells 0 to 3, the whole bag of four.
  Bag() = {Sword(1, 0), Sword(2, 1), Sword(3, 2), Sword(4, 3)};
  (*m_pRoot)->m_ItemTips.TakeOffEquip(Worn()[0]);
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 背包已满，无法卸下装备！"});
  EXPECT_TRUE(m_pEquipTip->isVisible()) << "the tip stays";
  EXPECT_EQ(Ids(Worn()), std::vector<unsigned long long>{60});
  EXPECT_TRUE(Sent().empty());
  // Removes the sword in cell 1, which makes that cell the only free one; the request must
  // therefore name position 1.
  Bag().erase(Bag().begin() + 1);
  (*m_pRoot)->m_ItemTips.TakeOffEquip(Worn()[0]);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const SItemMovePosInfo move = Read<SCC2GS_Item_MovePos>(sent[0]).m_Info;
  EXPECT_EQ(move.m_SrcPanel, 5);
  EXPECT_EQ(move.m_DstPanel, 0);
  EXPECT_EQ(move.m_DstPos, 1);
  EXPECT_TRUE(Worn().empty());
  // The item taken off goes into the list at the place of its cell, between 1 and 3, and not at
  // the end.
  EXPECT_EQ(Ids(Bag()), (std::vector<unsigned long long>{1, 60, 3, 4}));
}

TEST_F(EquipTipActionsTest, OnlyBagItemsAreDiscardedAndSold) {
  Bag() = {Sword(70, 2)};
  m_pEquipTip->ShowItemTip(Bag()[0], ITEM_TIP_SHOP);
  Press(m_pEquipTip, m_pEquipTip->GetMenuItem("bt_drop"));
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 确实要丢弃该装备？"});
  // The discard goes through a question first; the request is read once it is answered.
  AnswerOk();
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_Item_Destroy);
  const SItemDestroy destroy = Read<SCC2GS_Item_Destroy>(sent[0]).m_Info;
  EXPECT_EQ(destroy.m_ItemID, 70u);
  EXPECT_EQ(destroy.m_Panel, 0);
  EXPECT_EQ(destroy.m_Pos, 2);
  EXPECT_TRUE(Bag().empty());
  // A worn item is never discarded.
  SGLItemInfo worn = Sword(60, 0);
  worn.m_Panel = kItemPanel_Equip;
  Worn() = {worn};
  m_pEquipTip->ShowItemTip(worn, ITEM_TIP_SHOP);
  // Calls the confirmation handler directly, past the button and the question, so the refusal has
  // to come from the handler's own check of the item's panel.
  m_pEquipTip->OnDropConfirmed();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Worn().size(), 1u);
  // Sword 71 lies in neither list and is passed as a temporary, so the sale must use the record
  // the tip keeps for itself.
  m_pEquipTip->ShowItemTip(Sword(71, 1), ITEM_TIP_OWN);
  Press(m_pEquipTip, m_pEquipTip->GetMenuItem("bt_sell"));
  AnswerOk();
  EXPECT_EQ(SoldItems(), std::vector<unsigned long long>{71});
}

TEST_F(EquipTipActionsTest, IdentifyingWaitsForTheAnswer) {
  SGLItemInfo unknown = Sword(70, 2);
  // m_Identified at 1 with m_IdentifyByte at 0 is an item still to be identified; the answer turns
  // the second field to 1.
  unknown.m_Identified = 1;
  Bag() = {unknown};
  // On an unidentified item the equip button asks for the identification: the judge request goes
  // out, the item stays in the bag and the tip stays open.
  PressEquip(unknown);
  EXPECT_TRUE(m_pEquipTip->isVisible());
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_DoJudgeObj);
  EXPECT_EQ(Read<SCC2GS_DoJudgeObj>(sent[0]).m_ItemID, 70u);
  EXPECT_EQ(Bag().size(), 1u);
  // Hidden by hand to tell the answers apart: 7 gives a message and leaves the tip hidden, 1 opens
  // it again with the new record.
  m_pEquipTip->setVisible(false);
  m_pEquipTip->OnJudgeResult(7, unknown);
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 鉴定卷轴不足，鉴定失败！"});
  EXPECT_FALSE(m_pEquipTip->isVisible());
  SGLItemInfo known = unknown;
  known.m_IdentifyByte = 1;
  m_pEquipTip->OnJudgeResult(1, known);
  EXPECT_TRUE(m_pEquipTip->isVisible()) << "the identified record shown again";
  EXPECT_EQ(m_pEquipTip->GetItemInfo().m_IdentifyByte, 1);
  EXPECT_TRUE(m_pEquipTip->GetMenuItem("bt_equip")->isVisible());
  // The record passed has its identify byte at 0, so storing it would show as a change from 1 to
  // 0.
  m_pEquipTip->OnJudgeResult(3, unknown);
  EXPECT_EQ(m_pEquipTip->GetItemInfo().m_IdentifyByte, 1) << "other answers change nothing";
}

TEST_F(EquipTipActionsTest, DoubleTapsPutOnAndTakeOff) {
  // Double taps are tried with this value raised. It is global, so the end of the test sets it
  // back to 0.
  g_GameData.m_HighestVipTypeValue = 16;
  Bag() = {Sword(70, 2)};
  m_pRole->ShowBagPage();
  Press(m_pRole, m_pRole->GetPackGrid(2));
  // Two presses 0.699 s apart still count as one double tap.
  m_Stage.Clock().advance(0.699);
  Press(m_pRole, m_pRole->GetPackGrid(2));
  EXPECT_EQ(Ids(Worn()), std::vector<unsigned long long>{70});
  // The sword now lies in equipment position 0, so the second pair of taps goes to that grid.
  Press(m_pRole, m_pRole->GetEquipGrid(0));
  m_Stage.Clock().advance(0.699);
  Press(m_pRole, m_pRole->GetEquipGrid(0));
  EXPECT_TRUE(Worn().empty());
  EXPECT_FALSE(m_pEquipTip->isVisible());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Read<SCC2GS_Item_MovePos>(sent[0]).m_Info.m_DstPanel, 5);
  EXPECT_EQ(Read<SCC2GS_Item_MovePos>(sent[1]).m_Info.m_DstPanel, 0);
  g_GameData.m_HighestVipTypeValue = 0;
}

TEST_F(EquipTipActionsTest, ViewOnlyTipsActOnNothing) {
  SGLItemInfo worn = Sword(60, 0);
  worn.m_Panel = kItemPanel_Equip;
  Worn() = {worn};
  // Both handlers are called directly, so view mode has to be refused inside them and not just by
  // leaving out the buttons.
  m_pEquipTip->ShowItemTip(worn, ITEM_TIP_VIEW);
  m_pEquipTip->OnUnequipClicked();
  m_pEquipTip->OnEquipClicked();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Worn().size(), 1u);
}

}  // namespace
}  // namespace roletest
