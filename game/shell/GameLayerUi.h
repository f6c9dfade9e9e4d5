#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/base/GxObject.h"

struct SBuddyLvUpShowInfo;
struct SGLItemInfo;
struct SPlayerCoff;
struct S_GS_C_ZhaoCaiShenFu;
struct S_GS_C_RoleFosterAttr;
struct S_GS_C_RefineEquipRt;
struct S_GS_C_ComposeEquipRt;
struct S_GS_C_EquipUpStarRt;
struct SGS2CC_EquipSmeltRt;
struct SGS2CC_EquipBeSetInfoRt;
struct SCC2GS_GemTakeOffInfoRt;
struct SGS2CC_GemCarveInfoRt;
struct SGS2CC_GemCompseInfoRt;
struct SGS2CAskItemListRt;
struct SActiveSwardPointInfo;
struct SPlayerWishTreeInfoCmd;
struct SGS2CC_Pay_RequestRt;
struct SCS2GS_QueryGetPointRT;
struct SGS2CC_Keeping_Init;
struct SGS2CC_Keeping_Open;
struct SSysPrizeItemAll;
struct S_GS_C_Vigor;
struct SGodOnlineRewardAtrr;

// The dialogs the game layer drives through an installed implementation: the
// displays a message refreshes (it calls its start-up, loading, message and
// quit screens directly). The game layer drives its own screens
// (CSmGameLayerUi) unless another is installed; the operations this base
// leaves empty belong to dialogs that join the UI root later.
class CGameLayerUi {
 public:
  virtual ~CGameLayerUi() = default;

  // A companion's level-up for the level-up dialog, shown at once while the
  // main screen is.
  virtual void AddBuddyLvUpShowInfo(const SBuddyLvUpShowInfo& /*info*/) {}
  // The fate dialog's role card, after a companion list arrived.
  virtual void RefreshMingGeRoleCard() {}
  // The role windows (the own one, or the one inspecting another player):
  // shown or not, and taking their role index again in the next frame's
  // update.
  virtual bool IsRoleWndVisible(bool /*inspecting*/) { return false; }
  virtual void RoleWndUpdateAttrIndex(bool /*inspecting*/) {}
  // The own role window's bag item's cell.
  virtual void UpdateItemPanelCell(const SGLItemInfo& /*item*/, bool /*removed*/) {}
  // A foster's values changed: the own role window's fashion-refining page
  // redrawn, and the foster dialog while it shows; a refining result offered.
  virtual void UpdateFosterInfo() {}
  virtual void OnFosterResult(const S_GS_C_RoleFosterAttr& /*result*/) {}

