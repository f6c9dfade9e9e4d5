#include "game/dialogs/root/CSmUIBase.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/skill/SkillSystemUi.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/root/tests/MessageBoxFixture.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/main/tests/MainScreenFixture.h"
#include "game/dialogs/main/tests/MainUpFixture.h"
#include "game/dialogs/missions/tests/TeamInviteLayout.h"
#include "game/dialogs/heroes/CSmFashionDressDlg.h"
#include "game/dialogs/role/tests/RoleLayouts.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/net/GameConnection.h"
#include "game/protocol/BulletinRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/base/GxArray.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxScheduler.h"

namespace root_test {
namespace {

// The calls the top bar's close steps make, by name; before each, the root's
// watched dialogs that were up and have hidden since the last call, as
// "hide NAME" in the order they are watched.
class CCloseLog {
 public:
  // Shows the dialog and watches it.
  void Watch(CSmUIXMLBase& dialog, const std::string& name) {
    dialog.setVisible(true);
    m_Watched.push_back({&dialog, name, false});
  }
  void push_back(const std::string& call) {
    ReportHidden();
    m_Calls.push_back(call);
  }
  const std::vector<std::string>& Calls() {
    ReportHidden();
    return m_Calls;
  }
  // Reports the watched dialogs hidden since the last call or check.
  void Check() { ReportHidden(); }
  // Told each watched dialog's name as its hide is reported.
  void SetOnHidden(std::function<void(const std::string&)> onHidden) { m_OnHidden = std::move(onHidden); }

 private:
  struct SWatched {
    CSmUIXMLBase* m_pDialog;
    std::string m_Name;
    bool m_bReported;
  };
  void ReportHidden() {
    for (SWatched& watched : m_Watched) {
      if (watched.m_bReported || watched.m_pDialog->isVisible()) continue;
      watched.m_bReported = true;
      m_Calls.push_back("hide " + watched.m_Name);
      if (m_OnHidden) m_OnHidden(watched.m_Name);
    }
  }

