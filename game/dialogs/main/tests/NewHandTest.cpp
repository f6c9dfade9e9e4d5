/*
 * Runs the tutorial guide on small written layouts and a written step table, and checks where it
 * points, when it moves on and how it ends. A test loads step lines with Table, starts a type,
 * feeds control names through Touch and reads back the guide's current name, step index and type.
 * Whether a guide runs is a flag kept outside the guide, so some loops clear it between cases. The
 * table, bag list, formula values and count of silent endings are shared state that the fixture
 * resets. A derived fixture adds the top bar and main screen to see which button a type brings in.
 */
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/main/CSmUINewHand.h"
#include "game/dialogs/main/CSmUINewHandMessage.h"
#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/dialogs/heroes/tests/MingGeLayout.h"
#include "game/dialogs/main/tests/TutorialTestKit.h"
#include "game/dialogs/tests/support/OwnFigure.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HelperRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmNpc.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/TestMapScene.h"
#include "game/state/GameData.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NodeEffect.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxSprite.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace maintest {
namespace {

// The UI root's dialogs of the steps, which the guide looks up by type:
// the strengthening frame (built from the test's step layout), the fate
// dialog and the role window (unbuilt).
constexpr int kStepDlg = 67;
// This number serves twice: as the root's build step for the dialog and as the dialog type in the
// step lines that point into it.
constexpr int kFateDlg = 36;
// The root's build step of the guide and its message box.
constexpr int kGuideStep = 47;

// SetUp puts these parts under guide_root and later looks up pic_DragBody to prove that the guide
// was built from this layout.
std::vector<SWnd> GuideParts() {
  std::vector<SWnd> parts;
  for (int i = 0; i < 4; ++i) parts.push_back(Image("pic_Arrows_" + std::to_string(i), 10 * i, 0, 10 * i + 8, 8));
  for (int i = 0; i < 8; ++i) parts.push_back(Image("pic_backup_" + std::to_string(i), 10 * i, 20, 10 * i + 8, 28));
  parts.push_back(Image("pic_DragBody", 0, 40, 30, 70));
  parts.push_back(Plain("txt_bg", 0, 80, 100, 120));
  parts.push_back(Text("txt_1", 0, 80, 100, 120));
  return parts;
}

// The id follows the slot, so items in different slots have different ids, and an item in slot 0
// has id 1000 whatever its level. The strengthening test relies on this to make the item on the
// strengthen page and the worn one count as the same item.
SGLItemInfo Item(int pos, uint8_t level, uint8_t kind = 1, uint8_t subKind = 0, uint32_t excel = 0) {
  SGLItemInfo item;
  item.m_ItemID = 1000 + pos;
  item.m_Pos = static_cast<unsigned short>(pos);
  item.m_StrengthenLevel = level;
  item.m_Kind = kind;
  item.m_SubKind = subKind;
  item.m_ExcelID = excel;
  return item;
}

class NewHandTest : public TutorialDialogTest {
 protected:
  void SetUp() override {
    TutorialDialogTest::SetUp();
    // A copy is kept because the bag test overwrites values in this global; TearDown puts the copy
    // back.
    m_SavedFormula = gFormulaPara_Orlyx;
    // Several expectations rest on level 5: strengthening counts an item at this level as done,
    // and type 1 ends silently because the level is below 10.
    m_Player.m_Own.m_CharInfo.m_Level = 5;
    // The layouts have to be written before the build calls further down, which read them.
    WriteLayout("ui_NewHand_dlg.layout", {Plain("guide_root", 0, 0, 960, 640, GuideParts())});
    std::vector<SWnd> grids;
    // The grids end at equip_grid_5, so a table path with equip_grid_9 names a control that does
    // not exist and shows up as the current name only when the guide found no item to offer.
    for (int i = 0; i < 6; ++i) grids.push_back(Button("equip_grid_" + std::to_string(i), 60 * i, 0, 60 * i + 50, 50));
    grids.push_back(Button("bt_a", 0, 100, 50, 150));
    grids.push_back(Button("bt_b", 100, 100, 150, 150));
    grids.push_back(Button("bt_refine", 300, 100, 350, 150));
    grids.push_back(Image("PIC_drag", 200, 100, 250, 150));
    WriteLayout("step.layout", {Plain("wnd", 100, 100, 600, 400, grids)});
    WriteLayout("ui_lifege_dlg.layout", dialog_test::MingGeLayout());
    WriteLayout("ui_NewHand_YinDao_dlg.layout",
                {Plain("msg_root", 0, 0, 960, 640,
                       {Plain("yindao_dlg", 300, 400, 700, 600,
                              {Image("pic_ren", 0, 0, 120, 200), Text("lab_miaoshu", 120, 40, 400, 160),
                               Button("pic_dianji", 340, 150, 390, 195)})})});
    m_pStepDlg = &m_Root->m_UIEquipStrongDlg;
    m_Root->addChild(m_pStepDlg, 10);
    ASSERT_TRUE(m_pStepDlg->BuildByXml("step.layout"));
    m_Root->BuildStep(kFateDlg);
    m_pFateDlg = &m_Root->m_UIMingGeDlg;
    // A fatal failure in SetUp keeps the test body from running, so a dialog that did not build is
    // reported here and not as a null pointer in the middle of a test.
    ASSERT_NE(m_pFateDlg->GetBagCell(0), nullptr);
    m_Root->BuildStep(kGuideStep);
    m_pMessage = &m_Root->m_UINewHandMessage;
    ASSERT_NE(m_pMessage->GetWindow("yindao_dlg"), nullptr);
    m_pGuide = &m_Root->m_UINewHand;
    ASSERT_NE(m_pGuide->FindWnd("pic_DragBody"), nullptr);
    // The backgrounds that keep the idle reminder off are down, as in the
    // client until one opens.
    for (CSmUIXMLBase* background : {static_cast<CSmUIXMLBase*>(&m_Root->m_UICommonBgDlg),
                                     static_cast<CSmUIXMLBase*>(&m_Root->m_UICommonFullBgDlg),
                                     static_cast<CSmUIXMLBase*>(&m_Root->m_UIBattle),
                                     static_cast<CSmUIXMLBase*>(&m_Root->m_UIGymkhana),
                                     static_cast<CSmUIXMLBase*>(&m_Root->m_UIDeadWar_BgDlg)}) {
      // The qualified name calls the base version directly and bypasses any override in the
      // dialog's own class, so hiding a background sets off none of that class's own show or hide
      // work.
      background->CSmUIXMLBase::setVisible(false);
    }
    // The count is static and would otherwise carry over from a test that ran earlier in the same
    // process.
    CSmUINewHand::s_nSilentEndings = 0;
    m_Stage.Stepper().Start();
  }
  void TearDown() override {
    // The bag list, the table, the formula values and the count outlive the fixture, so they are
    // put back before the base class takes down its part. A test that fills another global has to
    // reset it itself, as the special map test does.
    GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
    g_NewHandTable.Clear();
    gFormulaPara_Orlyx = m_SavedFormula;
    CSmUINewHand::s_nSilentEndings = 0;
    TutorialDialogTest::TearDown();
  }
  // The tutorial table from its lines, loaded.
  void Table(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // The file is written with the ending tx_ while the load asks for txt, so the tests depend on
    // the loader finding the one by the name of the other. Each call writes the file anew, which
    // lets a loop load a different table for each case.
    m_Stage.Resources().write(std::string(kDataTableFolder) + "NewHand.tx_", text);
    g_NewHandTable.LoadTableFile((std::string(kDataTableFolder) + "NewHand.txt").c_str());
  }
  // A step line: type, dialog type, cut value, targets; the rest empty.
  static std::string StepLine(int type, int dlg, int cut, std::vector<std::string> targets, int operation = 0,
                              const std::string& text = "") {
    // Counted from 0, the type is in column 0, the dialog in 1, the operation in 2, the message
    // text in 8 and the cut value in 10. Targets start at column 11 and each is followed by an
    // empty column, so the targets bt_a and wnd/bt_b land in columns 11 and 13. A tab too many or
    // too few here shifts everything after it.
    std::string line = std::to_string(type) + "\t" + std::to_string(dlg) + "\t" + std::to_string(operation) +
                       "\t\t\t7\t1\t0\t" + text + "\t\t" + std::to_string(cut);
    for (const std::string& target : targets) line += "\t" + target + "\t";
    return line;
  }
  bool Touch(const std::string& name, CSmUIXMLBase* dialog = nullptr) {
    // The flag starts out true and the guide clears it to refuse a touch, so a true result means
    // that the touched control may go on with its own work.
    bool allow = true;
    m_pGuide->OnControlTouched(name, allow, dialog);
    return allow;
  }
  // The flag lives in the control manager. It can be false while the guide is still visible and
  // still has its type, so tests check the three separately.
  bool Running() const { return GetCorrespondControlMng().IsNewHandRunning(); }

