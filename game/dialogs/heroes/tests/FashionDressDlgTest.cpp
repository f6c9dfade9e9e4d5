// The fashion-dress dialog: the dresses of the own profession, the dress
// worn chosen on opening, a touched dress previewed or put on, the bonus the
// VIP level gives, the way back on closing and the figures kept by dress.
#include "game/dialogs/heroes/CSmFashionDressDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/CFashionDressTable.h"
#include "game/dialogs/heroes/tests/HeroDialogFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/RootHeroDialogs.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/MapFiles.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTouchDriver.h"

namespace roletest {
namespace {

using nettest::CTagged;

std::vector<SWnd> FashionLayout() {
  // lin_2 spans the whole row and marks the chosen dress; gol1 and the label lie over it.
  SWnd row = Plain("dress_row", 0, 0, 300, 80,
                   {Image("lin_2", 0, 0, 300, 80, "set:T image:white"), Button("gol1", 10, 10, 70, 70),
                    Text("lab_mingcheng", 90, 20, 280, 60)});
  std::vector<SWnd> right = {Image("3d_role", 20, 20, 260, 300), Text("lab_taozhuang", 20, 310, 400, 340)};
  const char* labels[] = {"lab_gongji", "lab_fangyu", "lab_mingzhong", "lab_shanbi", "lab_renxing", "lab_renxing1",
                          "lab_ming"};
  // The seven labels stand 24 apart, from 350 for the first to 494 for the last. They end at x
  // 200, clear of the button that starts at 300.
  for (int i = 0; i < 7; ++i) right.push_back(Text(labels[i], 20, 350 + i * 24, 200, 372 + i * 24));
  right.push_back(Button("bt_shizhuang", 300, 480, 440, 530));
  return {Plain("shizhuang", 0, 0, 900, 600,
                {dialog_test::List("ScrollItems", 10, 10, 320, 420, row), Button("bt_close", 850, 0, 900, 50),
                 Plain("fram_right", 400, 0, 880, 540, right)})};
}

// Id, profession, VIP level, then up to two bonuses (kind, value).
std::string DressRow(int id, int profession, int vip, std::vector<int> bonuses) {
  std::string line = std::to_string(id) + "\t" + std::to_string(profession) + "\t" + std::to_string(vip) + "\t" +
                     std::to_string(100 + id) + "\t1\t" + std::to_string(id % 5) + "\t0";
  // Fills up to ten pairs of kind and value, with -1 for what was not given. The list must not
  // hold more than 20 numbers, as the rest would be cut off.
  bonuses.resize(20, -1);
  // Even places are kinds and odd places are values. A missing kind stays -1 while a missing value
  // becomes 0, so {1, 20} is written as 1, 20 and then nine pairs of -1 and 0.
  for (int i = 0; i < 20; ++i) line += "\t" + std::to_string(i % 2 == 1 && bonuses[i] == -1 ? 0 : bonuses[i]);
  return line + "\r\n";
}

class FashionDressDlgTest : public HeroDialogTest {
 protected:
  void SetUp() override {
    HeroDialogTest::SetUp();
    const TempFolder& files = m_Stage.Resources();
    dialogkit::WriteLayout(files, "ui_ShiZhuangGuanLi.layout", FashionLayout());
    // Profession 1: VIP 0, 2 and 5 (a second VIP-2 dress is dropped);
    // profession 2: one dress; profession 3: six.
    std::string rows = DressRow(1, 1, 0, {1, 10}) + DressRow(2, 1, 2, {1, 20, 3, 5}) +
                       DressRow(3, 1, 5, {1, 50, 7, 9}) + DressRow(4, 1, 2, {1, 99}) + DressRow(5, 2, 0, {});
    // Ids 10 to 15 get VIP levels 0 to 5, so in this profession the position in the list equals
    // the level.
    for (int i = 0; i < 6; ++i) rows += DressRow(10 + i, 3, i, {});
    files.write("Images/god_res/dataTable/FashionDress.tx_", rows);
    GetFashionDressTable().LoadTableFile("Images/god_res/dataTable/FashionDress.txt");
    WriteTownMap(files);
    m_Stage.Scene()->addChild(m_pScene, -1);
    // The map has to be entered before Stand attaches the own figure to the scene.
    ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0));
    // The VIP level is global and Open changes it, so TearDown puts this value back for the tests
    // that follow.
    m_SavedVip = g_GameData.m_sVipInfo.m_VipLevel;
    m_pRole = NewWindow();
    m_pUI = &MakeRoot();
    m_pDlg = m_Stage.Add<CSmFashionDressDlg>(10);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->setVisible(false);
  }
  void TearDown() override {
    g_GameData.m_sVipInfo.m_VipLevel = m_SavedVip;
    GetFashionDressTable().Clear();
    // The scene belongs to the base fixture, so it is taken off the stage without cleanup and
    // before the base tears down.
    m_pScene->removeFromParentAndCleanup(false);
    HeroDialogTest::TearDown();
  }
  // The own figure of a profession stands on the map, wearing the dress.
  CSmPlayer* Stand(int profession, int worn) {
    // The dress is kept in two places, on the figure and in the own character's record. Both are
    // set here, and the tests check both after a touch.
    CSmPlayer* self = CSmPlayer::create();
    self->BuildPlayer(1, profession, "Me", worn, false);
    self->setTag(501);
    m_pScene->AttachSelfPlayer(self, -1);
    m_Players.m_Own.m_CharInfo.m_ModelValue = worn;
    return self;
  }
  void Open(int vipLevel) {
    // The level must be set before the dialog is shown, since showing works out the best dress
    // from it. The log and the requests of opening are then dropped.
    g_GameData.m_sVipInfo.m_VipLevel = static_cast<uint8_t>(vipLevel);
    m_pDlg->ShowDlg(true);
    ClearLog();
    Sent();
  }
  void Touch(unsigned row) {
    CSmTableView* table = m_pDlg->GetListWnd()->GetTableView();
    // Calls the table's touch handler directly with the cell, so no finger position or scrolling
    // is involved.
    m_pDlg->tableCellTouched(table, table->cellAtIndex(row));
  }
  CSmUIXMLBase* Cell(unsigned row) { return dialogkit::CellWindow(m_pDlg->GetListWnd(), row); }
  std::string Right(const char* label) { return m_pDlg->GetWindow("fram_right")->GetLabel(label)->getString(); }
  gx::GxMenuItem* RefiningButton() { return m_pDlg->GetWindow("fram_right")->GetMenuItem("bt_shizhuang"); }
  gx::GxNode* Figure() { return m_pDlg->GetWindow("fram_right")->FindWnd("3d_role")->getChildByTag(CSmFashionDressDlg::kFigureTag); }

