#pragma once

// The records the game server sends for tasks, NPC offers, stories, heroes,
// missions, line-ups, the dead war, companions, fostering, rewards, welfare,
// VIP, recharge, the monthly card, dynamic activities and the command records,
// as one type list L<...> for tests and the fuzz target; those holding items
// (read in the servers' full form, written in the short form) as a second list.

#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/BigHeroRecords.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/CookPillRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/EventLogRecords.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/HomeRecords.h"
#include "game/protocol/KeepingRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/MallRecords.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/VipRecords.h"
#include "game/protocol/WelfareRecords.h"

template <template <class...> class L>
using FeatureReplyRecords =
    L<SSToCMessageBox, SSToCNewGutStep, SExcelGutTalkTableListInfo, SGS2CCBaseTaskInfoList, SGS2CC_UpdateTaskInfo,
      SGS2CC_BaseTaskInfo, SGS2CCanAcceptTask, SGS2CCDayTaskCount, SGS2CCNpcInfo, SGS2CC_UseHeroExpItemRt,
      SGS2CCJingYingItemSel, SGodLineupSInfo, S_GS_C_DeadWar_OpenDlgRt, S_GS_C_DeadWar_RemainTimes,
      S_GS_C_DeadWar_DoDeadWarRt, S_GS_C_DeadWar_SelGroup, S_GS_C_DeadWar_Ask_LastDay_AttrAdd,
      S_GS_C_DeadWar_Ask_Gate_AttrAdd, S_GS_C_DeadWar_HaveBoardPrize, S_GS_C_DeadWar_DoOpenRandAward,
      S_GS_C_DeadWar_DoAwardRst, S_DeadWar_QueryBoardPrizeRt, S_GS_C_BuddyOpenDiceRt, S_GS_C_RoleFosterAttr,
      S_GS_C_RequestFosterConsume, S_GS_C_JiangLiNumber, S_GS_C_JiangLiList, S_GS_C_JiangLiAward, S_GS_C_ZhaoCaiShenFu,
      S_GS_C_Vigor, SGodFuLiFlag, SGodOnlineRewardAtrr, SLittleHelperInfo, S_GS_C_OpenBoxRt, VigorConsumeInfo,
      S_GS_C_NewHandHelp, SMenuOpenLevel, S_GS_C_PointConsumeInfo, SPlayerVIPInfo, SGS2CC_VipTypeInitInfo,
      SGS2CC_Pay_RequestRt, SCS2GS_QueryGetPointRT, SGS2CC_Keeping_Init, SGS2CC_Keeping_Open, SDynamicActivityClientMng,
      SDynamicActivityData, SDynamicActivitySyncSubDone, SDynamicActivitySyncRelativeCount,
      SDynamicActivitySyncGetRewardNum, SPlayerCoff, SGetActivityInfoCmd, SMallGoodsInfoCmd, SPlayerWishTreeInfoCmd,
      SWishSeedInfoCmd, SHomePetSpeekCmd, SHomePetRewardCmd, SCookPillCmd, SGetCookPillSystemVariableCmd, S5XingDanCmd,
      SPlayerEventLogCmd, S_GS_C_Buddy, S_GS_C_Buddy_Do_DiceRt>;

template <template <class...> class L>
using FeatureItemReplyRecords =
    L<SAllBigHeroInfo, SGodMissionListStruct, S_GS_C_DeadWar_5GuanPrize, SGodQianDaoAtrr, SFuliRewardInfoNewTotal,
      SGS2CC_PackageIncludeRt, SGS2CC_NormalShopRet, SDynamicActivityToClientGroup>;
