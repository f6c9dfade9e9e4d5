// The role window: its role index, figures, summary and slots, the slot
// taps, the page switches and the inspect window.
#include "game/dialogs/role/CSmUIRoleWnd.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/data/TextConvert.h"
#include "game/dialogs/heroes/CSmFashionDressDlg.h"
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"
#include "game/dialogs/role/CSmUIRoleEquipDlg.h"
#include "game/dialogs/role/tests/RoleFixture.h"
#include "game/dialogs/role/tests/StrengthenLayouts.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/ui/ItemQuality.h"
#include "gx/base/GxArray.h"
#include "gx/scene/GxScene.h"

namespace roletest {
namespace {

// Drives the role window through its public calls and through presses on its slots, then checks
// labels, figures, visibility and the log of outside calls. The window draws from the player
// record, the companion line-up and the item lists kept per panel and role index, so tests change
// those first and then set the role index or redraw. Tips, the strengthening frame and the main
// bar belong to a UI root, which a test makes only when it needs one. The inspect tests add a
// second window that draws another player's data beside the own one.
class RoleWndTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    m_pWnd = NewWindow();
  }
  // Three companions in the own line-up: 10 "Ah" level 5, 20 "Bo" level 12, 30 "Cy" level 30.
  void LineupOfThree() {
    AddBuddy(GetMyBuddyMng(), 10, "Ah", 5);
    AddBuddy(GetMyBuddyMng(), 20, "Bo", 12);
    AddBuddy(GetMyBuddyMng(), 30, "Cy", 30);
  }
  gx::GxNode* Slot(int s) { return m_pWnd->GetEquipGrid(s); }
  // The mark is a child of the slot in both states and only its visibility changes, so the lookup
  // must find it for a filled slot too.
  bool EmptyMarkShown(int s) { return Slot(s)->getChildByTag(CSmUIRoleWnd::kEmptyMarkTag)->isVisible(); }
  // Gives null when the page has no figure, which is why tests assert it before reading from it.
  gx::GxNode* Figure(CSmUIXMLBase* page) { return page->GetImage("pic_role")->getChildByTag(CSmUIRoleWnd::kFigureTag); }
  // Counts all children with the tag, since a lookup by tag returns one node and would hide an old
  // figure left beside the new one.
  static int FigureCount(CSmUIXMLBase* page) {
    int count = 0;
    for (gx::GxObject* child : *page->GetImage("pic_role")->getChildren()) {
      count += static_cast<gx::GxNode*>(child)->getTag() == CSmUIRoleWnd::kFigureTag ? 1 : 0;
    }
    return count;
  }
  // The clock moves before the press, so the delay is the gap since the preceding tap; by default
  // the tap comes at the current time.
  void Tap(int s, double afterSeconds = 0) {
    m_Stage.Clock().advance(afterSeconds);
    Press(m_pWnd, Slot(s));
  }
  // The UI root with the strengthening frame, whose three role panels draw
  // the slots the window draws.
  CSmUIEquipStrongDlg& RootFrame() {
    // The layouts and image sets must be in place before the root is made, because the frame is
    // expected to be built as soon as MakeRoot returns.
    WriteStrengthenFixtures(m_Stage.Resources());
    EXPECT_TRUE(m_Stage.LoadImagesets());
    CSmUIEquipStrongDlg& frame = MakeRoot({67}).m_UIEquipStrongDlg;
    // Not an ASSERT, which needs a void function; this one returns the frame.
    EXPECT_TRUE(frame.IsBuild());
    return frame;
  }
  static std::vector<CSmUIRoleEquipDlg*> Panels(CSmUIEquipStrongDlg& frame) {
    return {frame.GetEquipRefineDlg()->GetRoleEquipDlg(), frame.GetEquipComposeDlg()->GetRoleEquipDlg(),
            frame.GetEquipUpStarDlg()->GetRoleEquipDlg()};
  }

  CSmUIRoleWnd* m_pWnd = nullptr;
};