  CSmFashionDressDlg* m_pDlg = nullptr;
  CSmUIRoleWnd* m_pRole = nullptr;
  CSmUIBase* m_pUI = nullptr;
  uint8_t m_SavedVip = 0;
};

TEST_F(FashionDressDlgTest, ListsTheOwnProfessionsDressesByVipLevelKeepingTheFirstOfALevel) {
  Stand(1, 1);
  m_pDlg->BuildDressList();
  // The map goes from VIP level to dress id. Dresses 2 and 4 both ask for level 2, and the first
  // one read stays.
  EXPECT_EQ(m_pDlg->GetDressList(), (std::map<int, int>{{0, 1}, {2, 2}, {5, 3}}));
  EXPECT_EQ(m_pDlg->GetDressIdAt(2), 3);
  EXPECT_EQ(m_pDlg->GetDressIdAt(3), 0) << "past the list";
  // The old figure has to go before another profession stands on the map, because the list follows
  // the profession of the own figure.
  m_pScene->GetSelfPlayer()->removeFromParentAndCleanup(true);
  Stand(2, 5);
  m_pDlg->BuildDressList();
  EXPECT_EQ(m_pDlg->GetDressList(), (std::map<int, int>{{0, 5}}));
}

TEST_F(FashionDressDlgTest, AtVipThreeTheBonusIsTheVipTwoDressesAndTheVipFiveDressIsOnlyTried) {
  CSmPlayer* self = Stand(1, 1);
  Open(3);
  // Of the levels 0, 2 and 5, level 2 is the highest that VIP 3 reaches, so dress 2 gives the
  // bonus. Index 0 is still selected, as dress 1 is the one worn.
  EXPECT_EQ(m_pDlg->GetBestDressId(), 2);
  EXPECT_EQ(m_pDlg->GetSelectedIndex(), 0);
  EXPECT_EQ(Right("lab_taozhuang"), "当前时装属性加成:");
  // Dress 2 has the pairs (1, 20) and (3, 5): kind 1 goes to lab_gongji and kind 3 to lab_fangyu.
  // Kind 7 goes to lab_mingzhong, which dress 2 lacks and dress 3 fills with 9.
  EXPECT_EQ(Right("lab_gongji"), "+20") << "the worn VIP-0 dress gives the VIP-2 bonus";
  EXPECT_EQ(Right("lab_fangyu"), "+5");
  EXPECT_EQ(Right("lab_mingzhong"), "+0");
  EXPECT_TRUE(Cell(0)->FindWnd("lin_2")->isVisible());
  EXPECT_EQ(Cell(1)->GetLabel("lab_mingcheng")->getColor().g, 232);

  // Row 2 is dress 3, which asks for VIP 5. It becomes the selected dress and its bonuses are
  // shown, but nothing is sent, and the figure on the map and the record keep dress 1.
  Touch(2);
  EXPECT_TRUE(Sent().empty()) << "above the VIP level";
  EXPECT_EQ(self->GetFashionDressID(), 1);
  EXPECT_EQ(m_Players.m_Own.m_CharInfo.m_ModelValue, 1);
  EXPECT_EQ(m_pDlg->GetSelectedDressId(), 3);
  EXPECT_EQ(Right("lab_taozhuang"), "VIP5级时装属性加成(试用不享有加成):");
  EXPECT_EQ(m_pDlg->GetWindow("fram_right")->GetLabel("lab_taozhuang")->getColor().r, 226);
  EXPECT_EQ(Right("lab_gongji"), "+50");
  EXPECT_EQ(Right("lab_mingzhong"), "+9");
  EXPECT_FALSE(Cell(0)->FindWnd("lin_2")->isVisible());
  EXPECT_TRUE(Cell(2)->FindWnd("lin_2")->isVisible());

  // Row 1 is dress 2, within the player's level, so its id is sent. The figure and the record
  // change at once, without waiting for an answer.
  Touch(1);
  const std::vector<dialogkit::SSentMsg> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_Item_ChangeFashionDress);
  EXPECT_EQ(sent[0].m_Payload, CTagged().Int(2).Get());
  EXPECT_EQ(self->GetFashionDressID(), 2);
  EXPECT_EQ(m_Players.m_Own.m_CharInfo.m_ModelValue, 2);
  EXPECT_EQ(Right("lab_taozhuang"), "当前时装属性加成:");
}

