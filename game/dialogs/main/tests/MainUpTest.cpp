// The top menu bar: its build, the toggle's looks, hiding the bar, arranging
// the menu by the opening levels, closing the feature dialogs and the arena
// button.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/main/tests/MainUpFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/TutorialTable.h"
#include "game/protocol/HelperRecords.h"
#include "game/ui/ScreenFitting.h"

namespace {

using namespace maintest;

TEST_F(MainUpTest, BuildHidesTheMenuButtonsAndTheUpPicture) {
  for (int i = 0; i < CSmUIMainUp::kMenuButtonCount; ++i) {
    ASSERT_NE(m_pBar->GetMenuButton(i), nullptr) << kNames[i];
    EXPECT_FALSE(m_pBar->GetMenuButton(i)->isVisible()) << kNames[i];
  }
  EXPECT_FALSE(m_pBar->FindWnd("main_up_pic")->isVisible());
  EXPECT_FALSE(m_pBar->IsMenuOpenOut());
  EXPECT_FALSE(m_pBar->IsMenuArranged());
}

TEST_F(MainUpTest, ArrangeMenuPacksTheOpenedButtonsToThePanelsRightEdge) {
  // Entries 4 and 0 open buttons 2 and 4; button 1 has no entry and always shows.
  OpenOnly({4, 0});
  m_pBar->ArrangeMenu();
  EXPECT_EQ(ShownButtons(), (std::vector<bool>{false, true, true, false, true, false}));
  const float x1 = kPanelX;
  const float x2 = x1 + kWidths[1] + 1;
  const float x4 = x2 + kWidths[2] + 1;
  EXPECT_FLOAT_EQ(m_pBar->GetMenuButton(1)->getPosition().x, x1);
  EXPECT_FLOAT_EQ(m_pBar->GetMenuButton(2)->getPosition().x, x2);
  EXPECT_FLOAT_EQ(m_pBar->GetMenuButton(4)->getPosition().x, x4);
  const float shownWidth = kWidths[1] + kWidths[2] + kWidths[4] + 3;
  EXPECT_FLOAT_EQ(m_pBar->GetMenuRect().origin.x, kPanelX + kPanelWidth - shownWidth);
  EXPECT_TRUE(m_pBar->IsMenuArranged());
  EXPECT_TRUE(m_pBar->IsMenuOpenOut());
  EXPECT_EQ(ToggleLook(), "set:NewCommon_06 image:bt_MainUp_Regain_Normal");
}

// The bag button has no level entry and always shows; on a layout without
// it, a level that opens buttons 2 and 4 only puts button 2 at the panel's x
// and button 4 one point after it, and moves the panel right by its width
// less both buttons' widths and the two points.
TEST_F(MainUpTest, ArrangeMenuWithButtonsTwoAndFourOnly) {
  std::vector<SWnd> layout = MainUpLayout();
  std::vector<SWnd>& bar = layout[0].children;
  for (SWnd& window : bar) {
    if (window.name == "ui_act_down") std::erase_if(window.children, [](const SWnd& b) { return b.name == "bt_ZhaoMu"; });
  }
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_Main_up.layout", layout);
  auto* other = m_Stage.Add<CSmUIMainUp>(14);
  ASSERT_TRUE(other->BuildDlg());
  ASSERT_EQ(other->GetMenuButton(1), nullptr);
  OpenOnly({4, 0});
  other->ArrangeMenu();
  EXPECT_TRUE(other->GetMenuButton(2)->isVisible());
  EXPECT_TRUE(other->GetMenuButton(4)->isVisible());
  EXPECT_FALSE(other->GetMenuButton(0)->isVisible());
  EXPECT_FLOAT_EQ(other->GetMenuButton(2)->getPosition().x, kPanelX);
  EXPECT_FLOAT_EQ(other->GetMenuButton(4)->getPosition().x, kPanelX + kWidths[2] + 1);
  EXPECT_FLOAT_EQ(other->GetMenuRect().origin.x, kPanelX + kPanelWidth - (kWidths[2] + kWidths[4] + 2));
}

TEST_F(MainUpTest, ALevelEqualToTheEntryOpensAndOneBelowDoesNot) {
  struct SCase {
    int level;
    bool shown;
  };
  for (const SCase& c : {SCase{4, false}, SCase{5, true}, SCase{6, true}}) {
    OpenOnly({7});
    m_Players.m_Own.m_CharInfo.m_Level = static_cast<unsigned short>(c.level);
    m_pBar->ArrangeMenu();
    EXPECT_EQ(m_pBar->GetMenuButton(0)->isVisible(), c.shown) << c.level;
  }
}

TEST_F(MainUpTest, TheToggleOpensClosesAndClosesEverythingAfterShowCloseButton) {
  // The root's first, two middle and last feature dialogs to close, each
  // noted when hidden.
  auto hides = std::make_shared<std::vector<std::string>>();
  CSmUIBase& ui = **m_pUIRoot;
  const std::pair<CSmUIXMLBase*, const char*> watched[] = {
      {&ui.m_UICreditBaord, "ranking board"}, {&ui.m_UIMapDlg, "map"}, {&ui.m_ChatTotalDlg, "chat"},
      {&ui.m_UI360Helper, "guide"}};
  for (const auto& [dialog, name] : watched) {
    dialogkit::WatchShows(*dialog, [hides, name = std::string(name)](bool shown) {
      if (!shown) hides->push_back(name);
    });
  }
  const std::vector<std::string>& steps = *hides;
  OpenOnly({});
  m_pBar->ArrangeMenu();
  m_pBar->OnMainMenu();
  EXPECT_FALSE(m_pBar->IsMenuOpenOut());
  EXPECT_EQ(ToggleLook(), "set:NewCommon_06 image:bt_MainUp_Open_Normal");
  m_pBar->ShowCloseButton();
  EXPECT_EQ(ToggleLook(), "set:NewCommon_06 image:bt_MainUp_Close_Normal");
  EXPECT_TRUE(steps.empty());
  m_pBar->OnMainMenu();
  // Close all hides each feature dialog once, in the root's order; the menu
  // stays as it was.
  EXPECT_EQ(steps, (std::vector<std::string>{"ranking board", "map", "chat", "guide"}));
  // The last, the guide, hides the common background, which asks the root's
  // bar back.
  EXPECT_EQ(m_Log, (roletest::Log{"close all", "bar shown checked"}));
  EXPECT_EQ(ToggleLook(), "set:NewCommon_06 image:bt_MainUp_Regain_Normal");
  EXPECT_FALSE(m_pBar->IsMenuOpenOut());
  // The next press toggles again.
  m_pBar->OnMainMenu();
  EXPECT_TRUE(m_pBar->IsMenuOpenOut());
  EXPECT_EQ(steps.size(), 4u);
}

// The inspecting role window asks; the bar's own role window does not.
TEST_F(MainUpTest, AToggleAfterCloseReturnsToTheRankingBoardWhenTheInspectingWindowAsks) {
  const dialogkit::CTestRoot& root = *m_pUIRoot;
  CSmUIRoleWnd* own = NewWindow();
  m_pBar->SetRoleWnd(own);
  own->SetNeedBackBoardWnd(true);
  m_pBar->ShowCloseButton();
  m_Log.clear();
  m_pBar->OnMainMenu();
  EXPECT_EQ(m_Log, (roletest::Log{"close all", "bar shown checked"}));
  EXPECT_FALSE(root->m_UICreditBaord.isVisible());
  EXPECT_TRUE(own->IsNeedBackBoardWnd());

  CSmUIRoleWnd* inspect = NewWindow(true);
  inspect->SetNeedBackBoardWnd(true);
  m_pBar->ShowCloseButton();
  m_Log.clear();
  m_pBar->OnMainMenu();
  // The inspecting window, hidden with the feature dialogs, leads back to the
  // root's ranking board itself; the toggle finds the request answered.
  EXPECT_EQ(m_Log, (roletest::Log{"close all", "bar shown checked"}));
  EXPECT_TRUE(root->m_UICreditBaord.isVisible()) << "the root's ranking board";
  EXPECT_FALSE(inspect->IsNeedBackBoardWnd());
}

TEST_F(MainUpTest, SetBarHiddenIgnoresACheckedShowUnderTheBattleScreenOrTheFullBackground) {
  gx::GxNode* battle = gx::GxNode::create();
  gx::GxNode* fullBg = gx::GxNode::create();
  m_pBar->addChild(battle);
  m_pBar->addChild(fullBg);
  m_pBar->SetBlockingDlgs(battle, fullBg);
  struct SCase {
    bool battleUp, fullBgUp, check, hiddenAfter;
  };
  const SCase cases[] = {{true, false, true, true},   {false, true, true, true}, {true, false, false, false},
                         {false, true, false, false}, {false, false, true, false}};
  for (const SCase& c : cases) {
    battle->setVisible(c.battleUp);
    fullBg->setVisible(c.fullBgUp);
    m_pBar->SetBarHidden(true, false);
    EXPECT_FALSE(m_pBar->FindWnd("ui_act_down")->isVisible());
    EXPECT_FALSE(m_pBar->GetMainMenuBtn()->isVisible());
    m_pBar->SetBarHidden(false, c.check);
    EXPECT_EQ(m_pBar->IsBarHidden(), c.hiddenAfter) << c.battleUp << c.fullBgUp << c.check;
    EXPECT_EQ(m_pBar->FindWnd("ui_act_right")->isVisible(), !c.hiddenAfter);
    EXPECT_EQ(m_pBar->GetMainMenuBtn()->isVisible(), !c.hiddenAfter);
    // The frame-statistics button is not the bar's to hide.
    EXPECT_TRUE(m_pBar->GetMenuItem("bt_fps_info")->isVisible());
  }
}

TEST_F(MainUpTest, TheFrameStatisticsButtonMovesLeftByTheScreensOffset) {
  const gx::GxPoint saved = g_ScreenOffset;
  g_ScreenOffset = gx::GxPoint(30, 0);
  auto* shifted = m_Stage.Add<CSmUIMainUp>(14);
  const bool built = shifted->BuildDlg();
  g_ScreenOffset = saved;
  ASSERT_TRUE(built);
  EXPECT_FLOAT_EQ(shifted->GetMenuItem("bt_fps_info")->getPositionX(),
                  m_pBar->GetMenuItem("bt_fps_info")->getPositionX() - 30);
}

// ShowCloseButton only gives the toggle its Close look: a hidden bar keeps
// its toggle hidden.
TEST_F(MainUpTest, TheCloseButtonOnlyChangesTheTogglesLook) {
  m_pBar->SetBarHidden(true, false);
  m_pBar->ShowCloseButton();
  EXPECT_EQ(ToggleLook(), "set:NewCommon_06 image:bt_MainUp_Close_Normal");
  EXPECT_FALSE(m_pBar->GetMainMenuBtn()->isVisible());
  EXPECT_TRUE(m_pBar->IsBarHidden());
  EXPECT_FALSE(m_pBar->FindWnd("ui_act_down")->isVisible());
  EXPECT_FALSE(m_pBar->FindWnd("ui_act_right")->isVisible());
  m_pBar->OnMainMenu();
  EXPECT_EQ(m_Log, (roletest::Log{"close all", "bar shown checked"}));
}

TEST_F(MainUpTest, TheSystemButtonAsksWhetherToQuitAndOnlyOkEndsTheGame) {
  m_QuestionMark = "?";
  for (const bool ok : {false, true}) {
    m_Log.clear();
    Press(m_pBar, ButtonNamed("bt_sys"));
    EXPECT_EQ(m_Log, (roletest::Log{"message 确实要退出游戏？?"})) << ok;
    ASSERT_TRUE(ok ? m_pBoxWatch->Ok() : m_pBoxWatch->Cancel()) << ok;
    EXPECT_EQ(m_Game.m_nQuits, ok ? 1 : 0) << ok;
  }
}

// The node and each parent up to the dialog are visible.
bool ShownUnder(gx::GxNode* node, gx::GxNode* dialog) {
  for (; node != nullptr && node != dialog; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return node == dialog;
}

TEST_F(MainUpTest, TheRoleAndBagButtonsCloseAllAndOpenTheirPages) {
  CSmUIRoleWnd* role = NewWindow();
  m_pBar->SetRoleWnd(role);
  const struct {
    const char* button;
    bool bag;
  } cases[] = {{"bt_person_attr", false}, {"bt_WuXing", false}, {"bt_ZhaoMu", true}, {"bt_task", true}};
  for (const auto& c : cases) {
    role->setVisible(false);
    m_Log.clear();
    Press(m_pBar, ButtonNamed(c.button));
    EXPECT_EQ(std::count(m_Log.begin(), m_Log.end(), "close all"), 1) << c.button;
    EXPECT_TRUE(role->isVisible()) << c.button;
    EXPECT_EQ(ShownUnder(role->GetPackGrid(0), role), c.bag) << c.button;
  }
}

TEST_F(MainUpTest, TheArenaBelowItsLevelOnlyTellsTheLevel) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  gFormulaPara_Orlyx.m_MenuOpenLevels[CSmUIMainUp::kGymkhanaLevelEntry] = 12;
  m_Players.m_Own.m_CharInfo.m_Level = 11;
  m_pBar->OpenGymkhana();
  EXPECT_EQ(m_Log, (roletest::Log{"message 斗法开放等级12"})) << "nothing closed";

  // The arena is the UI root's.
  const dialogkit::CTestRoot& root = *m_pUIRoot;
  m_Log.clear();
  m_Players.m_Own.m_CharInfo.m_Level = 12;
  m_pBar->OpenGymkhana();
  EXPECT_EQ(m_Log, (roletest::Log{"close all", "bar shown checked", "waiting shown"}));
  EXPECT_TRUE(root->m_UIGymkhana.IsWaitServerRt()) << "the root's arena waits for its reply to open";
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_nId, 40201);
  // Each byte field goes out after its one-byte kind mark.
  EXPECT_EQ(sent[0].m_Payload, (std::vector<uint8_t>{1, 0, 1, 2}));
  EXPECT_EQ(sent[1].m_nId, 30227);
  EXPECT_EQ(sent[1].m_Payload, (std::vector<uint8_t>{1, 1, 1, 1, 1, 0}));
}

