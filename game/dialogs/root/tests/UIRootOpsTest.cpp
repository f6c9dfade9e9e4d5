#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/missions/tests/BossLayouts.h"
#include "game/dialogs/missions/tests/BossTable.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/tests/support/CloseWatch.h"
#include "game/dialogs/tests/support/MailCounts.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/protocol/FormulaPara.h"
#include "game/dialogs/heroes/tests/BigHeroLayouts.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/RootHeroDialogs.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/ui/tests/DialogFixture.h"
#include "game/ui/GameLayerOps.h"

namespace root_test {
namespace {

using namespace dialog_test;
using Log = std::vector<std::string>;

class UIRootOpsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    m_pUI = std::make_unique<CSmUIBase>();
    // As the loading steps leave them.
    m_pUI->m_UICommonBgDlg.setVisible(false);
    m_pUI->m_UICommonFullBgDlg.setVisible(false);
    m_pUI->m_UIBattle.setVisible(false);
    m_pUI->m_UIDayTaskDlg.setVisible(false);
    m_pUI->m_UIDeadWar_BgDlg.setVisible(false);
    m_pUI->m_ActivityRewardDlg.setVisible(false);
    // The top bar's close of the feature dialogs, as the helper targets use it.
    dialogkit::WatchFeatureClose(*m_pUI, m_Calls, [] { return "CloseAllDlgs"; });
  }
  void TearDown() override {
    g_WorldBossActivityTable.Clear();
    // The frame lets go of the actions the dialogs made for themselves.
    m_Stage.frame();
    m_pUI.reset();
    DialogTest::TearDown();
  }
  // What the dialogs reached through the hooks did, in order.
  Log m_Calls;
  std::unique_ptr<CSmUIBase> m_pUI;
};

TEST_F(UIRootOpsTest, TheLookupGivesTheDialogOfATypeNumberBuiltOrNot) {
  const struct {
    int type;
    CSmUIXMLBase* dialog;
  } cases[] = {{50, &m_pUI->m_UIJiangLi}, {51, &m_pUI->m_UIFuLiDlg}};
  for (const auto& c : cases) {
    CSmUIXMLBase* dialog = m_pUI->GetDlgByType(static_cast<uint8_t>(c.type));
    EXPECT_EQ(dialog, c.dialog) << c.type;
    EXPECT_FALSE(dialog->IsBuild()) << c.type;
  }
}

TEST_F(UIRootOpsTest, TheStrengtheningTypesAreTheRootsOwnPages) {
  CSmUIEquipStrongDlg& frame = m_pUI->m_UIEquipStrongDlg;
  const std::pair<int, CSmUIXMLBase*> cases[] = {{25, &m_pUI->m_UIRefineDlg},
                                                 {67, &frame},
                                                 {64, &m_pUI->m_UIEquipComposeDlg},
                                                 {65, &m_pUI->m_UIEquipGetTipsDlg},
                                                 {207, frame.GetEquipRefineDlg()},
                                                 {208, frame.GetEquipComposeDlg()},
                                                 {209, frame.GetGemjCarveDlg()},
                                                 {210, frame.GetEquipAdornDlg()},
                                                 {211, frame.GetEquipUpStarDlg()},
                                                 {212, frame.GetEquipRefineDlg()->GetRoleEquipDlg()}};
  for (const auto& [type, dialog] : cases) {
    EXPECT_EQ(m_pUI->GetDlgByType(static_cast<uint8_t>(type)), dialog) << type;
  }
}

// The stand-alone compose page closes, and its answer leaves the root's
// better-equipment tips off.
TEST_F(UIRootOpsTest, TheComposePageAndTheBetterEquipmentTipsAreTheRootsOwn) {
  m_pUI->m_UIEquipComposeDlg.setVisible(true);
  m_pUI->m_UIEquipComposeDlg.ShowDlg(false);
  EXPECT_FALSE(m_pUI->m_UIEquipComposeDlg.isVisible());
  m_pUI->m_UIEquipGetTipsDlg.SetShowDlgState(0);
  m_pUI->m_UIEquipComposeDlg.OnComposeEquipRt(S_GS_C_ComposeEquipRt());
  EXPECT_EQ(m_pUI->m_UIEquipGetTipsDlg.GetShowDlgState(), 0);
}