  std::vector<SWatched> m_Watched;
  std::function<void(const std::string&)> m_OnHidden;
  std::vector<std::string> m_Calls;
};

// The dialogs each step adds to the root, with their z-orders.
using StepDialogs = std::vector<std::pair<gx::GxNode*, int>>;
std::map<int, StepDialogs> ExpectedSteps(CSmUIBase& ui) {
  return {
      {0, {{&ui.m_UIPreloadDlg, 102}}},
      {1, {{&ui.m_UIMessageBox, 499}, {&ui.m_UIMessageBoxList, 10}, {&ui.m_UIMessageBoxAskRelive, 19}}},
      {2,
       {{&ui.m_UILogin, 0},
        {&ui.m_UILogin_SelAccounts, 2},
        {&ui.m_UILogin_Register, 2},
        {&ui.m_UILogin_SelServer, 2},
        {&ui.m_UIListCharacterDlg, 2},
        {&ui.m_UIKitLogin, 3},
        {&ui.m_UIKitRegist, 3},
        {&ui.m_UIKitFind, 3},
        {&ui.m_UIKitReset, 3},
        {&ui.m_UIKitBinding, 4},
        {&ui.m_UIKitPay, 600},
        {&ui.m_UIKitInfo, 601},
        {&ui.m_UIKitWaiting, 602}}},
      {3,
       {{&ui.m_UIMessageTip, 21},
        {&ui.m_UIGongGaoDlg, 8},
        {&ui.m_UIMessageWaiting, 30},
        {&ui.m_UIGiftDuiHuan, 15}}},
      {4, {{&ui.m_UILoading, 100}}},
      {5, {{&ui.m_UIPlayerCreate, 2}}},
      {7, {{&ui.m_UIMain, 0}}},
      {8, {{&ui.m_UIMainUp, 14}, {&ui.m_UICenterTop, 0}, {&ui.m_UICenterMessageTop, 0}}},
      {9, {{&ui.m_UINpcDlg, 2}}},
      {10, {{&ui.m_UITask, 2}}},
      {11,
       {{&ui.m_UICommonBgDlg, 1},
        {&ui.m_UICommonBgFullDlg, 1},
        {&ui.m_UICommonFullBgDlg, 1},
        {&ui.m_UICommonFullBgDlg2, 6},
        {&ui.m_UICommonBgFullNoneDlg, 1},
        {&ui.m_UIRoleWnd, 2},
        {&ui.m_UICheckRoleWnd, 2}}},
      {12, {{&ui.m_UIRoleSelectDlg, 1}}},
      {13, {{&ui.m_UIItemTip, 500}, {&ui.m_UIMsgItemUse, 16}}},
      {14, {{&ui.m_UIEquipTip, 500}, {&ui.m_UIGemTip, 500}}},
      {15, {{&ui.m_UINpcShop, 2}}},
      {16, {{&ui.m_UISettings, 2}}},
      {17, {{&ui.m_UILineup, 2}}},
      {19, {{&ui.m_UIMissionSelDlg, 20}}},
      {20, {{&ui.m_UIMissionSucceed, 10}}},
      {21, {{&ui.m_UIMissionFail, 10}}},
      {22, {{&ui.m_UIPVPResult, 4}}},
      {24, {{&ui.m_UIFosterDlg, 4}}},
      {25, {{&ui.m_UIRefineDlg, 2}}},
      {27, {{&ui.m_UICreditBoardDlg, 3}, {&ui.m_UICreditBaord, 3}}},
      {28, {{&ui.m_UIGymkhana, 2}}},
      {30, {{&ui.m_UIZhaoCaiShenFuDlg, 500}}},
      {31, {{&ui.m_UIMapDlg, 10}}},
      {32, {{&ui.m_UIGutTalk, 18}, {&ui.m_UIMainXu, 20}}},
      {34, {{&ui.m_BulletinManage, 1}}},
      {36, {{&ui.m_UIMingGeDlg, 2}}},
      {37, {{&ui.m_UIMingGeTip, 4}}},
      {38, {{&ui.m_UIMingGeZhaoHun, 2}, {&ui.m_UIMingGeHeCheng, 2}}},
      {39, {{&ui.m_UIBattle, 2}}},
      {40, {{&ui.m_UIFuLiDlg, 2}, {&ui.m_UIFuLiNewDlg, 16}}},
      {42, {{&ui.m_UIJiangLi, 2}, {&ui.m_UI360Helper, 10}}},
      {43, {{&ui.m_UIPrizeDlg, 12}}},
      {44, {{&ui.m_UIDebug, 12}}},
      {47, {{&ui.m_UINewHand, 26}, {&ui.m_UINewHandMessage, 26}}},
      {48, {{&ui.m_UIItemGetShowDlg, 40}}},
      {49,
       {{&ui.m_UIVipShop, 2},
        {&ui.m_UIVipDesc, 20},
        {&ui.m_UINewVipRightsShow, 8},
        {&ui.m_UIPayDlg, 16},
        {&ui.m_UIKeepingDlg, 18},
        {&ui.m_UIDoKeepingDlg, 18},
        {&ui.m_UIPackage_Vip, 18},
        {&ui.m_UIPackage_FirstPay, 18}}},
      {50, {{&ui.m_UILevelUp, 20}}},
      {51,
       {{&ui.m_UIJingYingMissionSelDlg, 8},
        {&ui.m_UITeamEyptSel, 8},
        {&ui.m_UIEyptCreate, 8},
        {&ui.m_UITeamInvite, 8},
        {&ui.m_UITeamHeader, 8}}},
      {56, {{&ui.m_UIActivitySelWnd, 2}}},
      {57, {{&ui.m_UIActivityMissionDlg, 8}}},
      {71, {{&ui.m_BattleRandAwardDlg, 10}, {&ui.m_FuBenJieShuDlg, 10}}},
      {55, {{&ui.m_DynamicActivityDlg, 14}}},
      {58, {{&ui.m_UIActivityDetailDlg, 8}}},
      {59, {{&ui.m_UIHome, 8}}},
      {60, {{&ui.m_UIHomeRewardViewer, 50}, {&ui.m_UIHomeRewardViewer2, 50}}},
      {61, {{&ui.m_UIMallDlg, 2}, {&ui.m_UIMallBuyItemDlg, 5000}, {&ui.m_BattleControlDlg, 6}, {&ui.m_BattleKnow, 12}, {&ui.m_BattleControlDlg_2, 6}, {&ui.m_InnerWnd, 10}}},
      {66, {{&ui.m_UIDayTaskDlg, 10}, {&ui.m_SceneNotifyTips, 10000}}},
      {64, {{&ui.m_UIEquipComposeDlg, 2}}},
      {67, {{&ui.m_UIEquipStrongDlg, 2}, {&ui.m_UIEquipAdornChildDlg, 500}}},
      {35, {{&ui.m_UIDeadWar_BoardDlg, 6}, {&ui.m_UIDeadWar_LastAttrAddDlg, 4}, {&ui.m_UIDeadWar_ResultDlg, 6},
            {&ui.m_UIDeadWar_SelGroupDlg, 4}, {&ui.m_UIDeadWar_ViewDlg, 4},
            {&ui.m_UIDeadWar_WinAttrAddDlg, 4}, {&ui.m_UIDeadWar_RandAward, 4},
            {&ui.m_UIDeadWar_BgDlg, 2}}},
      {62, {{&ui.m_MailDlg, 10}}},
      {18, {{&ui.m_UIChatDlg, 2}, {&ui.m_ChatTotalDlg, 2}}},
      {69, {{&ui.m_ActivityRewardDlg, 10}, {&ui.m_ActivityGetRewardDlg, 15}}},
      {70, {{&ui.m_FashionDressDlg, 10}}},
      {72, {{&ui.m_UIExpressionSelectDlg, 10}}},
      {63, {{&ui.m_SkillLearnDlg, 10}}},
      {65, {{&ui.m_UIEquipGetTipsDlg, 100}}},
      {73, {{&ui.m_UIBigHeroDlg, 13}}},
      {68, {{&ui.m_UIBoss, 16}, {&ui.m_UIBossResult, 16}, {&ui.m_UIBossInner, 8}}},
      {74, {{&ui.m_UIItemSourceDlg, 10}}},
  };
}

// The loading tick of the game layer, every 0.02 s: the next step, then the
// progress figure from the steps done (70 nominal steps), until the root is
// built.
class CLoadingTicker : public gx::GxNode {
 public:
  explicit CLoadingTicker(CSmUIBase* ui) : m_pUI(ui) {}
  void Tick(float) {
    const unsigned before = m_pUI->getChildrenCount();
    m_pUI->BuildStep(m_nStep++);
    m_Figures.push_back(m_nStep * 100 / 70);
    m_Added.push_back(m_pUI->getChildrenCount() - before);
    if (m_pUI->IsBuild()) unschedule(gx::gxSelector(&CLoadingTicker::Tick));
  }

  CSmUIBase* m_pUI;
  int m_nStep = 0;
  std::vector<int> m_Figures;
  std::vector<unsigned> m_Added;  // children each step added
};

class UIRootTest : public MessageBoxTest {
 protected:
  void SetUp() override {
    MessageBoxTest::SetUp();
    m_pUI = std::make_unique<CSmUIBase>();
  }
  void TearDown() override {
    // Step 1 has the scheduler tick the battle playback.
    m_Stage.director()->getScheduler()->unscheduleAllForTarget(&g_BattlePresentMng);
    if (m_pUI && m_pUI->getParent()) m_pUI->removeFromParentAndCleanup(true);
    // The touch handlers of its dialogs wait in this frame's pool; they let
    // go of the dialogs when the frame ends, before the root (and its
    // dialogs) may go.
    m_Stage.frame();
    m_pUI.reset();
    MessageBoxTest::TearDown();
  }
  void RunSteps(int first, int last) {
    for (int step = first; step <= last; ++step) m_pUI->BuildStep(step);
  }