  CSmUIRoleWnd& Role() { return m_Root->m_UIRoleWnd; }

  SFormulaPara_Orlyx m_SavedFormula;
  // These four pointers are borrowed: SetUp points them at members of the root, and nothing here
  // deletes them.
  CSmUIXMLBase* m_pStepDlg = nullptr;
  CSmUIMingGeDlg* m_pFateDlg = nullptr;
  CSmUINewHandMessage* m_pMessage = nullptr;
  CSmUINewHand* m_pGuide = nullptr;
};

}  // namespace

// The value 255 means no match in both directions: type 17 has no place in the top bar, type 37
// none in the second row, and index 8 is one past that row's last button, 7.
TEST_F(NewHandTest, MenuLookups) {
  EXPECT_EQ(CSmUINewHand::GetTopBarMenuIndex(16), 2);
  EXPECT_EQ(CSmUINewHand::GetTopBarMenuIndex(17), 255);
  EXPECT_EQ(CSmUINewHand::GetMainMenuIndex(31), 1);
  EXPECT_EQ(CSmUINewHand::GetMainMenu2Index(45), 0);
  EXPECT_EQ(CSmUINewHand::GetMainMenu2Index(37), 255);
  EXPECT_EQ(CSmUINewHand::GetTopBarMenuType(3), 19);
  EXPECT_EQ(CSmUINewHand::GetMainMenuType(2), 30);
  EXPECT_EQ(CSmUINewHand::GetMainMenu2Type(7), 44);
  EXPECT_EQ(CSmUINewHand::GetMainMenu2Type(8), 255);
}

