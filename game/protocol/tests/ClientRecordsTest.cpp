// The records the client sends: nothing uninitialised reaches the wire, and
// each goes out through the send template under its id and reads back whole.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "game/net/GameConnection.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/BattleRequestRecords.h"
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
#include "game/protocol/NpcShopRecords.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/PayRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/VipRecords.h"
#include "game/protocol/WelfareRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

// The record's bytes when it is constructed over memory holding `fill`.
template <class T>
Bytes WrittenOverFill(uint8_t fill) {
  // Raw storage with the alignment that placement new needs. No T exists here until the
  // constructor runs, so the fill is what the constructor finds.
  alignas(T) unsigned char memory[sizeof(T)];
  std::memset(memory, fill, sizeof memory);
  // The compiler may drop stores made before an object's lifetime begins, since the new object
  // does not inherit their values. The empty asm takes the address and claims to touch memory, so
  // the memset must really happen.
  asm volatile("" : : "r"(memory) : "memory");  // the fill stays in place for the constructor
  // Written without parentheses on purpose: `new T` leaves a member that has no initialiser as it
  // was, so the fill shows through. `new T()` can zero the object first and would hide such a
  // member.
  T* record = new (memory) T;
  Bytes bytes = Write(*record);
  // Placement new has no delete to go with it. The destructor is called by hand so that strings
  // and containers release what they own; the storage itself belongs to this function.
  record->~T();
  return bytes;
}

template <class T>
struct ClientRecord : testing::Test {};

using ClientRecords = testing::Types<
    SCToSNewGutStepGoNext, S_C_GS_GutTalkRt, SCC2GS_BaseTaskInfo, SCC2GS_AskBigHeroFight, SCC2GS_UseHeroExpItem,
    S_C_GS_GoToHeroItemMisson, S_C_GS_GodLineupChange, S_C_GS_BattleMission_Zhang, S_C_GS_BattleMissionPrepare,
    S_C_GS_BattleMissionBegin, S_C_GS_BattleAttackPos, S_C_GS_BattleLootPrepare, S_C_GS_BattleLootBegin,
    S_C_GS_OpenActivityMissionDlg, S_C_GS_GodCamp_SelCamp, S_C_GS_DeadWar_SelGroupRt, S_C_GS_DeadWar_SelGroupRtPrepare,
    S_C_GS_DeadWar_Ask_AttrAdd_Rt, S_DeadWar_GetBoardPrize, S_C_GS_DeadWar_DoOpenRandAwardRt, S_C_GS_Buddy,
    SCC2GS_RoleFosterAttr, SCC2GS_RequestList, SCC2GS_RequestAward, SCC2GS_ChangeEveryDayGiftInfo,
    SCC2GS_GetGainRewardListInfo, SCC2GS_FuLi, SCC2GS_FuLiNew, SCC2GS_OnlineReward, SCC2GS_Vigor, S_C_GS_SNewHandHelp,
    SCC2GS_VipTypeUse, SCC2GS_Pay_Request, SCC2GS_Keeping_RequestOpen, SCC2GS_RequestPackageInclude, SCC2GS_PackageBuy,
    SCC2GS_NormalShopReq, SCC2GS_NormalShopTrade, SDynamicActivitySyncSubDone, SGetActivityInfoCmd, SMallGoodsInfoCmd,
    SPlayerWishTreeInfoCmd, SHomePetRewardCmd, SCookPillCmd, SPlayerEventLogCmd>;
// The typed tests run once for each type in this list, so a new client record gets this check only
// after it is added here. Its type must be default constructible and work with Write.
TYPED_TEST_SUITE(ClientRecord, ClientRecords);

TYPED_TEST(ClientRecord, WritesTheSameBytesWhateverTheMemoryHeldBefore) {
  // A byte that was never initialised repeats the fill and so differs between the runs. 0xAA and
  // 0x55 are complements, so between those two even a single uninitialised bit changes. Padding
  // inside the record does not matter, because the bytes compared are the serialized fields and
  // not the memory.
  const Bytes overAA = WrittenOverFill<TypeParam>(0xAA);
  EXPECT_EQ(overAA, WrittenOverFill<TypeParam>(0x55));
  EXPECT_EQ(overAA, WrittenOverFill<TypeParam>(0x00));
}