  std::unique_ptr<CSmUIBase> m_pUI;
};

TEST_F(UIRootTest, GetUIReachesTheRootOnlyWhileItLives) {
  EXPECT_EQ(GetUI(), m_pUI.get());
  EXPECT_FALSE(m_pUI->IsBuild());
  EXPECT_EQ(m_pUI->getChildrenCount(), 0u);
  m_pUI.reset();
  EXPECT_EQ(GetUI(), nullptr);
}

TEST_F(UIRootTest, TakesNoTouchOfItsOwn) {
  m_pScene->addChild(m_pUI.get(), 1);
  m_pUI->setTouchEnabled(true);
  EXPECT_EQ(m_Stage.director()->getTouchDispatcher()->findHandler(m_pUI.get()), nullptr);
  EXPECT_TRUE(m_pUI->gxTouchBegan(nullptr, nullptr));
  m_pUI->setVisible(false);
  EXPECT_FALSE(m_pUI->gxTouchBegan(nullptr, nullptr));
}

TEST_F(UIRootTest, StepsRunInOrderAcrossLoadingTicksWithTheirProgressFigures) {
  m_pScene->addChild(m_pUI.get(), 1);
  auto* ticker = new CLoadingTicker(m_pUI.get());
  m_pScene->addChild(ticker);
  ticker->release();
  ticker->schedule(gx::gxSelector(&CLoadingTicker::Tick), 0.02f);
  m_Stage.frames(200, 0.02);

  ASSERT_TRUE(m_pUI->IsBuild());
  ASSERT_EQ(ticker->m_nStep, 76);  // steps 0 to 74, then 75 marks the root built
  EXPECT_EQ(ticker->m_Figures.front(), 1);
  EXPECT_EQ(ticker->m_Figures[74], 107);
  EXPECT_EQ(ticker->m_Figures.back(), 108);
  const auto expected = ExpectedSteps(*m_pUI);
  for (int step = 0; step <= 75; ++step) {
    const auto found = expected.find(step);
    EXPECT_EQ(ticker->m_Added[step], found == expected.end() ? 0u : found->second.size()) << step;
  }
}

// Each step adds its dialogs in the listed order, at their z-orders, and
// places each at the origin, all but the bulletin scheduler.
TEST_F(UIRootTest, EachStepAddsItsDialogsAtTheirZOrders) {
  const gx::GxPoint moved(5, 7);
  for (const auto& [step, dialogs] : ExpectedSteps(*m_pUI)) {
    SCOPED_TRACE(step);
    for (const auto& [dialog, zOrder] : dialogs) {
      EXPECT_EQ(dialog->getParent(), nullptr);
      dialog->setPosition(moved);
    }
    const unsigned before = m_pUI->getChildrenCount();
    m_pUI->BuildStep(step);
    std::vector<gx::GxNode*> added;
    for (unsigned i = before; i < m_pUI->getChildrenCount(); ++i) {
      added.push_back(static_cast<gx::GxNode*>(m_pUI->getChildren()->objectAtIndex(i)));
    }
    std::vector<gx::GxNode*> listed;
    for (const auto& [dialog, zOrder] : dialogs) listed.push_back(dialog);
    EXPECT_EQ(added, listed) << "in the order added";
    for (const auto& [dialog, zOrder] : dialogs) {
      EXPECT_EQ(dialog->getParent(), m_pUI.get());
      EXPECT_EQ(dialog->getZOrder(), zOrder);
      const gx::GxPoint placed = dialog == &m_pUI->m_BulletinManage ? moved : gx::GxPoint(0, 0);
      EXPECT_EQ(dialog->getPositionX(), placed.x);
      EXPECT_EQ(dialog->getPositionY(), placed.y);
    }
  }
}

// The steps that end a dialog otherwise than with the common hide, as the
// dialog sees them: each show and hide it is given, a hide noting whether
// the dialog could be dragged by then.
TEST_F(UIRootTest, StepsEndTheirDialogsWithOneHideOrShowAndMakeThemDraggableBeforeIt) {
  const struct {
    int step;
    CSmUIXMLBase* dialog;
    std::vector<std::string> seen;
  } cases[] = {
      {17, &m_pUI->m_UILineup, {"hidden, draggable"}},
      {36, &m_pUI->m_UIMingGeDlg, {"hidden, draggable"}},
      {38, &m_pUI->m_UIMingGeZhaoHun, {"hidden, draggable"}},
      {38, &m_pUI->m_UIMingGeHeCheng, {"hidden, draggable"}},
      {39, &m_pUI->m_UIBattle, {"hidden, draggable"}},
      {40, &m_pUI->m_UIFuLiDlg, {"hidden, draggable"}},
      {40, &m_pUI->m_UIFuLiNewDlg, {"hidden"}},
      {47, &m_pUI->m_UINewHandMessage, {"hidden"}},
      {48, &m_pUI->m_UIItemGetShowDlg, {"shown"}},
      {67, &m_pUI->m_UIEquipStrongDlg, {"hidden"}},
      {67, &m_pUI->m_UIEquipAdornChildDlg, {"hidden"}},
      {73, &m_pUI->m_UIBigHeroDlg, {"hidden"}},
  };
  std::map<CSmUIXMLBase*, std::vector<std::string>> seen;
  std::vector<int> steps;
  for (const auto& c : cases) {
    CSmUIXMLBase* dialog = c.dialog;
    dialogkit::WatchShows(*dialog, [&seen, dialog](bool shown) {
      seen[dialog].push_back(shown ? "shown" : dialog->IsCanDrag() ? "hidden, draggable" : "hidden");
    });
    if (steps.empty() || steps.back() != c.step) steps.push_back(c.step);
  }
  for (int step : steps) m_pUI->BuildStep(step);
  for (const auto& c : cases) EXPECT_EQ(seen[c.dialog], c.seen) << c.step;
}

TEST_F(UIRootTest, StepFiftyOneBuildsTheTeamInvitationWholeAndHidesIt) {
  WriteLayout("ui_DuoRenFuBen3.layout", missiontest::TeamInviteLayout());
  m_pUI->BuildStep(51);
  EXPECT_TRUE(m_pUI->m_UITeamInvite.IsBuild());
  EXPECT_FALSE(m_pUI->m_UITeamInvite.GetMenuItem("bt_haoyou")->isEnabled()) << "built to its last step";
  EXPECT_FALSE(m_pUI->m_UITeamInvite.isVisible());
}

TEST_F(UIRootTest, StepDialogsAreHiddenAndTheCreationRechargeAndMonthlyCardDialogsWaitForTheirFirstShowToBuild) {
  RunSteps(0, 75);
  for (const auto& [step, dialogs] : ExpectedSteps(*m_pUI)) {
    for (const auto& [dialog, zOrder] : dialogs) {
      const bool neverHidden = dialog == &m_pUI->m_UIMessageBoxList || dialog == &m_pUI->m_BulletinManage ||
                               dialog == &m_pUI->m_SceneNotifyTips || dialog == &m_pUI->m_UIItemGetShowDlg;
      EXPECT_EQ(dialog->isVisible(), neverHidden) << step;
    }
  }
  EXPECT_FALSE(m_pUI->m_UIPlayerCreate.IsBuild());
  EXPECT_FALSE(m_pUI->m_UIPayDlg.IsBuild());
  EXPECT_FALSE(m_pUI->m_UIKeepingDlg.IsBuild());
  EXPECT_FALSE(m_pUI->m_UIDoKeepingDlg.IsBuild());
  EXPECT_FALSE(m_pUI->m_UIPackage_FirstPay.IsBuild());
  EXPECT_FALSE(m_pUI->m_UIPackage_Vip.IsBuild()) << "nothing shows the package list";
}

TEST_F(UIRootTest, StepElevenBuildsBothRoleWindowsAndMarksOnlyTheSecondForInspecting) {
  roletest::WriteRoleFixtures(m_Folder);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  m_pScene->addChild(m_pUI.get(), 1);
  RunSteps(0, 11);
  EXPECT_TRUE(m_pUI->m_UIRoleWnd.IsBuild());
  EXPECT_TRUE(m_pUI->m_UICheckRoleWnd.IsBuild());
  EXPECT_EQ(m_pUI->m_UIRoleWnd.IsCheckRoleInfo(), 0);
  EXPECT_EQ(m_pUI->m_UICheckRoleWnd.IsCheckRoleInfo(), 1);
  EXPECT_EQ(GetCheckRoleWnd(), &m_pUI->m_UICheckRoleWnd);
  // The helper guide's target 45 opens the own window on its foster page,
  // over the root's common background.
  m_pUI->OpenHelperTarget(45);
  EXPECT_TRUE(m_pUI->m_UIRoleWnd.isVisible());
  EXPECT_TRUE(m_pUI->m_UIRoleWnd.GetFosterPage().isVisible());
  EXPECT_FALSE(m_pUI->m_UICheckRoleWnd.isVisible());
  EXPECT_TRUE(m_pUI->m_UICommonBgDlg.isVisible());
  m_pUI->m_UIRoleWnd.CloseDlg();
  EXPECT_FALSE(m_pUI->m_UICommonBgDlg.isVisible());
  m_pUI->removeFromParentAndCleanup(true);
  m_Stage.frame();
  m_pUI.reset();
  EXPECT_EQ(GetCheckRoleWnd(), nullptr);
}

TEST_F(UIRootTest, TheChatButtonOpensTheChatWindowAndCloseAllHidesIt) {
  roletest::WriteRoleFixtures(m_Folder);
  dialogkit::WriteLayout(m_Folder, "ui_chat_dlg.layout", chatwnd::ChatLayout());
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  m_pScene->addChild(m_pUI.get(), 1);
  RunSteps(0, 18);
  ASSERT_TRUE(m_pUI->m_ChatTotalDlg.IsBuild());
  EXPECT_FALSE(m_pUI->m_ChatTotalDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UIChatDlg.isVisible());
  m_pUI->m_UIMainUp.OnChat();
  EXPECT_TRUE(m_pUI->m_ChatTotalDlg.isVisible());
  EXPECT_TRUE(m_pUI->m_UICommonBgDlg.isVisible());
  m_pUI->m_UIMainUp.CloseAllDlgs();
  EXPECT_FALSE(m_pUI->m_ChatTotalDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UICommonBgDlg.isVisible());
}

TEST_F(UIRootTest, TheTopBarClosesTheRoleWindowsAndTheFeatureDialogsInOrder) {
  roletest::WriteRoleFixtures(m_Folder);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  m_pScene->addChild(m_pUI.get(), 1);
  CCloseLog calls;
  // The root's own hero and strengthening dialogs, by name, each shown
  // before the bar closes all.
  const std::pair<CSmUIXMLBase*, const char*> own[] = {
      {&m_pUI->m_UILineup, "line-up"},         {&m_pUI->m_UIRefineDlg, "refine"},
      {&m_pUI->m_UIMingGeDlg, "soul cards"},   {&m_pUI->m_UIMingGeTip, "soul-card tip"},
      {&m_pUI->m_UIMingGeHeCheng, "soul combining"}, {&m_pUI->m_UIEquipComposeDlg, "compose"},
      {&m_pUI->m_UIMingGeZhaoHun, "soul summoning"}, {&m_pUI->m_SkillLearnDlg, "skills"},
      {&m_pUI->m_UIFosterDlg, "foster"},       {&m_pUI->m_UIEquipStrongDlg, "strengthening"},
      {&m_pUI->m_UIBigHeroDlg, "big heroes"},  {&m_pUI->m_FashionDressDlg, "dress"},
  };
  // Those still up when another dialog hides.
  const auto stillUp = [&own] {
    std::string up;
    for (const auto& [dialog, name] : own) {
      if (dialog->isVisible()) up += std::string(up.empty() ? "" : ", ") + name;
    }
    return up;
  };
  std::map<std::string, std::string> upAt;
  // A watched dialog's hide is seen at the next call out of the close steps.
  calls.SetOnHidden([&](const std::string& name) { upAt.emplace(name, stillUp()); });
  RunSteps(0, 14);
  // The task, map, day-task, chat and NPC dialogs and the NPC shop, up, each
  // hidden through its own hide; every hide is seen as it happens.
  const std::pair<CSmUIXMLBase*, const char*> hidden[] = {
      {&m_pUI->m_UITask, "tasks"},     {&m_pUI->m_UIMapDlg, "map"},       {&m_pUI->m_UIDayTaskDlg, "day task"},
      {&m_pUI->m_ChatTotalDlg, "chat"}, {&m_pUI->m_UINpcDlg, "npc talk"}, {&m_pUI->m_UINpcShop, "npc shop"},
  };
  for (const auto& [dialog, name] : hidden) {
    dialog->CSmUIXMLBase::setVisible(true);
    dialogkit::WatchShows(*dialog, [&, name = std::string(name)](bool shown) {
      calls.push_back((shown ? "show " : "hide ") + name);
      upAt[name] = stillUp();
    });
  }
  // A shown shop tells the server that it closed.
  CGameConnection connection;
  dialogkit::CSendRecorder recorder(connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  // The root's own shop, activity and reward dialogs that the bar hides
  // (shown or not), by name.
  const std::pair<CSmUIXMLBase*, const char*> shops[] = {
      {&m_pUI->m_UIJiangLi, "rewards"},          {&m_pUI->m_UIFuLiDlg, "welfare"},
      {&m_pUI->m_UIFuLiNewDlg, "new welfare"},   {&m_pUI->m_UIZhaoCaiShenFuDlg, "fortune"},
      {&m_pUI->m_UISettings, "settings"},        {&m_pUI->m_UIGiftDuiHuan, "gift code"},
      {&m_pUI->m_UINewVipRightsShow, "vip rights"}, {&m_pUI->m_UIMallDlg, "mall"},
      {&m_pUI->m_UI360Helper, "help guide"},
  };
  for (const auto& [dialog, name] : shops) {
    dialogkit::WatchShows(*dialog, [&, name = std::string(name)](bool shown) {
      calls.push_back((shown ? "show " : "hide ") + name);
      upAt[name] = stillUp();
    });
  }
  EXPECT_EQ(m_pUI->GetDlgByType(8), &m_pUI->m_UIMainUp);
  for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{
           &m_pUI->m_UIRoleWnd, &m_pUI->m_UICheckRoleWnd, &m_pUI->m_UIItemTip, &m_pUI->m_UIEquipTip}) {
    dialog->setVisible(true);
  }
  // The root's stage, competition, world boss and team room dialogs, up; a delayed
  // hide of the backdrop would leave it up.
  const std::pair<CSmUIXMLBase*, const char*> watched[] = {
      {&m_pUI->m_UICreditBaord, "ranking board"},
      {&m_pUI->m_UIMissionSelDlg, "stages"},
      {&m_pUI->m_UIJingYingMissionSelDlg, "elite stages"},
      {&m_pUI->m_UIActivityMissionDlg, "activity stages"},
      {&m_pUI->m_UIActivitySelWnd, "activities"},
      {&m_pUI->m_UIGymkhana, "arena"},
      {&m_pUI->m_UIDeadWar_BoardDlg, "dead-war board"},
      {&m_pUI->m_UIDeadWar_LastAttrAddDlg, "last attribute"},
      {&m_pUI->m_UIDeadWar_ResultDlg, "result"},
      {&m_pUI->m_UIDeadWar_SelGroupDlg, "group selection"},
      {&m_pUI->m_UIDeadWar_ViewDlg, "overview"},
      {&m_pUI->m_UIDeadWar_WinAttrAddDlg, "win attribute"},
      {&m_pUI->m_UIDeadWar_BgDlg, "dead-war background"},
      {&m_pUI->m_UICreditBoardDlg, "camp board"},
      {&m_pUI->m_UIBoss, "world boss"},
      {&m_pUI->m_UIEyptCreate, "team room"},
  };
  // The camp board hides the arena as it shows: it shows first.
  m_pUI->m_UICreditBoardDlg.setVisible(true);
  for (const auto& [dialog, name] : watched) calls.Watch(*dialog, name);
  for (const auto& [dialog, name] : own) dialog->CSmUIXMLBase::setVisible(true);
  m_pUI->m_FashionDressDlg.SetBackType(CSmFashionDressDlg::kBackRolePage);
  // The world boss hands back the full background as it starts to hide: the
  // last such hide with it up is its own.
  dialogkit::WatchShows(m_pUI->m_UICommonFullBgDlg, [&](bool shown) {
    if (!shown && m_pUI->m_UIBoss.isVisible()) upAt["world boss"] = stillUp();
  });
  // The inspecting role window hides before the own one, both before the
  // line-up: each tells the bar as it hides, which sees what is still up.
  std::vector<std::string> upAtBar;
  {
    const dialogkit::CTopBarWatch bar(m_Folder, *m_pUI, [&](const std::string&) {
      calls.Check();
      std::string up;
      for (const auto& [dialog, name] :
           {std::pair<CSmUIXMLBase*, const char*>{&m_pUI->m_UICheckRoleWnd, "inspecting"},
            {&m_pUI->m_UIRoleWnd, "own"}, {&m_pUI->m_UILineup, "line-up"}}) {
        if (dialog->isVisible()) up += std::string(up.empty() ? "" : ", ") + name;
      }
      if (upAtBar.empty() || upAtBar.back() != up) upAtBar.push_back(up);
    });
    m_pUI->m_UIMainUp.CloseAllDlgs();
  }
  for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{
           &m_pUI->m_UIRoleWnd, &m_pUI->m_UICheckRoleWnd, &m_pUI->m_UIItemTip, &m_pUI->m_UIEquipTip}) {
    EXPECT_FALSE(dialog->isVisible());
  }
  EXPECT_EQ(upAtBar, (std::vector<std::string>{"inspecting, own, line-up", "own, line-up", "line-up", ""}));
  for (const auto& [dialog, name] : own) EXPECT_FALSE(dialog->isVisible()) << name;
  EXPECT_EQ(m_pUI->m_FashionDressDlg.GetBackType(), CSmFashionDressDlg::kBackNone) << "returns to nothing";
  EXPECT_EQ(calls.Calls(), (std::vector<std::string>{
                       "hide ranking board", "hide tasks", "hide map",
                       "hide stages", "hide elite stages", "hide activity stages", "hide activities", "hide arena",
                       "hide day task", "hide rewards",
                       "hide chat", "hide npc talk", "hide welfare", "hide new welfare",
                       "hide fortune", "hide settings", "hide gift code", "hide npc shop",
                       "hide dead-war board", "hide last attribute", "hide result", "hide group selection",
                       "hide overview", "hide win attribute", "hide dead-war background", "hide camp board",
                       "hide world boss", "hide vip rights",
                       "hide team room", "hide mall", "hide help guide"}));
  // The root's own dialogs close in their places among the others.
  EXPECT_EQ(upAt["ranking board"],
            "line-up, refine, soul cards, soul-card tip, soul combining, compose, soul summoning, skills, foster, "
            "strengthening, big heroes, dress");
  EXPECT_EQ(upAt["tasks"], "compose, soul summoning, skills, foster, strengthening, big heroes, dress");
  EXPECT_EQ(upAt["stages"], "soul summoning, skills, foster, strengthening, big heroes, dress");
  EXPECT_EQ(upAt["day task"], "skills, foster, strengthening, big heroes, dress");
  EXPECT_EQ(upAt["rewards"], "foster, strengthening, big heroes, dress");
  EXPECT_EQ(upAt["welfare"], "strengthening, big heroes, dress");
  EXPECT_EQ(upAt["world boss"], "big heroes, dress");
  EXPECT_EQ(upAt["vip rights"], "dress");
  EXPECT_EQ(upAt["team room"], "");
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_NormalShopClose);
  connection.GetNet().Disconnect();
  m_pUI->removeFromParentAndCleanup(true);
  m_Stage.frame();
  m_pUI.reset();
}

