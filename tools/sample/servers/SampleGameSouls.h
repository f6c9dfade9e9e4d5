#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"

// The fate souls of the sample world, as the sample game server keeps them.
// Once the map is built it sends the soul data (37041) with two open soul
// slots, the soul bag (35302, panel 23): an attack soul, a defence soul and a
// soul crystal, and the hero's worn souls (panel 22, place 0): an attack soul in
// the first slot. It answers a soul moved into an empty cell or slot (30304)
// or two souls swapped (30303) with the item updates (35303), and the soul
// bag's sort (30317, panel 23) with the sorted bag (35302); a move to a locked
// slot, a crystal into a slot or a second soul of one attribute on a role
// changes nothing.
namespace sample {
inline constexpr uint8_t kSoulWornPanel = 22;
inline constexpr uint8_t kSoulBagPanel = 23;
inline constexpr unsigned kSampleSoulBagSize = 18;
inline constexpr int kSampleOpenSoulSlots = 2;
inline constexpr unsigned kSampleSoulSlots = 8;
inline constexpr unsigned long long kTigerSoulID = 201;
inline constexpr unsigned long long kTortoiseSoulID = 202;
inline constexpr unsigned long long kSoulCrystalID = 203;
inline constexpr unsigned long long kWolfSoulID = 204;
}  // namespace sample

using SampleMessages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// What the server keeps of the souls: the bag and the worn souls by the
// role's grid index.
struct SSampleSouls {
  std::vector<SGLItemInfo> m_Bag;
  std::vector<std::pair<uint8_t, SGLItemInfo>> m_Worn;
};

bool IsSoulPanel(uint8_t panel);
// Fills the souls afresh and gives the messages the built map brings.
SampleMessages StartSampleSouls(SSampleSouls& souls);
// 30304 and 30303 between soul panels, 30317 of the soul bag.
SampleMessages OnSampleSoulMove(SSampleSouls& souls, const SItemMovePosInfo& move);
SampleMessages OnSampleSoulSwap(SSampleSouls& souls, const SItemChangePosInfo& swap);
SampleMessages SortSampleSoulBag(SSampleSouls& souls);