// The root's dress dialog, told to return to the compose page, does so when
// it closes: the top bar opens the strengthening frame on that tab.
TEST_F(UIRootOpsTest, TheFashionDressReturnsToTheDialogItWasOpenedFrom) {
  dialogkit::HideHeroDialogs(*m_pUI);
  m_pUI->m_FashionDressDlg.SetBackType(CSmFashionDressDlg::kBackCompose);
  m_pUI->m_FashionDressDlg.setVisible(true);
  m_pUI->m_FashionDressDlg.ShowDlg(false);
  EXPECT_FALSE(m_pUI->m_FashionDressDlg.isVisible());
  for (const std::string& shown : dialogkit::ShownHeroDialogs(*m_pUI)) m_Calls.push_back(shown);
  EXPECT_EQ(m_Calls, (Log{"CloseAllDlgs", "strengthening on tab 1"})) << "back to the compose page";
}

// The recharge dialog's own privileges open the root's privileges on the
// player's page, to return to the recharge; the recharge opened from them
// hides them.
TEST_F(UIRootOpsTest, TheRechargeDialogReachesTheRootsVipPrivileges) {
  WriteLayout("ui_Pay_dlg.layout", shopstest::PayLayout());
  const SPlayerVIPInfo savedVip = g_GameData.m_sVipInfo;
  g_GameData.m_sVipInfo.m_VipLevel = 6;
  CSmUIPayDlg& pay = m_pUI->m_UIPayDlg;
  pay.OnPayListRt(SGS2CC_Pay_RequestRt());
  pay.OnMyRights();
  CSmUINewVipRightsShow& rights = m_pUI->m_UINewVipRightsShow;
  EXPECT_FALSE(pay.isVisible());
  EXPECT_TRUE(rights.isVisible());
  EXPECT_EQ(rights.GetVipShowLv(), 6);
  EXPECT_EQ(rights.GetBackType(), CSmUINewVipRightsShow::kBackPay);
  pay.OpenPayDlg(CSmUIPayDlg::kFromVip);
  EXPECT_TRUE(pay.isVisible());
  EXPECT_FALSE(rights.isVisible());
  pay.setVisible(false);
  g_GameData.m_sVipInfo = savedVip;
}

TEST_F(UIRootOpsTest, NumbersOutsideTheTableNameNoDialog) {
  for (int type : {0, 1, 33, 199, 204, 206, 214, 220, 255}) {
    EXPECT_EQ(m_pUI->GetDlgByType(static_cast<uint8_t>(type)), nullptr) << type;
  }
}

// The main screen reaches the root's rewards centre, which type 50 names.
TEST_F(UIRootOpsTest, TheMainScreenIsTheRootsOwn) {
  EXPECT_EQ(m_pUI->GetDlgByType(7), &m_pUI->m_UIMain);
  EXPECT_EQ(m_pUI->m_UIMain.GetJiangLiDlg(), &m_pUI->m_UIJiangLi);
}

TEST_F(UIRootOpsTest, TheTutorialMessageBoxIsTheRootsOwn) {
  EXPECT_EQ(m_pUI->GetDlgByType(219), &m_pUI->m_UINewHandMessage);
}

// Type 30 is the fortune; the main screen's buttons open the fortune and
// the guide (after closing the others), the top bar's close hides them.
TEST_F(UIRootOpsTest, TheFortuneAndTheGuideAreTheRootsOwnAndCloseWithTheOthers) {
  EXPECT_EQ(m_pUI->GetDlgByType(30), &m_pUI->m_UIZhaoCaiShenFuDlg);
  m_pUI->m_UIMain.OnZhaoCaiClicked();
  EXPECT_TRUE(m_pUI->m_UIZhaoCaiShenFuDlg.isVisible());
  m_pUI->m_UIMain.OnGuideClicked();
  EXPECT_TRUE(m_pUI->m_UI360Helper.isVisible());
  EXPECT_EQ(m_Calls, (Log{"CloseAllDlgs"}));
  m_pUI->m_UIMain.OnZhaoCaiClicked();
  m_pUI->m_UIMain.OnGuideClicked();
  m_pUI->m_UIMainUp.CloseAllDlgs();
  EXPECT_FALSE(m_pUI->m_UIZhaoCaiShenFuDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UI360Helper.isVisible());
}