// The root's top bar and main screen built from layouts of the buttons a
// tutorial type brings in, each hidden before a type runs: the shown ones
// tell which the type brought in.
class NewHandDispatchTest : public NewHandTest {
 protected:
  void SetUp() override {
    NewHandTest::SetUp();
    std::vector<SWnd> menu;
    // The loops index the name arrays up to the count constants of the dialogs, so each array
    // needs at least that many names, in the order in which the dialogs number their buttons.
    const char* menuNames[] = {"bt_person_attr", "bt_ZhaoMu", "bt_qianghua", "bt_Foster", "bt_HunPo", "bt_daxia"};
    for (int i = 0; i < CSmUIMainUp::kMenuButtonCount; ++i) menu.push_back(Button(menuNames[i], 50 * i, 0, 50 * i + 50, 60));
    WriteLayout("ui_Main_up.layout",
                {Plain("main_up", 0, 0, 960, 640,
                       {Button("bt_main_menu", 900, 0, 960, 60), Plain("ui_act_down", 500, 0, 900, 80, menu),
                        Plain("ui_act_right", 900, 60, 960, 400)})});
    std::vector<SWnd> right;
    const char* firstNames[] = {"bt_System", "bt_HuoDong", "bt_ChuMo"};
    for (int i = 0; i < CSmUIMain::kFirstRowCount; ++i) right.push_back(Button(firstNames[i], 0, 50 * i, 50, 50 * i + 50));
    std::vector<SWnd> second;
    const char* secondNames[] = {"bt_zhuizong", "bt_map",  "bt_ShangCheng", "bt_zhaocai",
                                 "bt_JingJi",   "bt_boss", "bt_richang",    "bt_JingJiChang"};
    for (int i = 0; i < CSmUIMain::kSecondRowCount; ++i) second.push_back(Button(secondNames[i], 50 * i, 0, 50 * i + 50, 50));
    right.push_back(Plain("down_bg", 0, 580, 400, 640, second));
    WriteLayout("ui_Main.layout", {Plain("main", 0, 0, 960, 640, {Plain("wnd_right", 560, 0, 960, 640, right)})});
    ASSERT_TRUE(m_Root.Build(m_Root->m_UIMainUp, 14));
    ASSERT_TRUE(m_Root.Build(m_Root->m_UIMain, 0));
    dialogkit::WatchFeatureClose(*m_Root, m_Seen, [this] { return "dialogs closed: " + Screen(); });
    // Only the first show of a case is recorded. The flag stays set until the case loop clears it,
    // so repeated shows of the guide add nothing to m_Seen.
    dialogkit::WatchShows(*m_pGuide, [this](bool shown) {
      if (shown && !m_bGuideShown) m_Seen.push_back("guide shown: " + Screen());
      m_bGuideShown = m_bGuideShown || shown;
    });
  }
  std::vector<gx::GxMenuItem*> Buttons(std::vector<std::string>* names = nullptr) const {
    std::vector<gx::GxMenuItem*> buttons;
    const auto add = [&](const char* row, int index, gx::GxMenuItem* button) {
      buttons.push_back(button);
      if (names != nullptr) names->push_back(std::string(row) + " " + std::to_string(index));
    };
    // Buttons and names are filled in step, so index i means the same button in both lists; Screen
    // relies on that. The order is the top bar's menu, then the first row, then the second.
    for (int i = 0; i < CSmUIMainUp::kMenuButtonCount; ++i) add("menu", i, m_Root->m_UIMainUp.GetMenuButton(i));
    for (int i = 0; i < CSmUIMain::kFirstRowCount; ++i) add("first row", i, m_Root->m_UIMain.GetFirstRowButton(i));
    for (int i = 0; i < CSmUIMain::kSecondRowCount; ++i) add("second row", i, m_Root->m_UIMain.GetSecondRowButton(i));
    return buttons;
  }
  void HideButtons() const {
    for (gx::GxMenuItem* button : Buttons()) {
      // Actions are stopped first so that none left over from an earlier case goes on changing a
      // button after it was hidden.
      button->stopAllActions();
      button->setVisible(false);
    }
  }
  // The top bar's menu, open or closed, and the buttons that show.
  std::string Screen() const {
    // The result reads like "menu open, menu 4": the state of the menu first, then each visible
    // button with its row and its index in that row.
    std::string screen = m_Root->m_UIMainUp.IsMenuOpenOut() ? "menu open" : "menu closed";
    std::vector<std::string> names;
    const std::vector<gx::GxMenuItem*> buttons = Buttons(&names);
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i]->isVisible()) screen += ", " + names[i];
    }
    return screen;
  }

  bool m_bGuideShown = false;  // in the case that runs
};

