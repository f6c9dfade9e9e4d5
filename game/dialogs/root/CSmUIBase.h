#pragma once

#include "game/battle/playback/CSmSceneNotifyTips.h"
#include "game/dialogs/activities/CSmActivityGetRewardDlg.h"
#include "game/dialogs/activities/CSmActivityRewardDlg.h"
#include "game/dialogs/activities/CSmDynamicActivityDlg.h"
#include "game/dialogs/activities/CSmUIActivityDetailDlg.h"
#include "game/dialogs/activities/CSmUI360Helper.h"
#include "game/dialogs/activities/CSmUIZhaoCaiShenFuDlg.h"
#include "game/dialogs/activities/CSmUIFuLiDlg.h"
#include "game/dialogs/activities/CSmUIFuLiNewDlg.h"
#include "game/dialogs/activities/CSmUIGiftDuiHuan.h"
#include "game/dialogs/activities/CSmUIJiangLi.h"
#include "game/dialogs/activities/CSmUILittleAideDlg.h"
#include "game/dialogs/battle/BattleControlDlg_2.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/battle/CSmInnerWnd.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/competition/CSmUICreditBoardDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_BgDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_BoardDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_LastAttrAddDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_RandAward.h"
#include "game/dialogs/competition/CSmUIDeadWar_ResultDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_SelGroupDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_ViewDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_WinAttrAddDlg.h"
#include "game/dialogs/competition/CSmUIPVPResult.h"
#include "game/dialogs/competition/CSmUIPrizeDlg.h"
#include "game/dialogs/competition/CSmUIGymkhana.h"
#include "game/dialogs/competition/CUICreditBaord.h"
#include "game/dialogs/heroes/CSkillLearnDlg.h"
#include "game/dialogs/heroes/CSmUIBigHeroDlg.h"
#include "game/dialogs/heroes/CSmFashionDressDlg.h"
#include "game/dialogs/heroes/CSmUIFosterDlg.h"
#include "game/dialogs/heroes/CSmUIItemGetShowDlg.h"
#include "game/dialogs/heroes/CSmUILineup.h"
#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/dialogs/heroes/CSmUIMingGeHeCheng.h"
#include "game/dialogs/heroes/CSmUIMingGeTip.h"
#include "game/dialogs/heroes/CSmUIMingGeZhaoHun.h"
#include "game/dialogs/login/CSmUIKitBinding.h"
#include "game/dialogs/login/CSmUIKitFind.h"
#include "game/dialogs/login/CSmUIKitInfo.h"
#include "game/dialogs/login/CSmUIKitWaiting.h"
#include "game/dialogs/login/CSmUIKitLogin.h"
#include "game/dialogs/login/CSmUIKitPay.h"
#include "game/dialogs/login/CSmUIKitRegist.h"
#include "game/dialogs/login/CSmUIKitReset.h"
#include "game/dialogs/login/CSmUIListCharacterDlg.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/CSmUILoginAccounts.h"
#include "game/dialogs/login/CSmUIPlayerCreate.h"
#include "game/dialogs/login/CSmUIRoleSelectDlg.h"
#include "game/dialogs/login/SmUILogin_SelServer.h"
#include "game/dialogs/main/CSmBulletinManage.h"
#include "game/dialogs/main/CSmUICenterMessageTop.h"
#include "game/dialogs/main/CSmUICenterTop.h"
#include "game/dialogs/main/CSmUICommonBg.h"
#include "game/dialogs/main/CSmUIDayTaskDlg.h"
#include "game/dialogs/main/CSmUIDebug.h"
#include "game/dialogs/main/CSmUIGongGaoDlg.h"
#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/dialogs/main/CSmUILevelUp.h"
#include "game/dialogs/main/CSmUILoading.h"
#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/main/CSmUIMapDlg.h"
#include "game/dialogs/main/CSmUINewHand.h"
#include "game/dialogs/main/CSmUINewHandMessage.h"
#include "game/dialogs/main/CSmUINpcDlg.h"
#include "game/dialogs/main/CSmUINpcShop.h"
#include "game/dialogs/main/CSmUIMessageTip.h"
#include "game/dialogs/main/CSmUIMessageWaiting.h"
#include "game/dialogs/main/CSmUIPreloadDlg.h"
#include "game/dialogs/main/CSmUITask.h"
#include "game/dialogs/main/CSmUITest.h"
#include "game/dialogs/missions/CSmUIBoss.h"
#include "game/dialogs/missions/CSmUIBossInner.h"
#include "game/dialogs/missions/CSmUIBossResult.h"
#include "game/dialogs/missions/CFuBenJieShuDlg.h"
#include "game/dialogs/missions/CSmUIActivityMissionDlg.h"
#include "game/dialogs/missions/CSmUIActivitySelWnd.h"
#include "game/dialogs/missions/CSmUIJingYingMissionSelDlg.h"
#include "game/dialogs/missions/CBattleKnow.h"
#include "game/dialogs/missions/CBattleRandAwardDlg.h"
#include "game/dialogs/missions/CSmUIMainXu.h"
#include "game/dialogs/missions/CSmUIMissionFail.h"
#include "game/dialogs/missions/CSmUIMissionSucceed.h"
#include "game/dialogs/missions/CSmUIMissionSelDlg.h"
#include "game/dialogs/missions/CSmUIEyptCreate.h"
#include "game/dialogs/missions/CSmUITeamEyptSel.h"
#include "game/dialogs/missions/CSmUITeamHeader.h"
#include "game/dialogs/missions/CSmUITeamInvite.h"
#include "game/dialogs/role/CSmUIEquipAdornChildDlg.h"
#include "game/dialogs/role/CSmUIEquipComposeDlg.h"
#include "game/dialogs/role/CSmUIEquipGetTipsDlg.h"
#include "game/dialogs/role/CSmUIEquipStrongDlg.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/CSmUIMsgItemUse.h"
#include "game/dialogs/role/CSmUIRefineDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/shops/CSmUIDoKeepingDlg.h"
#include "game/dialogs/shops/CSmUIHome.h"
#include "game/dialogs/shops/CSmUIHomeRewardViewer.h"
#include "game/dialogs/shops/CSmUIKeepingDlg.h"
#include "game/dialogs/shops/CSmUIMallBuyItemDlg.h"
#include "game/dialogs/shops/CSmUIMallDlg.h"
#include "game/dialogs/shops/CSmUINewVipRightsShow.h"
#include "game/dialogs/shops/CSmUIPackage_FirstPay.h"
#include "game/dialogs/shops/CSmUIPackage_Vip.h"
#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/dialogs/shops/CSmUISettings.h"
#include "game/dialogs/shops/CSmUISysSet.h"
#include "game/dialogs/shops/CSmUIVipDesc.h"
#include "game/dialogs/shops/CSmUIVipShop.h"
#include "game/dialogs/shops/CSmUIWishSeedSelectDlg.h"
#include "game/dialogs/shops/CSmUIWishTreeDlg.h"
#include "game/dialogs/social/CMailDlg.h"
#include "game/dialogs/social/CChatTotalDlg.h"
#include "game/dialogs/social/CSmUIChatDlg.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/social/CSmUIGameChatDlg.h"
#include "game/dialogs/social/CSmUIItemSourceDlg.h"
#include "game/dialogs/root/CSmUIMessageBox.h"
#include "game/dialogs/root/CSmUIMessageBoxAskRelive.h"
#include "game/dialogs/root/CSmUIMessageBoxList.h"
#include "game/dialogs/root/RootDialogLink.h"
#include "game/dialogs/root/RootSkillUi.h"
#include "gx/scene/GxLayer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The UI root: the one layer under which every dialog of the game lives. It
// holds each dialog by value, from its construction to the end of the
// process, and builds them from their layouts one loading step at a time
// (BuildStep), as direct children at their z-orders. Other code reaches a
// dialog through GetUI and the public member. The root draws nothing and
// takes no touch of its own. It is large: it lives inside the heap-allocated
// game layer, never on the stack. Main thread only.
class CSmUIBase : public gx::GxLayer {
 public:
  // The steps that add dialogs run from 0 to kLastStep; any later number
  // marks the root built.
  static constexpr int kLastStep = 74;

