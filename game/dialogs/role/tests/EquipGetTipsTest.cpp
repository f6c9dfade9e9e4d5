// The better-equipment tip: when it shows, its queue, its two ways of
// equipping (bytes on the wire and the local move) and its screen tint.
#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/battle/playback/CSmBattleShowTipSceneColor.h"
#include "game/dialogs/main/NodeWalk.h"
#include "game/dialogs/role/CSmUIEquipGetTipsDlg.h"
#include "game/dialogs/role/tests/TipFixture.h"
#include "game/net/RecordBytes.h"
#include "game/scene/tests/MapFiles.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxSprite.h"

namespace roletest {
namespace {

// Only the set-up uses this ID, to give the buddy list its one member; no test depends on its
// value.
constexpr uint32_t kWearerID = 11;

// Puts the tip dialogue on a stage with real map files and an item centre, because whether a tip
// shows depends on the current map, and equipping changes the bag and the worn list as well as the
// screen tint.
class EquipGetTips : public TipTest {
 protected:
  void SetUp() override {
    TipTest::SetUp();
    const TempFolder& files = m_Stage.Resources();
    dialogkit::WriteLayout(files, "ui_EquipGetTip.layout", EquipGetTipLayout());
    dialogkit::WritePicture(files, "Images/god_res/item_icon/item_001.png", 40, 40,
                            std::vector<unsigned char>(40 * 40 * 4, 255));
    // The three maps share one tile file, since the tests care only about their scene numbers. The
    // files have to exist before the first EnterMap.
    WriteSceneTable(files, {{1, "town.tmx"}, {100, "town.tmx"}, {101, "town.tmx"}});
    WriteTileMap(files, "town.tmx", 40, 20, {});
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 64, 32, gx::test::Bytes(64 * 32 * 4, 200), 0xFF000000u);
    files.write(kMapFolder + "small.pvr", std::string(pvr.begin(), pvr.end()));
    m_Stage.Scene()->addChild(m_pScene, -1);
    // Map 1 with second number 0 is a place where tips may show, so a test need not change maps
    // unless the map is its subject.
    EnterMap(SCENE_ID(1, 0));
    AddBuddy(GetMyBuddyMng(), kWearerID, "hero", 20);
    m_pDlg = m_Stage.Add<CSmUIEquipGetTipsDlg>(100);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->setVisible(false);
    // The number badge's own layout, in the role fixtures' digits.
    dialogkit::WriteLayout(files, "ui_quan_dlg.layout",
                           {dialog_test::Plain("quan", 0, 0, 20, 20,
                                               {dialog_test::Digits("number", 0, 0, 20, 20),
                                                dialog_test::Image("bg_0", 0, 0, 20, 20),
                                                dialog_test::Image("bg_1", 0, 0, 20, 20)})});
  }
  void TearDown() override {
    // The queue belongs to the item centre and not to the dialogue, so a tip still waiting there
    // must be taken out before the next test.
    GetItemCenter()->GetEquipGetTipsList().clear();
    m_pScene->removeFromParentAndCleanup(false);
    TipTest::TearDown();
  }
  void EnterMap(SCENE_ID id) { ASSERT_TRUE(m_pScene->EnterMap(id, 0, 0)); }
  // The sword put into the bag and, when given, a worn weapon.
  SGLItemInfo BagSword(unsigned long long id = 70) {
    // The caller gets a copy. The test can therefore go on using the item as it was in the bag
    // after the original has moved or been removed.
    SGLItemInfo sword = Sword(id);
    EXPECT_TRUE(GetItemCenter()->AddItem(sword));
    return sword;
  }
  void Wear(const SGLItemInfo& item) { ASSERT_TRUE(GetItemCenter()->AddEquipItem(item, 0)); }
  // Returns the live list, so each call sees the state after the latest move.
  std::vector<SGLItemInfo>& Worn() { return GetItemCenter()->GetItemList(kItemPanel_Equip, 0); }
  CSmBattleShowTipSceneColor* Tint() { return m_pScene->GetBattleShowTip()->GetSceneColor(); }
  // The tint object may not exist yet, and that counts as no tint.
  bool Tinted() { return Tint() != nullptr && Tint()->m_bShowing; }
  gx::GxNode* Caption(const char* name) { return ChildNamed<gx::GxNode>(m_pDlg->GetChangeButton(), name); }
  void Click(gx::GxMenuItem* button) { Press(m_pDlg, button); }
  // The number on the strengthening button's badge of the root's top bar;
  // empty before the first badge.
  std::string StrengthenBadge() {
    // The badge is found in two steps, first its place on the button and then the number inside
    // it. A missing or hidden number gives an empty string, so a test can compare with one value
    // and needs no null checks.
    gx::GxMenuItem* button = m_pRoot->UI().m_UIMainUp.GetMenuButton(2);
    auto* place = ChildNamed<CSmUIXMLBase>(button, "label_qianghua_number_pos");
    auto* number = place != nullptr ? ChildNamed<gx::GxLabelBMFont>(place, "number") : nullptr;
    return number != nullptr && number->isVisible() ? number->getString() : "";
  }