TEST_F(RoleWndTest, ALineupOfThreeShowsEachRoleWithItsNeighboursFigures) {
  LineupOfThree();
  // This number belongs to the player and not to a companion, so it must read 4321 at all three
  // indexes.
  m_Players.m_Own.m_CharInfo.m_CreditBoard.m_Value4 = 4321;
  CSmUIThreeScrollWnd& strip = m_pWnd->GetFigureStrip();
  const struct {
    int index;
    const char* name;
    const char* level;
    bool previous;
    bool next;
  } cases[] = {{0, "Ah", "5级", false, true}, {1, "Bo", "12级", true, true}, {2, "Cy", "30级", true, false}};
  // The ids are ten times the place counted from one, so index 1 must show the figure named
  // head20. At the ends the page without a neighbour is hidden.
  for (const auto& c : cases) {
    m_pWnd->SetAttrIndex(c.index);
    EXPECT_EQ(TextOf(m_pWnd->GetLabel("lab_ren_mingche")), c.name) << c.index;
    EXPECT_EQ(TextOf(m_pWnd->GetLabel("lab_dengji")), c.level) << c.index;
    EXPECT_EQ(TextOf(m_pWnd->GetWndAttr()->GetLabelBMFont("lab_shuzi")), "4321");
    EXPECT_EQ(strip.GetPreShowWnd()->isVisible(), c.previous) << c.index;
    EXPECT_EQ(strip.GetNextShowWnd()->isVisible(), c.next) << c.index;
    gx::GxNode* figure = Figure(strip.GetCurShowWnd());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getName(), "head" + std::to_string((c.index + 1) * 10)) << "named by the card head";
  }
  // The loop ends on index 2, so the call without an argument answers for the shown role, 30,
  // while an explicit 0 still answers for the first.
  EXPECT_EQ(m_pWnd->GetBuddyExcelID(), 30);
  EXPECT_EQ(m_pWnd->GetBuddyExcelID(0), 10);
  EXPECT_EQ(m_pWnd->GetBuddyName(), "Cy");
}

// Every redraw puts a new figure on each page, built from the player's
// record as it is now, whatever changed.
TEST_F(RoleWndTest, EveryRedrawBuildsTheFiguresAnewFromThePlayersRecord) {
  LineupOfThree();
  // The middle role is the one with a neighbour on both sides, so all three pages carry a figure
  // to check.
  m_pWnd->SetAttrIndex(1);
  SActCharacterInfo& look = m_Players.m_Own.m_CharInfo;
  // The changes add up, since they write to the same record. The first row changes nothing, which
  // shows that even then the figures are rebuilt.
  const struct {
    const char* change;
    std::function<void()> apply;
  } cases[] = {{"nothing", [] {}},
               {"the level", [&] { look.m_Level = 30; }},
               {"the sex", [&] { look.m_Sex = 2; }},
               {"the profession", [&] { look.m_ZhiYe = 3; }},
               {"the dress", [&] { look.m_ModelValue = 5; }}};
  CSmUIThreeScrollWnd& strip = m_pWnd->GetFigureStrip();
  for (const auto& c : cases) {
    // A kept figure would keep the mark; a new one comes unmarked.
    for (CSmUIXMLBase* page : {strip.GetPreShowWnd(), strip.GetCurShowWnd(), strip.GetNextShowWnd()}) {
      Figure(page)->setScale(0.5f);
    }
    c.apply();
    m_pWnd->RefreshEquipPanel();
    for (CSmUIXMLBase* page : {strip.GetPreShowWnd(), strip.GetCurShowWnd(), strip.GetNextShowWnd()}) {
      ASSERT_NE(Figure(page), nullptr) << c.change;
      EXPECT_EQ(Figure(page)->getScale(), 1.0f) << c.change;
      EXPECT_EQ(FigureCount(page), 1) << c.change << ": the old figure is gone";
    }
  }
}