TEST_F(UIRootOpsTest, TheHeroAndStageDialogsAreTheRootsOwn) {
  const std::pair<uint8_t, CSmUIXMLBase*> cases[] = {
      {17, &m_pUI->m_UILineup},         {19, &m_pUI->m_UIMissionSelDlg}, {20, &m_pUI->m_UIMissionSucceed},
      {21, &m_pUI->m_UIMissionFail},    {52, &m_pUI->m_UIActivitySelWnd}, {24, &m_pUI->m_UIFosterDlg},
      {36, &m_pUI->m_UIMingGeDlg},
  };
  for (const auto& [type, dialog] : cases) EXPECT_EQ(m_pUI->GetDlgByType(type), dialog) << int(type);
}

// The soul tip shows where a soul dialog places it, and closes with the
// fate dialog; the line-up hides; once the root goes, no dialog reaches it.
TEST_F(UIRootOpsTest, TheLineUpTheFateDialogAndTheSoulTipAreTheRootsOwn) {
  m_pUI->m_UILineup.CSmUIXMLBase::setVisible(true);
  m_pUI->m_UIMingGeDlg.CSmUIXMLBase::setVisible(true);
  SGLItemInfo soul;
  soul.m_ItemID = 5;
  m_pUI->m_UIMingGeTip.ShowMingGeTipAt(soul, gx::GxPoint(300, 200));
  EXPECT_TRUE(m_pUI->m_UIMingGeTip.isVisible());
  EXPECT_EQ(m_pUI->m_UIMingGeTip.getPosition().x, 300);
  EXPECT_EQ(m_pUI->m_UIMingGeTip.GetItemInfo().m_ItemID, 5u);
  m_pUI->m_UILineup.setVisible(false);
  m_pUI->m_UIMingGeDlg.CloseDlg();
  EXPECT_FALSE(m_pUI->m_UILineup.isVisible());
  EXPECT_FALSE(m_pUI->m_UIMingGeDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UIMingGeTip.isVisible());
  m_pUI.reset();
  EXPECT_EQ(GetUI(), nullptr) << "gone with the root";
}

// The role window reaches the root's foster dialog while the root lives.
TEST_F(UIRootOpsTest, TheFosterDialogIsTheRootsOwn) {
  EXPECT_EQ(GetUI(), m_pUI.get());
  m_pUI->m_UIFosterDlg.setVisible(true);
  EXPECT_TRUE(GetUI()->m_UIFosterDlg.isVisible());
  m_pUI->m_UIFosterDlg.setVisible(false);
  EXPECT_FALSE(GetUI()->m_UIFosterDlg.isVisible());
  m_pUI.reset();
  EXPECT_EQ(GetUI(), nullptr) << "gone with the root";
}

// No loading step builds the wish tree and its seed selection.
TEST_F(UIRootOpsTest, TheWishTreeDialogsAreTheRootsOwnAndItsTargetAsksForTheHome) {
  EXPECT_EQ(m_pUI->GetDlgByType(53), &m_pUI->m_UIWishTreeDlg);
  EXPECT_EQ(m_pUI->GetDlgByType(54), &m_pUI->m_UIWishSeedSelectDlg);
  EXPECT_FALSE(m_pUI->m_UIWishTreeDlg.IsBuild());
  EXPECT_FALSE(m_pUI->m_UIWishSeedSelectDlg.IsBuild());
  dialogkit::CWaitingGame game;
  SetGameLayerOps(&game);
  const auto levels = gFormulaPara_Orlyx.m_MenuOpenLevels;
  gFormulaPara_Orlyx.m_MenuOpenLevels.fill(0);
  m_pUI->OpenHelperTarget(43);
  gFormulaPara_Orlyx.m_MenuOpenLevels = levels;
  SetGameLayerOps(nullptr);
  EXPECT_EQ(game.m_Waiting, std::vector<bool>{true});
  EXPECT_TRUE(m_Calls.empty());
}

// The guide's target and the main screen's button ask the root's own mall
// for its goods behind the waiting box; the top bar's close hides it.
TEST_F(UIRootOpsTest, TheMallIsTheRootsOwnAndItsTargetAsksForItsGoods) {
  dialogkit::CWaitingGame game;
  SetGameLayerOps(&game);
  m_pUI->OpenHelperTarget(39);
  m_pUI->m_UIMain.OnShangChengClicked();
  SetGameLayerOps(nullptr);
  EXPECT_EQ(game.m_Waiting, (std::vector<bool>{true, true}));
  EXPECT_TRUE(m_Calls.empty());
  m_pUI->m_UIMallDlg.setVisible(true);
  m_pUI->m_UIMainUp.CloseAllDlgs();
  EXPECT_FALSE(m_pUI->m_UIMallDlg.isVisible());
}

