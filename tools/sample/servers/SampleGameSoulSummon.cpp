// The sample server's soul summons, lighting and devours: each summon pays
// its level's silver, new souls go into the first free bag cells and are
// reported before the silver left and the result that names them; a devour
// grows the devourer by a fixed gain and the client's bonus (kept within the
// sample's maximum) and removes the devoured soul.
#include <algorithm>
#include <iterator>
#include <string>

#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleGameSouls.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/servers/SampleRefusal.h"

using namespace sample;

namespace {

constexpr int kBatchSizes[] = {10, 100};
constexpr int kDevourGain = 200;
constexpr int kMaxBonus = 100;
constexpr int kExpStep = 100;
constexpr const char* kSummonedNames[] = {"青蛇魂", "白鹤魂", "赤狐魂"};

// The first bag cell no soul lies in; the capacity when the bag is full.
uint16_t FreeCell(const SSampleSouls& souls) {
  for (uint16_t pos = 0; pos < kSampleSoulBagSize; ++pos) {
    if (std::none_of(souls.m_Bag.begin(), souls.m_Bag.end(), [pos](const SGLItemInfo& s) { return s.m_Pos == pos; })) {
      return pos;
    }
  }
  return static_cast<uint16_t>(kSampleSoulBagSize);
}

std::pair<uint16_t, nettest::Bytes> Result(const std::string& nameGbk, int silverBack, unsigned long long id) {
  SSimpleComMsg result;
  result.AddString(nameGbk);
  result.AddInt(silverBack);
  result.AddLongLong(static_cast<long long>(id));
  return {NMSG_GS_C_MINGGE_SummonResult, ServerPayload(result)};
}

// Up to `count` souls of the level's quality (green at level 1, one step
// higher a level, orange at most) into the free cells, each for the level's
// silver while it lasts; the result names the last, or reports the silver
// given back when none fitted. A purse short of one summon is refused.
SampleMessages Summon(SSampleSouls& souls, nettest::SGameScript& script, int level, int count) {
  const long long cost = kSampleSummonCosts[level - 1];
  if (script.silver < cost) return {SampleRefusal("银两不足，无法招魂")};
  SampleMessages replies;
  const SGLItemInfo* last = nullptr;
  for (int i = 0; i < count && script.silver >= cost; ++i) {
    const uint16_t pos = FreeCell(souls);
    if (pos >= kSampleSoulBagSize) break;
    script.silver -= cost;
    const unsigned long long id = souls.m_NextID++;
    const uint8_t quality = static_cast<uint8_t>(std::min(level + 1, 5));
    SGLItemInfo soul = SampleSoul(id, kSummonedNames[id % std::size(kSummonedNames)], 1 + id % 2, quality,
                                  3 + static_cast<int>(id % 3), pos);
    soul.m_SoulLevel = 1;
    soul.m_Exp = 0;
    soul.m_ExpNeeded = kExpStep;
    souls.m_Bag.push_back(soul);
    replies.push_back(ServerItemChange(kItemChange_Add, 0, soul));
    last = &souls.m_Bag.back();
  }
  if (last == nullptr) return {Result("", static_cast<int>(cost), 0)};
  replies.push_back(SampleSilverUpdate(script, script.silver));
  replies.push_back(Result(last->m_strName, 0, last->m_ItemID));
  return replies;
}

// The soul with the id and the sub-index its list travels under.
SGLItemInfo* FindSoul(SSampleSouls& souls, unsigned long long id, uint8_t& subIndex) {
  for (SGLItemInfo& soul : souls.m_Bag) {
    if (soul.m_ItemID == id) return subIndex = 0, &soul;
  }
  for (auto& [grid, soul] : souls.m_Worn) {
    if (soul.m_ItemID == id) return subIndex = grid, &soul;
  }
  return nullptr;
}

}  // namespace

SampleMessages OnSampleSummon(SSampleSouls& souls, nettest::SGameScript& script, int level) {
  if (level < 1 || level > 6 || (level > 1 && (souls.m_SummonMask & (1 << level)) == 0)) return {};
  return Summon(souls, script, level, 1);
}

SampleMessages OnSampleBatchSummon(SSampleSouls& souls, nettest::SGameScript& script, int mode) {
  if (mode != 0 && mode != 1) return {};
  int level = 1;
  for (int l = 2; l <= 6; ++l) {
    if ((souls.m_SummonMask & (1 << l)) != 0) level = l;
  }
  return Summon(souls, script, level, kBatchSizes[mode]);
}

SampleMessages OnSampleLightLevel4(SSampleSouls& souls, nettest::SGameScript& script) {
  if ((souls.m_SummonMask & (1 << 4)) != 0) return {};
  if (script.character.ingots < kSampleLightIngots) return {SampleRefusal("元宝不足，无法点亮")};
  script.character.ingots -= kSampleLightIngots;
  souls.m_SummonMask |= 1 << 4;
  SSimpleComMsg mask;
  mask.AddInt(souls.m_SummonMask);
  return {SampleSilverUpdate(script, script.silver), {NMSG_GS_C_MINGGE_SummonMask, ServerPayload(mask)}};
}

SampleMessages OnSampleDevour(SSampleSouls& souls, unsigned long long devourer, unsigned long long victim,
                              int bonus) {
  uint8_t devourerIndex = 0;
  uint8_t victimIndex = 0;
  SGLItemInfo* eater = FindSoul(souls, devourer, devourerIndex);
  SGLItemInfo* eaten = FindSoul(souls, victim, victimIndex);
  if (eater == nullptr || eaten == nullptr || eater == eaten || eater->m_SoulLevel >= eater->m_SoulMaxLevel) return {};
  // The bonus is the client's word: the server keeps it within its bounds.
  const int gain = kDevourGain + std::clamp(bonus, 0, kMaxBonus);
  eater->m_Exp += static_cast<uint32_t>(gain);
  int newLevel = -1;
  while (eater->m_ExpNeeded > 0 && eater->m_Exp >= static_cast<uint32_t>(eater->m_ExpNeeded) &&
         eater->m_SoulLevel < eater->m_SoulMaxLevel) {
    eater->m_Exp -= static_cast<uint32_t>(eater->m_ExpNeeded);
    eater->m_ExpNeeded += kExpStep;
    newLevel = ++eater->m_SoulLevel;
  }
  SampleMessages replies = {ServerItemChange(kItemChange_Update, devourerIndex, *eater),
                            ServerItemChange(kItemChange_Remove, victimIndex, *eaten)};
  std::erase_if(souls.m_Bag, [victim](const SGLItemInfo& s) { return s.m_ItemID == victim; });
  std::erase_if(souls.m_Worn, [victim](const auto& w) { return w.second.m_ItemID == victim; });
  SSimpleComMsg result;
  result.AddInt(gain);
  result.AddInt(newLevel);
  replies.push_back({NMSG_GS_C_MINGGE_DevourResult, ServerPayload(result)});
  return replies;
}