TEST_F(NewHandDispatchTest, EachTypeBringsInItsButtonOrOpensTheMenuBeforeTheGuideStarts) {
  Table({StepLine(9, kStepDlg, 0, {"bt_a"}), StepLine(38, kStepDlg, 0, {"bt_a"})});
  ASSERT_FALSE(m_Root->m_UIMainUp.IsMenuOpenOut());
  // Type 9 presses the top bar's toggle, shown as Close: the feature
  // dialogs close, then the guide opens the menu at once.
  m_Root->m_UIMainUp.ShowCloseButton();
  // The order of the cases matters. The menu starts closed, type 9 opens it, and it stays open for
  // the cases after that, so types 13 and 0 have to come first. The table has steps for types 9
  // and 38 alone, which is why no other type ends up running.
  const struct {
    uint8_t type;
    std::vector<std::string> seen;
    bool started;
  } cases[] = {
      {13, {"after: menu closed"}, false},
      {0, {"after: menu closed"}, false},
      {9, {"dialogs closed: menu closed", "guide shown: menu open", "after: menu open"}, true},
      {8, {"after: menu open, menu 4"}, false},
      {30, {"after: menu open, first row 2"}, false},
      {38, {"guide shown: menu open, second row 1", "after: menu open, second row 1"}, true},
      {37, {"guide shown: menu open", "after: menu open"}, false},  // no button, no steps
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    HideButtons();
    // Hiding the guide and clearing the recorded state lets the next show be seen as a first show
    // again.
    m_pGuide->setVisible(false);
    m_bGuideShown = false;
    m_Seen.clear();
    m_pGuide->RunNewHandTask(c.type);
    // This entry is added last, so comparing the whole list checks the order of events as well as
    // the final screen.
    m_Seen.push_back("after: " + Screen());
    EXPECT_EQ(m_Seen, c.seen);
    EXPECT_EQ(Running(), c.started);
    EXPECT_EQ(m_pGuide->GetCurNewHandType(), c.type);
    GetCorrespondControlMng().SetNewHandRunning(false);
  }
}

// The chosen item's slot replaces the grid number in the table's path. The pairs pin down the
// order of choice: slot 2 goes before 0, 0 before 4, and 5 before 3, whatever the order in the
// list. With levels 5 and 4 in slots 1 and 3, slot 1 is passed over because 5 is not below the
// player's level 5, and slot 3 is offered.
TEST_F(NewHandTest, StrengtheningOffersWornItemsInOrder) {
  const struct {
    std::vector<SGLItemInfo> worn;
    const char* target;
  } cases[] = {
      {{Item(0, 0), Item(2, 0)}, "wnd/equip_grid_2"},
      {{Item(0, 0), Item(4, 0)}, "wnd/equip_grid_0"},
      {{Item(3, 0), Item(5, 0)}, "wnd/equip_grid_5"},
      {{Item(1, 5), Item(3, 4)}, "wnd/equip_grid_3"},  // at the player's level: done
      {{Item(1, 9)}, "wnd/equip_grid_9"},              // none: the table's path
  };
  Table({StepLine(2, kStepDlg, 0, {"wnd/equip_grid_9"})});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    Role().GetEquipPanel_ItemList() = c.worn;
    m_pGuide->StartNewHand(2);
    EXPECT_EQ(m_pGuide->GetCurName(), c.target);
  }
}