// Only the top bar's new-button animation holds the clicks, on every
// dialog, until the button has landed: the main screen's button flight lets
// them through.
TEST_F(UIRootTest, OnlyTheTopBarsNewButtonHoldsClicksAndTheBarArrangesTheMainRows) {
  roletest::WriteRoleFixtures(m_Folder);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  WriteLayout("ui_Main.layout", mainscreentest::MainLayout());
  WriteLayout("ui_Main_up.layout", maintest::MainUpLayout());
  m_pScene->addChild(m_pUI.get(), 1);
  const SFormulaPara_Orlyx saved = gFormulaPara_Orlyx;
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(100);
  RunSteps(0, 14);
  CSmUIMain& main = m_pUI->m_UIMain;
  ASSERT_TRUE(main.IsBuild());
  EXPECT_EQ(m_pUI->GetDlgByType(7), &main);
  // Only the always-open system button stays once the bar arranges the menu.
  main.GetSecondRowButton(0)->setVisible(true);
  m_pUI->m_UIMainUp.ArrangeMenu();
  EXPECT_TRUE(main.GetFirstRowButton(0)->isVisible());
  EXPECT_FALSE(main.GetFirstRowButton(1)->isVisible());
  EXPECT_FALSE(main.GetSecondRowButton(0)->isVisible());
  // The system button's click opens the settings: counted while an
  // animation runs and once it has ended (the flight lasts 2.31 s, the
  // drop 1 s).
  int settings = 0;
  dialogkit::WatchShows(m_pUI->m_UISettings, [&](bool shown) { settings += shown ? 1 : 0; });
  CSmUIMainUp& bar = m_pUI->m_UIMainUp;
  const struct {
    const char* name;
    std::function<void()> start;
    std::function<bool()> running;
    int opensDuring;
  } animations[] = {
      {"main screen's flight", [&] { main.FlyInSecondRowButton(3); }, [&] { return main.IsInsertMenuGif(); }, 1},
      {"top bar's drop", [&] { bar.InsertMenuButton(3); }, [&] { return bar.IsInsertMenuGif(); }, 0},
  };
  for (const auto& animation : animations) {
    settings = 0;
    m_pUI->m_UISettings.setVisible(false);
    animation.start();
    ASSERT_TRUE(animation.running()) << animation.name;
    main.menuCallback(main.GetFirstRowButton(0));
    EXPECT_EQ(settings, animation.opensDuring) << animation.name;
    m_Stage.frames(200);
    EXPECT_FALSE(animation.running()) << animation.name;
    m_pUI->m_UISettings.setVisible(false);
    main.menuCallback(main.GetFirstRowButton(0));
    EXPECT_EQ(settings, animation.opensDuring + 1) << animation.name;
  }
  gFormulaPara_Orlyx = saved;
  m_pUI->removeFromParentAndCleanup(true);
  m_Stage.frame();
  m_pUI.reset();
  // Once the root is gone the framework's clicks no longer ask it.
  EXPECT_EQ(dynamic_cast<CRootDialogLink*>(&GetDialogHooks()), nullptr);
}

