#include "tools/sample/servers/SampleGameLottery.h"

#include <iterator>
#include <memory>
#include <mutex>

#include "game/data/TextConvert.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/SwardPointRecords.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr int kCells = 22;
constexpr uint8_t kBoardPurpose = 3;
constexpr uint8_t kWonPurpose = 4;

struct SPrize {
  const char* m_szName;
  int m_nIcon;
  uint8_t m_Kind;
};

constexpr SPrize kPrizes[] = {
    {"宝剑", sample::kSwordIcon, kItemKind_Equip},      {"头盔", sample::kHelmetIcon, kItemKind_Equip},
    {"战袍", sample::kCoatIcon, kItemKind_Equip},       {"宝箱", sample::kChestIcon, kItemKind_Goods},
    {"龙刃", sample::kDragonBladeIcon, kItemKind_Equip}, {"灵石", sample::kSpiritStoneIcon, kItemKind_Goods},
    {"草药", sample::kHerbIcon, kItemKind_Goods},
};

std::vector<SGLItemInfo> Board() {
  std::vector<SGLItemInfo> board;
  for (int cell = 0; cell < kCells; ++cell) {
    const SPrize& prize = kPrizes[cell % std::size(kPrizes)];
    SGLItemInfo item;
    item.m_ItemID = 9000 + static_cast<unsigned long long>(cell);
    item.m_ExcelID = 9000 + static_cast<uint32_t>(cell);
    item.m_Kind = prize.m_Kind;
    item.m_Icon = static_cast<uint32_t>(prize.m_nIcon);
    item.m_Quality = static_cast<uint8_t>(1 + cell % 4);
    item.m_StackCount = 1;
    item.m_strName = UTF8ToGB18030(prize.m_szName);
    board.push_back(item);
  }
  return board;
}

struct SLottery {
  std::mutex m_Mutex;
  SActiveSwardPointInfo m_State;
  std::vector<SGLItemInfo> m_Board = Board();
  std::vector<SGLItemInfo> m_Won;
};

std::pair<uint16_t, nettest::Bytes> Items(uint8_t purpose, const std::vector<SGLItemInfo>& items) {
  SServerAskedItems list;
  list.m_Purpose = purpose;
  list.m_Items = items;
  return {NMSG_GS_C_AskItemListRt, ServerPayload(std::move(list))};
}

std::pair<uint16_t, nettest::Bytes> State(const SLottery& lottery) {
  return {NMSG_GS_C_ActiveSwardPointInfo, ServerPayload(lottery.m_State)};
}

// A roll the points pay for: five cells on, the prize there won.
Messages Roll(SLottery& lottery) {
  SActiveSwardPointInfo& state = lottery.m_State;
  if (state.m_nActivePoint < sample::kSampleLotteryCost) return {State(lottery)};
  state.m_nActivePoint -= sample::kSampleLotteryCost;
  ++state.m_nDrawCount;
  state.m_nBoardPos = static_cast<unsigned short>((state.m_nBoardPos + sample::kSampleLotteryRoll) % kCells);
  lottery.m_Won.push_back(lottery.m_Board[state.m_nBoardPos]);
  return {State(lottery)};
}

}  // namespace

void AddSampleLottery(nettest::SGameScript& script) {
  auto lottery = std::make_shared<SLottery>();
  lottery->m_State.m_nBoardPos = sample::kSampleLotteryStartCell;
  lottery->m_State.m_nActivePoint = sample::kSampleLotteryPoints;
  script.replies[NMSG_C_GS_EveryDayGiftState] = [lottery](nettest::SGameScript&, const nettest::SClientMsg&) {
    std::lock_guard<std::mutex> lock(lottery->m_Mutex);
    return Messages{Items(kBoardPurpose, lottery->m_Board), State(*lottery)};
  };
  script.replies[NMSG_C_GS_EveryDayGiftRoll] = [lottery](nettest::SGameScript&, const nettest::SClientMsg&) {
    std::lock_guard<std::mutex> lock(lottery->m_Mutex);
    return Roll(*lottery);
  };
  script.replies[NMSG_C_GS_GainRewardList] = [lottery](nettest::SGameScript&, const nettest::SClientMsg&) {
    std::lock_guard<std::mutex> lock(lottery->m_Mutex);
    return Messages{Items(kWonPurpose, lottery->m_Won)};
  };
}