  CSmUIBase();
  CSmUIBase(const CSmUIBase&) = delete;
  CSmUIBase& operator=(const CSmUIBase&) = delete;
  ~CSmUIBase() override;

  bool init() override { return true; }
  // Claims a touch exactly while visible; it never registers for touches.
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch*, gx::GxEvent*) override {}
  void gxTouchEnded(gx::GxTouch*, gx::GxEvent*) override {}
  void gxTouchCancelled(gx::GxTouch*, gx::GxEvent*) override {}
  void registerWithTouchDispatcher() override {}

  bool IsBuild() const { return m_bIsBuild; }
  // One loading step: adds the step's dialogs, builds, places and hides
  // them. Negative numbers do nothing; a number above kLastStep adds nothing
  // and marks the root built.
  void BuildStep(int step);
  // At the end of loading: the login dialog with the saved account, asking
  // for the server list; or, when the imageset list names a test layout,
  // the test dialog instead.
  void ShowLoginDlg();
  // A background that the tutorial's hints must not cover is up: the
  // common or the first full-screen background, the dead war's, the arena
  // or the battle screen.
  bool IsAnyBgDlgVisible();
  // A dialog shows once its loading step has added it and while it is visible.
  static bool IsShown(const gx::GxNode& dialog) { return dialog.getParent() != nullptr && dialog.isVisible(); }
  // The dialog a tutorial step names by its type number, built or not;
  // null for a number that names none.
  CSmUIXMLBase* GetDlgByType(uint8_t type);
  // Hides the dead war's dialogs, all but its background.
  void HideDeadWarDlgs();
  // Closes every feature dialog, in a fixed order, before the top bar opens
  // another (CSmUIMainUp::CloseAllDlgs).
  void CloseFeatureDlgs();
  // The action of a helper guide entry's target (21 to 45); any other
  // number does nothing.
  void OpenHelperTarget(int target);
  // The question for a purchase refused for want of ingots (GBK text), whose
  // OK opens the recharge as the main screen's ingot button does.
  void OfferRecharge(const std::string& gbkText);
  // The main screen's payment offer of a kind (1 the first-recharge package,
  // 2 the monthly card, 3 the VIP packages) that the dynamic activities and
  // the recharge dialog open; any other kind does nothing.
  void OpenPaymentOffer(uint8_t kind);

  // The dialogs, in order of construction (and reverse order of
  // destruction), which is not the order of the build steps.
  CSmUITest m_UITest;
  CSmUIPreloadDlg m_UIPreloadDlg;
  CSmUIGongGaoDlg m_UIGongGaoDlg;
  CSmUIMessageBox m_UIMessageBox;
  CSmUIMessageBoxList m_UIMessageBoxList;
  CSmUIMessageTip m_UIMessageTip;
  CSmUIMessageBoxAskRelive m_UIMessageBoxAskRelive;
  // The daily-task window.
  CSmUIDayTaskDlg m_UIDayTaskDlg;
  // The activity points lottery, opened by the main screen's button, and
  // the prizes won over it.
  CSmActivityRewardDlg m_ActivityRewardDlg;
  CSmActivityGetRewardDlg m_ActivityGetRewardDlg;
  CSmUIMessageWaiting m_UIMessageWaiting;
  CSmUILogin m_UILogin;
  CSmUIListCharacterDlg m_UIListCharacterDlg;
  CSmUILogin_SelAccounts m_UILogin_SelAccounts;
  CSmUILogin_Register m_UILogin_Register;
  CSmUILogin_SelServer m_UILogin_SelServer;
  // The gift-code exchange.
  CSmUIGiftDuiHuan m_UIGiftDuiHuan;
  CSmUIPlayerCreate m_UIPlayerCreate;
  CSmUILoading m_UILoading;
  // The main screen and the top menu bar over it; the centre notice and
  // message bars beside the bar.
  CSmUIMain m_UIMain;
  CSmUIMainUp m_UIMainUp;
  CSmUICenterTop m_UICenterTop;
  CSmUICenterMessageTop m_UICenterMessageTop;
  // The NPC talk, which shows its lines in the story dialogue; the task
  // model.
  CSmUINpcDlg m_UINpcDlg;
  CSmUITask m_UITask;
  CSmUICommonBgDlg m_UICommonBgDlg;
  CSmUICommonBgFullDlg m_UICommonBgFullDlg;
  CSmUICommonFullBgDlg m_UICommonFullBgDlg;
  CSmUICommonFullBgDlg m_UICommonFullBgDlg2;
  CSmUICommonBgFullNoneDlg m_UICommonBgFullNoneDlg;
  // The player's own role window, and the one that inspects another player.
  CSmUIRoleWnd m_UIRoleWnd;
  CSmUIRoleWnd m_UICheckRoleWnd;
  CSmUIRoleSelectDlg m_UIRoleSelectDlg;
  // The item, equipment and gem tips, which the role window and the other
  // dialogs open by the item's type.
  CSmUIItemTip m_UIItemTip;
  CSmUIEquipTip m_UIEquipTip;
  CSmUIGemTip m_UIGemTip;
  CSmUIMsgItemUse m_UIMsgItemUse;
  CSmUINpcShop m_UINpcShop;
  CSmUILineup m_UILineup;
  // The stage selection that NPC offers open, the elite stages and the
  // team expedition's selection; the activity stages.
  CSmUIMissionSelDlg m_UIMissionSelDlg;
  CSmUIJingYingMissionSelDlg m_UIJingYingMissionSelDlg;
  CSmUITeamEyptSel m_UITeamEyptSel;
  CSmUIActivityMissionDlg m_UIActivityMissionDlg;
  // The wish tree and its seed selection, which the lookups reach and
  // nothing opens.
  CSmUIWishTreeDlg m_UIWishTreeDlg;
  CSmUIWishSeedSelectDlg m_UIWishSeedSelectDlg;
  // The mall and its purchase dialog, above it.
  CSmUIMallDlg m_UIMallDlg;
  CSmUIMallBuyItemDlg m_UIMallBuyItemDlg;
  // After a stage battle: the settlement and the failure; the result of a
  // won fight against another player.
  CSmUIMissionSucceed m_UIMissionSucceed;
  CSmUIMissionFail m_UIMissionFail;
  CSmUIPVPResult m_UIPVPResult;
  // The foster dialog, over the role window.
  CSmUIFosterDlg m_UIFosterDlg;
  CSmUIActivitySelWnd m_UIActivitySelWnd;
  // The activity detail panel, which nothing opens.
  CSmUIActivityDetailDlg m_UIActivityDetailDlg;
  CSmUIItemGetShowDlg m_UIItemGetShowDlg;
  // The stand-alone strengthen and compose pages that the tutorial asks, the
  // equipment-strengthening frame with its own pages, and the equipment
  // chooser its pages open.
  CSmUIRefineDlg m_UIRefineDlg;
  CSmUIEquipComposeDlg m_UIEquipComposeDlg;
  CSmUIEquipGetTipsDlg m_UIEquipGetTipsDlg;
  CSmUIEquipStrongDlg m_UIEquipStrongDlg;
  CSmUIEquipAdornChildDlg m_UIEquipAdornChildDlg;
  // The plain chat dialog.
  CSmUIChatDlg m_UIChatDlg;
  // Silver for ingots, opened by the main screen's fortune button.
  CSmUIZhaoCaiShenFuDlg m_UIZhaoCaiShenFuDlg;
  // The world map.
  CSmUIMapDlg m_UIMapDlg;
  // The world boss list, its ranking and its fight panel.
  CSmUIBoss m_UIBoss;
  CSmUIBossResult m_UIBossResult;
  CSmUIBossInner m_UIBossInner;
  // The camp credit board, the ranking boards and the arena.
  CSmUICreditBoardDlg m_UICreditBoardDlg;
  CUICreditBaord m_UICreditBaord;
  CSmUIGymkhana m_UIGymkhana;
  // The story dialogue and the story's prologue layer.
  CSmUIGutTalk m_UIGutTalk;
  CSmUIMainXu m_UIMainXu;
  // The settings dialog, which the main screen's system button opens.
  CSmUISettings m_UISettings;
  // The dead war's dialogs.
  CSmUIDeadWar_BgDlg m_UIDeadWar_BgDlg;
  CSmUIDeadWar_BoardDlg m_UIDeadWar_BoardDlg;
  CSmUIDeadWar_LastAttrAddDlg m_UIDeadWar_LastAttrAddDlg;
  CSmUIDeadWar_ResultDlg m_UIDeadWar_ResultDlg;
  CSmUIDeadWar_SelGroupDlg m_UIDeadWar_SelGroupDlg;
  CSmUIDeadWar_ViewDlg m_UIDeadWar_ViewDlg;
  CSmUIDeadWar_WinAttrAddDlg m_UIDeadWar_WinAttrAddDlg;
  CSmUIDeadWar_RandAward m_UIDeadWar_RandAward;
  CSmBulletinManage m_BulletinManage;
  // The fate-soul dialogs and the tip they open.
  CSmUIMingGeDlg m_UIMingGeDlg;
  CSmUIMingGeTip m_UIMingGeTip;
  CSmUIMingGeZhaoHun m_UIMingGeZhaoHun;
  CSmUIMingGeHeCheng m_UIMingGeHeCheng;
  CSmUIBattle m_UIBattle;
  // The rewards: the welfare with its sign-in, the little aide (which
  // nothing opens), the reward centre; the helper guide, opened by the main
  // screen's guide button.
  CSmUIFuLiDlg m_UIFuLiDlg;
  CSmUIFuLiNewDlg m_UIFuLiNewDlg;
  CSmUILittleAideDlg m_UILittleAideDlg;
  CSmUIJiangLi m_UIJiangLi;
  CSmUI360Helper m_UI360Helper;
  // The home and two like reward viewers over it: the dispatcher fills the
  // first; nothing uses the second after its build step.
  CSmUIHome m_UIHome;
  CSmUIHomeRewardViewer m_UIHomeRewardViewer;
  CSmUIHomeRewardViewer m_UIHomeRewardViewer2;
  // The dead war's star prize after five gates.
  CSmUIPrizeDlg m_UIPrizeDlg;
  // The developer's panel of sample fighter slots; nothing opens it.
  CSmUIDebug m_UIDebug;
  // The tutorial guide and its message box.
  CSmUINewHand m_UINewHand;
  CSmUINewHandMessage m_UINewHandMessage;
  // A second settings dialog that nothing builds or shows.
  CSmUISysSet m_UISysSet;
  // The VIP list, a level's description, the privileges; the recharge
  // dialog; the monthly card's offer, which buys through it, and the card's
  // day list; the package list and the first-payment package shell.
  CSmUIVipShop m_UIVipShop;
  CSmUIVipDesc m_UIVipDesc;
  CSmUINewVipRightsShow m_UINewVipRightsShow;
  CSmUIPayDlg m_UIPayDlg;
  CSmUIKeepingDlg m_UIKeepingDlg;
  CSmUIDoKeepingDlg m_UIDoKeepingDlg;
  CSmUIPackage_Vip m_UIPackage_Vip;
  CSmUIPackage_FirstPay m_UIPackage_FirstPay;
  CSmUILevelUp m_UILevelUp;
  // The server's dynamic activities, opened by the main screen's button.
  CSmDynamicActivityDlg m_DynamicActivityDlg;
  // The notices of gains and of combat power, over every dialog.
  CSmSceneNotifyTips m_SceneNotifyTips;
  // Field combat: the HUD, its direction pad, the first mission's prompt
  // and the auto-fight banner.
  CBattleControlDlg m_BattleControlDlg;
  BattleControlDlg_2 m_BattleControlDlg_2;
  CBattleKnow m_BattleKnow;
  CSmInnerWnd m_InnerWnd;
  // The mail dialog, which the main screen's mail button opens.
  CMailDlg m_MailDlg;
  // The chat window.
  CChatTotalDlg m_ChatTotalDlg;
  // The skill dialog with its active and passive pages.
  CSkillLearnDlg m_SkillLearnDlg;
  // The fashion dresses, opened from the role window and its panels.
  CSmFashionDressDlg m_FashionDressDlg;
  // The big heroes with their chapters, opened from the top bar.
  CSmUIBigHeroDlg m_UIBigHeroDlg;
  // The team expedition's team room, its invitation of nearby players and
  // the team dungeon's header of members.
  CSmUIEyptCreate m_UIEyptCreate;
  CSmUITeamInvite m_UITeamInvite;
  CSmUITeamHeader m_UITeamHeader;
  // The card-flip award after a stage battle; the dungeon's end.
  CBattleRandAwardDlg m_BattleRandAwardDlg;
  CFuBenJieShuDlg m_FuBenJieShuDlg;
  // The emoticon picker and the item-link picker of the chat window.
  CSmUIExpressionSelectDlg m_UIExpressionSelectDlg;
  CSmUIItemSourceDlg m_UIItemSourceDlg;

  // The account kit's full-screen login, over the login dialogs.
  CSmUIKitLogin m_UIKitLogin;
  CSmUIKitRegist m_UIKitRegist;
  CSmUIKitFind m_UIKitFind;
  CSmUIKitReset m_UIKitReset;
  CSmUIKitBinding m_UIKitBinding;
  CSmUIKitInfo m_UIKitInfo;
  CSmUIKitWaiting m_UIKitWaiting;
  CSmUIKitPay m_UIKitPay;
  // The figures' speech bubbles, installed while the root exists.
  CGameChatBubbleMaker m_ChatBubbleMaker;
  // The item, equipment and gem tips as the dialogs open them, by the
  // item's type.
  CItemTips m_ItemTips{m_UIItemTip, m_UIEquipTip, m_UIGemTip};

 private:
  // Added at the z-order, built and placed at the origin; not hidden.
  template <class Dialog>
  void AddBuiltPlaced(Dialog& dialog, int zOrder);
  // The common sequence of a step for one dialog: added at the z-order,
  // built, placed at the origin and hidden.
  template <class Dialog>
  void AddBuilt(Dialog& dialog, int zOrder);
  // The same for a dialog the player may drag.
  template <class Dialog>
  void AddDraggable(Dialog& dialog, int zOrder);
  // Added at the z-order and placed.
  void AddPlaced(gx::GxNode& dialog, int zOrder);
  void BuildMessageBoxes();
  void BuildLoginDialogs();
  void BuildCommonDialogs();
  void BuildBackgrounds();
  // The battle screen, draggable, with the playback's hooks installed.
  void BuildBattleScreen();
  void BuildRoleWindows();
  // The field-combat HUD, pad and banner; the skill system reaches the HUD
  // and the skill dialog.
  void BuildFieldCombatHud();
  // The mail system's dialog and main screen; taken back when the root goes.
  void InstallMail();
  void UninstallMail();
  // The chat window as the chat manager's, the main screen's and the
  // picker's; the figures' bubbles. See CSmUIBaseChat.cpp.
  void InstallChat();
  void UninstallChat();
  // The skill dialog, with its page drawn once before it hides.
  void BuildSkillDlg();
  // The root's dialogs that the arena's, the boards' and the dead war's
  // dialogs reach.
  void InstallCompetition();
  // The top bar and the main screen: what they hide under, open and close,
  // and the hooks through which the other dialogs reach them; then their
  // build steps.
  void InstallTopBar();
  void BuildTopBar();
  void BuildMainScreen();
  // The guide's message box and its build steps.
  void InstallTutorial();
  void BuildGutTalk();
  // The item-obtained display, left shown.
  void BuildItemGetShow();
  void BuildNewHand();
  // The dialogs the NPC talk and the shop hold.
  void InstallNpcDialogs();
  // The dialogs and tips the shop dialogs hold. See CSmUIBaseShops.cpp.
  void InstallShops();
  // The dialogs and tips the activity dialogs hold. See
  // CSmUIBaseActivities.cpp.
  void InstallActivities();
  // The tips the reward dialogs hold. See CSmUIBaseRewards.cpp.
  void InstallRewards();
  // What the stage dialogs and the dialogs of a battle's end hold of the
  // root's other dialogs. See CSmUIBaseMissions.cpp.
  void InstallMissionDialogs();
  // The team dialogs' reach of each other and of the root's tips, invitation
  // and emoticon picker. See CSmUIBaseTeam.cpp.
  void InstallTeamExpedition();

  // Set by a step after the last one; the constructor clears it once GetUI
  // reaches the root.
  bool m_bIsBuild;
  CRootSkillUi m_SkillUi{m_SkillLearnDlg, m_BattleControlDlg};
  CRootDialogLink m_DialogLink{*this};
};

// The one root; null before it is constructed and once its destruction began.
CSmUIBase* GetUI();
// The root's bulletin scheduler; null without a root.
CSmBulletinManage* GetClientBulletinSystem();