  CSmUIEquipGetTipsDlg* m_pDlg = nullptr;
};

TEST_F(EquipGetTips, AnEmptySlotShowsTheEquipCaptionAndSendsAMoveThenMovesLocally) {
  const SGLItemInfo sword = BagSword();
  // With true the tip offers no cancel button; with false, as in the swap test, it does.
  m_pDlg->ShowTip(sword, true);
  ASSERT_TRUE(m_pDlg->isVisible());
  EXPECT_FALSE(m_pDlg->GetCancelButton()->isVisible());
  EXPECT_FALSE(m_pDlg->GetUpButton()->isVisible());
  EXPECT_TRUE(Caption("pic_zhuangbei")->isVisible());
  EXPECT_FALSE(Caption("pic_genghuan")->isVisible());
  EXPECT_EQ(TextOf(m_pDlg->GetNameLabel()), "Sword");
  // The icon: 91 points square, centred on the 100 × 100 button.
  auto* icon = dynamic_cast<gx::GxSprite*>(m_pDlg->GetEquipButton()->getChildByTag(CSmUIEquipGetTipsDlg::kIconTag));
  ASSERT_NE(icon, nullptr);
  // The content size of a sprite stays that of its picture, so the size on screen is the product
  // of width and scale.
  EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 91);
  // The rest of the button is shared between both sides: (100 - 91) / 2 = 4.5. The position is
  // therefore the icon's edge and not its middle.
  EXPECT_FLOAT_EQ(icon->getPosition().x, 4.5f);
  // Black at half opacity, faded in over half a second.
  m_pScene->GetBattleShowTip()->Update(0.5f);
  ASSERT_TRUE(Tinted());
  EXPECT_FLOAT_EQ(Tint()->m_tColor.a, 0.5f);
  EXPECT_FLOAT_EQ(Tint()->m_tColor.r, 0);

  Click(m_pDlg->GetChangeButton());
  SCC2GS_Item_MovePos move;
  // Item 70 goes from place 3 of the bag to place 0 of the equipment panel.
  move.m_Info = {70, kItemPanel_Bag, 3, kItemPanel_Equip, 0, 0};
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_Item_MovePos);
  const CMemoryBuffer expected = WriteRecord(move);
  // The whole record is compared byte by byte, so a wrong order or width of the fields would fail
  // even if the values were right.
  EXPECT_EQ(sent[0].m_Payload, std::vector<uint8_t>(expected.GetData(), expected.GetData() + expected.GetLength()));
  // No answer from the server is delivered in this test. The item changes lists right after the
  // request, so the bag and the worn list are already up to date when the dialogue closes.
  EXPECT_EQ(GetItemCenter()->FindItem(70, kItemPanel_Bag, 0), nullptr);
  ASSERT_EQ(Worn().size(), 1u);
  EXPECT_EQ(Worn()[0].m_Panel, kItemPanel_Equip);
  EXPECT_EQ(Worn()[0].m_Pos, 0);
  EXPECT_EQ(StrengthenBadge(), "1");
  EXPECT_FALSE(m_pDlg->isVisible());
  // The tint fades out over half a second.
  m_pScene->GetBattleShowTip()->Update(0.6f);
  EXPECT_FALSE(Tinted());
}

