// The loading steps of the UI root: which dialogs each step adds, at which
// z-order, and how it builds them.
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/ScreenFitting.h"

// Neither builds nor hides the dialog. Callers that want it hidden until its first showing call
// setVisible(false) themselves.
void CSmUIBase::AddPlaced(gx::GxNode& dialog, int zOrder) {
  addChild(&dialog, zOrder);
  dialog.setPosition(gx::GxPoint(0, 0));
  dialog.setAnchorPoint(gx::GxPoint(0, 0));
}

// The common part of the helpers below. It leaves the dialog's visibility alone, for dialogs that
// must be hidden through their own ShowDlg, refreshed before hiding, or kept shown.
template <class Dialog>
void CSmUIBase::AddBuiltPlaced(Dialog& dialog, int zOrder) {
  addChild(&dialog, zOrder);
  dialog.BuildDlg();
  // Set after BuildDlg, so a position or anchor that the build gave the dialog is replaced by the
  // root's origin.
  dialog.setPosition(gx::GxPoint(0, 0));
  dialog.setAnchorPoint(gx::GxPoint(0, 0));
}

// Hides through setVisible(false), so a dialog that overrides it runs its own hiding code here,
// once its controls are built. CSmUIMessageBox, for one, drops its target and its key registration
// there.
template <class Dialog>
void CSmUIBase::AddBuilt(Dialog& dialog, int zOrder) {
  AddBuiltPlaced(dialog, zOrder);
  dialog.setVisible(false);
}

// Same as AddBuilt, with dragging switched on after the build and before the dialog is hidden.
template <class Dialog>
void CSmUIBase::AddDraggable(Dialog& dialog, int zOrder) {
  AddBuiltPlaced(dialog, zOrder);
  dialog.SetCanDrag(true);
  dialog.setVisible(false);
}