struct ClientRecordsSend : testing::Test {
  // Members are destroyed in reverse order: the server's end of the connection goes first, then
  // the client's, and the server they depend on last.
  nettest::CLoopbackServer server;
  CGameConnection game;
  std::unique_ptr<nettest::CServerConn> gameConn;

  // What was sent under an id, and the bytes of the record read back from
  // the payload.
  struct SSent {
    uint16_t id;
    Bytes bytes;
    // The record type is known only inside Send. Keeping the reader as a function hides that type,
    // so requests of many types fit in one vector.
    std::function<Bytes(const Bytes&)> readBack;
  };

  void SetUp() override {
    // The server has a connection to hand over only once the client has connected, so this comes
    // first. A failed ASSERT in SetUp also keeps the test body from running without a connection.
    ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.GamePort()));
    gameConn = server.AcceptGame();
    ASSERT_TRUE(gameConn);
  }

  template <class T>
  SSent Send(uint16_t id) {
    T record;
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that returns one. The id is streamed in to tell which request failed.
    EXPECT_TRUE(SendMsgClientToGameServer(id, record, false)) << id;
    // The expected bytes come from the same record that was sent, so they need no table of their
    // own. The lambda captures nothing: it knows the type through the template parameter and can
    // be called after `record` is gone.
    return {id, Write(record), [](const Bytes& payload) {
              T read;
              EXPECT_TRUE(Read(read, payload));
              // Writing the record again lets the caller compare bytes, so the record types need
              // no equality operator.
              return Write(read);
            }};
  }
};

