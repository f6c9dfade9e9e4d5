#pragma once

#include <string>

#include "gx/base/GxObject.h"

struct SPlayerCoff;
struct S_GS_C_ZhaoCaiShenFu;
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

  // The own player's money, level and experience displays, and the foster
  // dialog's purse while it shows (35153).
  virtual void RefreshOwnPlayerDisplays() {}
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