// Runs one loading step for each call, so the caller can spread the building over time. The step
// number sets the order, not the place of the case: 35 stands above 30 yet belongs after it. Pass
// each number once, since a repeated step would add the same dialogs to the root again.
void CSmUIBase::BuildStep(int step) {
  if (step < 0) return;
  // The first number past kLastStep builds nothing and marks the root as built, so the caller must
  // go one step beyond the last. Negative numbers leave everything unchanged.
  if (step > kLastStep) {
    m_bIsBuild = true;
    return;
  }
  switch (step) {
    case 0:
      AddBuilt(m_UIPreloadDlg, 102);
      break;
    case 1:
      BuildMessageBoxes();
      break;
    case 2:
      BuildLoginDialogs();
      break;
    case 3:
      BuildCommonDialogs();
      AddBuilt(m_UIGiftDuiHuan, 15);
      break;
    case 4:
      AddBuilt(m_UILoading, 100);
      break;
    case 5:
      // Built the first time it is shown.
      AddPlaced(m_UIPlayerCreate, 2);
      m_UIPlayerCreate.setVisible(false);
      break;
    case 6:
      // A test layout only when the imageset list names one.
      if (!GetImagesetMng()->m_TestUIName.empty()) AddBuilt(m_UITest, 80);
      break;
    case 7:
      BuildMainScreen();
      break;
    case 8:
      BuildTopBar();
      break;
    case 9:
      AddBuilt(m_UINpcDlg, 2);
      break;
    case 10:
      AddBuilt(m_UITask, 2);
      break;
    case 11:
      BuildBackgrounds();
      // The backgrounds and the role windows share a step; the windows' z-order 2 puts them over
      // the common backgrounds at 1.
      BuildRoleWindows();
      break;
    case 12:
      AddBuilt(m_UIRoleSelectDlg, 1);
      break;
    case 13:
      // The tips stand at 500, far above the windows they are opened from, which lie mostly
      // between 2 and 20.
      AddBuilt(m_UIItemTip, 500);
      AddBuilt(m_UIMsgItemUse, 16);
      break;
    case 14:
      AddBuilt(m_UIEquipTip, 500);
      AddBuilt(m_UIGemTip, 500);
      break;
    case 15:
      AddBuilt(m_UINpcShop, 2);
      break;
    case 16:
      AddBuilt(m_UISettings, 2);
      break;
    case 17:
      AddDraggable(m_UILineup, 2);
      break;
    case 18:
      AddBuilt(m_UIChatDlg, 2);
      AddBuilt(m_ChatTotalDlg, 2);
      break;
    case 19:
      AddBuilt(m_UIMissionSelDlg, 20);
      break;
    case 20:
      AddBuilt(m_UIMissionSucceed, 10);
      break;
    case 21:
      AddBuilt(m_UIMissionFail, 10);
      break;
    case 22:
      AddBuilt(m_UIPVPResult, 4);
      break;
    case 24:
      AddBuilt(m_UIFosterDlg, 4);
      break;
    case 25:
      AddBuilt(m_UIRefineDlg, 2);
      break;
    case 27:
      AddBuilt(m_UICreditBoardDlg, 3);
      AddBuilt(m_UICreditBaord, 3);
      break;
    case 28:
      AddBuilt(m_UIGymkhana, 2);
      break;
    case 35:
      AddBuilt(m_UIDeadWar_BoardDlg, 6);
      AddBuilt(m_UIDeadWar_LastAttrAddDlg, 4);
      AddBuilt(m_UIDeadWar_ResultDlg, 6);
      AddBuilt(m_UIDeadWar_SelGroupDlg, 4);
      AddBuilt(m_UIDeadWar_ViewDlg, 4);
      AddBuilt(m_UIDeadWar_WinAttrAddDlg, 4);
      AddBuilt(m_UIDeadWar_RandAward, 4);
      // The background lies at 2, under the other dead war dialogs at 4 and 6.
      AddBuilt(m_UIDeadWar_BgDlg, 2);
      break;
    case 30:
      AddBuilt(m_UIZhaoCaiShenFuDlg, 500);
      break;
    case 31:
      AddBuilt(m_UIMapDlg, 10);
      break;
    case 32:
      BuildGutTalk();
      break;
    case 34:
      // No layout and never hidden: only its one-second tick.
      addChild(&m_BulletinManage, 1);
      m_BulletinManage.BuildDlg();
      break;
    case 36:
      AddDraggable(m_UIMingGeDlg, 2);
      break;
    case 37:
      AddBuilt(m_UIMingGeTip, 4);
      break;
    case 38:
      AddDraggable(m_UIMingGeZhaoHun, 2);
      AddDraggable(m_UIMingGeHeCheng, 2);
      break;
    case 39:
      BuildBattleScreen();
      break;
    case 40:
      AddDraggable(m_UIFuLiDlg, 2);
      AddBuilt(m_UIFuLiNewDlg, 16);
      break;
    case 42:
      AddBuilt(m_UIJiangLi, 2);
      AddBuilt(m_UI360Helper, 10);
      break;
    case 43:
      AddBuilt(m_UIPrizeDlg, 12);
      break;
    case 44:
      AddBuilt(m_UIDebug, 12);
      break;
    case 47:
      BuildNewHand();
      break;
    case 48:
      BuildItemGetShow();
      break;
    case 49:
      AddBuilt(m_UIVipShop, 2);
      AddBuilt(m_UIVipDesc, 20);
      AddBuilt(m_UINewVipRightsShow, 8);
      // Each built on its first showing; the two package dialogs never are.
      AddPlaced(m_UIPayDlg, 16);
      m_UIPayDlg.setVisible(false);
      AddPlaced(m_UIKeepingDlg, 18);
      m_UIKeepingDlg.setVisible(false);
      AddPlaced(m_UIDoKeepingDlg, 18);
      m_UIDoKeepingDlg.setVisible(false);
      AddPlaced(m_UIPackage_Vip, 18);
      m_UIPackage_Vip.setVisible(false);
      AddPlaced(m_UIPackage_FirstPay, 18);
      m_UIPackage_FirstPay.setVisible(false);
      break;
    case 50:
      AddBuilt(m_UILevelUp, 20);
      break;
    case 51:
      AddBuilt(m_UIJingYingMissionSelDlg, 8);
      AddBuilt(m_UITeamEyptSel, 8);
      AddBuilt(m_UIEyptCreate, 8);
      AddBuilt(m_UITeamInvite, 8);
      // At the screen's left edge, not centred with the root.
      AddBuilt(m_UITeamHeader, 8);
      // Must follow AddBuilt, whose setPosition(0, 0) would undo the move.
      MoveNodeLeft(&m_UITeamHeader);
      break;
    case 56:
      AddBuilt(m_UIActivitySelWnd, 2);
      break;
    case 57:
      AddBuilt(m_UIActivityMissionDlg, 8);
      break;
    case 71:
      AddBuilt(m_BattleRandAwardDlg, 10);
      AddBuilt(m_FuBenJieShuDlg, 10);
      break;
    case 55:
      AddBuilt(m_DynamicActivityDlg, 14);
      break;
    case 58:
      AddBuilt(m_UIActivityDetailDlg, 8);
      break;
    case 59:
      AddBuilt(m_UIHome, 8);
      break;
    case 60:
      AddBuilt(m_UIHomeRewardViewer, 50);
      AddBuilt(m_UIHomeRewardViewer2, 50);
      break;
    case 61:
      AddBuilt(m_UIMallDlg, 2);
      // At 5000 the purchase dialog stands far above the mall at 2 that opens it, and above the
      // tips at 500.
      AddBuilt(m_UIMallBuyItemDlg, 5000);
      BuildFieldCombatHud();
      break;
    case 62:
      AddBuilt(m_MailDlg, 10);
      break;
    case 67:
      // Each hidden through its own hiding alone, which also clears the
      // frame's pages.
      AddBuiltPlaced(m_UIEquipStrongDlg, 2);
      m_UIEquipStrongDlg.ShowDlg(false);
      AddBuiltPlaced(m_UIEquipAdornChildDlg, 500);
      m_UIEquipAdornChildDlg.ShowDlg(false);
      // Three pages share this one chooser: two inside the strengthening frame and the stand-alone
      // compose dialog, which step 64 adds. It is linked here once the frame and the chooser are
      // both built. At 500 it covers the frame at 2 as well as the compose dialog.
      m_UIEquipStrongDlg.GetEquipComposeDlg()->SetChooser(&m_UIEquipAdornChildDlg);
      m_UIEquipStrongDlg.GetEquipAdornDlg()->SetChooser(&m_UIEquipAdornChildDlg);
      m_UIEquipComposeDlg.SetChooser(&m_UIEquipAdornChildDlg);
      break;
    case 64:
      AddBuilt(m_UIEquipComposeDlg, 2);
      break;
    case 66:
      AddBuilt(m_UIDayTaskDlg, 10);
      // Added without a build or a hide, and at 10000 the highest z-order these steps give.
      AddPlaced(m_SceneNotifyTips, 10000);
      break;
    case 69:
      AddBuilt(m_ActivityRewardDlg, 10);
      AddBuilt(m_ActivityGetRewardDlg, 15);
      break;
    case 70:
      AddBuilt(m_FashionDressDlg, 10);
      break;
    case 72:
      AddBuilt(m_UIExpressionSelectDlg, 10);
      break;
    case 63:
      BuildSkillDlg();
      break;
    case 65:
      AddBuilt(m_UIEquipGetTipsDlg, 100);
      break;
    case 73:
      // Hidden through ShowDlg(false) and not setVisible, like the strengthening frame, hence
      // AddBuiltPlaced and not AddBuilt.
      AddBuiltPlaced(m_UIBigHeroDlg, 13);
      m_UIBigHeroDlg.ShowDlg(false);
      break;
    case 68:
      AddBuilt(m_UIBoss, 16);
      AddBuilt(m_UIBossResult, 16);
      AddBuilt(m_UIBossInner, 8);
      break;
    case 74:
      AddBuilt(m_UIItemSourceDlg, 10);
      break;
    // Numbers without a case, such as 23, 26 and 29, add nothing and are no error, so the caller
    // can simply count upwards through the gaps.
    default:
      break;
  }
}