TEST_F(ClientRecordsSend, EveryRequestGoesOutUnderItsIdAndReadsBack) {
  // The elements of a braced list are evaluated from left to right, so the requests go out in the
  // order written here, and the loop below can match them by index. Some record types appear
  // several times because they serve several ids.
  const std::vector<SSent> sent = {
      Send<SCToSNewGutStepGoNext>(NMSG_C_GS_NewGutStepGoNext),
      Send<S_C_GS_GutTalkRt>(NMSG_C_GS_GutTalkRt),
      Send<SCC2GS_BaseTaskInfo>(NMSG_C_GS_AcceptTask),
      Send<SCC2GS_BaseTaskInfo>(NMSG_C_GS_HandInTask),
      Send<SCC2GS_BaseTaskInfo>(NMSG_C_GS_DayTaskList),
      Send<SCC2GS_BaseTaskInfo>(NMSG_C_GS_FinishTaskNow),
      Send<SCC2GS_BaseTaskInfo>(NMSG_C_GS_FinishAllDayTasks),
      Send<SCC2GS_BaseTaskInfo>(NMSG_C_GS_GiveUpTask),
      Send<SCC2GS_AskBigHeroFight>(NMSG_C_GS_AskBigHeroFight),
      Send<SCC2GS_UseHeroExpItem>(NMSG_C_GS_UseHeroExpItem),
      Send<S_C_GS_GoToHeroItemMisson>(NMSG_C_GS_GoToHeroItemMisson),
      Send<S_C_GS_GodLineupChange>(NMSG_C_GS_GodLineupChange),
      Send<S_C_GS_BattleMission_Zhang>(NMSG_C_GS_BattleMissionZhang),
      Send<S_C_GS_BattleMissionPrepare>(NMSG_C_GS_BattleMissionPrepare),
      Send<S_C_GS_BattleMissionBegin>(NMSG_C_GS_BattleMissionBegin),
      Send<S_C_GS_BattleAttackPos>(NMSG_C_GS_BattleAttackPos),
      Send<S_C_GS_BattleLootPrepare>(NMSG_C_GS_BattleLootPrepare),
      Send<S_C_GS_BattleLootBegin>(NMSG_C_GS_BattleLootBegin),
      Send<S_C_GS_OpenActivityMissionDlg>(NMSG_C_GS_OpenActivityMissionDlg),
      Send<S_C_GS_GodCamp_SelCamp>(NMSG_C_GS_GodCampSelCamp),
      Send<S_C_GS_DeadWar_SelGroupRt>(NMSG_C_GS_DeadWarSelGroupRt),
      Send<S_C_GS_DeadWar_SelGroupRtPrepare>(NMSG_C_GS_DeadWarSelGroupRtPrepare),
      Send<S_C_GS_DeadWar_Ask_AttrAdd_Rt>(NMSG_C_GS_DeadWarLastDayAttrAdd),
      Send<S_C_GS_DeadWar_Ask_AttrAdd_Rt>(NMSG_C_GS_DeadWarGateAttrAdd),
      Send<S_DeadWar_GetBoardPrize>(NMSG_C_GS_DeadWarGetBoardPrize),
      Send<S_C_GS_DeadWar_DoOpenRandAwardRt>(NMSG_C_GS_DeadWarTurnCard),
      Send<S_C_GS_DeadWar_DoOpenRandAwardRt>(NMSG_C_GS_DeadWarDrawOnce),
      Send<S_C_GS_Buddy>(NMSG_C_GS_Buddy),
      Send<SCC2GS_RoleFosterAttr>(NMSG_C_GS_RoleFoster),
      Send<SCC2GS_RoleFosterAttr>(NMSG_C_GS_RoleFosterSave),
      Send<SCC2GS_RoleFosterAttr>(NMSG_C_GS_RoleFosterOneGo),
      Send<SCC2GS_RequestList>(NMSG_C_GS_RequestList),
      Send<SCC2GS_RequestAward>(NMSG_C_GS_RequestAward),
      Send<SCC2GS_ChangeEveryDayGiftInfo>(NMSG_C_GS_EveryDayGiftRoll),
      Send<SCC2GS_ChangeEveryDayGiftInfo>(NMSG_C_GS_EveryDayGiftState),
      Send<SCC2GS_GetGainRewardListInfo>(NMSG_C_GS_GainRewardList),
      Send<SCC2GS_FuLi>(NMSG_C_GS_FuLiSignIn),
      Send<SCC2GS_FuLi>(NMSG_C_GS_FuLiOpenChest),
      Send<SCC2GS_FuLiNew>(NMSG_C_GS_FuLiNew),
      Send<SCC2GS_OnlineReward>(NMSG_C_GS_OnlineReward),
      Send<SCC2GS_Vigor>(NMSG_C_GS_Vigor),
      Send<S_C_GS_SNewHandHelp>(NMSG_C_GS_SNewHandHelp),
      Send<SCC2GS_VipTypeUse>(NMSG_C_GS_VipTypeUse),
      Send<SCC2GS_Pay_Request>(NMSG_C_GS_PayRequest),
      Send<SCC2GS_Keeping_RequestOpen>(NMSG_C_GS_KeepingRequestOpen),
      Send<SCC2GS_RequestPackageInclude>(NMSG_C_GS_RequestPackageInclude),
      Send<SCC2GS_PackageBuy>(NMSG_C_GS_PackageBuy),
      Send<SCC2GS_NormalShopReq>(NMSG_C_GS_NormalShopOpen),
      Send<SCC2GS_NormalShopReq>(NMSG_C_GS_NormalShopClose),
      Send<SCC2GS_NormalShopTrade>(NMSG_C_GS_NormalShopBuy),
      Send<SCC2GS_NormalShopTrade>(NMSG_C_GS_NormalShopSell),
      Send<SDynamicActivitySyncSubDone>(NMSG_C_GS_DynamicActivitySubDone),
      Send<SGetActivityInfoCmd>(NMSG_C_GS_GetActivityInfo),
      Send<SMallGoodsInfoCmd>(NMSG_C_GS_MallGoodsInfo),
      Send<SPlayerWishTreeInfoCmd>(NMSG_C_GS_PlayerWishTreeInfo),
      Send<SHomePetRewardCmd>(NMSG_C_GS_HomePetReward),
      Send<SCookPillCmd>(NMSG_C_GS_CookPill),
      Send<SPlayerEventLogCmd>(NMSG_C_GS_PlayerEventLog),
  };
  // The messages arrive through a socket after the sends have returned, so the test waits for the
  // full number before looking at them.
  ASSERT_TRUE(gameConn->WaitMessages(sent.size()));
  const auto& received = gameConn->Messages();
  // The loop indexes `received` by the positions in `sent`, so a different size has to stop the
  // test here. This also catches a message that nobody expected.
  ASSERT_EQ(received.size(), sent.size());
  for (size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(sent[i].id);
    EXPECT_EQ(received[i].id, sent[i].id);
    // The payload must equal the record's own bytes exactly, so anything added or dropped on the
    // way out fails here, before the read back is tried.
    EXPECT_EQ(received[i].payload, sent[i].bytes);
    EXPECT_EQ(sent[i].readBack(received[i].payload), sent[i].bytes);
  }
}

}  // namespace
