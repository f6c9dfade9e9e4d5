// The fate dialog: the bag's pages, the open slots, the role arrows and card,
// the drags through the platform's touch entry with the move or swap they
// send and apply (or the refusal), the tip on a tap and the sort request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/heroes/tests/MingGeLayout.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/dialogs/tests/support/TutorialTable.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/SkillIcon.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTouchDriver.h"

namespace roletest {
namespace {

using namespace wire;

// Drives the fate dialog by touch and by direct calls over two stores: the soul bag in the global
// game data and the item centre's worn lists, one for each line-up place. A drop is judged by
// where the souls lie afterwards, the request sent and the message shown. Tests that write the
// stores directly have to call the dialog's refresh methods before touching it. Both stores
// outlive a test, so the fixture puts the game data back and empties the worn lists. The tutorial
// fixture reuses all this on the root's own fate dialog.
constexpr uint8_t kBag = CSmUIMingGeDlg::kBagPanel;
constexpr uint8_t kWorn = CSmUIMingGeDlg::kWornPanel;

// Builds a soul for either store; panel and position must agree with the list it is put in. The
// default quality gives an ordinary soul, while the tests' crystal passes 100.
SGLItemInfo Soul(unsigned long long id, uint8_t panel, uint16_t pos, int attr, uint8_t quality = 3) {
  SGLItemInfo soul;
  soul.m_ItemID = id;
  soul.m_Kind = kItemKind_MingGe;
  soul.m_Panel = panel;
  soul.m_Pos = pos;
  soul.m_EffectAttr = attr;
  soul.m_Quality = quality;
  soul.m_strName = "S" + std::to_string(id);
  return soul;
}

// The hero (31) in place 0 and a companion (32) in place 1, with grid
// indexes 4 and 5; two open soul slots; a bag of ten: souls 1 (attribute 1,
// bag 0), 2 (attribute 2, bag 1), crystal 3 (bag 2); soul 9 (attribute 2)
// worn by the hero in slot 0.
class MingGeDlgTest : public HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_lifege_dlg.layout", dialog_test::MingGeLayout());
    for (const char* head : {"head31", "head32"}) {
      dialogkit::WriteSheet(m_Stage.Resources(), "Images/god_res/Person/CardHead/", head, 2, 16, "%s_%d.png");
    }
    // Kept before the global data is overwritten, for TearDown to put back.
    m_SavedData = g_GameData.m_MingGeData;
    // The 1500 in attribute 0 is what the role card is later expected to show.
    AddBuddy(GetMyBuddyMng(), 31, "Hero", 10).m_Attr.m_Attr[0] = 1500;
    AddBuddy(GetMyBuddyMng(), 32, "Mate", 9);
    // Grid indexes 4 and 5 differ from places 0 and 1 on purpose: a request ending in 4 shows that
    // the hero's grid index was sent and not the place number.
    GetMyBuddyMng()->GetLineupInfoW().m_Pos[0] = 4;
    GetMyBuddyMng()->GetLineupInfoW().m_Pos[1] = 5;
    SMingGeData& data = g_GameData.m_MingGeData;
    data = SMingGeData();
    data.m_OpenSoulSlots = 2;
    // Ten cells need two pages of nine, the second with a single usable cell.
    data.m_BagSize = 10;
    data.m_PagesOfNine = 2;
    data.m_CurPage = 1;
    // Soul 2 shares attribute 2 with the worn soul 9, which sets up the refusal of a duplicate as
    // well as the permitted replacement.
    data.m_SoulBag = {Soul(1, kBag, 0, 1), Soul(2, kBag, 1, 2), Soul(3, kBag, 2, 3, 100)};
    Worn(0) = {Soul(9, kWorn, 0, 2)};
    m_pDlg = m_Stage.Add<CSmUIMingGeDlg>(2);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->SetCanDrag(true);
    // The root comes before the dialog is shown, because showing changes the root's background.
    m_pUI = &MakeRootWithSoulTip();
    m_pDlg->setVisible(true);
    m_pDlg->RefreshOpenSlots();
    ClearLog();
  }
  // Empties all six places' lists, not just the hero's, since the item centre is shared with later
  // tests.
  void TearDown() override {
    for (int place = 0; place < 6; ++place) Worn(place).clear();
    g_GameData.m_MingGeData = m_SavedData;
    HeroDialogTest::TearDown();
  }
  // Returns the live list, so a test can assign to it and the dialog finds the new souls on its
  // next refresh.
  static std::vector<SGLItemInfo>& Worn(int place) {
    return GetItemCenter()->GetItemList(kItemPanel_MingGeWorn, place);
  }
  static gx::GxPoint Centre(gx::GxNode* node) {
    const gx::GxSize size = node->getContentSize();
    return node->convertToWorldSpace(gx::GxPoint(size.width / 2, size.height / 2));
  }
  // With the same node for both ends the finger doesn't travel, which the dialog takes as a tap.
  void Drag(gx::GxNode* from, gx::GxNode* to) {
    const gx::GxPoint a = Centre(from);
    const gx::GxPoint b = Centre(to);
    gx::test::TouchDriver touch;
    touch.begin(1, a.x, a.y);
    touch.move(1, (a.x + b.x) / 2, (a.y + b.y) / 2);
    touch.end(1, b.x, b.y);
  }
  // Where each soul lies: id, panel, position.
  static std::vector<std::string> Layout() {
    // Lines follow list order, bag first and then the hero's worn souls, so the expectations also
    // fix which list entry a swap reuses: soul 9 replacing soul 2 appears second, not last.
    std::vector<std::string> lines;
    for (const SGLItemInfo& soul : g_GameData.m_MingGeData.m_SoulBag) {
      lines.push_back(std::to_string(soul.m_ItemID) + " bag " + std::to_string(soul.m_Pos));
    }
    for (const SGLItemInfo& soul : Worn(0)) {
      lines.push_back(std::to_string(soul.m_ItemID) + " slot " + std::to_string(soul.m_Pos));
    }
    return lines;
  }

