#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/battle/playback/BattleResultRecords.h"
#include "game/data/GameSettingsInfo.h"
#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/BuddySpermRecords.h"
#include "game/protocol/CookPillRecords.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/VipRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/protocol/WorldBossRecords.h"

// The fate souls: summon levels and costs, worn-soul slots and the soul bag
// (panel 23).
struct SMingGeData {
  static constexpr int kSummonLevels = 6;

  // Level 0 is always open; level n from 1 when bit n + 1 of the mask is set.
  bool IsSummonLevelOpen(int level) const;

  int m_SummonMask = 0;
  int m_SummonCosts[kSummonLevels] = {};  // base silver of each level
  int m_OpenSoulSlots = 0;                // of the eight worn-soul slots
  int m_BagSize = 0;
  int m_CurPage = 0;
  int m_PagesOfNine = 0;
  int m_PagesOfFourteen = 0;
  int m_NinthValue = 0;
  std::vector<SGLItemInfo> m_SoulBag;  // ascending position
};

// Sign-in, chests and online rewards.
struct SFuLiData {
  std::vector<std::vector<SGLItemInfo>> m_RewardLists;
  SGodFuLiFlag m_FuLiFlag;
  SGodOnlineRewardAtrr m_OnlineReward;
  SGodQianDaoAtrr m_QianDao;
};

// The text ids from which the loading screen draws its tip, both included;
// m_nFirst -1 when there is none.
struct SLoadingTipRange {
  int m_nFirst = -1;
  int m_nLast = -1;
};

// What the game server last sent for the features without a manager of their
// own; the dispatcher stores each message here and the dialogs read it.
struct SGameData {
  // 35302 for panel 23: the soul bag with its size and page counts.
  void ApplySoulBag(const SGS2CC_ApplyPanelItemReturn& msg);
  // 37110: kind 100 the whole table, kinds 0 to 6 their own entries; false
  // (nothing stored) for any other kind.
  bool ApplyVigorConsume(const VigorConsumeInfo& info);
  // 37016 (index, count): false for an index outside the counter vector.
  bool ApplyVipDayCounter(const SSimpleComMsg& msg);
  // 37017 (id, count).
  bool ApplyVipKeyCounter(const SSimpleComMsg& msg);
  // 37015: the type table, then the highest type value raised to its largest.
  void ApplyVipTypeInitInfo(const SGS2CC_VipTypeInitInfo& info);
  // 37143: removes the activity named by int 1; false when there is none.
  bool RemoveDynamicActivity(const SSimpleComMsg& msg);
  // 35182: a successful result (kind 1, result 0) copies element values 1
  // to 5; value 0 is not kept.
  void Apply5XingDan(const S5XingDanCmd& cmd);
  // 37093: the sign-in record, whose flags become the current ones.
  void ApplyQianDao(const SGodQianDaoAtrr& qianDao);
  // 37135: the batch's activities join the held ones, replacing those held.
  void ApplyDynamicActivityGroup(const SDynamicActivityToClientGroup& group);
  // 37097 (group, key): the reward's claim flag is cleared; false when a value
  // is missing, a group beyond the three changes nothing.
  bool ApplyFuLiClearRewardFlag(const SSimpleComMsg& msg);

  SMingGeData m_MingGeData;
  SFuLiData m_FuLiData;
  SLittleHelperInfo m_LittleHelperInfo;
  uint8_t m_VigorReward = 0;  // 1 once the vigor gift arrived
  S_GS_C_RequestFosterConsume m_FosterConsume;
  SGodBattle_Result m_LastBattleResult;  // 35212
  VigorConsumeInfo m_VigorConsumeInfo;
  S_GS_C_PointConsumeInfo m_sPointConsumeInfo;
  SGetActivityInfoCmd m_ActivityInfo;
  SPlayerEventLogCmd m_EventLog;
  SGetCookPillSystemVariableCmd m_CookPillVariables;
  SCookPillCmd m_CookPill;
  int m_5XingDanValues[6] = {};  // entries 1 to 5
  SBuddySpermCmd m_BuddySperm;
  std::vector<SSperm> m_SpermList;
  SPlayerVIPInfo m_sVipInfo;
  SGameSettingsInfo m_sSettings;
  SGS2CC_VipTypeInitInfo m_sVipTypeInitInfo;
  SGS2CC_PackageIncludeRt m_PackageInclude;            // 37096
  std::map<uint32_t, SDynamicActivityToClientData> m_sDynamicActivityGroup;  // 37135, only added to
  SDynamicActivityClientMng m_sDynamicActivityPlayerDataMng;
  int m_HighestVipTypeValue = 0;
  uint8_t m_byMissionMode = 0;  // of the running mission; 5: a team mission
  // The consumption kind of the run being entered (0 the ordinary stages).
  uint8_t m_byCurConsumeKind = 0;
  // Which dialog opened the competition screen now up (2: the arena button),
  // read when that screen is left.
  uint8_t m_byDlgOrigin = 0;
  std::map<uint32_t, uint32_t> m_ExtraRunPrices;  // 37019
  SPlayerCoff m_sPlayerDynamicActivityCoff;
  S_GS_C_DynamicSceneShowRule m_sCurSceneRule;
  SRefreshNewActivitySync m_sCurDoingNewAcivity;
  SFuliRewardInfoNewTotal m_sFuLiRewardInfoNewTotal;  // 37092
  SLoadingTipRange m_LoadingTipRange;
  // A map on which the tutorial's idle reminder is never due.
  uint16_t m_wSpecialMapID = 0;
};

extern SGameData g_GameData;

// Fate-soul items of the worn panel (22, by companion slot 0 to 5) and the
// soul bag (23); other panels and slots above 5 are ignored.
void AddMingGeItem(const SGLItemInfo& item, uint8_t panel, int slot);
void UpdateMingGeItem(const SGLItemInfo& item, uint8_t panel, int slot);
void DelMingGeItem(const SGLItemInfo& item, uint8_t panel, int slot);
// 35303, after the item store had it.
void OnMingGeItemChange(const SGS2CC_UpdatePanelItem& msg);
// 37041 to 37045.
void OnMingGeMessage(uint16_t msgID, const SSimpleComMsg& msg);