TEST_F(RoleWndTest, TheRoleIndexIsClampedToTheLineupAndAnEmptyLineupIsNoRole) {
  // Six companions make 5 the last index: 9 is cut to 5 and -3 raised to 0, while 2 and 5 stay.
  for (uint32_t id = 1; id <= 6; ++id) AddBuddy(GetMyBuddyMng(), id, "x", 1);
  const struct {
    int given;
    int stored;
  } cases[] = {{9, 5}, {-3, 0}, {2, 2}, {5, 5}};
  for (const auto& c : cases) {
    m_pWnd->SetAttrIndex(c.given);
    EXPECT_EQ(m_pWnd->GetRoleAttrIndex(), c.stored) << c.given;
  }
  // The axe belongs to role index 1 and fills slot 0, so the empty mark expected later can come
  // only from the redraw without a role.
  GetItemCenter()->GetItemList(kItemPanel_Equip, 1).push_back(Equip(7, 0, 2, "Axe"));
  m_pWnd->SetAttrIndex(1);
  ASSERT_FALSE(EmptyMarkShown(0));
  // A text written by hand shows whether the window drew: a redraw of the companion would replace
  // it with x.
  SetLabelText(m_pWnd->GetLabel("lab_ren_mingche"), "%s", "kept");
  // Only the count is lowered, so raising it again below brings back the first companions without
  // adding them anew.
  GetMyBuddyMng()->GetLineupInfoW().m_Count = 0;
  m_pWnd->SetAttrIndex(3);
  EXPECT_EQ(m_pWnd->GetRoleAttrIndex(), -1);
  EXPECT_EQ(TextOf(m_pWnd->GetLabel("lab_ren_mingche")), "kept") << "nothing drawn";
  // Without a role the queries answer with their own "none" values instead of reading a place in
  // the line-up.
  EXPECT_EQ(m_pWnd->GetRoleGridIndex(), SGodLineupSInfo::kNone);
  EXPECT_EQ(m_pWnd->GetBuddyExcelID(), -1);
  EXPECT_EQ(m_pWnd->GetBuddyName(), "");
  EXPECT_EQ(m_pWnd->GetItemByPos_EquipPanel(0), nullptr);
  // The line-up comes back: the old -1 is still no role until the index is
  // taken again; a redraw shows no companion for it and empty slots.
  GetMyBuddyMng()->GetLineupInfoW().m_Count = 2;
  m_pWnd->RefreshEquipPanel();
  EXPECT_EQ(TextOf(m_pWnd->GetLabel("lab_ren_mingche")), "kept");
  EXPECT_TRUE(EmptyMarkShown(0)) << "the place's item is not drawn";
  // Takes the stored -1 again and clamps it into the line-up of two, which makes it 0 and draws
  // that companion.
  m_pWnd->UpdateAttrIndex();
  EXPECT_EQ(m_pWnd->GetRoleAttrIndex(), 0);
  EXPECT_EQ(TextOf(m_pWnd->GetLabel("lab_ren_mingche")), "x");
}

TEST_F(RoleWndTest, SlotsShowTheWornItemsInTheirQualityColoursAndMarkTheEmptyOnes) {
  LineupOfThree();
  std::vector<SGLItemInfo>& worn = GetItemCenter()->GetItemList(kItemPanel_Equip, 0);
  // The arguments are item id, slot, quality and name: item 1 in slot 0 with quality 2.
  worn.push_back(Equip(1, 0, 2, "Sword"));
  worn.push_back(Equip(2, 3, 5, "Ring"));
  // Set on the ring, the last item at this point. It is cleared although a later item then takes
  // over slot 3, so the redraw handles the ring as well.
  worn.back().m_BetterThanEquipped = true;
  worn.push_back(Equip(3, 5, 4, ""));
  worn.push_back(Equip(4, 3, 6, "Later"));  // the same slot: the later one stays
  m_pWnd->RefreshEquipPanel();
  EXPECT_EQ(TextOf(m_pWnd->GetEquipName(0)), "Sword");
  EXPECT_EQ(TextOf(m_pWnd->GetEquipName(3)), "Later");
  EXPECT_EQ(TextOf(m_pWnd->GetEquipName(5)), "") << "an item without a name";
  EXPECT_EQ(TextOf(m_pWnd->GetEquipName(1)), "");
  const gx::_gxColor3B sword = m_pWnd->GetEquipName(0)->getColor();
  const gx::_gxColor3B green = GetQualityColor(2);
  EXPECT_EQ(std::tie(sword.r, sword.g, sword.b), std::tie(green.r, green.g, green.b));
  EXPECT_FALSE(worn[1].m_BetterThanEquipped) << "the mark is cleared once drawn";
  for (int s = 0; s < CSmUIRoleWnd::kSlotCount; ++s) {
    // The mark depends on an item being there and not on its name: slot 5 holds a nameless item
    // and must not look empty.
    EXPECT_EQ(EmptyMarkShown(s), s != 0 && s != 3 && s != 5) << s;
  }
}

