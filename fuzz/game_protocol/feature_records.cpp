// Reads arbitrary bytes as one of the task, NPC, mission, dead-war, reward,
// VIP, activity, mall, home, cook-pill and event-log records the game server
// sends (the first byte picks the record). A record that reads must write
// bytes that read back and write the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"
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
#include "game/protocol/PayRecords.h"
#include "game/protocol/PlayerCoffRecords.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/StoryRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/protocol/VigorRecords.h"
#include "game/protocol/VipRecords.h"
#include "game/protocol/WelfareRecords.h"

namespace {

using Records = std::tuple<
    SSToCMessageBox, SSToCNewGutStep, SExcelGutTalkTableListInfo, SGS2CCBaseTaskInfoList, SGS2CC_UpdateTaskInfo,
    SGS2CC_BaseTaskInfo, SGS2CCanAcceptTask, SGS2CCDayTaskCount, SGS2CCNpcInfo, SGS2CC_UseHeroExpItemRt,
    SGS2CCJingYingItemSel, SGodLineupSInfo, S_GS_C_DeadWar_OpenDlgRt, S_GS_C_DeadWar_RemainTimes,
    S_GS_C_DeadWar_SelGroup, S_GS_C_DeadWar_Ask_LastDay_AttrAdd, S_GS_C_DeadWar_Ask_Gate_AttrAdd,
    S_GS_C_DeadWar_HaveBoardPrize, S_GS_C_DeadWar_DoAwardRst, S_DeadWar_QueryBoardPrizeRt, S_GS_C_BuddyOpenDiceRt,
    S_GS_C_RoleFosterAttr, S_GS_C_RequestFosterConsume, S_GS_C_JiangLiNumber, S_GS_C_JiangLiList, S_GS_C_JiangLiAward,
    S_GS_C_ZhaoCaiShenFu, S_GS_C_Vigor, SGodFuLiFlag, SGodOnlineRewardAtrr, SLittleHelperInfo, S_GS_C_OpenBoxRt,
    VigorConsumeInfo, S_GS_C_NewHandHelp, SMenuOpenLevel, S_GS_C_PointConsumeInfo, SPlayerVIPInfo,
    SGS2CC_VipTypeInitInfo, SGS2CC_Pay_RequestRt, SCS2GS_QueryGetPointRT, SGS2CC_Keeping_Init, SGS2CC_Keeping_Open,
    SDynamicActivityClientMng, SDynamicActivityData, SDynamicActivitySyncSubDone, SDynamicActivitySyncRelativeCount,
    SDynamicActivitySyncGetRewardNum, SPlayerCoff, SGetActivityInfoCmd, SMallGoodsInfoCmd, SPlayerWishTreeInfoCmd,
    SWishSeedInfoCmd, SHomePetSpeekCmd, SHomePetRewardCmd, SCookPillCmd, SGetCookPillSystemVariableCmd, S5XingDanCmd,
    SPlayerEventLogCmd>;

template <class T>
bool ReadRecord(const uint8_t* data, size_t size, T& record) {
  CMemoryBuffer buffer(data, size);
  CSerializer ar;
  ar.BeginReading(buffer, true);
  record.Serialize(ar);
  const bool ok = !ar.IsFailed();
  ar.EndReading();
  return ok;
}

template <class T>
void Check(const uint8_t* data, size_t size) {
  T record;
  if (!ReadRecord(data, size, record)) {
    return;
  }
  const CMemoryBuffer first = WriteRecord(record);
  T again;
  if (!ReadRecord(first.GetData(), first.GetLength(), again)) {
    std::abort();
  }
  const CMemoryBuffer second = WriteRecord(again);
  if (first.GetLength() != second.GetLength() ||
      (first.GetLength() != 0 && std::memcmp(first.GetData(), second.GetData(), first.GetLength()) != 0)) {
    std::abort();
  }
}

template <size_t... I>
void Dispatch(size_t pick, const uint8_t* data, size_t size, std::index_sequence<I...>) {
  ((pick == I ? Check<std::tuple_element_t<I, Records>>(data, size) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  constexpr size_t kCount = std::tuple_size_v<Records>;
  Dispatch(data[0] % kCount, data + 1, size - 1, std::make_index_sequence<kCount>{});
  return 0;
}