TEST_F(UIRootOpsTest, TheSkillDialogsActivePageIsTheRootsOwn) {
  EXPECT_EQ(m_pUI->GetDlgByType(63), &m_pUI->m_SkillLearnDlg.GetActiveDlg());
}

TEST_F(UIRootOpsTest, TheOwnRoleWindowIsTheRootsOwn) {
  EXPECT_EQ(m_pUI->GetDlgByType(11), &m_pUI->m_UIRoleWnd);
}

TEST_F(UIRootOpsTest, TheFieldCombatHudAndPadAreTheRootsOwn) {
  EXPECT_EQ(m_pUI->GetDlgByType(218), &m_pUI->m_BattleControlDlg);
  EXPECT_EQ(m_pUI->GetDlgByType(217), &m_pUI->m_BattleControlDlg_2);
}

TEST_F(UIRootOpsTest, TheMailDialogIsTheRootsOwnAndTheMailButtonReachesTheMailSystem) {
  EXPECT_EQ(m_pUI->GetDlgByType(62), &m_pUI->m_MailDlg);
  CClientMail& mail = GetClientMailSystem();
  mail.Reset();
  CSmUIMain& main = m_pUI->m_UIMain;
  m_pUI->m_MailDlg.CSmUIXMLBase::setVisible(false);
  dialogkit::ReceiveUnreadMails(mail, 1);
  EXPECT_TRUE(mail.HasUnseenMail());
  // The main screen's mail button marks the mail seen and opens the root's
  // mail dialog.
  main.OnYouJianClicked();
  EXPECT_FALSE(mail.HasUnseenMail());
  EXPECT_TRUE(m_pUI->m_MailDlg.isVisible());
  m_pUI->m_MailDlg.setVisible(false);
  mail.Reset();
}

TEST_F(UIRootOpsTest, TheBattleScreenIsTheRootsOwn) {
  EXPECT_EQ(m_pUI->GetDlgByType(39), &m_pUI->m_UIBattle);
  EXPECT_FALSE(m_pUI->IsAnyBgDlgVisible());
  m_pUI->m_UIBattle.setVisible(true);
  EXPECT_TRUE(m_pUI->IsAnyBgDlgVisible());
}

// The dead war's hide takes its dialogs down, the gate result among them,
// and leaves its backdrop.
TEST_F(UIRootOpsTest, TheDeadWarsHideLeavesOnlyItsBackdrop) {
  SGodBattle_ResultDeadWar result;
  result.m_StarsWon = 2;
  m_pUI->m_UIDeadWar_ResultDlg.ShowDlg(true, result);
  m_pUI->m_UIDeadWar_ViewDlg.setVisible(true);
  m_pUI->m_UIDeadWar_BgDlg.setVisible(true);
  EXPECT_TRUE(m_pUI->m_UIDeadWar_ResultDlg.isVisible());
  m_pUI->HideDeadWarDlgs();
  EXPECT_FALSE(m_pUI->m_UIDeadWar_ResultDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UIDeadWar_ViewDlg.isVisible());
  EXPECT_TRUE(m_pUI->m_UIDeadWar_BgDlg.isVisible());
}

TEST_F(UIRootOpsTest, TheItemAndEquipmentTipsAreTheRootsOwn) {
  EXPECT_EQ(m_pUI->GetDlgByType(13), &m_pUI->m_UIItemTip);
  EXPECT_EQ(m_pUI->GetDlgByType(14), &m_pUI->m_UIEquipTip);
  // They are the tips the dialogs open, by the item's type, while the root
  // lives.
  EXPECT_EQ(&GetUI()->m_ItemTips.TipFor(kItemKind_Equip), &m_pUI->m_UIEquipTip);
  EXPECT_EQ(&GetUI()->m_ItemTips.TipFor(kItemKind_Gem), &m_pUI->m_UIGemTip);
  EXPECT_EQ(&GetUI()->m_ItemTips.TipFor(2), &m_pUI->m_UIItemTip);
  m_pUI.reset();
  EXPECT_EQ(GetUI(), nullptr);
}