TEST_F(FashionDressDlgTest, CellsPastTheDressesAreEmptyAndInert) {
  // Profession 2 has the single dress 5, so row 3 is a cell that exists but has no dress behind
  // it.
  Stand(2, 5);
  Open(9);
  EXPECT_EQ(m_pDlg->GetListWnd()->GetCellCount(), CSmFashionDressDlg::kCellCount);
  EXPECT_EQ(std::string(Cell(3)->GetLabel("lab_mingcheng")->getString()), "");
  Touch(3);
  EXPECT_TRUE(Sent().empty());
  // A touch on an empty cell must not move the choice either: dress 5 stays selected and worn.
  EXPECT_EQ(m_pDlg->GetSelectedDressId(), 5);
  EXPECT_EQ(m_Players.m_Own.m_CharInfo.m_ModelValue, 5);
}

TEST_F(FashionDressDlgTest, OpeningChoosesTheWornDresssCellUpToTheFifth) {
  const struct {
    int worn;
    int index;
  } cases[] = {{10, 0}, {12, 2}, {14, 4}, {15, 0}, {99, 0}};
  Stand(3, 10);
  for (const auto& c : cases) {
    // The figure keeps wearing dress 10 throughout; changing the record alone is enough to move
    // the choice, so opening reads the worn dress from the record.
    m_Players.m_Own.m_CharInfo.m_ModelValue = c.worn;
    Open(0);
    EXPECT_EQ(m_pDlg->GetSelectedIndex(), c.index) << c.worn;
    EXPECT_EQ(m_pDlg->GetSelectedDressId(), c.worn);
  }
}