TEST_F(EquipGetTips, AWornItemIsSwappedWithTheBagOne) {
  // With slot 0 already taken the dialogue must ask for an exchange of two items, which is a
  // different message from the plain move.
  SGLItemInfo old = Equip(60, 0, 2, "Old");
  old.m_ExcelID = 600;
  Wear(old);
  const SGLItemInfo sword = BagSword();
  m_pDlg->ShowTip(sword, false);
  EXPECT_TRUE(m_pDlg->GetCancelButton()->isVisible());
  EXPECT_TRUE(Caption("pic_genghuan")->isVisible());
  EXPECT_FALSE(Caption("pic_zhuangbei")->isVisible());
  Click(m_pDlg->GetChangeButton());
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Checked as fatal, because the payload is read as this record below and another message would
  // not fit it.
  ASSERT_EQ(sent[0].m_nId, NMSG_C_GS_Item_ChangePos);
  const SItemChangePosInfo swap = Read<SCC2GS_Item_ChangePos>(sent[0]).m_Info;
  // The bag item comes first in the request and the worn one second, each with its own panel and
  // place: 70 from bag place 3, 60 from equipment place 0.
  EXPECT_EQ(swap.m_ItemID1, 70u);
  EXPECT_EQ(swap.m_ItemID2, 60u);
  EXPECT_EQ(swap.m_Panel1, kItemPanel_Bag);
  EXPECT_EQ(swap.m_Pos1, 3);
  EXPECT_EQ(swap.m_Panel2, kItemPanel_Equip);
  EXPECT_EQ(swap.m_Pos2, 0);
  EXPECT_EQ(swap.m_RoleGridIndex, 0);
  const SGLItemInfo* back = GetItemCenter()->FindItem(60, kItemPanel_Bag, 0);
  ASSERT_NE(back, nullptr);
  // The old weapon takes the very place the sword left, so the swap needs no free place in the
  // bag.
  EXPECT_EQ(back->m_Pos, 3);
  ASSERT_EQ(Worn().size(), 1u);
  EXPECT_EQ(Worn()[0].m_ItemID, 70u);
}

// Two better items together: the second waits until the first is closed,
// whichever button closes it.
TEST_F(EquipGetTips, TheSecondTipWaitsForTheFirstToClose) {
  const SGLItemInfo first = BagSword(70);
  SGLItemInfo second = Sword(71, 4);
  second.m_strName = "Axe";
  GetItemCenter()->AddItem(second);
  m_pDlg->ShowTip(first, false);
  // The second tip is put straight into the item centre's queue, with its own flag, in the way a
  // waiting one is kept.
  GetItemCenter()->GetEquipGetTipsList().push_back({second, true});
  // Cancelling leaves the first item in the bag and sends nothing. Closing is what brings up the
  // next tip.
  Click(m_pDlg->GetCancelButton());
  ASSERT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(TextOf(m_pDlg->GetNameLabel()), "Axe");
  EXPECT_FALSE(m_pDlg->GetCancelButton()->isVisible());
  // A tip leaves the queue when it is shown and not when it is closed, so it cannot come up twice.
  EXPECT_TRUE(GetItemCenter()->GetEquipGetTipsList().empty());
  EXPECT_TRUE(Sent().empty());
  // Nothing is waiting any more, so this time closing really hides the dialogue. Item 71 is put
  // on, and item 70, which was cancelled, is not.
  Click(m_pDlg->GetChangeButton());
  EXPECT_FALSE(m_pDlg->isVisible());
  ASSERT_EQ(Worn().size(), 1u);
  EXPECT_EQ(Worn()[0].m_ItemID, 71u);
}