TEST_F(UIRootOpsTest, EveryOtherNumberNamesNoDialog) {
  const std::set<int> own = {7,  8,  11, 13, 14,  17,  19,  20,  21,  24,  25,  28,  30,  36,  38,  39,  50,  51,  52,  53,
                             54, 62, 63, 64, 65, 67, 200, 201, 202, 203, 207, 208, 209, 210, 211, 212, 213, 217, 218, 219};
  EXPECT_EQ(m_pUI->GetDlgByType(213), &m_pUI->m_UITeamEyptSel) << "the expedition selection is the root's own";
  for (int type = 0; type <= 255; ++type) {
    if (own.count(type) == 0) EXPECT_EQ(m_pUI->GetDlgByType(static_cast<uint8_t>(type)), nullptr) << type;
  }
  m_pUI->HideDeadWarDlgs();
  m_pUI->OpenHelperTarget(29);
  EXPECT_FALSE(m_pUI->IsAnyBgDlgVisible());
  EXPECT_TRUE(m_Calls.empty());
}

TEST_F(UIRootOpsTest, HidingTheDeadWarHidesItsSevenDialogsInOrderAndLeavesItsBackground) {
  CSmUIXMLBase* background = &m_pUI->m_UIDeadWar_BgDlg;
  background->setVisible(true);
  m_pUI->m_UIDeadWar_BoardDlg.setVisible(true);
  m_pUI->m_UIDeadWar_ViewDlg.setVisible(true);
  m_pUI->m_UIDeadWar_SelGroupDlg.setVisible(true);
  m_pUI->m_UIDeadWar_ResultDlg.setVisible(true);
  m_pUI->m_UIDeadWar_RandAward.setVisible(true);
  m_pUI->m_UIDeadWar_WinAttrAddDlg.setVisible(true);
  m_pUI->m_UIDeadWar_LastAttrAddDlg.setVisible(true);
  Log hides;
  const std::pair<CSmUIXMLBase*, const char*> watched[] = {
      {&m_pUI->m_UIDeadWar_BoardDlg, "board"},       {&m_pUI->m_UIDeadWar_ViewDlg, "view"},
      {&m_pUI->m_UIDeadWar_SelGroupDlg, "groups"},   {&m_pUI->m_UIDeadWar_ResultDlg, "result"},
      {&m_pUI->m_UIDeadWar_RandAward, "draw"},       {&m_pUI->m_UIDeadWar_WinAttrAddDlg, "bonus"},
      {&m_pUI->m_UIDeadWar_LastAttrAddDlg, "last bonus"}};
  for (const auto& [dialog, name] : watched) {
    dialogkit::WatchShows(*dialog, [&hides, name = std::string(name)](bool shown) {
      if (!shown) hides.push_back(name);
    });
  }
  m_pUI->HideDeadWarDlgs();
  EXPECT_EQ(hides, (Log{"board", "last bonus", "result", "groups", "view", "bonus", "draw"}));
  EXPECT_FALSE(m_pUI->m_UIDeadWar_BoardDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UIDeadWar_ViewDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UIDeadWar_SelGroupDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UIDeadWar_ResultDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UIDeadWar_RandAward.isVisible());
  EXPECT_FALSE(m_pUI->m_UIDeadWar_WinAttrAddDlg.isVisible());
  EXPECT_FALSE(m_pUI->m_UIDeadWar_LastAttrAddDlg.isVisible());
  EXPECT_TRUE(background->isVisible());
}

TEST_F(UIRootOpsTest, TheDeadWarBackgroundAndTheArenaCountAsBackgrounds) {
  m_pUI->m_UIMain.setVisible(true);  // the main screen is no background
  CSmUIXMLBase* deadWarBg = &m_pUI->m_UIDeadWar_BgDlg;
  const struct {
    CSmUIXMLBase* shown;
    bool background;
  } cases[] = {{deadWarBg, true}, {&m_pUI->m_UIGymkhana, true}, {&m_pUI->m_UIDeadWar_BoardDlg, false}};
  for (const auto& c : cases) c.shown->setVisible(false);
  EXPECT_FALSE(m_pUI->IsAnyBgDlgVisible());
  for (const auto& c : cases) {
    c.shown->setVisible(true);
    EXPECT_EQ(m_pUI->IsAnyBgDlgVisible(), c.background) << &c - cases;
    c.shown->setVisible(false);
  }
}