TEST_F(RoleWndTest, TheStrengtheningFramesPanelsDrawTheSameSlots) {
  LineupOfThree();
  CSmUIEquipStrongDlg& frame = RootFrame();
  std::vector<SGLItemInfo>& worn = GetItemCenter()->GetItemList(kItemPanel_Equip, 0);
  worn.push_back(Equip(2, 3, 5, "Ring"));
  worn.push_back(Equip(4, 3, 6, "Later"));  // the same slot: the later one stays
  // The panels are not called here; redrawing the window must reach all three through the root, so
  // the frame has to exist before this.
  m_pWnd->RefreshEquipPanel();
  for (CSmUIRoleEquipDlg* panel : Panels(frame)) {
    EXPECT_EQ(TextOf(panel->GetGridName(3)), "Later");
    EXPECT_FALSE(panel->GetEquipGrid(3)->getChildByTag(CSmUIRoleEquipDlg::kEmptyMarkTag)->isVisible());
    EXPECT_TRUE(panel->GetEquipGrid(1)->getChildByTag(CSmUIRoleEquipDlg::kEmptyMarkTag)->isVisible());
  }
}

TEST_F(RoleWndTest, AnEquipmentChangeRedrawsOnlyTheShownRolesSlot) {
  LineupOfThree();
  CSmUIEquipStrongDlg& frame = RootFrame();
  m_pWnd->SetAttrIndex(1);
  const SGLItemInfo helmet = Equip(8, 1, 3, "Helm");
  // Drops what was logged up to here, so the empty log below speaks only for the two updates.
  ClearLog();
  // Roles 0 and 2 are the neighbours of the shown role 1, so their changes must touch neither the
  // window nor the panels.
  m_pWnd->UpdateEquipSlot(helmet, 0, false);
  m_pWnd->UpdateEquipSlot(helmet, 2, false);
  EXPECT_TRUE(m_Log.empty());
  EXPECT_EQ(TextOf(m_pWnd->GetEquipName(1)), "");
  for (CSmUIRoleEquipDlg* panel : Panels(frame)) EXPECT_EQ(TextOf(panel->GetGridName(1)), "");
  // The helmet is handed over directly and never put in an item list, so the slot is drawn from
  // the argument itself.
  m_pWnd->UpdateEquipSlot(helmet, 1, false);
  EXPECT_EQ(TextOf(m_pWnd->GetEquipName(1)), "Helm");
  EXPECT_FALSE(EmptyMarkShown(1));
  for (CSmUIRoleEquipDlg* panel : Panels(frame)) EXPECT_EQ(TextOf(panel->GetGridName(1)), "Helm") << "the frame's too";
  // With true as the last argument the same item is taken away: the name is emptied and the mark
  // returns.
  m_pWnd->UpdateEquipSlot(helmet, 1, true);
  EXPECT_EQ(TextOf(m_pWnd->GetEquipName(1)), "");
  EXPECT_TRUE(EmptyMarkShown(1));
}