  CSmUIMingGeDlg* m_pDlg = nullptr;
  CSmUIBase* m_pUI = nullptr;
  SMingGeData m_SavedData;
};

// A cell's position is (page - 1) * 9 + its index, so on page 2 cell 0 is 9 and cell 8 is 17. The
// latter is reported although the bag ends after position 9.
TEST_F(MingGeDlgTest, BagPagesShowNineCellsAndClampAtBothEnds) {
  g_GameData.m_MingGeData.m_SoulBag.push_back(Soul(4, kBag, 9, 4));
  m_pDlg->SetBagPage(5);
  EXPECT_EQ(g_GameData.m_MingGeData.m_CurPage, 2);
  EXPECT_TRUE(m_pDlg->GetMenuItem("bt_hunpo_page_pre")->isEnabled());
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_hunpo_page_next")->isEnabled());
  const CSmUIMingGeDlg::SCell first = m_pDlg->HitTestCell(m_pDlg->GetBagCell(0));
  EXPECT_EQ(first.m_Panel, kBag);
  EXPECT_EQ(first.m_Pos, 9);
  // Stops the test here if the cell is empty, before the soul is read.
  ASSERT_NE(first.m_pSoul, nullptr);
  EXPECT_EQ(first.m_pSoul->m_ItemID, 4u);
  EXPECT_EQ(m_pDlg->HitTestCell(m_pDlg->GetBagCell(8)).m_Pos, 17);
  m_pDlg->SetBagPage(0);
  EXPECT_EQ(g_GameData.m_MingGeData.m_CurPage, 1);
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_hunpo_page_pre")->isEnabled());
  EXPECT_TRUE(m_pDlg->GetMenuItem("bt_hunpo_page_next")->isEnabled());
}

