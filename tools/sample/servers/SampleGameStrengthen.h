#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/ItemRecords.h"
#include "tools/sample/tree/SampleStrengthenDialogs.h"

// The strengthening frame's requests on the sample game server, over the
// worn items and the bag it keeps: a strengthen (30330) raises the item one
// level and its cost base, a whole-set strengthen (30331) raises every worn
// item below the character's level by one while the silver lasts; both
// answer the changed items (35303), the silver left (35153) and 35330. A
// star-up (30334) takes the item's stones from the bag's stacks and its fee,
// raises its star level and answers the changed stacks and item (35303),
// the silver left (35153) and 35333. A request the silver, the stones or the
// level do not allow gets result 0 and changes nothing.
namespace sample {
// The star stones: the primary one below star level 42, the advanced one
// from there; the bag holds two stacks of the primary and one of the
// advanced.
inline constexpr uint32_t kPrimaryStarStone = 31600;
inline constexpr uint32_t kAdvancedStarStone = 31601;
inline constexpr unsigned long long kPrimaryStonesID = 117;
inline constexpr unsigned long long kMorePrimaryStonesID = 118;
inline constexpr unsigned long long kAdvancedStonesID = 119;
inline constexpr uint8_t kPrimaryStoneStacks[2] = {2, 3};
// The worn items' strengthen cost base (the sword's, the helmet's and the
// coat's) and what the sword's next star needs.
inline constexpr uint32_t kSwordRefineCost = 120;
inline constexpr uint32_t kRefineCostStep = 30;
inline constexpr unsigned short kSwordStarLevel = 13;
inline constexpr uint8_t kSwordStarStones = 3;
inline constexpr uint32_t kSwordStarFee = 100;

// The silver, the worn items and the bag the requests change.
struct SStrengthenWorld {
  long long& m_llSilver;
  std::vector<SGLItemInfo>& m_Worn;
  std::vector<SGLItemInfo>& m_Bag;
};

std::vector<std::pair<uint16_t, nettest::Bytes>> OnSampleRefine(SStrengthenWorld world, const nettest::SGameScript& script,
                                                                const nettest::SClientMsg& msg);
std::vector<std::pair<uint16_t, nettest::Bytes>> OnSampleUpStar(SStrengthenWorld world, const nettest::SGameScript& script,
                                                                const nettest::SClientMsg& msg);
// The silver the character holds now (35153).
std::pair<uint16_t, nettest::Bytes> SampleSilverUpdate(const nettest::SGameScript& script, long long silver);
// The bag's star stones.
std::vector<SGLItemInfo> SampleStarStones();
}  // namespace sample