TEST_F(NewHandTest, AStrengthenPressThatCanStillRaiseTheItemKeepsTheStep) {
  // The player's shown level is 5; the item chosen at level 4 stands at the
  // level given when bt_refine is pressed: the step stays only while one more
  // press leaves it below the shown level (from 3); from 4 the guide goes on
  // to its next step, which points at the item again while it can still be
  // strengthened (at 5 it finds none and keeps its table name).
  const struct {
    uint8_t level;
    size_t step;
    const char* after;
  } cases[] = {{4, 1, "wnd/equip_grid_0"}, {5, 1, "wnd/equip_grid_9"}, {3, 0, "wnd/bt_refine"}};
  // Two lines of the same type make two steps, with indexes 0 and 1, while the targets inside a
  // line are the points of one step. Step 0 therefore asks first for the item and then for
  // bt_refine.
  Table({StepLine(2, kStepDlg, 0, {"wnd/equip_grid_9", "wnd/bt_refine"}),
         StepLine(2, kStepDlg, 0, {"wnd/equip_grid_9", "wnd/bt_a"})});
  const SGLItemInfo refining = Item(0, 4);  // id 1000, on the root's strengthen page
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.level));
    m_Root->m_UIRefineDlg.SetRefineItem(&refining, 0);
    Role().GetEquipPanel_ItemList() = {Item(0, 4)};
    m_pGuide->StartNewHand(2);
    ASSERT_EQ(m_pGuide->GetCurName(), "wnd/equip_grid_0");
    Touch("wnd/equip_grid_0");
    ASSERT_EQ(m_pGuide->GetCurName(), "wnd/bt_refine");
    // The level changes only in the worn list; the item handed to the strengthen page stays at 4.
    // As the outcome differs from case to case, the decision has to follow the worn item.
    Role().GetEquipPanel_ItemList()[0].m_StrengthenLevel = c.level;
    Touch("wnd/bt_refine");
    EXPECT_EQ(m_pGuide->GetCurStepIndex(), c.step);
    EXPECT_EQ(m_pGuide->GetCurName(), c.after);
    // The case that stays on its step leaves its guide running, so the flag is cleared before
    // another case starts.
    GetCorrespondControlMng().SetNewHandRunning(false);
  }
}

TEST_F(NewHandTest, BagTargetsByKindAndTableId) {
  // Type 5 passes over slot 1, which has kind 3 and sub kind 5, and takes slot 2, which has the
  // same kind but sub kind 4.
  GetItemCenter()->GetItemList(kItemPanel_Bag, 0) = {Item(1, 0, 3, 5, 400), Item(2, 0, 3, 4, 401),
                                                     Item(5, 0, 2, 0, 505), Item(7, 0, 2, 0, 610)};
  // Type 17 picks slot 5, whose table id 505 equals the first value. Type 18 picks slot 7, whose
  // id 610 lies between the second value, 600, and the third, 700.
  gFormulaPara_Orlyx.m_NewHandValues = {505, 600, 700};
  Table({StepLine(5, 11, 0, {"wnd_package/package_grid_15"}), StepLine(17, 11, 0, {"package_grid_15"}),
         StepLine(18, 11, 0, {"package_grid_15"})});
  const std::pair<uint8_t, const char*> cases[] = {
      {5, "wnd_package/package_grid_2"}, {17, "package_grid_5"}, {18, "package_grid_7"}};
  for (const auto& [type, target] : cases) {
    m_pGuide->StartNewHand(type);
    EXPECT_EQ(m_pGuide->GetCurName(), target);
    EXPECT_FALSE(Running());  // the unbuilt role window has no such control
  }
  // With nothing in the bag to match, the guide keeps the path from the table, here grid 15.
  GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
  m_pGuide->StartNewHand(5);
  EXPECT_EQ(m_pGuide->GetCurName(), "wnd_package/package_grid_15");
}