TEST_F(UIRootTest, TheRootsTopBarWaitsForItsBattleScreenAndFirstFullBackground) {
  CSmUIMainUp& bar = m_pUI->m_UIMainUp;
  // A root not yet built: the battle screen is still up, as nodes start.
  bar.SetBarHidden(true, false);
  bar.SetBarHidden(false, true);
  EXPECT_TRUE(bar.IsBarHidden());
  m_pUI->m_UIBattle.setVisible(false);
  bar.ShowCloseButton();
  EXPECT_TRUE(bar.IsCloseShown());
  m_pUI->m_UICommonFullBgDlg.setVisible(true);
  bar.SetBarHidden(false, true);
  EXPECT_TRUE(bar.IsBarHidden());
  bar.SetBarHidden(false, false);
  EXPECT_FALSE(bar.IsBarHidden()) << "an unchecked show";
  bar.SetBarHidden(true, false);
  m_pUI->m_UICommonFullBgDlg.setVisible(false);
  bar.SetBarHidden(false, true);
  EXPECT_FALSE(bar.IsBarHidden());
}

TEST_F(UIRootTest, AtTheEndOfLoadingTheLoginDialogShowsUnlessATestLayoutIsNamed) {
  WriteLayout("try.layout", {Plain("panel", 100, 100, 300, 300)});
  for (const char* testName : {"", "try.layout"}) {
    SCOPED_TRACE(testName);
    GetImagesetMng()->m_TestUIName = testName;
    auto ui = std::make_unique<CSmUIBase>();
    for (int step = 0; step <= 75; ++step) ui->BuildStep(step);
    const bool testing = *testName != 0;
    EXPECT_EQ(ui->m_UITest.getParent(), testing ? ui.get() : nullptr);
    if (testing) EXPECT_EQ(ui->m_UITest.getZOrder(), 80);
    ui->ShowLoginDlg();
    EXPECT_EQ(ui->m_UITest.isVisible() && ui->m_UITest.getParent(), testing);
    EXPECT_EQ(ui->m_UILogin.isVisible(), !testing);
    // The server list was asked for: with no download worker in the test it
    // fails at once, and the message box says so.
    EXPECT_EQ(ui->m_UIMessageBox.isVisible(), !testing);
    m_Stage.frame();  // the frame's pool lets go of the dialogs' actions before they go
  }
  GetImagesetMng()->m_TestUIName.clear();
}