TEST_F(RoleWndTest, ASecondTapWithin700MsTakesTheItemOff) {
  LineupOfThree();
  CSmUIBase& ui = MakeRootWithTips();
  const std::vector<SGLItemInfo> worn = {Equip(5, 2, 3, "Coat"), Equip(6, 4, 3, "Chain")};
  std::vector<SGLItemInfo>& wornList = GetItemCenter()->GetItemList(kItemPanel_Equip, 0);
  std::vector<SGLItemInfo>& bag = GetItemCenter()->GetItemList(kItemPanel_Bag, 0);
  // The local copy stays untouched, so the live list can be filled from it again after an item has
  // been taken off.
  wornList = worn;
  // The size is kept by the item center, so it is saved here and put back at the end; the checks
  // between are not fatal and cannot skip that.
  const unsigned savedBagSize = GetItemCenter()->GetMaxItemNum();
  GetItemCenter()->SetBagSize(4);  // room for what is taken off
  m_pWnd->SetAttrIndex(0);
  const struct {
    const char* what;
    std::vector<std::pair<int, double>> taps;  // slot, seconds after the last tap
    Log tips;
  } cases[] = {
      {"699 ms", {{2, 0}, {2, 0.699}}, {"tip of 5", "take off 5"}},
      {"700 ms", {{2, 0}, {2, 0.700}}, {"tip of 5", "tip of 5"}},
      {"another slot between", {{2, 0}, {4, 0.1}, {2, 0.1}}, {"tip of 5", "tip of 6", "tip of 5"}},
      {"after a double tap", {{2, 0}, {2, 0.1}, {2, 0.1}}, {"tip of 5", "take off 5", "tip of 5"}},
      {"an empty slot starts the timer", {{1, 0}, {1, 0.2}}, {}},
  };
  // The limit is exclusive: 699 ms takes the item off, 700 ms describes it again. A tap on slot 4
  // breaks the pair, though slot 2 is tapped again after 0.2 s. A take-off uses the pair up, so a
  // third tap 0.1 s later starts a new one.
  for (const auto& c : cases) {
    // Longer than 700 ms, so the last tap of one row cannot pair with the first of the next.
    m_Stage.Clock().advance(5);  // apart from the case before
    Log shown;
    for (const auto& [slot, after] : c.taps) {
      Tap(slot, after);
      // An item taken off went to the bag; it is worn again for the next tap.
      if (wornList.size() < worn.size()) {
        // The bag is the evidence of a take-off: the worn list has shrunk and the bag holds what
        // left it.
        for (const SGLItemInfo& item : bag) shown.push_back("take off " + std::to_string(item.m_ItemID));
        wornList = worn;
        // Emptied so that the next take-off does not report this item a second time.
        bag.clear();
      }
      // Read after each tap, so a tip still found open after a take-off would add an entry and
      // fail the row.
      if (!ShownTip(ui).empty()) shown.push_back(ShownTip(ui));
    }
    EXPECT_EQ(shown, c.tips) << c.what;
  }
  bag.clear();
  GetItemCenter()->SetBagSize(savedBagSize);
}

TEST_F(RoleWndTest, TheFashionSlotOpensTheDressDialogAndTheLastSlotTellsItIsComing) {
  LineupOfThree();
  StandOnTown();
  CSmUIBase& ui = MakeRoot();
  CSmFashionDressDlg& dress = ui.m_FashionDressDlg;
  // Hidden first, so that its being visible later can come only from the tap.
  dress.setVisible(false);
  m_pWnd->ShowRolePage();
  Tap(6);
  // The dialog remembers the page it was opened from, and the role window hides itself meanwhile.
  // The bag page below must give the other back type.
  EXPECT_EQ(dress.GetBackType(), CSmFashionDressDlg::kBackRolePage);
  EXPECT_TRUE(dress.isVisible());
  EXPECT_FALSE(m_pWnd->isVisible());
  dress.setVisible(false);
  m_pWnd->ShowBagPage();
  Tap(6);
  EXPECT_EQ(dress.GetBackType(), CSmFashionDressDlg::kBackBagPage);
  EXPECT_TRUE(dress.isVisible());
  ClearLog();
  Tap(7);
  // The notice goes to the tip line and not through the message box, which would leave an entry in
  // the log.
  EXPECT_EQ(dialogkit::TipLine(ui), "神器系统即将来袭，要一起奋战呦！");
  EXPECT_TRUE(m_Log.empty());
}