TEST_F(NewHandTest, TouchesOnTheTargetOrItsPathAdvance) {
  // The first target is given without its window, and the check on GetNodeByPath shows that such a
  // bare name still resolves in the step dialog.
  Table({StepLine(3, kStepDlg, 0, {"bt_a", "wnd/bt_b"}), StepLine(3, kStepDlg, 0, {"wnd/equip_grid_1"})});
  m_pGuide->StartNewHand(3);
  EXPECT_EQ(m_pGuide->GetCurName(), "bt_a");
  EXPECT_NE(m_pStepDlg->GetNodeByPath("bt_a"), nullptr);
  Touch("bt_a");
  EXPECT_EQ(m_pGuide->GetCurName(), "wnd/bt_b");
  EXPECT_TRUE(Touch("bt_a"));  // the first target again: nothing
  EXPECT_EQ(m_pGuide->GetCurName(), "wnd/bt_b");
  EXPECT_TRUE(Running());
  // The target is wnd/bt_b, so a touch on wnd counts as reaching it. It was the last target of
  // step 0, which is why the guide moves on to step 1.
  Touch("wnd");  // a window on the path
  EXPECT_EQ(m_pGuide->GetCurStepIndex(), 1u);
  EXPECT_EQ(m_pGuide->GetCurName(), "wnd/equip_grid_1");
}

TEST_F(NewHandTest, AForeignTouchEndsUnlessTheStepIsCut) {
  // The lines differ in their cut value. With 0, a touch elsewhere goes through and stops the
  // guide; with 1, the touch is refused and the guide keeps running.
  Table({StepLine(3, kStepDlg, 0, {"bt_a"}), StepLine(6, kStepDlg, 1, {"bt_a"})});
  m_pGuide->StartNewHand(3);
  EXPECT_TRUE(Touch("bt_other", m_pStepDlg));  // a dialog of the steps
  EXPECT_FALSE(Running());
  EXPECT_FALSE(m_pGuide->GetCurStepCut());
  // Being stopped from outside leaves the type in place, whereas a guide that gets through its
  // last step goes back to kNoType.
  EXPECT_EQ(m_pGuide->GetCurNewHandType(), 3);  // the type stays

  m_pGuide->StartNewHand(6);
  EXPECT_FALSE(Touch("bt_other", m_pMessage));  // another dialog
  EXPECT_TRUE(Running());
  EXPECT_TRUE(m_pGuide->GetCurStepCut());
  EXPECT_TRUE(m_pGuide->GetCurStepCutState());
  // The step has a single target, so touching it ends the guide and with it the cut.
  Touch("bt_a");
  EXPECT_FALSE(m_pGuide->GetCurStepCut());
}

TEST_F(NewHandTest, TypeOneBelowLevelTenEndsSilentlyTwice) {
  Table({StepLine(1, kStepDlg, 0, {"bt_a"})});
  // All three runs happen inside one capture, so the single message checked below also proves that
  // the first two runs sent nothing.
  const auto sent = Sent(1, [&] {
    for (int run = 1; run <= 2; ++run) {
      m_pGuide->StartNewHand(1);
      Touch("bt_a");
      EXPECT_EQ(CSmUINewHand::s_nSilentEndings, run);
      EXPECT_FALSE(Running());
      EXPECT_FALSE(m_pGuide->isVisible());
      EXPECT_EQ(m_pGuide->GetCurNewHandType(), CSmUINewHand::kNoType);
    }
    // The third run is past the two silent endings: the count stays at 2 and this ending is
    // reported to the server.
    m_pGuide->StartNewHand(1);
    Touch("bt_a");
    EXPECT_EQ(CSmUINewHand::s_nSilentEndings, 2);
  });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_SNewHandHelp);
  // The payload is one byte holding the type that ended, as in the fate dialog's test, where it is
  // 8.
  EXPECT_EQ(sent[0].m_Payload, nettest::CTagged().UChar(1).Get());
  EXPECT_FALSE(m_pGuide->isVisible());
}

// An automatic fighter that only keeps whether it plays.
class CPlayFlagAI : public CBattleUnitAI {
 public:
  void Reset() override {}
  void SetAIRateCfg(float) override {}
  void Play() override { m_bPlay = true; }
  void Stop() override { m_bPlay = false; }
  void Pause() override {}
  void Continue() override {}
  bool IsPlay() const override { return m_bPlay; }
  void Update(float) override {}
  void SetCurStateByID(int) override {}
  bool IsWaitDie() const override { return false; }

 private:
  // It starts out false, so a fighter given this class stands still until someone calls Play, and
  // a true value proves that the call came.
  bool m_bPlay = false;
};