TEST_F(UIRootTest, OfTheRootsOwnDialogsTheCommonTheFirstFullScreenAndTheBattleScreenCountAsBackgrounds) {
  RunSteps(0, 39);
  struct SCase {
    CSmUIXMLBase* shown;
    bool background;
  } cases[] = {{nullptr, false},
               {&m_pUI->m_UICommonBgDlg, true},
               {&m_pUI->m_UICommonFullBgDlg, true},
               {&m_pUI->m_UIBattle, true},
               {&m_pUI->m_UICommonFullBgDlg2, false},
               {&m_pUI->m_UICommonBgFullDlg, false},
               {&m_pUI->m_UICommonBgFullNoneDlg, false}};
  for (const SCase& c : cases) {
    if (c.shown) c.shown->setVisible(true);
    EXPECT_EQ(m_pUI->IsAnyBgDlgVisible(), c.background);
    if (c.shown) c.shown->setVisible(false);
  }
}

TEST_F(UIRootTest, TheLoginRoadShowsTheRootsLoadingScreen) {
  RunSteps(0, 4);
  // A created character enters behind the root's loading screen; a refused
  // entry takes it down.
  S_LS_C_CreateCharacter_Return created;
  created.m_Result = 1;
  created.m_SlotOrReason = 0;
  m_pUI->m_UIListCharacterDlg.OnCreateCharacterReply(created);
  EXPECT_TRUE(m_pUI->m_UILoading.isVisible());
  SG2CEnterGameR refused;
  refused.m_Result = 9;
  m_pUI->m_UILogin.OnEnterGameReturn(refused);
  EXPECT_FALSE(m_pUI->m_UILoading.isVisible());
  // Without the root a login screen finds no loading screen and its message
  // goes to the log. The actions the screens made wait in this frame's pool
  // and go with it, before the root.
  m_Stage.frame();
  m_pUI.reset();
  CSmUILogin login;
  login.OnEnterGameReturn(refused);
  EXPECT_EQ(GetUI(), nullptr);
}