void CSmUIBase::BuildMessageBoxes() {
  // The two game-wide services that run from loading to the end: the
  // battle playback and the tutorial task manager's timer.
  g_BattlePresentMng.Init();
  GetCorrespondControlMng().StartTimer();
  // This 499 is the order at building time; CSmUIMessageBox::ShowMsg names 510 or 610 when it
  // shows the box.
  AddBuilt(m_UIMessageBox, 499);
  // The list stays shown: only its boxes hide between notices.
  addChild(&m_UIMessageBoxList, 10);
  // Uses BuildBoxes in place of BuildDlg, so the templates above do not fit and the placing is
  // written out.
  m_UIMessageBoxList.BuildBoxes();
  m_UIMessageBoxList.setPosition(gx::GxPoint(0, 0));
  m_UIMessageBoxList.setAnchorPoint(gx::GxPoint(0, 0));
  AddBuilt(m_UIMessageBoxAskRelive, 19);
}

void CSmUIBase::BuildLoginDialogs() {
  // The login lies at 0 so that the account, registration and server dialogs at 2 and the kit
  // dialogs at 3 and above open over it.
  AddBuilt(m_UILogin, 0);
  AddBuilt(m_UILogin_SelAccounts, 2);
  AddBuilt(m_UILogin_Register, 2);
  AddBuilt(m_UILogin_SelServer, 2);
  AddBuilt(m_UIListCharacterDlg, 2);
  AddBuilt(m_UIKitLogin, 3);
  AddBuilt(m_UIKitRegist, 3);
  AddBuilt(m_UIKitFind, 3);
  AddBuilt(m_UIKitReset, 3);
  // The binding pop-up stands over the quick registration.
  AddBuilt(m_UIKitBinding, 4);
  // The kit's web pages open in the game, over every dialog, tip and box:
  // they take the touches before them.
  AddBuilt(m_UIKitPay, 600);
  AddBuilt(m_UIKitInfo, 601);
  // A kit screen's window-wide waiting box, over everything.
  AddBuilt(m_UIKitWaiting, 602);
}