// The count is held between 0 and 8: 12 opens all eight slots and -3 opens none. A slot shows
// either its cell or its lock picture, not both.
TEST_F(MingGeDlgTest, TheOpenSlotCountIsClampedAndLocksTheRest) {
  const struct {
    int count;
    int open;
  } cases[] = {{2, 2}, {12, 8}, {-3, 0}, {8, 8}};
  for (const auto& c : cases) {
    g_GameData.m_MingGeData.m_OpenSoulSlots = c.count;
    m_pDlg->RefreshOpenSlots();
    for (int i = 0; i < CSmUIMingGeDlg::kSlots; ++i) {
      EXPECT_EQ(m_pDlg->GetSlot(i)->isVisible(), i < c.open) << c.count << " slot " << i;
      EXPECT_EQ(m_pDlg->GetLockedImage(i)->isVisible(), i >= c.open) << c.count << " slot " << i;
    }
  }
}

// A place beyond the count is pulled back to the last role: place 5 of two becomes 1. With no
// roles the place becomes -1 and the card is hidden.
TEST_F(MingGeDlgTest, TheRoleArrowsStopAtBothEndsAndAPlacePastTheCountIsNoRole) {
  const struct {
    uint8_t count;
    int place;
    int shown;  // -1: no role
    bool left, right;
  } cases[] = {{2, 0, 0, false, true}, {2, 5, 1, true, false}, {1, 0, 0, false, false},
               {0, 3, -1, true, false}};  // place -1: only place 0 disables the left arrow
  for (const auto& c : cases) {
    GetMyBuddyMng()->GetLineupInfoW().m_Count = c.count;
    m_pDlg->SetRoleIndex(c.place);
    EXPECT_EQ(m_pDlg->GetRolePlace(), c.shown) << int(c.count) << " " << c.place;
    EXPECT_EQ(m_pDlg->GetMenuItem("pic_bt_page_left")->isEnabled(), c.left);
    EXPECT_EQ(m_pDlg->GetMenuItem("pic_bt_page_right")->isEnabled(), c.right);
    EXPECT_EQ(m_pDlg->FindWnd("pic_card_desc_bottom")->isVisible(), c.shown >= 0);
  }
  // The last case left no role, so the count and the place are set again before the card is read.
  GetMyBuddyMng()->GetLineupInfoW().m_Count = 2;
  m_pDlg->SetRoleIndex(0);
  EXPECT_EQ(TextOf(m_pDlg->GetLabel("lbl_roleName")), "Hero");
  // The role pictures: the hero in the middle, the companion on the next
  // page, no previous page.
  CSmUIThreeScrollWnd& pictures = m_pDlg->GetRolePictures();
  EXPECT_FALSE(pictures.GetPreShowWnd()->isVisible());
  ASSERT_NE(FindCardHead(pictures.GetCurShowWnd()->GetImage("pic_role")), nullptr);
  ASSERT_NE(FindCardHead(pictures.GetNextShowWnd()->GetImage("pic_role")), nullptr);
  EXPECT_TRUE(FindCardHead(pictures.GetNextShowWnd()->GetImage("pic_role"))->isVisible());
  EXPECT_EQ(TextOf(::GetLabelBMFont(m_pDlg->FindWnd("pic_card_desc_bottom"), "lbl_shengming")), "1500");
  // The slots follow the role: back at the hero, slot 0 holds his soul 9 again.
  EXPECT_EQ(m_pDlg->HitTestCell(m_pDlg->GetSlot(0)).m_pSoul->m_ItemID, 9u);
}