// The guide mission's fight waits for the fight guide: when that guide ends,
// every other player and every monster fights on its own; the own player and
// friendly NPCs are left alone. Another guide's end starts no fight.
TEST_F(NewHandTest, TheFightGuidesEndStartsTheOtherFighters) {
  // Type 3 is the counter-check: the same figures and the same touches, but no fighter may start.
  for (const int type : {int{CSmUINewHand::kFightGuideType}, 3}) {
    SCOPED_TRACE(type);
    CTestMapScene map(m_Stage.Resources(), m_Stage.Scene());
    auto figure = [&](auto* unit, enum_person_type kind, int tag) {
      unit->setTag(tag);
      // The monster and the friendly NPC are objects of the same class, so the person type is what
      // sets them apart when the fight starts.
      unit->SetPersonType(kind);
      unit->SetAIControl(std::make_unique<CPlayFlagAI>());
      return map.Add(unit);
    };
    CSmPlayer* own = map.AddOwn(figure(CSmPlayer::create(), PERSON_TYPE_PLAYER, 1));
    CSmPlayer* other = figure(CSmPlayer::create(), PERSON_TYPE_PLAYER, 2);
    CSmNpc* monster = figure(CSmNpc::create(), PERSON_TYPE_MONSTER, 3);
    CSmNpc* friendly = figure(CSmNpc::create(), PERSON_TYPE_GOOD_NPC, 4);
    Table({StepLine(type, kStepDlg, 0, {"bt_a"})});
    m_pGuide->StartNewHand(static_cast<uint8_t>(type));
    // Starting the guide must not start the fight; only the touch that ends it may.
    EXPECT_FALSE(monster->GetAIControl()->IsPlay());
    Touch("bt_a");
    EXPECT_EQ(m_pGuide->GetCurNewHandType(), CSmUINewHand::kNoType);
    const bool fights = type == CSmUINewHand::kFightGuideType;
    EXPECT_EQ(other->GetAIControl()->IsPlay(), fights);
    EXPECT_EQ(monster->GetAIControl()->IsPlay(), fights);
    EXPECT_FALSE(own->GetAIControl()->IsPlay());
    EXPECT_FALSE(friendly->GetAIControl()->IsPlay());
  }
}

TEST_F(NewHandTest, AMissingTargetClearsTheRunningFlag) {
  Table({StepLine(3, kStepDlg, 0, {"wnd/bt_missing"})});
  m_pGuide->StartNewHand(3);
  // The guide gives up running when it cannot find the control, but it does not count as finished:
  // it stays visible and keeps type 3 instead of going to kNoType.
  EXPECT_FALSE(Running());
  EXPECT_TRUE(m_pGuide->isVisible());
  EXPECT_EQ(m_pGuide->GetCurNewHandType(), 3);
}

TEST_F(NewHandTest, ADragHintOnTheLastTargetDoesNothing) {
  Table({StepLine(4, kStepDlg, 0, {"wnd/PIC_drag"})});
  m_pGuide->StartNewHand(4);
  EXPECT_EQ(m_pGuide->GetCurName(), "wnd/PIC_drag");
  // The step has one target, so there is no next one to drag to. The index stays at 0 and the
  // guide waits instead of ending.
  EXPECT_EQ(m_pGuide->GetPointIndex(), 0);
  EXPECT_TRUE(Running());
}

// The fate dialog opened by the step shows the drag hint itself; the step
// does not point again (which would end it at once) and ends with the drop's
// point, which ends the type. Already open, the step shows the hint.
TEST_F(NewHandTest, TheFateDialogsOwnDragHintWaitsForTheDrop) {
  Table({StepLine(8, kFateDlg, 0, {"lifege/PICpic_live_roll_01", "lifege/PICpic_live_roll_1"})});
  for (const bool open : {false, true}) {
    // The state is set in each round, because the round before may have left the dialog open.
    m_pFateDlg->setVisible(open);
    const auto sent = Sent(1, [&] {
      m_pGuide->StartNewHand(8);
      // The two targets have indexes 0 and 1, so 2 means that the hint has used up both and one
      // more point ends the type.
      EXPECT_EQ(m_pGuide->GetPointIndex(), 2) << open;
      EXPECT_EQ(m_pGuide->GetCurNewHandType(), 8) << open;
      EXPECT_TRUE(Running()) << open;
      m_pGuide->ShowNextPoint();  // the drop
      EXPECT_EQ(m_pGuide->GetCurNewHandType(), CSmUINewHand::kNoType) << open;
    });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_Payload, nettest::CTagged().UChar(8).Get());
  }
}

TEST_F(NewHandTest, TheStepMessageAndItsMark) {
  // The text belongs to the step line and not to a single target, so it has to come up again for
  // bt_b.
  Table({StepLine(3, kStepDlg, 0, {"bt_a", "bt_b"}, 0, "hello")});
  m_pGuide->StartNewHand(3);
  EXPECT_TRUE(m_pMessage->isVisible());
  Touch("bt_a");
  EXPECT_TRUE(m_pMessage->isVisible());  // hidden by the touch, shown for the next target
}