TEST_F(RoleWndTest, PageSwitchesShowTheirPagesOverTheSmallBackground) {
  CSmUIBase& ui = MakeRoot();
  const struct {
    std::function<void(CSmUIRoleWnd*)> show;
    bool ren, bao, package, attr, foster;
  } cases[] = {{[](CSmUIRoleWnd* wnd) { wnd->ShowRolePage(); }, true, false, false, true, false},
               {[](CSmUIRoleWnd* wnd) { wnd->ShowBagPage(); }, false, true, true, false, false},
               {[](CSmUIRoleWnd* wnd) { wnd->ShowFosterPage(); }, true, false, false, false, true}};
  for (const auto& c : cases) {
    // The root's toggle tapped as Close, a plain toggle again.
    if (ui.m_UIMainUp.IsCloseShown()) ui.m_UIMainUp.OnMainMenu();
    ClearLog();
    c.show(m_pWnd);
    EXPECT_TRUE(m_pWnd->isVisible());
    EXPECT_EQ(m_pWnd->GetImage("pic_Ren")->isVisible(), c.ren);
    EXPECT_EQ(m_pWnd->GetImage("pic_Bao")->isVisible(), c.bao);
    // The summary belongs to all three pages, unlike the attribute, refining and bag parts, which
    // come and go with them.
    EXPECT_TRUE(m_pWnd->GetWndAttr()->isVisible());
    EXPECT_EQ(m_pWnd->FindWnd("wnd_package")->isVisible(), c.package);
    EXPECT_EQ(m_pWnd->GetAttrPage().isVisible(), c.attr);
    EXPECT_EQ(m_pWnd->GetFosterPage().isVisible(), c.foster);
    EXPECT_FALSE(m_pWnd->GetMenuItem("close_bt")->isVisible());
    EXPECT_EQ(dialogkit::Backdrop(ui), "small");
    // The background's own call, which leaves the bar up.
    EXPECT_EQ(Lines(m_Log, "b"), (Log{"bar shown checked"}));
    EXPECT_TRUE(ui.m_UIMainUp.IsCloseShown()) << "the bar's toggle is the window's Close";
  }
  ClearLog();
  // Both tips are put up by hand to show that closing the window takes them down with it.
  ui.m_UIEquipTip.setVisible(true);
  ui.m_UIItemTip.setVisible(true);
  m_pWnd->CloseDlg();
  EXPECT_FALSE(m_pWnd->isVisible());
  EXPECT_FALSE(ui.m_UIEquipTip.isVisible());
  EXPECT_FALSE(ui.m_UIItemTip.isVisible());
  EXPECT_EQ(dialogkit::Backdrop(ui), "hidden");
  EXPECT_EQ(m_Log, (Log{"bar shown checked"}));
}

TEST_F(RoleWndTest, AnUnbuiltWindowSwitchesNoPage) {
  // Added to the stage but never built, so the page calls must return before they show the window
  // or reach for its parts.
  auto* unbuilt = m_Stage.Add<CSmUIRoleWnd>(2);
  unbuilt->setVisible(false);
  unbuilt->ShowRolePage();
  unbuilt->ShowFosterPage();
  EXPECT_FALSE(unbuilt->isVisible());
}

// Puts an inspecting window beside the own one. The inspected player needs a record under the id
// given to the window, here 99, and a companion in the check manager; the own line-up stays empty
// unless a test fills it.
class InspectWndTest : public RoleWndTest {
 protected:
  void SetUp() override {
    RoleWndTest::SetUp();
    m_pCheck = NewWindow(true);
    SActPlayerInfo& other = m_Players.m_Others[99];
    other.m_CharInfo.m_GlobalID = 99;
    other.m_CharInfo.m_CreditBoard.m_Value4 = 777;
    AddBuddy(GetCheckBuddyMng(), 40, "Other", 40);
    m_pCheck->SetCheckPlayerID(99);
  }
  CSmUIRoleWnd* m_pCheck = nullptr;
};