// With or without the own figure the dialog opens over the large
// background with the bar's Close; without the figure no dress is listed.
TEST_F(FashionDressDlgTest, OpeningShowsTheBarAndTheLargeBackgroundWithOrWithoutTheOwnFigure) {
  // The round without a figure has to come first, since Stand leaves its figure on the map.
  for (bool figure : {false, true}) {
    SCOPED_TRACE(figure);
    if (figure) Stand(1, 1);
    // Hiding first gives both rounds the same start, and the log is emptied afterwards so that it
    // holds the opening alone.
    m_pDlg->ShowDlg(false);
    m_Log.clear();
    m_pDlg->ShowDlg(true);
    EXPECT_TRUE(m_pDlg->isVisible());
    EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "large");
    // The large background hides the bar again after the dialog showed it.
    EXPECT_EQ(m_Log, (Log{"bar shown", "bar shown checked", "bar hidden"}));
    EXPECT_TRUE(m_pUI->m_UIMainUp.IsCloseShown());
    EXPECT_EQ(m_pDlg->GetDressIdAt(0) != 0, figure) << "the figure's profession lists the dresses";
  }
}

// The strengthening back types open the UI root's strengthening frame on
// their tab through the top bar.
TEST_F(FashionDressDlgTest, ClosingReturnsToTheDialogOfTheBackType) {
  // Types 3, 4 and 5 lead to tabs 0, 1 and 5, so the tab cannot be worked out from the type by a
  // fixed offset. The types -1 and 6 have no dialog to return to and open nothing.
  const struct {
    int backType;
    Log shown;
  } cases[] = {{3, {"strengthening on tab 0"}},
               {4, {"strengthening on tab 1"}},
               {5, {"strengthening on tab 5"}},
               {-1, {}},
               {6, {}}};
  Stand(1, 1);
  for (const auto& c : cases) {
    // Puts away what the previous case opened, which would otherwise still be counted as shown.
    dialogkit::HideHeroDialogs(*m_pUI);
    Open(0);
    m_pDlg->SetBackType(c.backType);
    m_pDlg->OnCloseClicked();
    EXPECT_FALSE(m_pDlg->isVisible());
    EXPECT_EQ(dialogkit::ShownHeroDialogs(*m_pUI), c.shown) << c.backType;
    if (c.shown.empty()) EXPECT_EQ(dialogkit::Backdrop(*m_pUI), "hidden") << c.backType;
  }
  // Both types return to the role window; type 1 shows its wnd_package as well, and type 0 leaves
  // that hidden.
  for (int backType : {0, 1}) {
    Open(0);
    m_pDlg->SetBackType(backType);
    m_pDlg->OnCloseClicked();
    EXPECT_TRUE(m_pRole->isVisible());
    EXPECT_EQ(m_pRole->FindWnd("wnd_package")->isVisible(), backType == 1) << backType;
  }
}