TEST_F(UIRootOpsTest, TheDeadWarOverviewBonusSelectionAndDrawAreTheRootsOwn) {
  EXPECT_EQ(m_pUI->GetDlgByType(200), &m_pUI->m_UIDeadWar_ViewDlg);
  EXPECT_EQ(m_pUI->GetDlgByType(201), &m_pUI->m_UIDeadWar_WinAttrAddDlg);
  EXPECT_EQ(m_pUI->GetDlgByType(202), &m_pUI->m_UIDeadWar_SelGroupDlg);
  EXPECT_EQ(m_pUI->GetDlgByType(203), &m_pUI->m_UIDeadWar_RandAward);
}

TEST_F(UIRootOpsTest, TheArenaIsTheRootsOwn) {
  EXPECT_EQ(m_pUI->GetDlgByType(28), &m_pUI->m_UIGymkhana);
}

TEST_F(UIRootOpsTest, EachHelperTargetRunsItsActionAndOthersNothing) {
  const std::map<int, Log> actions = {
      // The top bar's openers: every dialog closed, then the dialog shown.
      {21, {"CloseAllDlgs", "strengthening on tab 0"}},
      {22, {"CloseAllDlgs", "strengthening on tab 5"}},
      {23, {"CloseAllDlgs", "skills on page 0"}},
      {24, {"CloseAllDlgs", "strengthening on tab 3"}},
      {25, {"CloseAllDlgs", "strengthening on tab 4"}},
      {26, {"CloseAllDlgs", "strengthening on tab 2"}},
      {27, {"CloseAllDlgs", "strengthening on tab 6"}},
      {28, {"fortune"}},
      {29, {"EnterActivity 10001"}},
      {30, {"EnterActivity 10007"}},
      {31, {"EnterActivity 10009"}},
      {32, {"CloseAllDlgs", "big heroes on page 1"}},
      {33, {"EnterActivity 10006"}},
      {34, {"EnterActivity 10008"}},
      {35, {"EnterActivity 10004"}},
      {36, {"CloseAllDlgs", "soul summoning"}},
      {37, {"CloseAllDlgs", "EnterActivity 10003"}},
      // The root's own daily-task window and mall, below.
      // The root's own login-day rewards, below.
      {40, {"CloseAllDlgs"}},
      // The root's own world boss list, below.
      {41, {"CloseAllDlgs"}},
      // The root's own lottery, below.
      {42, {"CloseAllDlgs"}},
      // The root's own wish tree asks for the home, below.
      {44, {"CloseAllDlgs", "rewards centre"}},
  };
  // The fortune, world-boss and rewards-centre targets are the main screen's buttons.
  dialogkit::WatchShows(m_pUI->m_UIZhaoCaiShenFuDlg, [this](bool shown) {
    if (shown) m_Calls.push_back("fortune");
  });
  WriteLayout("ui_Boss.layout", bosstest::BossLayout());
  bosstest::WriteBossTable(m_Folder, {{1, 930, 30}});
  // A child of the root, as its build step adds it: it goes with the root.
  m_pUI->addChild(&m_pUI->m_UIBoss, 8);
  ASSERT_TRUE(m_pUI->m_UIBoss.BuildDlg());
  m_pUI->m_UIBoss.setVisible(false);
  dialogkit::WatchShows(m_pUI->m_UIJiangLi, [this](bool shown) {
    if (shown) m_Calls.push_back("rewards centre");
  });
  m_pUI->m_UIFuLiNewDlg.setVisible(false);
  // The big-hero dialog built, so that its pages turn.
  WriteLayout("ui_DaXiaA1_1.layout", bigherotest::FrameLayout());
  WriteLayout("ui_DaXiaA1.layout", bigherotest::HeroPageLayout());
  WriteLayout("ui_DaXiaB1.layout", bigherotest::ChapterPageLayout());
  m_pUI->BuildStep(73);
  ASSERT_TRUE(m_pUI->m_UIBigHeroDlg.IsBuild());
  for (int target : {-1, 0, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                     42, 43, 44, 45, 46, 1000}) {
    m_Calls.clear();
    dialogkit::HideHeroDialogs(*m_pUI);
    g_BattlePresentMng.SetActivityID(-1);
    m_pUI->OpenHelperTarget(target);
    // The activity window's way in stores the activity entered.
    if (const int activity = g_BattlePresentMng.GetActivityID(); activity != -1) {
      m_Calls.push_back("EnterActivity " + std::to_string(activity));
    }
    for (const std::string& shown : dialogkit::ShownHeroDialogs(*m_pUI)) m_Calls.push_back(shown);
    const auto found = actions.find(target);
    EXPECT_EQ(m_Calls, found == actions.end() ? Log{} : found->second) << target;
    EXPECT_EQ(m_pUI->m_UIDayTaskDlg.isVisible(), target == 38) << target;
    EXPECT_EQ(m_pUI->m_ActivityRewardDlg.isVisible(), target == 42) << target;
    EXPECT_EQ(m_pUI->m_UIFuLiNewDlg.isVisible(), target == 40) << target;
    EXPECT_EQ(m_pUI->m_UIBoss.isVisible(), target == 41) << target;
    m_pUI->m_UIDayTaskDlg.setVisible(false);
    m_pUI->m_ActivityRewardDlg.setVisible(false);
    m_pUI->m_UIFuLiNewDlg.setVisible(false);
    m_pUI->m_UIBoss.setVisible(false);
    m_pUI->m_UIDeadWar_BgDlg.setVisible(false);
  }
}

