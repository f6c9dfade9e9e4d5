// The records the servers send: their ids lie in the game server's range, and
// each reads back through the read template what it writes.
#include <gtest/gtest.h>

#include "game/protocol/MsgIds.h"
#include "game/protocol/tests/FeatureReplyRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

// Holds no state; gtest needs a class template here so that it can make one fixture per record
// type.
template <class T>
struct ServerRecord : testing::Test {};

using ServerRecords = FeatureReplyRecords<testing::Types>;
// Runs each typed test of this suite once per type in the list. FeatureReplyRecords takes the list
// template as its argument and fills it with the record types, so a record added there is tested
// here without a change.
TYPED_TEST_SUITE(ServerRecord, ServerRecords);

// The record keeps the values it is constructed with, so reading and writing must agree on those.
// No byte value is pinned here, only that both directions match; layouts are pinned where a test
// compares with bytes written by hand.
TYPED_TEST(ServerRecord, ReadsBackThroughTheReadTemplate) {
  TypeParam record;
  ReadsBackTheSame<TypeParam>(Write(record));
}

// The ids are listed by hand, apart from the record types above, so a new server message has to be
// added here as well as to the type list.
TEST(ServerRecordIds, LieInTheGameServersRange) {
  // Brace initialisation refuses to compile a constant that does not fit into 16 bits, so no id
  // can be cut short unnoticed.
  const uint16_t ids[] = {
      NMSG_GS_C_MessageBox,
      NMSG_GS_C_NewGutStep,
      NMSG_GS_C_GutTalk,
      NMSG_GS_C_BaseTaskInfoList,
      NMSG_GS_C_UpdateTaskInfo,
      NMSG_GS_C_RemoveTask,
      NMSG_GS_C_DayTaskCount,
      NMSG_GS_C_NpcInfo,
      NMSG_GS_C_CanAcceptTask,
      NMSG_GS_C_NpcJingYing,
      NMSG_GS_C_NpcActivity,
      NMSG_GS_C_DayTasks,
      NMSG_GS_C_NpcTeamExpedition,
      NMSG_GS_C_NpcBigHero,
      NMSG_GS_C_UseHeroExpItemRt,
      NMSG_GS_C_JingYingItemSel,
      NMSG_GS_C_GodLineup,
      NMSG_GS_C_DeadWarOpenDlg,
      NMSG_GS_C_DeadWarDoDeadWar,
      NMSG_GS_C_DeadWarSelGroup,
      NMSG_GS_C_DeadWarAskLastDayAttrAdd,
      NMSG_GS_C_DeadWarAskGateAttrAdd,
      NMSG_GS_C_DeadWarHaveBoardPrize,
      NMSG_GS_C_DeadWarRemainTimes,
      NMSG_GS_C_DeadWarDoOpenRandAward,
      NMSG_GS_C_DeadWarDoAwardRst,
      NMSG_GS_C_DeadWarQueryBoardPrize,
      NMSG_GS_C_BuddyOpenDice,
      NMSG_GS_C_RequestFosterConsume,
      NMSG_GS_C_RoleFosterAttr,
      NMSG_GS_C_JiangLiNumber,
      NMSG_GS_C_JiangLiList,
      NMSG_GS_C_JiangLiAward,
      NMSG_GS_C_ZhaoCaiShenFu,
      NMSG_GS_C_Vigor,
      NMSG_GS_C_VigorConsumeInfo,
      NMSG_GS_C_GodFuLiFlag,
      NMSG_GS_C_GodOnlineReward,
      NMSG_GS_C_LittleHelperInfo,
      NMSG_GS_C_OpenBox,
      NMSG_GS_C_NewHandHelp,
      NMSG_GS_C_MenuOpenLevel,
      NMSG_GS_C_PointConsumeInfo,
      NMSG_GS_C_PlayerVIPInfo,
      NMSG_GS_C_VipTypeInitInfo,
      NMSG_GS_C_PayOffer,
      NMSG_GS_C_PayList,
      NMSG_GS_C_QueryGetPoint,
      NMSG_GS_C_KeepingInit,
      NMSG_GS_C_KeepingOpen,
      NMSG_GS_C_DynamicActivityClientMng,
      NMSG_GS_C_DynamicActivitySubDone,
      NMSG_GS_C_DynamicActivityRelativeCount,
      NMSG_GS_C_DynamicActivityGetRewardNum,
      NMSG_GS_C_DynamicActivityRewardGone,
      NMSG_GS_C_DynamicActivityData,
      NMSG_GS_C_PlayerCoff,
      NMSG_GS_C_GetActivityInfo,
      NMSG_GS_C_MallGoodsInfo,
      NMSG_GS_C_PlayerWishTreeInfo,
      NMSG_GS_C_WishSeedInfo,
      NMSG_GS_C_HomePetSpeek,
      NMSG_GS_C_HomePetReward,
      NMSG_GS_C_CookPill,
      NMSG_GS_C_GetCookPillSystemVariable,
      NMSG_GS_C_5XingDan,
      NMSG_GS_C_PlayerEventLog,
      NMSG_GS_C_AllBigHeroInfo,
      NMSG_GS_C_GodMissionList,
      NMSG_GS_C_DeadWar5GuanPrize,
      NMSG_GS_C_Buddy1,
      NMSG_GS_C_Buddy2,
      NMSG_GS_C_Buddy3,
      NMSG_GS_C_BuddyDoDice,
      NMSG_GS_C_FuLiRewardInfoNewTotal,
      NMSG_GS_C_GodQianDaoAtrr,
      NMSG_GS_C_PackageIncludeRt,
      NMSG_GS_C_NormalShopRet,
      NMSG_GS_C_NormalShopClose,
      NMSG_GS_C_DynamicActivityRefresh,
  };
  for (uint16_t id : ids) {
    // EXPECT lets the loop go on after a failure, and the printed id tells which entry fell
    // outside the range.
    EXPECT_TRUE(IsValidNMsg_GS_C(id)) << id;
  }
}

}  // namespace