// Back type 2 returns to the UI root's VIP privileges on the page they were
// left on.
TEST_F(FashionDressDlgTest, ClosingReturnsToTheVipPrivilegesOnTheirPage) {
  // The watch writes into the same log as the bar. It is set before Open, which empties the log,
  // so the page noted below comes from closing.
  dialogkit::WatchVipPages(*m_pUI, [this](int page) { m_Log.push_back("vip page " + std::to_string(page)); });
  Stand(1, 1);
  Open(0);
  m_pDlg->SetBackType(2);
  m_pDlg->OnCloseClicked();
  EXPECT_FALSE(m_pDlg->isVisible());
  Log calls = m_Log;
  // Erasing the first entry needs a log that is not empty; it counts on the background's bar call
  // coming before the page.
  calls.erase(calls.begin());  // the background's bar
  EXPECT_EQ(calls, Log{"vip page " + std::to_string(dialogkit::kKeptVipPage)});
}

TEST_F(FashionDressDlgTest, TheRefiningButtonHidesTheDialogAndOpensTheFosterPage) {
  Stand(1, 1);
  Open(0);
  // Type 3 would log a strengthening line on the way back, so an empty result below shows that the
  // button did not go through closing.
  m_pDlg->SetBackType(3);
  m_pDlg->menuCallback(RefiningButton());
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_TRUE(m_pRole->GetFosterPage().isVisible());
  EXPECT_TRUE(Lines(m_Log, "strengthening").empty()) << "no way back taken";
}

// A finger on the refining button beside the shown list reaches the button.
TEST_F(FashionDressDlgTest, ATapOnTheRefiningButtonReachesItWhileTheListIsShown) {
  Stand(1, 1);
  Open(0);
  gx::GxNode* button = RefiningButton();
  const gx::GxSize size = button->getContentSize();
  // The touch needs world coordinates, so the middle of the button is converted from the button's
  // own space.
  const gx::GxPoint at = button->convertToWorldSpace(gx::GxPoint(size.width / 2, size.height / 2));
  gx::test::TouchDriver touch;
  // Unlike menuCallback, this sends a finger through the touch handling, where the shown list
  // could take the tap before the button.
  touch.begin(1, at.x, at.y);
  touch.end(1, at.x, at.y);
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_TRUE(m_pRole->GetFosterPage().isVisible());
}

// Every refresh builds the figure anew and cleans the old one up, also for a
// dress shown before.
TEST_F(FashionDressDlgTest, EveryRefreshBuildsTheFigureAnew) {
  Stand(1, 1);
  Open(5);
  gx::GxNode* first = Figure();
  ASSERT_NE(first, nullptr);
  // Without this reference the figure could be freed and a new one could get the same address,
  // which would make the comparison below meaningless.
  first->retain();  // kept alive to tell it from the figures after it
  // At VIP 5 both dresses are within reach; the second touch returns to dress 1, the one shown at
  // the start.
  Touch(1);
  Touch(0);
  EXPECT_NE(Figure(), first) << "dress 1 again, on a new figure";
  // Having no parent and no running action shows that the old figure was both removed and cleaned
  // up, though it is still held here.
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(first->numberOfRunningActions(), 0u);
  EXPECT_EQ(dynamic_cast<CSmPlayer*>(Figure())->GetFashionDressID(), 1);
  // Counting by tag makes sure that the earlier figures were taken out and do not lie under the
  // newest one.
  int figures = 0;
  for (gx::GxObject* child : *m_pDlg->GetWindow("fram_right")->FindWnd("3d_role")->getChildren()) {
    figures += static_cast<gx::GxNode*>(child)->getTag() == CSmFashionDressDlg::kFigureTag ? 1 : 0;
  }
  EXPECT_EQ(figures, 1);
  first->release();
}

}  // namespace
}  // namespace roletest