TEST_F(InspectWndTest, ShowsTheInspectedPlayersRoleAndEquipmentReadOnly) {
  CSmUIBase& ui = MakeRootWithTips();
  ui.m_FashionDressDlg.setVisible(false);
  GetItemCenter()->GetItemList(kItemPanel_CheckEquip, 0).push_back(Equip(11, 0, 3, "Axe"));
  // Lies in the same slot and role index as the axe, but in the own panel's list, so a window
  // reading the wrong panel would show Mine.
  GetItemCenter()->GetItemList(kItemPanel_Equip, 0).push_back(Equip(12, 0, 3, "Mine"));
  AddBuddy(GetMyBuddyMng(), 10, "Ah", 5);
  EXPECT_EQ(m_pCheck->GetCurPanel(), 25);
  EXPECT_EQ(m_pCheck->GetCurBuddyMng(), GetCheckBuddyMng());
  m_pCheck->ShowRolePage();
  m_pCheck->RefreshEquipPanel();
  EXPECT_EQ(TextOf(m_pCheck->GetLabel("lab_ren_mingche")), "Other");
  EXPECT_EQ(TextOf(m_pCheck->GetWndAttr()->GetLabelBMFont("lab_shuzi")), "777");
  EXPECT_EQ(TextOf(m_pCheck->GetEquipName(0)), "Axe");
  EXPECT_TRUE(m_pCheck->GetMenuItem("close_bt")->isVisible());
  // Unlike the own window, which leaves the bar up, the inspecting one ends with the bar hidden.
  EXPECT_EQ(Lines(m_Log, "bar"), (Log{"bar shown checked", "bar hidden"}));
  EXPECT_TRUE(ui.m_UIMainUp.IsCloseShown()) << "the bar's toggle is a Close too";
  // The fashion slot is an ordinary slot here, and tips are view only.
  Press(m_pCheck, m_pCheck->GetEquipGrid(0));
  EXPECT_EQ(ShownTip(ui), "tip of 11 view");
  // Slot 6 is empty here, so the press must leave no tip, not even that of the axe. The back type
  // below shows that the dress dialog was never opened.
  Press(m_pCheck, m_pCheck->GetEquipGrid(6));
  EXPECT_EQ(ShownTip(ui), "");
  EXPECT_EQ(ui.m_FashionDressDlg.GetBackType(), CSmFashionDressDlg::kBackNone);
  EXPECT_FALSE(ui.m_FashionDressDlg.isVisible());
  EXPECT_TRUE(m_pCheck->isVisible());
}

TEST_F(InspectWndTest, ADoubleTapOnAnInspectedSlotOnlyDescribesTheItem) {
  CSmUIBase& ui = MakeRootWithTips();
  GetItemCenter()->GetItemList(kItemPanel_CheckEquip, 0).push_back(Equip(11, 0, 3, "Axe"));
  m_pCheck->ShowRolePage();
  Press(m_pCheck, m_pCheck->GetEquipGrid(0));
  EXPECT_EQ(ShownTip(ui), "tip of 11 view");
  // Well within the 700 ms that would take an item off in the own window.
  m_Stage.Clock().advance(0.1);
  Press(m_pCheck, m_pCheck->GetEquipGrid(0));
  EXPECT_EQ(ShownTip(ui), "tip of 11 view") << "described again, not taken off";
  EXPECT_EQ(GetItemCenter()->GetItemList(kItemPanel_CheckEquip, 0).size(), 1u);
}

TEST_F(InspectWndTest, WithoutTheInspectedRecordNothingIsDrawn) {
  // No player record is stored under 5, while the check manager still holds its companion. The
  // missing record alone must stop the drawing.
  m_pCheck->SetCheckPlayerID(5);
  SetLabelText(m_pCheck->GetLabel("lab_ren_mingche"), "%s", "kept");
  m_pCheck->RefreshEquipPanel();
  EXPECT_EQ(TextOf(m_pCheck->GetLabel("lab_ren_mingche")), "kept");
}

// The board and the arena are the UI root's.
TEST_F(InspectWndTest, HidingEitherWindowReopensTheBoardOrArenaThatOpenedTheInspection) {
  dialogkit::CTestRoot root(m_Stage.Stage(), m_Stage.Scene());
  const struct {
    bool board, arena;
    bool hideOwn;
  } cases[] = {{true, false, true}, {false, true, false}, {true, true, false}, {false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.board << c.arena << c.hideOwn);
    // Rows before may have reopened these windows, so both are hidden again before the flags are
    // set.
    root->m_UICreditBaord.setVisible(false);
    root->m_UIGymkhana.setVisible(false);
    // The flags are set on the inspecting window in all rows, even where the own window is the one
    // hidden, so hiding either must act on them.
    m_pCheck->SetNeedBackBoardWnd(c.board);
    m_pCheck->SetNeedBackGymkhanaWnd(c.arena);
    (c.hideOwn ? m_pWnd : m_pCheck)->setVisible(false);
    EXPECT_EQ(root->m_UICreditBaord.isVisible(), c.board);
    EXPECT_EQ(root->m_UIGymkhana.isVisible(), c.arena);
    // The request is used up once served, so hiding a window again would not reopen the board or
    // the arena. The last row, with neither flag set, opens nothing.
    EXPECT_FALSE(m_pCheck->IsNeedBackBoardWnd());
    EXPECT_FALSE(m_pCheck->IsNeedBackGymkhanaWnd());
  }
}

}  // namespace
}  // namespace roletest