TEST_F(UIRootTest, TheLoginScreensAskThroughTheMessageBox) {
  m_pScene->addChild(m_pUI.get(), 1);
  m_pUI->BuildStep(1);
  ShowMsgBox(UTF8ToGB18030("重新连接？"), true, [&] { m_Log.push_back("retry"); }, [&] { m_Log.push_back("back"); });
  EXPECT_TRUE(m_pUI->m_UIMessageBox.isVisible());
  Press(&m_pUI->m_UIMessageBox, "bt_close");
  EXPECT_EQ(m_Log, Log{"back"});
  ShowMsgBox(UTF8ToGB18030("密码错误"));  // no answer wanted: a floating notice
  EXPECT_TRUE(m_pUI->m_UIMessageBox.isVisible());
  m_Stage.frames(80, 1.0 / 60);
  EXPECT_FALSE(m_pUI->m_UIMessageBox.isVisible());
}

// A purchase refused for want of ingots asks; OK opens the recharge as the
// main screen's ingot button does (from the main screen, kind 0): the
// recharge dialog holds its price list and shows at once.
TEST_F(UIRootTest, TheRechargeOfferOpensTheRechargeOnItsOk) {
  WriteLayout("ui_Pay_dlg.layout", shopstest::PayLayout());
  m_pScene->addChild(m_pUI.get(), 1);
  m_pUI->BuildStep(1);
  m_pUI->BuildStep(49);
  CSmUIPayDlg& pay = m_pUI->m_UIPayDlg;
  pay.OnPayListRt(SGS2CC_Pay_RequestRt());
  pay.setVisible(false);
  m_pUI->OfferRecharge(UTF8ToGB18030("您的元宝不够，前去购买？"));
  EXPECT_TRUE(m_pUI->m_UIMessageBox.isVisible());
  EXPECT_FALSE(pay.isVisible());
  Press(&m_pUI->m_UIMessageBox, "bt_ok");
  EXPECT_TRUE(pay.isVisible());
  EXPECT_EQ(pay.GetFrom(), CSmUIPayDlg::kFromMain);
  EXPECT_FALSE(m_pUI->m_UIMessageBox.isVisible());
}

TEST_F(UIRootTest, OnlyANumberAboveTheLastStepMarksTheRootBuilt) {
  struct SCase {
    int step;
    bool built;
  } cases[] = {{-1, false}, {-100, false}, {23, false}, {75, true}, {1000, true}};
  for (const SCase& c : cases) {
    CSmUIBase ui;
    ui.BuildStep(c.step);
    EXPECT_EQ(ui.IsBuild(), c.built) << c.step;
    EXPECT_EQ(ui.getChildrenCount(), 0u) << c.step;
  }
}

TEST_F(UIRootTest, StepOneStartsTheBattlePlaybackAndLeavesOnlyTheListShown) {
  const unsigned holders = g_BattlePresentMng.retainCount();
  m_pUI->BuildStep(1);
  EXPECT_EQ(g_BattlePresentMng.retainCount(), holders + 1);  // the scheduler ticks it
  EXPECT_TRUE(m_pUI->m_UIMessageBox.IsBuild());
  EXPECT_FALSE(m_pUI->m_UIMessageBox.isVisible());
  EXPECT_TRUE(m_pUI->m_UIMessageBoxList.isVisible());
  for (int i = 0; i < CSmUIMessageBoxList::kBoxCount; ++i) {
    EXPECT_FALSE(m_pUI->m_UIMessageBoxList.GetBox(i)->isVisible());
  }
}

TEST_F(UIRootTest, TheSoulDialogsAreBuiltDraggableAndHiddenAndOpenEachOtherAndCloseWithTheBar) {
  m_pUI->BuildStep(38);
  for (CSmUIXMLBase* dialog : {static_cast<CSmUIXMLBase*>(&m_pUI->m_UIMingGeZhaoHun),
                               static_cast<CSmUIXMLBase*>(&m_pUI->m_UIMingGeHeCheng)}) {
    EXPECT_TRUE(dialog->IsCanDrag());
    EXPECT_FALSE(dialog->isVisible());
  }
  EXPECT_EQ(m_pUI->GetDlgByType(38), &m_pUI->m_UIMingGeZhaoHun);
  m_pUI->m_UIMingGeDlg.OnZhaoHunClicked();
  m_pUI->m_UIMingGeDlg.OnComposeClicked();
  EXPECT_TRUE(m_pUI->m_UIMingGeZhaoHun.isVisible());
  EXPECT_TRUE(m_pUI->m_UIMingGeHeCheng.isVisible());
  m_pUI->m_UIMainUp.CloseAllDlgs();
  EXPECT_FALSE(m_pUI->m_UIMingGeZhaoHun.isVisible());
  EXPECT_FALSE(m_pUI->m_UIMingGeHeCheng.isVisible());
}

TEST_F(UIRootTest, TheBattleScreenCanBeDraggedAndPlaysTheBattlesWhileTheRootLives) {
  m_pUI->BuildStep(39);
  EXPECT_TRUE(m_pUI->m_UIBattle.IsCanDrag());
  EXPECT_FALSE(m_pUI->m_UIBattle.isVisible());
  // The playback's fighters open the root's screen.
  g_BattlePresentMng.OnBattleBegin();
  EXPECT_TRUE(m_pUI->m_UIBattle.isVisible());
  EXPECT_EQ(m_pUI->m_UIBattle.GetFightState(), CSmUIBattle::kFighting);
  m_pUI->m_UICommonFullBgDlg.setVisible(false);
  m_pUI.reset();
  // The playback no longer reaches the screen that went with the root.
  g_BattlePresentMng.OnBattleBegin();
  g_BattlePresentMng.FinishBattle();
}