// The root's task model has no task yet; the top bar's map button opens the
// root's map, the main screen's daily-task button the root's daily-task
// window; the top bar's closing hides the daily-task window whether it shows
// or not.
TEST_F(UIRootOpsTest, TheTaskDialogsAreTheRootsOwn) {
  EXPECT_EQ(GB18030ToUTF8(m_pUI->m_UITask.GetCurrentTaskText()), "提交任务");
  EXPECT_FALSE(m_pUI->m_UITask.IsCurrentTaskInStage());
  m_pUI->m_UIMainUp.OnMap();
  EXPECT_EQ(m_Calls, (Log{"CloseAllDlgs"}));
  EXPECT_TRUE(m_pUI->m_UIMapDlg.isVisible());
  EXPECT_EQ(m_pUI->m_UIMapDlg.GetAvatar(), nullptr);  // no scene: no figure
  m_pUI->m_UIMapDlg.setVisible(false);
  m_pUI->m_UIMain.OnRiChangClicked();
  EXPECT_TRUE(m_pUI->m_UIDayTaskDlg.isVisible());
  m_pUI->m_UIDayTaskDlg.ShowDlg(false);
  EXPECT_FALSE(m_pUI->m_UIDayTaskDlg.isVisible());

  m_pUI->m_UIDayTaskDlg.CSmUIXMLBase::setVisible(false);
  auto shows = std::make_shared<Log>();  // the daily-task window's shows and hides
  dialogkit::WatchShows(m_pUI->m_UIDayTaskDlg, [shows](bool shown) { shows->push_back(shown ? "shown" : "hidden"); });
  m_pUI->m_UIMainUp.CloseAllDlgs();
  EXPECT_EQ(*shows, Log{"hidden"}) << "closed: hidden again";
  m_pUI->m_UIDayTaskDlg.CSmUIXMLBase::setVisible(true);
  m_pUI->m_UIMainUp.CloseAllDlgs();
  EXPECT_EQ(*shows, (Log{"hidden", "shown", "hidden"}));
}

// The main screen's lottery button reaches the root's lottery, which hands
// the prizes won to the root's own dialog over it.
TEST_F(UIRootOpsTest, TheLotteryButtonOpensTheRootsLotteryAndItsPrizesShowOverIt) {
  m_pUI->m_UIMain.OnYaoJiangClicked();
  EXPECT_TRUE(m_pUI->m_ActivityRewardDlg.isVisible());
  m_pUI->m_ActivityRewardDlg.OnRewardList({SGLItemInfo()});
  EXPECT_TRUE(m_pUI->m_ActivityGetRewardDlg.isVisible());
  EXPECT_EQ(m_pUI->m_ActivityGetRewardDlg.GetRewardList().size(), 1u);
  m_pUI->m_ActivityRewardDlg.OnClose();
  EXPECT_FALSE(m_pUI->m_ActivityRewardDlg.isVisible());
}

}  // namespace
}  // namespace root_test
