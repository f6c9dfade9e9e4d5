#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/ItemRequestRecords.h"

// The fate souls of the sample world, as the sample game server keeps them.
// A character enters with two open soul slots, in the soul bag an attack
// soul, a defence soul and a soul crystal, and on the hero (place 0) an
// attack soul in the first slot; every built map brings the soul data
// (37041), the soul bag (35302, panel 23) and the worn souls (panel 22) as
// they stand. It answers a soul moved into an empty cell or slot (30304)
// or two souls swapped (30303) with the item updates (35303), and the soul
// bag's sort (30317, panel 23) with the sorted bag (35302); a move to a locked
// slot, a crystal into a slot or a second soul of one attribute on a role
// changes nothing. Summon levels 1 and 2 are lit; a summon (31951) or a batch
// (31955) takes the level's silver a soul (the cost the soul data shows, with
// no free summons) while it lasts, puts new souls in the bag and reports them,
// the silver left (35153) and the last (37044); a full bag takes nothing and
// reports the cost given back. Lighting level 4 (31954) takes its ingots and
// lights it (35153, 37042). A purse short of the first summon or of the
// lighting is refused with its reason (37106). A devour (31953) grows the
// devourer, removes the devoured soul and reports the gain (37045).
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
// Summoned souls take ids from here on.
inline constexpr unsigned long long kFirstSummonedSoulID = 300;
inline constexpr int kSampleSummonMask = (1 << 1) | (1 << 2);
// The silver of a summon at levels 1 to 6.
inline constexpr int kSampleSummonCosts[6] = {400, 800, 1600, 3200, 6400, 12800};
inline constexpr int kSampleLightIngots = 100;
inline constexpr uint8_t kSampleSoulMaxLevel = 10;
inline constexpr uint8_t kSampleCrystalQuality = 100;
}  // namespace sample

using SampleMessages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// What the server keeps of the souls: the bag and the worn souls by the
// role's grid index.
struct SSampleSouls {
  std::vector<SGLItemInfo> m_Bag;
  std::vector<std::pair<uint8_t, SGLItemInfo>> m_Worn;
  int m_SummonMask = sample::kSampleSummonMask;
  unsigned long long m_NextID = sample::kFirstSummonedSoulID;
};

bool IsSoulPanel(uint8_t panel);
// A bag soul of one attribute at level 3 of 10, 120 of 300 experience; the
// present row of its icon gives its looping picture.
SGLItemInfo SampleSoul(unsigned long long id, const std::string& nameUtf8, uint32_t icon, uint8_t quality, int attr,
                       uint16_t pos);
// The souls a character starts with.
SSampleSouls StartingSampleSouls();
// What a built map brings of the souls as they stand: the soul data, the
// soul bag and the worn souls of the hero and of each role that wears some.
SampleMessages SampleSoulMessages(const SSampleSouls& souls);
// 30304 and 30303 between soul panels, 30317 of the soul bag.
SampleMessages OnSampleSoulMove(SSampleSouls& souls, const SItemMovePosInfo& move);
SampleMessages OnSampleSoulSwap(SSampleSouls& souls, const SItemChangePosInfo& swap);
SampleMessages SortSampleSoulBag(SSampleSouls& souls);
// 31951 (level), 31955 (mode), 31954, paid from the script's purse, and
// 31953 (devourer, victim).
SampleMessages OnSampleSummon(SSampleSouls& souls, nettest::SGameScript& script, int level);
SampleMessages OnSampleBatchSummon(SSampleSouls& souls, nettest::SGameScript& script, int mode);
SampleMessages OnSampleLightLevel4(SSampleSouls& souls, nettest::SGameScript& script);
SampleMessages OnSampleDevour(SSampleSouls& souls, unsigned long long devourer, unsigned long long victim, int bonus);
