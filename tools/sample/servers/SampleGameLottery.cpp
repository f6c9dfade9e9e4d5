/*
 * Runs a lottery on a ring of cells whose prizes never change: Board builds the same list at each
 * call, so a cell number is enough to name a prize. Roll pays, moves the character on, notes the
 * cell and hands the prize to the bag through gain. Won later turns the noted cells back into
 * items. The state is the character's own, looked up for each request.
 */
#include "tools/sample/servers/SampleGameLottery.h"

#include <iterator>

#include "game/data/TextConvert.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/SwardPointRecords.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr int kCells = 22;
// Both lists go out under the same message, and the purpose is what tells them apart.
constexpr uint8_t kBoardPurpose = 3;
constexpr uint8_t kWonPurpose = 4;

struct SPrize {
  const char* m_szName;
  int m_nIcon;
  uint8_t m_Kind;
};

// Fewer prizes than cells: Board repeats the seven in order, so cell 8 holds entry 1, the helmet.
// A change here also changes what cells won earlier turn into.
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
    // The cell number makes each id unique on the board, even where the same prize comes up again.
    item.m_ItemID = 9000 + static_cast<unsigned long long>(cell);
    item.m_ExcelID = 9000 + static_cast<uint32_t>(cell);
    item.m_Kind = prize.m_Kind;
    item.m_Icon = static_cast<uint32_t>(prize.m_nIcon);
    // Runs through 1 to 4 with the cells: cell 3 has quality 4, cell 4 quality 1 again.
    item.m_Quality = static_cast<uint8_t>(1 + cell % 4);
    item.m_StackCount = 1;
    item.m_strName = UTF8ToGB18030(prize.m_szName);
    board.push_back(item);
  }
  return board;
}

std::pair<uint16_t, nettest::Bytes> Items(uint8_t purpose, const std::vector<SGLItemInfo>& items) {
  SServerAskedItems list;
  list.m_Purpose = purpose;
  list.m_Items = items;
  return {NMSG_GS_C_AskItemListRt, ServerPayload(std::move(list))};
}

// The character's state: its points, rolls and cell.
std::pair<uint16_t, nettest::Bytes> State(const SSampleCharacter& character) {
  SActiveSwardPointInfo state;
  state.m_nActivePoint = character.m_LotteryPoints;
  state.m_nDrawCount = character.m_LotteryRolls;
  state.m_nBoardPos = static_cast<unsigned short>(character.m_LotteryCell % kCells);
  return {NMSG_GS_C_ActiveSwardPointInfo, ServerPayload(state)};
}

// A roll the points pay for: five cells on, the prize there won and put
// into the bag (35303) before the state.
Messages Roll(const nettest::SGameScript& script, SSampleCharacter& character, const SampleBagGain& gain) {
  // Too few points change nothing and bring only the state. From the starting 45, two rolls leave
  // 25 and 5, and the third is refused.
  if (character.m_LotteryPoints < sample::kSampleLotteryCost) return {State(character)};
  character.m_LotteryPoints -= sample::kSampleLotteryCost;
  ++character.m_LotteryRolls;
  // Wraps round the board: cell 3 goes to 8, and cell 18 goes to 1 (23 less 22). The result is
  // below kCells, so the lookup in Board stays in range.
  character.m_LotteryCell = static_cast<uint16_t>((character.m_LotteryCell + sample::kSampleLotteryRoll) % kCells);
  character.m_LotteryWon.push_back(character.m_LotteryCell);
  Messages answer = gain(script, {Board()[character.m_LotteryCell]});
  // The state is written after points, rolls and cell have changed, so it shows the outcome of
  // this roll.
  answer.push_back(State(character));
  return answer;
}

// The prizes of the cells won, in order.
std::vector<SGLItemInfo> Won(const SSampleCharacter& character) {
  const std::vector<SGLItemInfo> board = Board();
  std::vector<SGLItemInfo> won;
  // A cell won twice is listed twice. The remainder keeps a stored cell inside the board.
  for (const uint16_t cell : character.m_LotteryWon) won.push_back(board[cell % kCells]);
  return won;
}

}  // namespace

void AddSampleLottery(nettest::SGameScript& script, const SampleCharacters& characters, const SampleBagGain& gain) {
  script.replies[NMSG_C_GS_EveryDayGiftState] = [characters](nettest::SGameScript& current, const nettest::SClientMsg&) {
    return Messages{Items(kBoardPurpose, Board()), State(characters->Of(current))};
  };
  script.replies[NMSG_C_GS_EveryDayGiftRoll] = [characters, gain](nettest::SGameScript& current,
                                                                  const nettest::SClientMsg&) {
    return Roll(current, characters->Of(current), gain);
  };
  script.replies[NMSG_C_GS_GainRewardList] = [characters](nettest::SGameScript& current, const nettest::SClientMsg&) {
    return Messages{Items(kWonPurpose, Won(characters->Of(current)))};
  };
}