TEST_F(UIRootTest, TheFieldCombatHudShowsItsPadAndAnswersTheSkillSystemAndTheLoadingScreenWhileTheRootLives) {
  m_pScene->addChild(m_pUI.get(), 1);
  m_pUI->BuildStep(61);
  m_pUI->m_BattleControlDlg.setVisible(true);
  EXPECT_TRUE(m_pUI->m_BattleControlDlg_2.isVisible());
  EXPECT_TRUE(GetSkillSystemUi().IsBattleHudVisible());
  m_pUI->m_UILoading.setVisible(true);
  EXPECT_FALSE(m_pUI->m_BattleControlDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_BattleControlDlg_2.isVisible());
  EXPECT_FALSE(GetSkillSystemUi().IsBattleHudVisible());
  m_pUI->m_UILoading.setVisible(false);
  m_pUI->m_BattleControlDlg.setVisible(true);
  m_pUI->removeFromParentAndCleanup(true);
  m_pUI.reset();
  // The skill system and a loading screen no longer reach the gone HUD.
  EXPECT_FALSE(GetSkillSystemUi().IsBattleHudVisible());
  CSmUILoading* loading = new CSmUILoading();
  loading->setVisible(true);
  loading->release();
}

// Step 1 starts the manager's timer, which runs one waiting tutorial task a
// tick (each shows the root's guide); the rest of the loading starts no
// other.
TEST_F(UIRootTest, StepOneStartsTheTutorialTimerOnceForTheWholeLoading) {
  gx::GxScheduler* scheduler = m_Stage.director()->getScheduler();
  SCorrespondControlMng& manager = GetCorrespondControlMng();
  scheduler->unscheduleAllForTarget(&manager);
  int runs = 0;
  dialogkit::WatchShows(m_pUI->m_UINewHand, [&runs](bool shown) { runs += shown ? 1 : 0; });
  const auto runsInATick = [&] {
    // Nothing on the screen holds the tasks back, as once the loading ends.
    for (CSmUIXMLBase* dialog :
         {static_cast<CSmUIXMLBase*>(&m_pUI->m_UIBattle), static_cast<CSmUIXMLBase*>(&m_pUI->m_UIGongGaoDlg),
          static_cast<CSmUIXMLBase*>(&m_pUI->m_UIGutTalk), static_cast<CSmUIXMLBase*>(&m_pUI->m_UICommonFullBgDlg),
          static_cast<CSmUIXMLBase*>(&m_pUI->m_UICommonBgDlg), static_cast<CSmUIXMLBase*>(&m_pUI->m_UILoading),
          static_cast<CSmUIXMLBase*>(&m_pUI->m_UIJingYingMissionSelDlg)}) {
      dialog->CSmUIXMLBase::setVisible(false);
    }
    runs = 0;
    manager.AddNewHandTaskByType(4);
    manager.AddNewHandTaskByType(5);
    scheduler->update(0.01f);
    scheduler->update(0.1f);
    manager.Reset();
    return runs;
  };
  EXPECT_EQ(runsInATick(), 0) << "no timer before the loading";
  RunSteps(0, 1);
  EXPECT_EQ(runsInATick(), 1);
  RunSteps(2, 75);
  EXPECT_EQ(runsInATick(), 1);
  scheduler->unscheduleAllForTarget(&manager);
}

TEST_F(UIRootTest, AMissingLayoutLeavesAHiddenChildAndLoadingGoesOn) {
  std::filesystem::remove(m_Folder.file("Images/ui_datafiles/layouts/ui_MessageBox.layout"));
  RunSteps(0, 75);
  EXPECT_EQ(m_pUI->m_UIMessageBox.getParent(), m_pUI.get());
  EXPECT_FALSE(m_pUI->m_UIMessageBox.IsBuild());
  EXPECT_FALSE(m_pUI->m_UIMessageBox.isVisible());
  EXPECT_TRUE(m_pUI->IsBuild());
}

TEST_F(UIRootTest, AQuestionOpenAtTheEndLetsItsTargetGoWhileGetUIIsAlreadyNull) {
  m_pScene->addChild(m_pUI.get(), 1);
  m_pUI->BuildStep(1);
  CAnswerDlg* target = NewTarget("asker");
  bool rootGoneFirst = false;
  target->m_OnGone = [&] { rootGoneFirst = GetUI() == nullptr; };
  Ask(&m_pUI->m_UIMessageBox, target);
  target->release();
  m_pUI->removeFromParentAndCleanup(true);
  m_Stage.frame();
  m_pUI.reset();
  EXPECT_EQ(m_Log, Log{"asker gone"});
  EXPECT_TRUE(rootGoneFirst);
}

TEST_F(UIRootTest, TheBulletinSchedulerIsTheRootsAndTicksFromItsStep) {
  EXPECT_EQ(GetClientBulletinSystem(), &m_pUI->m_BulletinManage);
  EXPECT_EQ(GetBulletinPlatFormDlg(), &m_pUI->m_BulletinManage);
  // The bulletins are notices of the main screen's centre bar only.
  const auto notices = [this] {
    std::vector<std::string> texts;
    for (const SMessageInfo& message : m_pUI->m_UICenterMessageTop.GetMessages()) texts.push_back(message.m_strText);
    return texts;
  };
  const int chatRows = GetClientChatSystem()->GetChatCount(CClientChat::kAllList);
  SGS2CCCBulletinInfo entry;
  entry.m_Kind = 1;
  entry.m_Value2 = 5;  // minutes
  entry.m_strText = "hello";
  CSmBulletinManage::SetFixTimeBulletinList({entry});
  m_pScene->addChild(m_pUI.get(), 1);
  m_Stage.frames(90);
  EXPECT_TRUE(notices().empty()) << "no tick before step 34";

  RunSteps(0, 34);
  m_Stage.frames(61);
  EXPECT_EQ(notices(), std::vector<std::string>{"hello"});
  EXPECT_EQ(GetClientChatSystem()->GetChatCount(CClientChat::kAllList), chatRows);

  m_pUI->removeFromParentAndCleanup(true);
  m_Stage.frame();
  m_pUI.reset();
  EXPECT_EQ(GetClientBulletinSystem(), nullptr);
  EXPECT_EQ(GetBulletinPlatFormDlg(), nullptr);
}

}  // namespace
}  // namespace root_test