TEST_F(NewHandTest, IdleReminderBelowLevelSixteen) {
  m_Player.m_Own.m_CharInfo.m_Level = 15;
  m_pGuide->ResetIdleCount(false);
  // Four steps of a second are more than the count of 3 that a reset sets at this level, so time
  // alone cannot be what holds the reminder back here.
  Step(1.0f, 4);
  EXPECT_FALSE(m_pGuide->isVisible()) << "only over the top bar and the main screen";
  // The root's top bar and main screen up (added by their loading steps).
  m_Root->addChild(&m_Root->m_UIMainUp, 14);
  m_Root->addChild(&m_Root->m_UIMain, 0);
  m_pGuide->ResetIdleCount(false);
  EXPECT_EQ(m_pGuide->GetIdleCount(), 3);
  Step(1.0f, 4);
  EXPECT_TRUE(m_pGuide->isVisible());

  m_pGuide->setVisible(false);
  m_Player.m_Own.m_CharInfo.m_Level = 16;
  m_pGuide->ResetIdleCount(false);
  // From level 16 on a reset gives -1, which means switched off. It is still -1 after twelve
  // seconds, so it is not counted down either.
  EXPECT_EQ(m_pGuide->GetIdleCount(), -1);
  Step(1.0f, 12);
  EXPECT_FALSE(m_pGuide->isVisible());
  EXPECT_EQ(m_pGuide->GetIdleCount(), -1);
}

// The reminder is not due on the special map that the game data keeps.
TEST_F(NewHandTest, NoIdleReminderOnTheSpecialMap) {
  auto* scene = new CSmScene();
  m_Stage.Scene()->addChild(scene);
  // After addChild the parent holds its own reference, so the one from new is given up here. The
  // parent then keeps the scene alive until removeChild at the end of the test.
  scene->release();
  ASSERT_TRUE(dialogkit::StandOwnFigureOnTown(m_Stage, *scene));
  m_Player.m_Own.m_CharInfo.m_Level = 15;
  m_Root->addChild(&m_Root->m_UIMainUp, 14);
  m_Root->addChild(&m_Root->m_UIMain, 0);
  const uint16_t town = static_cast<uint16_t>(scene->GetMapID());
  // The first pair makes the current map the special one, so no reminder is due. The second sets
  // the number one higher, so the same map is an ordinary one and the reminder shows.
  for (const auto& [special, due] : {std::pair{town, false}, std::pair{static_cast<uint16_t>(town + 1), true}}) {
    g_GameData.m_wSpecialMapID = special;
    m_pGuide->setVisible(false);
    // The check is called directly, so the test does not have to wait for the idle count to run
    // down.
    m_pGuide->CheckIdleHint(true, false);
    EXPECT_EQ(m_pGuide->isVisible(), due) << special;
  }
  // The game data is global and the fixture does not reset this field, so the test does it.
  g_GameData.m_wSpecialMapID = 0;
  m_Stage.Scene()->removeChild(scene, true);
}

TEST_F(NewHandTest, TheMessageBoxLeftThenRight) {
  gx::GxNode* figure = m_pMessage->GetWindow("yindao_dlg")->GetImage("pic_ren");
  auto* sprite = dynamic_cast<gx::GxSprite*>(figure->getChildByTag(CSmUINewHandMessage::kFigureTag));
  ASSERT_NE(sprite, nullptr);
  gx::GxNode* label = m_pMessage->GetWindow("yindao_dlg")->GetLabel("lab_miaoshu");
  // On the left the figure is mirrored, and the text starts where the figure's width ends so that
  // the two do not overlap.
  m_pMessage->ShowMessage("left", true, 0);
  EXPECT_TRUE(sprite->isFlipX());
  EXPECT_EQ(label->getPositionX(), figure->getContentSize().width);
  EXPECT_TRUE(m_pMessage->GetWindow("yindao_dlg")->GetMenuItem("pic_dianji")->isVisible());
  // The box is used again without being hidden or rebuilt, so this call has to undo what the first
  // one set: the mirroring, the text position and the visible button.
  m_pMessage->ShowMessage("right", false, 1);
  EXPECT_FALSE(sprite->isFlipX());
  EXPECT_EQ(label->getPositionX(), CSmUINewHandMessage::kRightTextX);
  EXPECT_FALSE(m_pMessage->GetWindow("yindao_dlg")->GetMenuItem("pic_dianji")->isVisible());
  EXPECT_TRUE(m_pMessage->isVisible());
}

}  // namespace maintest