void CSmUIBase::BuildCommonDialogs() {
  AddBuilt(m_UIMessageTip, 21);
  AddBuilt(m_UIGongGaoDlg, 8);
  AddBuilt(m_UIMessageWaiting, 30);
}

void CSmUIBase::BuildBackgrounds() {
  AddBuilt(m_UICommonBgDlg, 1);
  AddBuilt(m_UICommonBgFullDlg, 1);
  AddBuilt(m_UICommonFullBgDlg, 1);
  // This second full background lies at 6, so it also covers windows at 2 to 4, which the
  // backgrounds at 1 leave in front.
  AddBuilt(m_UICommonFullBgDlg2, 6);
  AddBuilt(m_UICommonBgFullNoneDlg, 1);
}

void CSmUIBase::BuildBattleScreen() {
  AddDraggable(m_UIBattle, 2);
  // Comes after the Init of step 1 and after the battle screen is built. The playback receives the
  // address of hooks reached through m_UIBattle, so they must stay valid while it uses them.
  g_BattlePresentMng.SetHooks(&m_UIBattle.GetPresentHooks());
}

void CSmUIBase::BuildRoleWindows() {
  AddBuilt(m_UIRoleWnd, 2);
  AddBuilt(m_UICheckRoleWnd, 2);
  // Both windows are CSmUIRoleWnd objects; this call sets the second one up for inspecting.
  m_UICheckRoleWnd.SetCheckRoleInfo(1);
}

void CSmUIBase::BuildFieldCombatHud() {
  AddBuilt(m_BattleControlDlg, 6);
  AddBuilt(m_BattleKnow, 12);
  AddBuilt(m_BattleControlDlg_2, 6);
  AddBuilt(m_InnerWnd, 10);
  // The link is made after both control dialogs are built. The skill system then gets a pointer to
  // a member of the root, so the root must outlive its use.
  m_BattleControlDlg.SetPad(&m_BattleControlDlg_2);
  SetSkillSystemUi(&m_SkillUi);
}

void CSmUIBase::BuildSkillDlg() {
  AddBuiltPlaced(m_SkillLearnDlg, 10);
  // Needs the controls that BuildDlg made and runs before the dialog is hidden, which is why
  // AddBuilt does not serve here.
  m_SkillLearnDlg.RefreshCurPage();
  m_SkillLearnDlg.setVisible(false);
}

void CSmUIBase::BuildTopBar() {
  AddBuilt(m_UIMainUp, 14);
  // Both centre bars lie at 0, level with the main screen, while the top bar at 14 stands over the
  // windows at 2 to 12.
  AddBuilt(m_UICenterTop, 0);
  AddBuilt(m_UICenterMessageTop, 0);
}

void CSmUIBase::BuildMainScreen() { AddBuilt(m_UIMain, 0); }

void CSmUIBase::BuildItemGetShow() {
  // Shown for the life of the root (its labels drawn as on any show): only
  // its icons show and hide.
  AddBuiltPlaced(m_UIItemGetShowDlg, 40);
  m_UIItemGetShowDlg.setVisible(true);
}

void CSmUIBase::BuildGutTalk() {
  AddBuilt(m_UIGutTalk, 18);
  // Built by the story dialogue on its first use.
  AddPlaced(m_UIMainXu, 20);
  m_UIMainXu.setVisible(false);
}

void CSmUIBase::BuildNewHand() {
  // Guide and message box share z-order 26, above ordinary windows and the loading-time order of
  // the common message tip at 21.
  AddBuilt(m_UINewHand, 26);
  AddBuilt(m_UINewHandMessage, 26);
}