// The top bar under the UI root's guide, whose tutorial table has one step
// of type 7 on no dialog.
class MainUpTutorialTest : public MainUpTest {
 protected:
  // The fixture's root, made before the fixture's hooks, which stand in for
  // its own.
  CSmUINewHand& Guide() { return (*m_pUIRoot)->m_UINewHand; }
  // The guide on type 7, stopped: a continuation starts it again.
  void StopAtType7() {
    Guide().StartNewHand(7);
    Guide().EndNewHand();
    ASSERT_FALSE(Running());
  }
  static bool Running() { return GetCorrespondControlMng().IsNewHandRunning(); }

  dialogkit::CTutorialTable m_Table{m_Stage.Resources(), {dialogkit::NewHandStepLine(7, 255, 0)}};
};

TEST_F(MainUpTutorialTest, AnInsertedButtonDropsInAfterTheShownOnesWhichMakeRoom) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  StopAtType7();
  OpenOnly({});  // button 1 only
  m_pBar->ArrangeMenu();
  m_Stage.Stepper().Step(1.0f, 2);
  gx::GxMenuItem* before = m_pBar->GetMenuButton(1);
  const float beforeX = before->getPosition().x;
  m_pBar->InsertMenuButton(3);
  m_Stage.Stepper().Start();
  EXPECT_TRUE(m_pBar->IsInsertMenuGif());
  gx::GxMenuItem* inserted = m_pBar->GetMenuButton(3);
  EXPECT_TRUE(inserted->isVisible());
  EXPECT_FLOAT_EQ(inserted->getPosition().y, -100);
  // The toggle does nothing meanwhile.
  m_pBar->OnMainMenu();
  EXPECT_TRUE(m_pBar->IsMenuOpenOut());
  EXPECT_FALSE(Running()) << "the tutorial waits for the animation";
  m_Stage.Stepper().Step(1.0f);
  m_Stage.Stepper().Step(0.0f);
  EXPECT_FALSE(m_pBar->IsInsertMenuGif());
  EXPECT_FLOAT_EQ(before->getPosition().x, beforeX - kWidths[3]);
  EXPECT_FLOAT_EQ(inserted->getPosition().x, beforeX - kWidths[3] + 1 + kWidths[1]);
  EXPECT_FLOAT_EQ(inserted->getPosition().y, 1);
  EXPECT_TRUE(Running()) << "type 7 started again";
  EXPECT_EQ(Guide().GetCurNewHandType(), 7);

  // A button already shown continues the tutorial at once; type 15 ends
  // with the animation itself; 255 and indexes beyond the menu do nothing.
  StopAtType7();
  m_pBar->InsertMenuButton(3);
  EXPECT_FALSE(m_pBar->IsInsertMenuGif());
  EXPECT_TRUE(Running());
  Guide().EndNewHand();
  Guide().RunNewHandTask(15);
  ASSERT_EQ(Guide().GetCurNewHandType(), 15);
  m_pBar->InsertMenuButton(5);
  m_Stage.Stepper().Start();
  m_Stage.Stepper().Step(1.0f);
  m_Stage.Stepper().Step(0.0f);
  EXPECT_EQ(Guide().GetCurNewHandType(), CSmUINewHand::kNoType) << "type 15 finished";
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_SNewHandHelp);
  EXPECT_EQ(sent[0].m_Payload, (std::vector<uint8_t>{1, 15}));
  StopAtType7();
  m_pBar->InsertMenuButton(255);
  m_pBar->InsertMenuButton(6);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(m_pBar->IsInsertMenuGif());
}

TEST_F(MainUpTest, InsertingWithTheMenuClosedOpensItAtOnce) {
  OpenOnly({});
  m_pBar->InsertMenuButton(255);
  EXPECT_FALSE(m_pBar->IsMenuOpenOut());
  m_pBar->InsertMenuButton(2);
  EXPECT_TRUE(m_pBar->IsMenuOpenOut());
  EXPECT_EQ(ToggleLook(), "set:NewCommon_06 image:bt_MainUp_Regain_Normal");
}

}  // namespace