// An empty target gives a move request with one soul id, an occupied one a swap request with both
// ids, dragged soul first. Both go on with the old panel and position, the new panel and position,
// and the hero's grid index 4.
TEST_F(MingGeDlgTest, EachDropMovesSwapsOrRefusesAndSendsWhatItDid) {
  // The bag is on page 1 throughout, so a cell's index is also its bag position.
  const auto bag = [this](int i) { return m_pDlg->GetBagCell(i); };
  const auto slot = [this](int i) { return m_pDlg->GetSlot(i); };
  // What the stores must still show after a refused or ignored drop.
  const std::vector<std::string> start = {"1 bag 0", "2 bag 1", "3 bag 2", "9 slot 0"};
  const struct {
    const char* what;
    int bagSize;
    gx::GxNode* from;
    gx::GxNode* to;
    uint16_t id;  // 0: nothing sent
    Bytes sent;
    std::vector<std::string> layout;
    std::vector<std::string> messages;
  } cases[] = {
      {"bag onto the empty open slot", 10, bag(0), slot(1), NMSG_C_GS_Item_MovePos,
       Cat({U64(1), U8(kBag), U16(0), U8(kWorn), U16(1), U8(4)}),
       {"2 bag 1", "3 bag 2", "9 slot 0", "1 slot 1"}, {}},
      {"a second soul of attribute 2", 10, bag(1), slot(1), 0, {}, start,
       {"message 操作失败！同一阵位相同属性魂魄只能装备一个"}},
      {"attribute 2 replacing its own kind", 10, bag(1), slot(0), NMSG_C_GS_Item_ChangePos,
       Cat({U64(2), U64(9), U8(kBag), U16(1), U8(kWorn), U16(0), U8(4)}),
       {"1 bag 0", "9 bag 1", "3 bag 2", "2 slot 0"}, {}},
      {"a crystal onto a slot", 10, bag(2), slot(1), 0, {}, start, {"message 魂魄结晶不可进行装备"}},
      {"a crystal onto a bag cell", 10, bag(2), bag(5), NMSG_C_GS_Item_MovePos,
       Cat({U64(3), U8(kBag), U16(2), U8(kBag), U16(5), U8(4)}), {"1 bag 0", "2 bag 1", "3 bag 5", "9 slot 0"}, {}},
      {"slot into the bag", 10, slot(0), bag(3), NMSG_C_GS_Item_MovePos,
       Cat({U64(9), U8(kWorn), U16(0), U8(kBag), U16(3), U8(4)}), {"1 bag 0", "2 bag 1", "3 bag 2", "9 bag 3"}, {}},
      {"bag onto bag", 10, bag(0), bag(1), NMSG_C_GS_Item_ChangePos,
       Cat({U64(1), U64(2), U8(kBag), U16(0), U8(kBag), U16(1), U8(4)}), {"2 bag 0", "1 bag 1", "3 bag 2", "9 slot 0"},
       {}},
      {"a locked slot", 10, bag(0), slot(2), 0, {}, start, {}},
      {"past the bag's capacity", 5, bag(0), bag(6), 0, {}, start, {}},
      {"an empty cell's drag", 10, bag(7), bag(0), 0, {}, start, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Set for each case because one needs a bag of five, in which cell 6 lies past the end.
    g_GameData.m_MingGeData.m_BagSize = c.bagSize;
    g_GameData.m_MingGeData.m_SoulBag = {Soul(1, kBag, 0, 1), Soul(2, kBag, 1, 2), Soul(3, kBag, 2, 3, 100)};
    Worn(0) = {Soul(9, kWorn, 0, 2)};
    // The lists were replaced directly, so bag and slots are redrawn before the drag starts.
    m_pDlg->RefreshBagPage();
    m_pDlg->RefreshEquipPanel();
    ClearLog();
    Drag(c.from, c.to);
    EXPECT_EQ(Layout(), c.layout);
    const auto sent = Sent();
    if (c.id == 0) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].m_nId, c.id);
      EXPECT_EQ(sent[0].m_Payload, c.sent);
    }
    EXPECT_EQ(Lines(m_Log, "message"), c.messages);
    // Whatever the outcome, no drag icon may stay visible; none at all is fine where nothing was
    // picked up.
    EXPECT_FALSE(m_pDlg->GetDragIcon() != nullptr && m_pDlg->GetDragIcon()->isVisible());
  }
}