TEST_F(EquipGetTips, NoTipOnAMapCopyWhileTipsAreOffOrForAnUnidentifiedItem) {
  const SGLItemInfo sword = BagSword();
  SGLItemInfo unidentified = sword;
  // This field alone at 1 marks an item that still awaits identification.
  unidentified.m_Identified = 1;
  struct SCase {
    const char* name;
    SCENE_ID scene;
    int state;
    SGLItemInfo item;
    bool shown;
  };
  // The first case is the one that shows, so the refusals cannot come from a dialogue that never
  // opens. Maps 100 and 101 stand on either side of the limit, and the third case has map 1 with a
  // second number other than 0.
  const SCase cases[] = {
      {"map 100", SCENE_ID(100, 0), 1, sword, true},
      {"map 101", SCENE_ID(101, 0), 1, sword, false},
      {"a copy of map 1", SCENE_ID(1, 1), 1, sword, false},
      {"tips off", SCENE_ID(1, 0), 0, sword, false},
      {"awaiting identification", SCENE_ID(1, 0), 1, unidentified, false},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    EnterMap(test.scene);
    m_pDlg->SetShowDlgState(test.state);
    // Hides the tip left from the case before; otherwise a refused tip would look as if it had
    // been shown.
    m_pDlg->setVisible(false);
    m_pDlg->ShowTip(test.item, true);
    EXPECT_EQ(m_pDlg->isVisible(), test.shown);
    // A refused tip is dropped and not queued, so it does not turn up later when tips are allowed
    // again.
    EXPECT_TRUE(GetItemCenter()->GetEquipGetTipsList().empty());
  }
}

// A ring whose kind is already worn in the second ring cell closes the tip
// without a request.
TEST_F(EquipGetTips, ASecondRingOfAWornKindClosesUnsent) {
  SGLItemInfo worn = Equip(60, 4, 2, "Ring");
  // The worn ring sits in place 5 while its slot is 4. A check that looked only at the place equal
  // to the slot would miss it.
  worn.m_Pos = 5;
  worn.m_ExcelID = 900;
  Wear(worn);
  SGLItemInfo ring = Sword(70);
  ring.m_EquipSlot = 4;
  // Same slot and same m_ExcelID as the worn ring, which is what makes it the same kind although
  // the item IDs differ.
  ring.m_ExcelID = 900;
  GetItemCenter()->AddItem(ring);
  m_pDlg->ShowTip(ring, true);
  Click(m_pDlg->GetChangeButton());
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_TRUE(Sent().empty());
  // The ring stays in the bag, so closing here changes neither side.
  EXPECT_NE(GetItemCenter()->FindItem(70, kItemPanel_Bag, 0), nullptr);
}

// An item that left the bag while its tip waited or showed is never
// equipped: nothing is sent and nothing joins the worn list. A queued tip is
// still shown when its turn comes.
TEST_F(EquipGetTips, AnItemThatLeftTheBagIsNotEquipped) {
  const SGLItemInfo first = BagSword(70);
  SGLItemInfo sold = BagSword(71);
  // Only the copy gets the new name; the bag's item keeps the old one. The name on the second tip
  // therefore comes from the queued copy and not from the bag.
  sold.m_strName = "Axe";
  m_pDlg->ShowTip(first, true);
  GetItemCenter()->GetEquipGetTipsList().push_back({sold, true});
  // Both items go while the first tip is open and the second waits, so one test covers an item
  // lost on screen and one lost in the queue.
  GetItemCenter()->RemoveItem(71);
  GetItemCenter()->RemoveItem(70);
  // The press finds no item 70 in the bag, sends nothing, and still closes the tip as usual, so
  // the queue moves on.
  Click(m_pDlg->GetChangeButton());
  ASSERT_TRUE(m_pDlg->isVisible());
  EXPECT_EQ(TextOf(m_pDlg->GetNameLabel()), "Axe");
  // The same holds for the queued item. Its tip could be shown from the copy, but equipping looks
  // in the bag and finds nothing.
  Click(m_pDlg->GetChangeButton());
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_TRUE(GetItemCenter()->GetEquipGetTipsList().empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Worn().empty());
}

}  // namespace
}  // namespace roletest
