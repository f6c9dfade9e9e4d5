/*
 * Answers moves, swaps and sorts of a sample character's souls with the item messages that bring
 * the client's lists in line. A request's panel, role index and position become an SPlace; At
 * finds the soul there, Fits judges the target, and only then do TakeSoul and PutSoul change
 * SSampleSouls and append a removal and an addition. A move or swap that fails a check gets no
 * messages and changes nothing. Bag and worn souls lie in separate vectors, so a soul's m_Panel
 * has to agree with the vector that holds it.
 */
#include "tools/sample/servers/SampleGameSouls.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleItemForm.h"

using namespace sample;

namespace {

// The hero's grid index in the sample line-up.
constexpr uint8_t kHeroGrid = 0;

}  // namespace

// A soul of one attribute; the present row of its icon gives its effect.
SGLItemInfo SampleSoul(unsigned long long id, const std::string& nameUtf8, uint32_t icon, uint8_t quality, int attr,
                 uint16_t pos) {
  // The table id follows from the item id, 201 giving 40201, so SortSampleSoulBag's order by
  // m_ExcelID is the order of item ids. A soul made for a role needs its m_Panel changed
  // afterwards, as the wolf's is.
  SGLItemInfo soul;
  soul.m_ItemID = id;
  soul.m_ExcelID = 40000 + static_cast<uint32_t>(id);
  soul.m_Kind = kItemKind_MingGe;
  soul.m_Panel = kSoulBagPanel;
  soul.m_Pos = pos;
  soul.m_strName = UTF8ToGB18030(nameUtf8);
  soul.m_Icon = icon;
  soul.m_Quality = quality;
  soul.m_SoulLevel = 3;
  soul.m_EffectAttr = attr;
  soul.m_EffectValue = 40;
  soul.m_Exp = 120;
  soul.m_ExpNeeded = 300;
  soul.m_SoulMaxLevel = kSampleSoulMaxLevel;
  return soul;
}

namespace {

// The order of the integers is the format: the mask, the costs from level 1 up, the open slots,
// the ingots. A starting character gets 6 (bits 1 and 2), 400 to 12800, 2 and 100.
nettest::Bytes SoulData(int summonMask) {
  SSimpleComMsg data;
  data.AddInt(summonMask);
  for (int cost : kSampleSummonCosts) data.AddInt(cost);
  data.AddInt(kSampleOpenSoulSlots);
  data.AddInt(kSampleLightIngots);
  return ServerPayload(data);
}

// The list a soul lies in: the bag, or the worn souls of that grid index.
struct SPlace {
  uint8_t m_Panel = 0;
  // Has no effect while m_Panel is the bag, so a bag place may carry whatever role index the
  // request had.
  uint8_t m_Grid = 0;
};

bool Holds(const SPlace& place, uint8_t grid, const SGLItemInfo& soul) {
  return soul.m_Panel == place.m_Panel && (place.m_Panel == kSoulBagPanel || grid == place.m_Grid);
}

// The soul at that position of the place; nullptr when the cell is empty.
SGLItemInfo* At(SSampleSouls& souls, const SPlace& place, uint16_t pos) {
  if (place.m_Panel == kSoulBagPanel) {
    auto found = std::find_if(souls.m_Bag.begin(), souls.m_Bag.end(), [pos](const SGLItemInfo& s) { return s.m_Pos == pos; });
    return found != souls.m_Bag.end() ? &*found : nullptr;
  }
  for (auto& [grid, soul] : souls.m_Worn) {
    if (Holds(place, grid, soul) && soul.m_Pos == pos) return &soul;
  }
  return nullptr;
}

// Whether the soul may lie at that position of the place: a bag cell within
// the capacity, or an open slot of a role that wears no other soul of its
// attribute (the one it replaces aside); a crystal is never worn.
bool Fits(const SSampleSouls& souls, const SGLItemInfo& soul, const SPlace& place, uint16_t pos,
          unsigned long long leaving) {
  if (place.m_Panel == kSoulBagPanel) return pos < kSampleSoulBagSize;
  if (pos >= kSampleOpenSoulSlots || soul.m_Quality == kSampleCrystalQuality) return false;
  // Two souls are left out of the comparison: the moving one, so that it can change slots on its
  // own role, and the one leaving in a swap. With the wolf (attribute 1) in slot 0, the tiger
  // (also 1) can't move to slot 1 but can swap with the wolf.
  return std::none_of(souls.m_Worn.begin(), souls.m_Worn.end(), [&](const auto& worn) {
    return worn.first == place.m_Grid && worn.second.m_ItemID != soul.m_ItemID && worn.second.m_ItemID != leaving &&
           worn.second.m_EffectAttr == soul.m_EffectAttr;
  });
}

uint8_t SubIndex(const SPlace& place) { return place.m_Panel == kSoulBagPanel ? 0 : place.m_Grid; }

// Takes the soul out of its place and gives its removal.
SGLItemInfo TakeSoul(SSampleSouls& souls, const SPlace& place, unsigned long long id, SampleMessages& replies) {
  SGLItemInfo taken;
  if (place.m_Panel == kSoulBagPanel) {
    // The predicate copies the match before the gap closes, so the removal still carries the old
    // panel and position. Callers must have found the id first, or a blank item is reported, and
    // must drop their pointers from At afterwards.
    std::erase_if(souls.m_Bag, [&](const SGLItemInfo& s) { return s.m_ItemID == id ? (taken = s, true) : false; });
  } else {
    std::erase_if(souls.m_Worn, [&](const auto& w) { return w.second.m_ItemID == id ? (taken = w.second, true) : false; });
  }
  replies.push_back(ServerItemChange(kItemChange_Remove, SubIndex(place), taken));
  return taken;
}

void PutSoul(SSampleSouls& souls, SGLItemInfo soul, const SPlace& place, uint16_t pos, SampleMessages& replies) {
  soul.m_Panel = place.m_Panel;
  soul.m_Pos = pos;
  if (place.m_Panel == kSoulBagPanel) {
    souls.m_Bag.push_back(soul);
  } else {
    souls.m_Worn.emplace_back(place.m_Grid, soul);
  }
  replies.push_back(ServerItemChange(kItemChange_Add, SubIndex(place), soul));
}

}  // namespace