// The tip's place depends on the panel tapped, 500 across for the bag and 600 for a slot, and not
// on the cell.
TEST_F(MingGeDlgTest, ATapShowsTheTipAtItsFixedPlaceAndSortAsksForTheBag) {
  Drag(m_pDlg->GetBagCell(0), m_pDlg->GetBagCell(0));
  EXPECT_EQ(SoulTip(*m_pUI), "tip 1 at 500,230");
  Drag(m_pDlg->GetSlot(0), m_pDlg->GetSlot(0));
  EXPECT_EQ(SoulTip(*m_pUI), "tip 9 at 600,230");
  // Each touch's end hides the tip before a tap shows it again.
  m_pDlg->gxTouchEnded(nullptr, nullptr);
  EXPECT_EQ(SoulTip(*m_pUI), "");
  // Taps send nothing, and the empty result also makes the sort's request the only one below.
  EXPECT_TRUE(Sent().empty());
  m_pDlg->OnSortClicked();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_Item_PanelSort);
  // The request carries just the panel to sort, without any souls.
  EXPECT_EQ(sent[0].m_Payload, U8(kBag));
}

// The fate dialog's tutorial on the UI root's guide and fate dialog: one
// step of three points on the dialog. The root is the fixture's, whose
// hooks stay the test's.
class MingGeTutorialTest : public MingGeDlgTest {
 protected:
  // The base fixture leaves the stage's dialog showing, so it is hidden first to bring the
  // background back to hidden. After that the root's own dialog is built and takes its place in
  // m_pDlg, as it is the one the guide opens.
  void SetUp() override {
    MingGeDlgTest::SetUp();
    m_pDlg->setVisible(false);
    ASSERT_EQ(dialogkit::Backdrop(*m_pUI), "hidden");
    m_pUI->BuildStep(36);
    m_pDlg = &m_pUI->m_UIMingGeDlg;
    ASSERT_NE(m_pDlg->GetSlot(1), nullptr);
    // Opens slot 1 on this dialog too; the test's second drag ends there.
    m_pDlg->RefreshOpenSlots();
    ClearLog();
  }

  // Written while the fixture is constructed, before SetUp. Its step number must equal the one
  // given to BuildStep.
  dialogkit::CTutorialTable m_Table{
      m_Stage.Resources(),
      {dialogkit::NewHandStepLine(CSmUIMingGeDlg::kGuideType, 36, 0,
                                  {"lifege/bt_compose", "lifege/bt_zhaohun", "lifege/pic_card"})}};
};

TEST_F(MingGeTutorialTest, ShowingRedrawsAndTheTutorialMovesOnForItsType) {
  CSmUINewHand& guide = m_pUI->m_UINewHand;
  guide.StartNewHand(CSmUIMingGeDlg::kGuideType);
  ASSERT_TRUE(m_pDlg->isVisible()) << "the guide opens its step's dialog";
  EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "small");
  // The background's own call to the bar, which stays up.
  EXPECT_EQ(m_Log, (Log{"bar shown checked"}));
  EXPECT_TRUE(dialogkit::IsCloseOnShownBar(*m_pUI));
  EXPECT_EQ(guide.GetCurName(), "lifege/bt_compose") << "the dialog shows the guide's first point";
  ClearLog();
  // Both cells are filled, so this swaps soul 2 with the crystal; a change inside the bag must not
  // move the guide on.
  Drag(m_pDlg->GetBagCell(1), m_pDlg->GetBagCell(2));
  EXPECT_EQ(guide.GetCurName(), "lifege/bt_compose") << "a move within the bag";
  // Soul 1 has attribute 1 and the worn soul attribute 2, so slot 1 accepts it, and putting it on
  // takes the guide to its second point.
  Drag(m_pDlg->GetBagCell(0), m_pDlg->GetSlot(1));
  EXPECT_EQ(guide.GetCurName(), "lifege/bt_zhaohun") << "a soul put on";
  // Shown by hand, so that closing the dialog has a tip to hide.
  m_pUI->m_UIMingGeTip.setVisible(true);
  ClearLog();
  m_pDlg->CloseDlg();
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "hidden");
  EXPECT_EQ(SoulTip(*m_pUI), "") << "the tip closes with the dialog";
  EXPECT_EQ(m_Log, (Log{"bar shown checked"})) << "the background's";
}

}  // namespace
}  // namespace roletest