  // The own player's money, level and experience displays, and the foster
  // dialog's purse while it shows (35153).
  virtual void RefreshOwnPlayerDisplays() {}
  // The top bar's menu badge; the own role window's count of companions
  // whose worn items can be refined; a role window's role area redrawn.
  virtual void SetMenuBadge(int /*count*/) {}
  virtual int GetBuddyNumWhoNeedRefine() { return 0; }
  virtual void RefreshEquipPanel(bool /*inspecting*/) {}
  // The item-obtained display: an item queued, and its wait for a battle.
  virtual void AddShowItemInfo(const SGLItemInfo& /*item*/) {}
  virtual void SetWaitFight(int /*wait*/) {}
  // The equipment-strengthening replies, each to the page that asked: refine,
  // compose, star-up, smelt, gem inlay, take-off, carving and composition.
  virtual void OnRefineEquipRt(const S_GS_C_RefineEquipRt& /*reply*/) {}
  virtual void OnComposeEquipRt(const S_GS_C_ComposeEquipRt& /*reply*/) {}
  virtual void OnEquipUpStarRt(const S_GS_C_EquipUpStarRt& /*reply*/) {}
  virtual void OnEquipSmeltRt(const SGS2CC_EquipSmeltRt& /*reply*/) {}
  virtual void OnEquipBeSetRt(const SGS2CC_EquipBeSetInfoRt& /*reply*/) {}
  virtual void OnGemTakeOffRt(const SCC2GS_GemTakeOffInfoRt& /*reply*/) {}
  virtual void OnGemCarveRt(const SGS2CC_GemCarveInfoRt& /*reply*/) {}
  virtual void OnGemComposeRt(const SGS2CC_GemCompseInfoRt& /*reply*/) {}
  // The identify reply to the equipment tip; a chat link's item shown.
  virtual void OnJudgeResult(uint8_t /*result*/, const SGLItemInfo& /*item*/) {}
  virtual void ShowLinkItemTip(const SGLItemInfo& /*item*/) {}
  // Requested item lists by their purpose: the compose page's list (then
  // redrawn), the daily task's rewards, the equipment frame's gem
  // composition, the activity reward's board and its reward list.
  virtual void OnAskItemListRt(const SGS2CAskItemListRt& /*list*/) {}
  virtual void OnRewardItems(const SGS2CAskItemListRt& /*list*/) {}
  virtual void OnGemComposeItemInfo(const SGS2CAskItemListRt& /*list*/) {}
  virtual void SetBoard(const SGS2CAskItemListRt& /*list*/) {}
  virtual void OnRewardList(const std::vector<SGLItemInfo>& /*items*/) {}
  // The activity points lottery's state, shown or not.
  virtual void SetPointInfo(const SActiveSwardPointInfo& /*info*/) {}
  // The notices over the screen: a gain (image and font names, amount).
  virtual void QueueNoticeTip(const char* /*image*/, const char* /*font*/, long long /*value*/) {}
  // The skill dialog's page in view redrawn, shown or not (the own honour changed).
  virtual void RefreshSkillDlgPage() {}
  // The arena's own standing redrawn, shown or not (the own honour changed).
  virtual void OnArenaPlayerInfoChanged() {}
  // The activity factors arrived: each registered factor badge shows the
  // factor its kind takes (SPlayerCoff::GetBadgeFactor), the others hide;
  // then the refine, soul-summoning and silver-exchange costs.
  virtual void ShowFactorBadges(const SPlayerCoff& /*factors*/) {}
  // The dynamic activity dialog: whether it is up; its shown activity
  // rebuilt from the game state; its name list reloaded (also while hidden).
  virtual bool IsDynamicActivityVisible() { return false; }
  virtual void RefreshActivityContent() {}
  virtual void RefreshActivityList() {}
  // The silver-for-ingots info (37012) handed to the main screen.
  virtual void OnZhaoCaiShenFu(const S_GS_C_ZhaoCaiShenFu& /*info*/) {}
  // The activity window's part of the activity information: the wish tree's
  // requirement flag; the selected activity's details redrawn. The main
  // screen's run badge (the stage runs of 37110, the activities' runs left
  // of 37164).
  virtual void SetWishTreeFlag(bool /*met*/) {}
  virtual void RefreshSelectedInfo() {}
  virtual void SetTrackBadge(int /*count*/) {}

  // The home: its five slots taken, the answer to a plant, feed, harvest or
  // release (the record's type 1 to 4), the range of the pets' speech texts.
  virtual void OnHomePetInfo(const SPlayerWishTreeInfoCmd& /*record*/) {}
  virtual void OnHomeAnswer(const SPlayerWishTreeInfoCmd& /*record*/) {}
  virtual void SetHomeSpeechRange(int /*first*/, int /*last*/) {}
  // The recharge dialog: the monthly card's product (37024), the price list
  // (37025, which opens it), the credited recharges (37027).
  virtual void SetPayMonthCardItem(const SGS2CC_Pay_RequestRt& /*record*/) {}
  virtual void OnPayListRt(const SGS2CC_Pay_RequestRt& /*record*/) {}
  virtual void OnPayQueryResult(const SCS2GS_QueryGetPointRT& /*record*/) {}
  // The monthly card: its record kept and the main screen's card and
  // first-recharge buttons redrawn (37028); an open answer hides the offer,
  // keeps whether the card is held, fills the day list and redraws the
  // buttons (37029).
  virtual void OnKeepingInit(const SGS2CC_Keeping_Init& /*record*/) {}
  virtual void OnKeepingOpen(const SGS2CC_Keeping_Open& /*record*/) {}
  // The mall: a confirmed purchase
  // counted (with the currency labels), and a refusal for want of ingots
  // whose OK opens the recharge as the main screen's ingot button does.
  virtual void OnMallBuyResult(int /*goodsId*/, int /*count*/) {}
  virtual void OfferRecharge(const std::string& /*text*/) {}
  // The rewards: the main screen's system prizes, reward-centre mark (count
  // of claimable rewards), VIP button, trial countdown (minutes), vigor
  // reward and online-reward button; the dialogs that show VIP day counters
  // redrawn when shown; the welfare's sign-in result and chests.
  virtual void SetSysPrizeList(const SSysPrizeItemAll& /*prizes*/) {}
  virtual void SetJingJiMark(int /*count*/) {}
  virtual void RefreshVipButton() {}
  virtual void StartTrialCountdown(int /*minutes*/) {}
  virtual void SetVigorReward(const S_GS_C_Vigor& /*vigor*/) {}
  virtual void SetOnlineRewardButton(const SGodOnlineRewardAtrr& /*record*/) {}
  virtual void RefreshVipCounters() {}
  virtual void OnQianDaoResult() {}
  virtual void RefreshFuLiChests() {}
};