bool IsSoulPanel(uint8_t panel) { return panel == kSoulWornPanel || panel == kSoulBagPanel; }

SSampleSouls StartingSampleSouls() {
  SSampleSouls souls;
  souls.m_Bag = {SampleSoul(kTigerSoulID, "猛虎魂", 1, 4, 1, 0), SampleSoul(kTortoiseSoulID, "灵龟魂", 2, 3, 2, 1),
                 SampleSoul(kSoulCrystalID, "魂魄结晶", 2, kSampleCrystalQuality, 0, 2)};
  SGLItemInfo wolf = SampleSoul(kWolfSoulID, "苍狼魂", 1, 3, 1, 0);
  wolf.m_Panel = kSoulWornPanel;
  souls.m_Worn = {{kHeroGrid, wolf}};
  return souls;
}

SampleMessages SampleSoulMessages(const SSampleSouls& souls) {
  SampleMessages messages = {{NMSG_GS_C_MINGGE_SoulData, SoulData(souls.m_SummonMask)},
                             ServerPanelList(kSoulBagPanel, 0, kSampleSoulBagSize, souls.m_Bag)};
  // The hero's list even when it wears none, then each other role's that wears some.
  std::vector<uint8_t> grids = {kHeroGrid};
  for (const auto& worn : souls.m_Worn) {
    if (std::find(grids.begin(), grids.end(), worn.first) == grids.end()) grids.push_back(worn.first);
  }
  std::sort(grids.begin() + 1, grids.end());
  for (uint8_t grid : grids) {
    std::vector<SGLItemInfo> worn;
    for (const auto& [wornGrid, soul] : souls.m_Worn) {
      if (wornGrid == grid) worn.push_back(soul);
    }
    messages.push_back(ServerPanelList(kSoulWornPanel, grid, kSampleSoulSlots, std::move(worn)));
  }
  return messages;
}

SampleMessages OnSampleSoulMove(SSampleSouls& souls, const SItemMovePosInfo& move) {
  if (!IsSoulPanel(move.m_SrcPanel) || !IsSoulPanel(move.m_DstPanel)) return {};
  const SPlace from{move.m_SrcPanel, move.m_RoleGridIndex};
  const SPlace to{move.m_DstPanel, move.m_RoleGridIndex};
  const SGLItemInfo* soul = At(souls, from, move.m_SrcPos);
  // Both places share one role index, so no move leads from one role to another. The id must match
  // the soul found, which turns away a request based on an outdated list. Leaving is 0 because no
  // soul gives way; a soul dropped on its own cell finds it occupied.
  if (soul == nullptr || soul->m_ItemID != move.m_ItemID || At(souls, to, move.m_DstPos) != nullptr ||
      !Fits(souls, *soul, to, move.m_DstPos, 0)) {
    return {};
  }
  SampleMessages replies;
  // TakeSoul runs as an argument, hence before PutSoul's body, so the removal precedes the
  // addition in the replies.
  PutSoul(souls, TakeSoul(souls, from, move.m_ItemID, replies), to, move.m_DstPos, replies);
  return replies;
}

SampleMessages OnSampleSoulSwap(SSampleSouls& souls, const SItemChangePosInfo& swap) {
  if (!IsSoulPanel(swap.m_Panel1) || !IsSoulPanel(swap.m_Panel2)) return {};
  const SPlace first{swap.m_Panel1, swap.m_RoleGridIndex};
  const SPlace second{swap.m_Panel2, swap.m_RoleGridIndex};
  const SGLItemInfo* one = At(souls, first, swap.m_Pos1);
  const SGLItemInfo* other = At(souls, second, swap.m_Pos2);
  if (one == nullptr || other == nullptr || one->m_ItemID != swap.m_ItemID1 || other->m_ItemID != swap.m_ItemID2 ||
      one == other || !Fits(souls, *one, second, swap.m_Pos2, other->m_ItemID) ||
      !Fits(souls, *other, first, swap.m_Pos1, one->m_ItemID)) {
    return {};
  }
  SampleMessages replies;
  // Both souls come out before either goes in, so the replies never put two souls in one cell. The
  // first TakeSoul may invalidate one and other, which is why the ids come from the request.
  const SGLItemInfo moved = TakeSoul(souls, first, swap.m_ItemID1, replies);
  const SGLItemInfo back = TakeSoul(souls, second, swap.m_ItemID2, replies);
  PutSoul(souls, moved, second, swap.m_Pos2, replies);
  PutSoul(souls, back, first, swap.m_Pos1, replies);
  return replies;
}

SampleMessages SortSampleSoulBag(SSampleSouls& souls) {
  std::stable_sort(souls.m_Bag.begin(), souls.m_Bag.end(),
                   [](const SGLItemInfo& a, const SGLItemInfo& b) { return a.m_ExcelID < b.m_ExcelID; });
  // Closes the gaps: souls sorted out of cells 0, 4 and 9 end up in 0, 1 and 2. Many cells can
  // change at once, so the whole bag is sent.
  for (size_t i = 0; i < souls.m_Bag.size(); ++i) souls.m_Bag[i].m_Pos = static_cast<uint16_t>(i);
  return {ServerPanelList(kSoulBagPanel, 0, kSampleSoulBagSize, souls.m_Bag)};
}
